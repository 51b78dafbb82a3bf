#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string_view>

// The UltraSound's resident driver. It has no sequencer: a message sounds when it is sent.
namespace pc {

/// A patch is a General MIDI program, or this plus a drum's key.
inline constexpr int first_drum_patch = 128;

enum class UltraFunction {
    play_sample = 0x00,
    load_patch = 0x0c,
    unload_patches = 0x0e,
    send_message = 0x11,
    release_notes = 0x12,
    allocate_memory = 0x13,
    free_memory = 0x14,
    start = 0x1a,
    end = 0x1b,
};

struct UltraVoice {
    std::span<const std::uint8_t> sample{}; ///< unsigned, of eight bits
    std::uint32_t card_memory = 0;          ///< the block through which it is played
    std::uint8_t pan = 0;                   ///< this, the volume, the priority and the kind are not heeded
    std::uint16_t volume = 0;
    std::uint16_t samples_per_second = 0;
    std::uint16_t priority = 0;
    std::uint8_t kind = 0;
};

struct UltraCall {
    UltraFunction function{};
    std::uint32_t number = 0; ///< the patch, the bytes to allocate or the block to free
    std::span<const std::uint8_t> message{};
    const UltraVoice* voice = nullptr;
};

/// Returns the block for allocate_memory, and otherwise 0.
using UltraEntry = std::uint32_t (*)(const UltraCall& call);

/// What an interrupt's vector leads to.
struct ResidentDriver {
    std::string_view signature;
    UltraEntry entry = nullptr;
};

/// Empty where nothing is resident. The driver of a card that cannot sound is not.
ResidentDriver resident_driver(int interrupt);

/// The patches in the card. One that a note needs is fetched then, if it was not loaded ahead.
const std::set<int>& loaded_patches();

} // namespace pc
