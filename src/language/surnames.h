#pragma once

#include "language/language.h"

/// The pool of every build that has none of its own.
inline constexpr SurnamePool common_surnames{
    "ALDRIDGE", "ASHBY",     "BAXTER",   "BIRKETT", "BRAMLEY",  "CALLOW", "CORBETT", "CRANE",   "DALBY",  "DRAYTON",
    "ELLERY",   "FAIRLEY",   "FOX",      "GARSIDE", "GOODWIN",  "HALLAM", "HEXLEY",  "HOLT",    "INGRAM", "JESSOP",
    "KEMBLE",   "KIRBY",     "LANGLEY",  "LOMAX",   "MADDOX",   "MARLOW", "NAYLOR",  "NORCOTT", "OAKES",  "ORME",
    "PADGETT",  "PICKERING", "QUAYLE",   "RADLEY",  "ROWNTREE", "SALTER", "SELWYN",  "STANWAY", "THORNE", "TILLEY",
    "UPTON",    "VARLEY",    "WAKELING", "WHITLOW", "WREN",     "YARDLEY"};
