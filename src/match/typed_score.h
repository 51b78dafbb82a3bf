#pragma once

#include "world/ties.h"

/// Asks at the console for each club's goals, until it is given a number from 0 to 99.
Score ask_score(int a, int b);
