/*
 * Supplies the French settings and catalogue as one constant; tr() searches that catalogue by
 * halving, so it must be sorted.
 */
#include "catalogue.h"
#include "language/language.h"
#include "language/surnames.h"

const Language linked_language{
    .settings = {.title = "FENWARROW FRANCAIS",
                 .surnames = &french_surnames,
                 .club_count = 156,
                 .shows_ground_names = false,
                 .renames_nonleague_players = true,
                 .commentary_line_bytes = 200},
    .catalogue = catalogue,
};
