#pragma once

#include <string>
#include <vector>

#include "platform/text.h"
#include "world/records.h"

/// Reads over the players' shoulders. The texts tell him when a week or a season is over, however blindly it is
/// played, and then he checks the world and the memory in use. Whatever he finds is a fault().
class Inspector {
public:
    void read(const PrintedText& printed);

private:
    void check_week();
    void check_season();
    void check_turn();
    void check_heap();

    std::vector<player_rec> last_weeks_players;
    int year_checked = 0;
    int fixture_saved = -1;
    std::size_t first_heap = 0;
};
