/*
 * Keeps what a sound device would have played. MIDI goes into one list, sorted by the program's
 * clock, and a message is pending while its time lies ahead of now, so nothing need be removed as
 * time passes. Of a sample it keeps the bytes and the moment of its end.
 */
#include "host/headless/recorder.h"

#include <algorithm>
#include <cstdio>

namespace host {
namespace {

Time sample_end{};

bool is_pending(const MidiMessage& message) { return message.time > now(); }

} // namespace

Recorder& recorder() {
    static Recorder only;
    return only;
}

void restart_recorder() {
    recorder() = {};
    sample_end = {};
}

bool open_sound() {
    if (!recorder().plugged_in) std::fputs("Fenwarrow plays no music: the recorder is unplugged.\n", stderr);
    return recorder().open = recorder().plugged_in;
}

void close_sound() {
    drop_pending_midi();
    sample_end = now();
    recorder().open = false;
}

void send_midi(std::span<const MidiMessage> messages) {
    if (!recorder().open) return;
    std::vector<MidiMessage>& midi = recorder().midi;
    for (MidiMessage message : messages) {
        message.time += now();
        // The upper bound puts a message behind those of equal time, so they keep the order in
        // which they were sent.
        midi.insert(std::ranges::upper_bound(midi, message.time, {}, &MidiMessage::time), message);
    }
}

// The list is sorted, so if the last message is not pending, none is.
bool midi_pending() { return !recorder().midi.empty() && is_pending(recorder().midi.back()); }

void drop_pending_midi() { std::erase_if(recorder().midi, is_pending); }

void play_sample(std::span<const std::uint8_t> sample, int rate) {
    if (!recorder().open) return;
    recorder().sample.assign(sample.begin(), sample.end());
    recorder().sample_rate = rate;
    sample_end = now();
    // 22050 bytes at a rate of 11025 end 2 seconds from now.
    if (!sample.empty()) sample_end += Time(std::chrono::seconds(sample.size())) / rate;
}

bool sample_playing() { return now() < sample_end; }

} // namespace host
