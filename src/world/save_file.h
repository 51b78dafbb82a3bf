#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pc/files.h"

inline constexpr int save_slot_count = 4;

/// The slot, from 1, that the start menu has chosen to resume; 0 for none.
inline int load_game = 0;

std::string save_file_name(int slot);

struct SaveReport {
    pc::FileError failure = pc::FileError::none;                              ///< why the disk refused the save
    explicit operator bool() const { return failure == pc::FileError::none; } ///< saved
};

/// Saves the game, which is to resume at fixture_ptr: the first fixture of the week. The slot's old game stays whole
/// until the new one is on the disk, and for good if the save fails.
[[nodiscard]] SaveReport write_save_file(int slot);

enum class LoadOutcome { loaded, cannot_open, wrong_length, impossible_value, other_club_count };

struct LoadReport {
    LoadOutcome outcome;
    std::vector<int> oversized_squads{}; ///< the stored size of each squad that had to be cut down
};

/// Puts a saved game in the place of the allocated world. If it cannot be loaded, the world is untouched.
[[nodiscard]] LoadReport read_save_file(int slot);

/// Both move `count` records of `size` bytes, and return the bytes of those that went through whole.
std::size_t jwrite(const void* data, std::size_t size, std::size_t count, pc::File& file);
std::size_t jread(void* buffer, std::size_t size, std::size_t count, pc::File& file);
