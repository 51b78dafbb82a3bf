#pragma once

#include <cstdint>
#include <span>

#include "host/host.h"

// A General MIDI synthesiser, and one voice for samples. While the sound is closed, what it is given is lost.
namespace host {

/// False, with one line on standard error, if this machine cannot sound. Does nothing while the sound is open.
bool open_sound();
void close_sound();

/// A channel message. Both its data bytes are below 128.
struct MidiMessage {
    std::uint8_t status = 0;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    Time time{};
};

/// Plays the messages in the background, their times counted from now.
void send_midi(std::span<const MidiMessage> messages);

/// Whether some have yet to be played.
bool midi_pending();

/// Forgets those. Notes that sound go on.
void drop_pending_midi();

/// Unsigned and of one channel. Takes the place of the sample before, so an empty one stops it.
void play_sample(std::span<const std::uint8_t> sample, int rate);
bool sample_playing();

} // namespace host
