#pragma once

#include <span>
#include <string_view>

/// Sets the test modes, the sound card and the match engine's two tuning values. Of two words that contradict each
/// other the left one wins, and unknown words are ignored.
void read_command_line(std::span<const std::string_view> words);
