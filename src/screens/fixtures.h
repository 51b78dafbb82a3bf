#pragma once

#include "world/records.h"

// Both screens open on this week: at the division of the manager whose turn it is, and at the FA Cup.
void division_fixtures();
void cup_fixtures();

/// Lists a competition's fixtures of one week over the picture in bank 0, and waits for a click after each full page.
/// A division's play-offs go with it.
void fixture_screen(int week, Competition competition);
