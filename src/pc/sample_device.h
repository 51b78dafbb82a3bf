#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

// The Sound Blaster's device for digitised sound. It has one stream, which plays one buffer at a time.
namespace pc {

/// The device plays only unsigned samples of one channel and eight bits.
struct SampleFormat {
    int channels = 0;
    int samples_per_second = 0;
    int bits_per_sample = 0;
};

/// The card's transfers cannot cross from one such page of memory into the next.
inline constexpr std::uint32_t transfer_page_size = 0x10000;

/// In DOS memory.
struct TransferBuffer {
    std::uint16_t segment = 0;
    std::uint32_t size = 0;
};

struct StreamOpening {
    std::uint32_t handle = 0; ///< filled in by the device
    const SampleFormat* format = nullptr;
    void (*callback)() = nullptr;    ///< called when a buffer has been played
    std::uint32_t* result = nullptr; ///< cleared before the callback
    const TransferBuffer* transfer_buffer = nullptr;
};

enum class StreamMessage {
    open = 0x300,       ///< takes a StreamOpening, and no handle
    close = 0x400,      ///< takes nothing
    set_state = 0x501,  ///< takes a StreamState
    add_buffer = 0x601, ///< takes the samples
    speaker = 0x801,    ///< takes whether it is to be on
};

enum class StreamState { playing = 1, stopped = 2, emptied = 3 };

using StreamParameter = std::variant<std::monostate, StreamOpening*, StreamState, std::span<const std::uint8_t>, bool>;

/// Returns 0 for success.
using DeviceEntry = std::uint32_t (*)(std::uint32_t handle, StreamMessage message, StreamParameter parameter);

/// Opens the device of that name for a control read, which gives its entry. Null if there is no such device.
DeviceEntry read_device_entry(std::string_view name);

} // namespace pc
