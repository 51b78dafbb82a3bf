#pragma once

#include <string>

// Typed entry in the big font, until Enter. Either may return an empty string.

/// Letters, hyphens and spaces. A backspace restores the screen from the mapped bank, so call save_screen() first.
std::string input_string(int x, int y, int max_length);

/// Digits, with no way to take one back.
std::string input_num(int x, int y, int max_length);
