#pragma once

// The two passes over a week's fixtures. Both start with fixture_ptr at the first of them.

/// Gives the human managers their turns and plays their matches, until all are played or quit_flag is set. A resumed
/// week goes on where it was saved. Nothing is counted yet, and fixture_ptr is put back.
void play_managers_fixtures(bool resumed);

/// Plays the other matches, lists their results and counts every result of the week. Leaves fixture_ptr behind it.
void finish_weeks_fixtures();
