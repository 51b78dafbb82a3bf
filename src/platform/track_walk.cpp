/*
 * Splits a MIDI file's first track into waits and messages: first_track finds its bytes, and each
 * take_step shortens the caller's view by one wait and one event. can_be_walked runs the same
 * steps beforehand, so a track that passes will not break off halfway when it is played.
 */
#include "platform/track_walk.h"

#include <algorithm>
#include <string_view>

#include "pc/midi.h"

namespace {

constexpr std::size_t chunk_heading_size = 8;
constexpr std::size_t meta_heading_size = 3;

bool starts_chunk(formats::Bytes music, std::size_t place, std::string_view tag) {
    return place + chunk_heading_size <= music.size() && std::ranges::equal(music.subspan(place, tag.size()), tag);
}

// Gathers seven bits a byte until one has its top bit clear: 0x81 0x00 gives 128 ticks, or 332 ms.
// The limit is tested at every byte, so a long run of them cannot overflow delta.
std::optional<int> take_wait(formats::Bytes& track) {
    std::int64_t delta = 0;
    while (!track.empty()) {
        const std::uint8_t byte = track.front();
        track = track.subspan(1);
        delta = delta << 7 | (byte & pc::highest_midi_value);
        const std::int64_t wait_ms = delta * pc::walked_tick_microseconds / 1000;
        if (wait_ms > pc::longest_midi_pause_ms) break;
        if (byte < pc::midi_high_bit) return wait_ms;
    }
    return std::nullopt;
}

std::size_t size_of_event(formats::Bytes track) {
    const std::uint8_t status = track.front();
    // The byte stays on the track and becomes the start of the next wait. The walk still moves on,
    // as take_wait has used up at least one byte.
    if (status < pc::midi_high_bit) return 0;
    if (status < pc::midi_system) return pc::midi_message_size(status);
    // With the length byte cut off, 3 is more than the track has left, and take_step gives up.
    return meta_heading_size + (track.size() < meta_heading_size ? 0 : track[meta_heading_size - 1]);
}

} // namespace

formats::Bytes first_track(formats::Bytes music) {
    if (!starts_chunk(music, 0, "MThd")) return {};
    const std::size_t heading = chunk_heading_size + music[chunk_heading_size - 1];
    if (!starts_chunk(music, heading, "MTrk")) return {};
    const std::size_t start = heading + chunk_heading_size;
    const std::size_t length = music[start - 2] << 8 | music[start - 1];
    return start + length <= music.size() ? music.subspan(start, length) : formats::Bytes{};
}

std::optional<TrackStep> take_step(formats::Bytes& track) {
    const std::optional<int> wait_ms = take_wait(track);
    if (!wait_ms || track.empty()) return std::nullopt;
    const std::size_t size = size_of_event(track);
    if (size > track.size()) return std::nullopt;
    const TrackStep step{*wait_ms, track.first(track.front() < pc::midi_system ? size : 0)};
    track = track.subspan(size);
    return step;
}

bool can_be_walked(formats::Bytes music) {
    bool sends = false;
    for (formats::Bytes track = first_track(music); !track.empty();) {
        const std::optional<TrackStep> step = take_step(track);
        if (!step) return false;
        sends |= !step->message.empty();
    }
    return sends;
}
