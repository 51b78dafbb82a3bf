/*
 * Links in the default settings with an empty catalogue, so tr() finds no translations.
 */
#include "language/language.h"
#include "language/surnames.h"

const Language linked_language{.settings = {.title = "FENWARROW ENGLISH", .surnames = &common_surnames},
                               .catalogue = {}};
