#pragma once

/// The current manager's ground: its four stands and three shops.
void edit_stadium();

/// Counts the ground's places afresh and prints all the screen's figures.
void stadium_text();

/// Tells when a closed stand opens again, and goes back to the ground's picture.
void show_opens(int stand);
