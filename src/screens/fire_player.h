#pragma once

#include "platform/screen.h"
#include "world/records.h"

/// The current manager pays off a player of his club, or is told on the present screen why he cannot. Either way it
/// waits for a click. Once the player has gone, the reference names whoever stood behind him.
/// A refusal is in black ink, so over a dark picture it needs a paper colour.
void fire_player(int club, player_rec& player, int paper = no_colour);
