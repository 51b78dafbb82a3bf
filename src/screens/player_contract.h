#pragma once

#include "world/records.h"

/// Shows the contract of a player of the current manager's club, who may be released from it.
void plyr_contract(int club, player_rec& player);
