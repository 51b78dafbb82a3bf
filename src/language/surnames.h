/*
 * Holds the surname pools that a build's settings point to. SurnamePool fixes the length at 46
 * names, so a pool can stand in for another without a change to code that indexes it. The arrays
 * are inline, so sources that include them share one object and its address.
 */
#pragma once

#include "language/language.h"

/// The pool of every build that has none of its own.
inline constexpr SurnamePool common_surnames{
    "ALDRIDGE", "ASHBY",     "BAXTER",   "BIRKETT", "BRAMLEY",  "CALLOW", "CORBETT", "CRANE",   "DALBY",  "DRAYTON",
    "ELLERY",   "FAIRLEY",   "FOX",      "GARSIDE", "GOODWIN",  "HALLAM", "HEXLEY",  "HOLT",    "INGRAM", "JESSOP",
    "KEMBLE",   "KIRBY",     "LANGLEY",  "LOMAX",   "MADDOX",   "MARLOW", "NAYLOR",  "NORCOTT", "OAKES",  "ORME",
    "PADGETT",  "PICKERING", "QUAYLE",   "RADLEY",  "ROWNTREE", "SALTER", "SELWYN",  "STANWAY", "THORNE", "TILLEY",
    "UPTON",    "VARLEY",    "WAKELING", "WHITLOW", "WREN",     "YARDLEY"};

// A name too many fails to compile, but one too few compiles and leaves an empty name at the end,
// so count the entries after an edit.
inline constexpr SurnamePool french_surnames{
    "ARNAUD",   "AUBRY",    "BARDIN",   "BELLOT",   "BONNARD", "BRUNEL",    "CARLIER", "CHAUVET", "COLLARD",  "DELORME",
    "DUFRESNE", "DUVAL",    "ESTEVE",   "FAVIER",   "FLEURY",  "GAUTIER",   "GUERIN",  "HAMELIN", "HUET",     "JOLY",
    "JOUBERT",  "LACROIX",  "LAROCHE",  "LEBRETON", "LEMOINE", "MAILLARD",  "MARCHAL", "MERCIER", "MOULIN",   "NAUDIN",
    "OLLIER",   "PASQUIER", "PERRIN",   "POIRIER",  "QUENTIN", "RAIMBAULT", "RENAUD",  "RIVIERE", "SABATIER", "SAUVAGE",
    "TANGUY",   "TESSIER",  "THIBAULT", "VALLET",   "VASSEUR", "VERDIER"};

// Same length rule as the other pools: five rows of eight names and one of six make 46.
inline constexpr SurnamePool italian_surnames{
    "AMADORI",  "BALDINI",  "BARBIERI",  "BELLINI", "BENEDETTI", "BONOMI", "CAPUTO",   "CARBONI",
    "CATTANEO", "CORSINI",  "DAMIANI",   "DONATI",  "FABBRI",    "FARINA", "FERRETTI", "FIORINI",
    "GALLETTI", "GIORDANI", "GRASSO",    "LANZA",   "LEONE",     "LONGO",  "MAGNANI",  "MARCHESI",
    "MARTINI",  "MAZZANTI", "MONTANARI", "NERI",    "ORLANDI",   "PAGANO", "PALUMBO",  "PARISI",
    "PIRAS",    "RINALDI",  "RIZZO",     "RUGGERI", "SALA",      "SANNA",  "SARTORI",  "SILVESTRI",
    "TESTA",    "TOSI",     "VALENTE",   "VENTURI", "VITALI",    "ZANELLA"};
