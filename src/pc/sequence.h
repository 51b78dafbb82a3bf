#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/sound.h"

// What the sound cards hand to the host. Not for use outside this folder.
namespace pc {

/// In the order of their times.
using Sequence = std::vector<host::MidiMessage>;

/// All tracks of a standard MIDI file, merged, and ending in the release of every note. Nothing if it is damaged.
std::optional<Sequence> read_midi_file(std::span<const std::uint8_t> file);

/// Forgets what has yet to be played, and releases every note.
void silence_midi();

} // namespace pc
