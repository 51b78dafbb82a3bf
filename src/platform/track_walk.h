#pragma once

#include <optional>

#include "formats/bytes.h"

// The walk over a MIDI file for a card without a sequencer. It reads the first track only, knows no running status, and
// takes every tick as 2.6 ms whatever the file says.

/// Empty if the file is no MIDI file, or ends before the track does. Only 16 bits of the track's length count.
formats::Bytes first_track(formats::Bytes music);

struct TrackStep {
    int wait_ms = 0;
    formats::Bytes message; ///< to be sent after the wait; empty for a meta event, and for a byte that is no status
};

/// Takes the next event off the track. Nothing if it is cut short, or would have the player wait for over a minute.
std::optional<TrackStep> take_step(formats::Bytes& track);

/// Whether the walk reaches the end of the track, and has something to send on its way.
bool can_be_walked(formats::Bytes music);
