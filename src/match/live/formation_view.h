#pragma once

/// Loads the view's two figures; ends the program if their file is missing.
void load_voplyrs();
void free_voplyrs();

/// Stands both clubs' outfield players on the live screen's pitch, at the places that their formations give them.
void show_players(int home_club, int away_club);
