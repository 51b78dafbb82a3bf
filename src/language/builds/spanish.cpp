/*
 * Supplies the Spanish settings and catalogue; settings not named here, such as the club count of
 * 188, keep their defaults.
 */
#include "catalogue.h"
#include "language/language.h"
#include "language/surnames.h"

const Language linked_language{
    .settings = {.title = "FENWARROW ESPANOL",
                 .surnames = &common_surnames,
                 .shows_ground_names = false,
                 .renames_nonleague_players = true,
                 .simple_cup_handicap = true,
                 .ball_rebounds = true},
    .catalogue = catalogue,
};
