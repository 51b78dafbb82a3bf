/*
 * Renders General MIDI with FluidSynth. Messages wait in a map, ordered by the frame at which they
 * are due, on a count of frames that advances as sound is rendered. Rendering stops at each due
 * frame, passes the messages on to the library and goes on from there, so a buffer's length does
 * not shift the beat. There is no lock here: the caller must keep scheduling and rendering apart.
 */
#include "host/window/synthesiser.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace host {
namespace {

// The tune is balanced for the first. The second is whichever the system prefers.
constexpr std::array sound_fonts{"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

constexpr double gain = 0.7;
constexpr double room_size = 0.6;
// Two seconds, or 88200 frames, for the reverb to die away after the last voice.
constexpr int echo_frames = 2 * frames_per_second;

enum Command {
    note_off = 0x80,
    note_on = 0x90,
    key_pressure = 0xa0,
    control_change = 0xb0,
    program_change = 0xc0,
    channel_pressure = 0xd0,
    pitch_bend = 0xe0,
};

// The library is only to render: it must neither probe for devices nor talk on standard error.
void confine_library() {
    // The null ends the list, so this registers an empty one. FluidSynth wants it done before any
    // settings are made.
    std::array<const char*, 1> no_drivers{nullptr};
    fluid_audio_driver_register(no_drivers.data());
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
}

} // namespace

Synthesiser::Synthesiser() {
    // Takes the first in the list that is there and is a sound font.
    const auto* font = std::ranges::find_if(sound_fonts, fluid_is_soundfont);
    if (font == sound_fonts.end()) throw std::runtime_error("there is no General MIDI sound font");

    confine_library();
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", frames_per_second);
    fluid_settings_setnum(settings.get(), "synth.gain", gain);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", room_size);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // The synth goes on using the settings, so they must outlive it. The order of the members sees
    // to that.
    synth.reset(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), *font, 1) == FLUID_FAILED) {
        throw std::runtime_error("the sound font cannot be loaded");
    }
}

void Synthesiser::schedule(const MidiMessage& message) {
    // Half a second is 22050 frames. Messages for the same frame stay in the order in which they
    // came, so a change of program still precedes its note.
    pending.emplace(next_frame + message.time * frames_per_second / std::chrono::seconds(1), message);
}

void Synthesiser::render(std::span<SoundFrame> frames) {
    while (!frames.empty()) {
        while (has_pending() && pending.begin()->first <= next_frame) obey(pending.extract(pending.begin()).mapped());
        std::int64_t count = std::ssize(frames);
        // What was due has been obeyed, so the next message lies at least one frame ahead and the
        // loop always advances.
        if (has_pending()) count = std::min(count, pending.begin()->first - next_frame);
        render_voices(frames.first(count));
        frames = frames.subspan(count);
        next_frame += count;
    }
}

void Synthesiser::obey(const MidiMessage& message) {
    // The low four bits hold the channel and the high four the command: 0x93 is a note on for
    // channel 3.
    const int channel = message.status & 0x0f;
    switch (message.status & 0xf0) {
    case note_off:
        fluid_synth_noteoff(synth.get(), channel, message.first);
        break;
    case note_on:
        fluid_synth_noteon(synth.get(), channel, message.first, message.second);
        break;
    case key_pressure:
        fluid_synth_key_pressure(synth.get(), channel, message.first, message.second);
        break;
    case control_change:
        fluid_synth_cc(synth.get(), channel, message.first, message.second);
        break;
    case program_change:
        fluid_synth_program_change(synth.get(), channel, message.first);
        break;
    case channel_pressure:
        fluid_synth_channel_pressure(synth.get(), channel, message.first);
        break;
    case pitch_bend:
        // Fourteen bits, the low seven first: the bytes 0 and 64 make 8192, the middle, which is
        // no bend.
        fluid_synth_pitch_bend(synth.get(), channel, message.second << 7 | message.first);
        break;
    default:
        break;
    }
}

// The card stays open for a whole career, in which an empty room need not be worked out.
void Synthesiser::render_voices(std::span<SoundFrame> frames) {
    // Pushed ahead as long as a voice sounds, so the echo's time starts to run with the last of
    // them.
    if (fluid_synth_get_active_voice_count(synth.get()) > 0) quiet_from = next_frame + echo_frames;
    if (next_frame < quiet_from) {
        // Left and right take turns in one array: they start at 0 and 1, and each moves on by 2.
        fluid_synth_write_float(synth.get(), std::ssize(frames), frames.data(), 0, 2, frames.data(), 1, 2);
    } else {
        // The caller adds a sample to these frames, so they must hold silence and not what was
        // there before.
        std::ranges::fill(frames, SoundFrame{});
    }
}

} // namespace host
