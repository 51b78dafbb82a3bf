/*
 * Calls a resident driver, which init_ultrasound must find before anything is prepared or played.
 */
#pragma once

#include "formats/bytes.h"

// The UltraSound's side of platform/mplay.h.

bool init_ultrasound();
void kill_ultrasound();
bool prepare_ultrasound(formats::Bytes music);
void play_ultrasound_music(formats::Bytes music);
void play_ultrasound_sample(formats::Bytes sample);
