#pragma once

#include <cstdint>
#include <span>

// Three banks of 64 KB in expanded memory, each with room for a screen and a palette behind it. The page frame shows
// the bank that was mapped last.

/// The first logical page of each bank.
inline constexpr int screen_bank = 0;  ///< 0: a saved screen, a screen's clean picture, the highlight's frame
inline constexpr int pitch_bank = 4;   ///< 1: the highlight's clean pitch, or a second saved screen
inline constexpr int picture_bank = 8; ///< 2: the picture that a transition showed last
inline constexpr int emm_pages_needed = 12;

inline std::uint8_t emm_version = 0;
inline std::uint16_t emm_page_segment = 0;
inline int emm_num_pages = 0;
inline int emm_avail_pages = 0;
inline int emm_handle = 0;

/// Whether there is a manager of version 3 or later.
bool emm_test();

/// Claims the pages and maps bank 0.
bool emm_alloc(int pages);

/// Returns the manager's status in the high byte.
int emm_free();

bool emm_map_page(int physical, int logical);
bool emm_map_four(int first);

/// Copies a bank onto another. It leaves the last page of each in the frame, so map a bank again before using that.
void emm_copy_four(int source, int destination);

/// The 65,536 bytes of the mapped bank.
std::span<std::uint8_t> page_frame();

/// Copy the 64,000 bytes of a screen into the mapped bank, and back.
void save_screen();
void restore_screen();

/// The same, after mapping a bank.
void save_screen(int bank);
void restore_screen(int bank);
