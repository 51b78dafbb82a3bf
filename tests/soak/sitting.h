#pragma once

/// How a career is to be played.
struct Career {
    int managers = 1;
    int clubs = 188;
    int seasons = 30;
    bool with_random_player = false;
    bool famous = false; ///< any club will have the managers: on their merits they seldom leave division three
};

/// Runs the game once in the current directory, from the diary's saved game if it has one, and plays until the game
/// ends or the career does. It leaves the game's globals used, so it needs a process of its own.
void play_sitting(const Career& career);
