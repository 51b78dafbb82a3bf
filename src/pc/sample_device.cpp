/*
 * Acts as a sound device whose single entry, obey(), takes messages for one stream. A program
 * opens it, turns the speaker on, adds samples and sets the state to playing;
 * serve_sample_device() later notices that the host has finished and calls the program back. The
 * stream copies the StreamOpening but not what it points to, so the format and the result must
 * outlive it.
 */
#include "pc/sample_device.h"

#include <optional>
#include <utility>
#include <vector>

#include "host/sound.h"
#include "pc/dos_memory.h"
#include "pc/equipment.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr std::uint32_t stream_handle = 1;
constexpr std::uint32_t failed = 1;

struct Stream {
    StreamOpening opening;
    std::vector<std::uint8_t> buffer{};
    bool speaker_on = false;
    bool playing = false;
};

std::optional<Stream> stream;

bool is_playable(const SampleFormat& format) {
    return format.channels == 1 && format.bits_per_sample == 8 && format.samples_per_second > 0;
}

bool is_reachable(const TransferBuffer& buffer) {
    // Segment 0x1800 starts at 0x18000, which is 0x8000 into its page, so a buffer there may have
    // up to 0x8000 bytes.
    return linear_address(buffer.segment, 0) % transfer_page_size + buffer.size <= transfer_page_size;
}

std::uint32_t open_stream(StreamOpening& opening) {
    if (stream || !is_playable(*opening.format) || !is_reachable(*opening.transfer_buffer)) return failed;
    opening.handle = stream_handle;
    stream = Stream{opening};
    return 0;
}

void set_state(StreamState state) {
    if (state == StreamState::emptied) stream->buffer.clear();
    // The host is told to stop only if the stream was playing before. With the speaker off the
    // state still becomes playing, but no samples go out.
    const bool was_playing = std::exchange(stream->playing, state == StreamState::playing);
    const int rate = stream->opening.format->samples_per_second;
    if (stream->playing && stream->speaker_on) {
        host::play_sample(stream->buffer, rate);
    } else if (was_playing) {
        host::play_sample({}, rate);
    }
}

std::uint32_t obey(std::uint32_t handle, StreamMessage message, StreamParameter parameter) {
    // Opening comes before the check of the handle, as there is none yet.
    if (message == StreamMessage::open) return open_stream(*std::get<StreamOpening*>(parameter));
    if (!stream || handle != stream_handle) return failed;

    if (message == StreamMessage::set_state) {
        set_state(std::get<StreamState>(parameter));
    } else if (message == StreamMessage::add_buffer) {
        const auto samples = std::get<std::span<const std::uint8_t>>(parameter);
        stream->buffer.insert(stream->buffer.end(), samples.begin(), samples.end());
    } else if (message == StreamMessage::speaker) {
        stream->speaker_on = std::get<bool>(parameter);
    } else {
        // Silences a buffer that is still playing, which needs the stream and so must precede its
        // reset.
        set_state(StreamState::emptied);
        stream.reset();
    }
    return 0;
}

} // namespace

DeviceEntry read_device_entry(std::string_view name) {
    return name == "CTMMSYS$" && equipment().sample_device ? obey : nullptr;
}

void serve_sample_device() {
    // An empty buffer has nothing left to report, which keeps the callback to one for each buffer
    // played.
    if (!stream || !stream->playing || stream->buffer.empty() || host::sample_playing()) return;
    // Cleared before the callback, which may add the next samples or even close the stream;
    // nothing here touches the stream afterwards.
    stream->buffer.clear();
    *stream->opening.result = 0;
    stream->opening.callback();
}

void restart_sample_device() { stream.reset(); }

} // namespace pc
