#pragma once

#include "match/engine/match.h"

/// The side's holder has been fouled by the other side's entry `offender`: a booking and an injury by chance, and then
/// the free kick or the penalty.
void punish_foul(Match& match, int side, int offender);
