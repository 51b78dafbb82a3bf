#pragma once

#include "world/records.h"

/// Whether the club has a full match squad, and nobody in it is injured.
bool squad_fit(int club);

/// How many fit players the club is short of a match squad, wherever they stand in its list.
int youths_required(int club);

/// Fills the slot with an unpaid trainee of next to no skill.
void create_youth(player_rec& player);

/// Trainees join at the end of the squad until it is full, and then each takes the place of its last injured player;
/// a full squad with nobody injured takes no more.
void add_trainees(int club, int count);

/// The weekly chance that the manager's youth investment bears fruit. True if a youngster has joined his squad.
bool draw_youth_player(int manager);
