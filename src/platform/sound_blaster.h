#pragma once

#include "formats/bytes.h"

// The Sound Blaster's side of platform/mplay.h.

bool init_sound_blaster();
void kill_sound_blaster();
bool prepare_sound_blaster(formats::Bytes music);
void play_sound_blaster_music();
void play_sound_blaster_sample(formats::Bytes sample);
