#pragma once

/// Season after season, until a manager saves or quits or the game is over.
void play_career();

/// One season, or the rest of the saved one that load_game names. If a manager saves or quits it returns early, with
/// quit_flag set.
void play_season();

/// The last notice, and then each manager's history and the top twenty.
void game_over();
