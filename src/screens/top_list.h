#pragma once

#include <functional>
#include <string_view>

#include "world/rankings.h"

// What the top-twenty lists and the scorers' list have in common.

/// Shows "SORTING ..." while the list is ranked into top_twenty_store. Then numbers the twenty rows, and has the rest
/// of each filled one printed.
void print_top_list(const std::function<TopList()>& rank,
                    const std::function<void(int entry, int y, int ink)>& print_entry);

/// A row's two names; the club's ends at `club_right`.
void print_top_names(int y, int ink, std::string_view person, int club, int club_right);

/// Opens the auction for the player under the pointer. False if that row is empty.
bool approach_top_player();
