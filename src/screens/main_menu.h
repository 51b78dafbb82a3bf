#pragma once

/// The current manager's office before the fixture in hand. Returns when he wants to play, to save or to quit.
void main_menu();

/// Draws the panel about the club and its coming fixture. Brings the league tables into order first.
void show_status(int club);
