#pragma once

// For each side of the last watched match and each skill: the squad slot of the player whom training changed last.

inline constexpr int nobody_trained = -1;

inline int a_pace, a_stamina, a_passing, a_shooting, a_control, a_tackling, a_saving, a_heading;
inline int b_pace, b_stamina, b_passing, b_shooting, b_control, b_tackling, b_saving, b_heading;

/// Side 0 is a and side 1 is b, as last_venue() counts them; the skills are numbered as in Attribute.
int& training_marker(int side, int skill);

/// Sets all sixteen to nobody_trained.
void clear_training_markers();
