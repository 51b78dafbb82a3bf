#pragma once

#include <cstdint>
#include <span>

enum class SoundCard { none, sound_blaster, ultrasound };
inline SoundCard cardtype = SoundCard::none;

/// Whether the card is ready; true if there is to be none.
inline bool init_card() { return cardtype == SoundCard::none; } // UNBUILT
inline void kill_card() {}                                      // UNBUILT

inline void prepare_midi(std::span<const std::uint8_t> /*music*/) {} // UNBUILT
inline void play_midi(std::span<const std::uint8_t> /*music*/) {}    // UNBUILT
