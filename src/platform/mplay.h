#pragma once

#include "formats/bytes.h"

// The intro's music, on whichever card the command line has asked for. Without a card these do nothing.

enum class SoundCard { none, sound_blaster, ultrasound };
inline SoundCard cardtype = SoundCard::none;

/// Whether the card is ready; true if there is to be none. A card that is not ready has kept nothing.
[[nodiscard]] bool init_card();

/// May be called although init_card() was not.
void kill_card();

/// Takes a MIDI file. False if it is damaged.
[[nodiscard]] bool prepare_midi(formats::Bytes music);

/// Shows the pointer, and plays the prepared file until its end or a press of a button.
void play_midi(formats::Bytes music);

inline constexpr int sample_rate = 11025;

/// Starts unsigned 8-bit samples, and returns while they play.
void play_sound(formats::Bytes sample);
