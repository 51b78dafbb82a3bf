#pragma once

#include <vector>

#include "world/search.h"

/// The transfer market, for the manager whose turn it is.
void transfers();

/// Prints the page that follows the first `page_start` matching players, and returns the slots of those on it.
std::vector<int> list_players(int page_start, bool listed_only, const TransferSearchLimits& limits);
