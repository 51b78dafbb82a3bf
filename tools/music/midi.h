#pragma once

#include "common/source.h"

// See assets/music/README.md.
namespace tools {

/// A score as a MIDI file for a sequencer.
Output compile_midi(const Source& source);

/// The same music, for the walk of platform/track_walk.h.
Output compile_walked_midi(const Source& source);

Output compile_midi_driver(const Source& source);

} // namespace tools
