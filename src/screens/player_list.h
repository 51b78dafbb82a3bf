#pragma once

#include <string_view>

#include "language/language.h"
#include "platform/menu.h"

// The list of a human club's players and the panel beside it, which both squad screens show. Row r holds slot r.

struct PlayerList {
    int club = 0;
    int count = 0; ///< of the rows that show a player
    int side = 0;  ///< whose training markers colour the panel
};

/// The whole list, as a live button whose callback is update_player().
inline constexpr button_rec player_list_button{8, 140, 26, 173, translatable("*MOVE PLAYER")};

/// The row whose player the panel shows.
inline int detailed_plyr = 0;

/// Fades over to a squad screen's picture with the list on it, and makes the list live.
void open_player_list(std::string_view picture, const PlayerList& list);

/// Draws the panel, and the rows too if asked.
void show_player_list(bool redraw_rows, const PlayerList& list);

void show_player_brief(int x, int y, int club, int slot);
void show_player_stats(int club, int side, int slot);

/// Makes the row under the pointer the detailed one. False if it was not already.
bool update_player();

/// May be a row that holds no player, or the one below the last.
int row_under_pointer();

/// How far to the right a click counts as one on a row.
enum class RowReach { names, whole_row };

/// Shows the prompt until one of the first so many rows is clicked, and returns that one. There is no other way out.
int ask_row(std::string_view prompt, int rows, RowReach reach);
