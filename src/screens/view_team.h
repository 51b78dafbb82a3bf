#pragma once

enum class TeamView { open_to_bids, view_only };

/// A club's players. A click on one opens the auction for him, but never at the club of the manager whose turn it is.
void view_team(int club, TeamView view);
