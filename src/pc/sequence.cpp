/*
 * Turns a MIDI file into one list of messages with absolute times. Each track is read into events
 * stamped with ticks, the events of all tracks are sorted together, and timed() walks them once,
 * turning ticks into times by the tempo in force. Damage found at any depth is thrown as Damaged,
 * and read_midi_file() turns that into an empty result.
 */
#include "pc/sequence.h"

#include <algorithm>
#include <string_view>

#include "pc/midi.h"

namespace pc {
namespace {

constexpr int usual_beat_microseconds = 500'000;
constexpr int most_ticks_per_beat = 0x7fff;

struct Damaged {};

// Throws Damaged instead of reading past its end.
struct Reader {
    std::span<const std::uint8_t> rest;

    Reader take(std::size_t count) {
        if (count > rest.size()) throw Damaged{};
        const Reader taken{rest.first(count)};
        rest = rest.subspan(count);
        return taken;
    }
    // Takes from a copy, so the reader itself does not advance.
    std::uint8_t peek() const { return Reader(*this).take(1).rest[0]; }

    std::uint32_t number(int size) {
        std::uint32_t value = 0;
        // The high byte comes first: 0x01 0xe0 is 480.
        for (const std::uint8_t byte : take(size).rest) value = value << 8 | byte;
        return value;
    }

    std::uint32_t long_number() {
        std::uint32_t value = 0;
        // Each byte adds seven bits, and a set high bit announces another: 0x81 0x48 gives 1 * 128
        // + 72 = 200. A fourth byte that still announces more is damage.
        for (int size = 1; size <= 4; ++size) {
            const std::uint8_t byte = number(1);
            value = value << 7 | (byte & highest_midi_value);
            if (byte < midi_high_bit) return value;
        }
        throw Damaged{};
    }

    std::uint8_t data_byte() {
        if (peek() > highest_midi_value) throw Damaged{};
        return number(1);
    }

    Reader chunk(std::string_view tag) {
        if (!std::ranges::equal(take(tag.size()).rest, tag)) throw Damaged{};
        return take(number(4));
    }
};

// One that is neither a message nor a change of tempo still takes its time.
struct TrackEvent {
    std::int64_t tick = 0;
    std::optional<host::MidiMessage> message;
    std::optional<int> beat_microseconds;
};

void read_track(Reader track, std::vector<TrackEvent>& events) {
    std::int64_t tick = 0;
    std::uint8_t running_status = 0;
    while (!track.rest.empty()) {
        TrackEvent& event = events.emplace_back();
        event.tick = tick += track.long_number();
        // A data byte where a status is due repeats the status of the last channel message, and is
        // left unread for data_byte(). Before the first such message that status is 0, which
        // counts as damage.
        const std::uint8_t status = track.peek() < midi_high_bit ? running_status : track.number(1);
        if (status == 0) throw Damaged{};
        if (status < midi_system) {
            running_status = status;
            event.message = {.status = status, .first = track.data_byte()};
            if (midi_message_size(status) == 3) event.message->second = track.data_byte();
        } else {
            const int kind = status == midi_meta ? track.data_byte() : 0;
            // The data gets a reader of its own, so the track moves past all of it, whether it is
            // used or not.
            Reader data = track.take(track.long_number());
            if (kind == midi_tempo) event.beat_microseconds = data.number(3);
            if (kind == midi_end_of_track) return;
        }
    }
}

void add_release(Sequence& sequence, host::Time time) {
    for (int channel = 0; channel < midi_channels; ++channel) {
        const std::uint8_t status = midi_control_change + channel;
        // The pedal goes up first, since notes that it holds may sound on after all notes are off.
        sequence.push_back({status, midi_sustain, 0, time});
        sequence.push_back({status, midi_all_notes_off, 0, time});
    }
}

Sequence timed(const std::vector<TrackEvent>& events, int ticks_per_beat) {
    Sequence sequence;
    host::Time beat{usual_beat_microseconds};
    host::Time time{};
    std::int64_t tick = 0;
    for (const TrackEvent& event : events) {
        // With 480 ticks to a beat of 500,000 microseconds, 240 ticks last 250,000. The tempo
        // changes only after this, so it affects later pauses and not the one that leads up to it.
        const host::Time pause = (event.tick - tick) * beat / ticks_per_beat;
        if (pause > std::chrono::milliseconds(longest_midi_pause_ms)) throw Damaged{};
        time += pause;
        tick = event.tick;
        if (event.beat_microseconds) beat = host::Time(*event.beat_microseconds);
        if (event.message) sequence.emplace_back(*event.message).time = time;
    }
    // Checked before the release is added, which would hide that the file has no messages.
    if (sequence.empty()) throw Damaged{};
    add_release(sequence, time);
    return sequence;
}

} // namespace

std::optional<Sequence> read_midi_file(std::span<const std::uint8_t> file) {
    try {
        Reader chunks{file};
        Reader header = chunks.chunk("MThd");
        header.take(2); // the format: one track or several, they are all played together
        const int tracks = header.number(2);
        const int ticks_per_beat = header.number(2);
        // Zero could not be divided by, and a value with the top bit set counts in time code, not
        // in ticks per beat.
        if (ticks_per_beat == 0 || ticks_per_beat > most_ticks_per_beat) return std::nullopt;

        std::vector<TrackEvent> events;
        for (int track = 0; track < tracks; ++track) read_track(chunks.chunk("MTrk"), events);
        // Has to be stable: events on the same tick keep their order in the file, so a note's end
        // and its next start do not change places.
        std::ranges::stable_sort(events, {}, &TrackEvent::tick);
        return timed(events, ticks_per_beat);
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

void silence_midi() {
    Sequence release;
    add_release(release, {});
    // Dropping comes first, or it could take the release along with the rest.
    host::drop_pending_midi();
    host::send_midi(release);
}

} // namespace pc
