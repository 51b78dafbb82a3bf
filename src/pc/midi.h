#pragma once

#include <cstdint>

// The few words of MIDI that the sound cards, their callers and the asset compiler share.
namespace pc {

inline constexpr int midi_channels = 16;
inline constexpr int drum_channel = 9;

/// Set in a status byte, and in every byte of a long number but the last.
inline constexpr std::uint8_t midi_high_bit = 0x80;
inline constexpr std::uint8_t highest_midi_value = 0x7f;

/// A channel message has its channel added.
enum MidiStatusByte : std::uint8_t {
    midi_note_off = 0x80,
    midi_note_on = 0x90,
    midi_control_change = 0xb0,
    midi_program_change = 0xc0,
    midi_pitch_bend = 0xe0,
    midi_system = 0xf0,
    midi_meta = 0xff,
};

enum MidiController : std::uint8_t {
    midi_volume = 7,
    midi_pan = 10,
    midi_sustain = 64,
    midi_reverb = 91,
    midi_all_notes_off = 123,
};

enum MidiMetaEvent : std::uint8_t { midi_end_of_track = 0x2f, midi_tempo = 0x51 };

/// What a tick lasts where the program walks the track itself.
inline constexpr int walked_tick_microseconds = 2600;

/// A file that pauses for longer is taken to be damaged.
inline constexpr int longest_midi_pause_ms = 60'000;

constexpr int midi_command(std::uint8_t status) { return status & 0xf0; }
constexpr int midi_channel(std::uint8_t status) { return status & 0x0f; }

/// Of a channel message, with its status byte.
constexpr int midi_message_size(std::uint8_t status) {
    return status >= midi_program_change && status < midi_pitch_bend ? 2 : 3;
}

} // namespace pc
