#pragma once

enum class TeamView { open_to_bids, view_only };

/// Prints the club's name and players on whatever the screen shows.
void list_team(int club);

/// A club's players. A click on one opens the auction for him, but never at the club of the manager whose turn it is.
void view_team(int club, TeamView view);
