/*
 * Turns a score into a MIDI file, and a list of numbers into the driver file. messages_of() makes
 * one list of events sorted by tick, midi_file() spreads it over tracks, and track_data() writes
 * each event after its distance from the one before. The sequencer's file has a track for each
 * channel and uses running status; the walked one has a single track in which each event keeps its
 * status byte.
 */
#include "music/midi.h"

#include <algorithm>
#include <map>

#include "common/sections.h"
#include "music/score.h"
#include "pc/midi.h"
#include "pc/midi_driver.h"

namespace tools {
namespace {

constexpr int breath_ticks = 2 * ticks_per_grain;
constexpr Instrument drum_kit{.channel = pc::drum_channel, .volume = 100, .pan = 64, .reverb = 45};
constexpr std::size_t longest_walked_file = 0xffff;

enum class Format { one_track, several_tracks };

struct Event {
    int tick = 0;
    Output bytes;
};

using Track = std::vector<Event>;

Event event(int tick, std::initializer_list<int> bytes) { return {tick, Output(bytes.begin(), bytes.end())}; }

// MIDI's variable-length number: seven bits a byte, the highest first, with the high bit set on
// all but the last. 200 is 1 * 128 + 72 and gives 81 48 in hexadecimal.
void append_long_number(Output& output, int value, std::uint8_t last_flag = 0) {
    if (value > pc::highest_midi_value) append_long_number(output, value >> 7, pc::midi_high_bit);
    output.push_back((value & pc::highest_midi_value) | last_flag);
}

int ticks_per_beat(const Score& score) { return semiquavers_per_beat * score.ticks_per_semiquaver; }

// Tells a sequencer the tempo at which the walk plays in any case.
Event tempo_of(const Score& score) {
    Event tempo = event(0, {pc::midi_meta, pc::midi_tempo, 3});
    // Microseconds in a beat, which the event holds in three bytes.
    append_number(tempo.bytes, ticks_per_beat(score) * pc::walked_tick_microseconds, 3);
    return tempo;
}

void set_up(Track& track, const Instrument& instrument) {
    const int control = pc::midi_control_change + instrument.channel;
    track.push_back(event(0, {pc::midi_program_change + instrument.channel, instrument.program}));
    track.push_back(event(0, {control, pc::midi_volume, instrument.volume}));
    track.push_back(event(0, {control, pc::midi_pan, instrument.pan}));
    track.push_back(event(0, {control, pc::midi_reverb, instrument.reverb}));
}

Track messages_of(const Score& score) {
    Track track;
    for (const Instrument& instrument : score.instruments) set_up(track, instrument);
    set_up(track, drum_kit);
    for (const Note& note : score.notes) {
        const int start = note.start * score.ticks_per_semiquaver;
        // Lets go two grains early, so that a key played twice running is released before its
        // second stroke.
        const int end = start + note.length * score.ticks_per_semiquaver - breath_ticks;
        track.push_back(event(start, {pc::midi_note_on + note.channel, note.key, note.velocity}));
        // A stroke of velocity 0 is a release in MIDI. Having the same status byte as a real
        // stroke, it can share running status with it.
        track.push_back(event(end, {pc::midi_note_on + note.channel, note.key, 0}));
    }
    // Stable, so that the settings at tick 0 stay ahead of the first notes.
    std::ranges::stable_sort(track, {}, &Event::tick);
    return track;
}

Output track_data(const Track& track, bool running_status) {
    Output data;
    int tick = 0;
    int last_status = 0;
    for (const Event& next : track) {
        append_long_number(data, next.tick - tick);
        const int status = next.bytes.front();
        // Running status leaves out a status byte equal to the last one. Meta events keep theirs,
        // and a channel message after one has to write its own again.
        const bool runs_on = running_status && status == last_status && status < pc::midi_system;
        data.insert(data.end(), next.bytes.begin() + runs_on, next.bytes.end());
        tick = next.tick;
        last_status = status;
    }
    return data;
}

Output midi_file(const Score& score, Format format) {
    const bool several = format == Format::several_tracks;
    // Track 0 has the tempo. With several tracks, channel 3 goes to track 4, and the map keeps
    // them in order and holds only those that are used.
    std::map<int, Track> tracks{{0, {tempo_of(score)}}};
    for (const Event& message : messages_of(score)) {
        tracks[several ? 1 + pc::midi_channel(message.bytes.front()) : 0].push_back(message);
    }

    Output header;
    append_number(header, static_cast<int>(format), 2);
    append_number(header, tracks.size(), 2);
    append_number(header, ticks_per_beat(score), 2);
    Output file;
    append_chunk(file, "MThd", header);
    for (auto& [number, track] : tracks) {
        track.push_back(event(score.length * score.ticks_per_semiquaver, {pc::midi_meta, pc::midi_end_of_track, 0}));
        append_chunk(file, "MTrk", track_data(track, several));
    }
    return file;
}

} // namespace

Output compile_midi(const Source& source) { return midi_file(read_score(source), Format::several_tracks); }

Output compile_walked_midi(const Source& source) {
    Output file = midi_file(read_score(source), Format::one_track);
    if (file.size() > longest_walked_file) source.start().fail("the music does not fit into 64 KB");
    return file;
}

Output compile_midi_driver(const Source& source) {
    Output file(pc::midi_driver_signature.begin(), pc::midi_driver_signature.end());
    // Each line gives two bytes; its first field must be there but is not written.
    for (const Line& line : source.lines()) {
        const auto fields = bar_fields(line, 3, 3);
        file.push_back(line.number(fields[1], 0, pc::highest_midi_value));
        file.push_back(line.number(fields[2], 0, pc::highest_midi_value));
    }
    return file;
}

} // namespace tools
