#pragma once

#include <string>
#include <string_view>

// Console text shows in the window, in text mode and over a picture alike, and goes to the terminal as well.
// Over a picture it stays until a key is read.
namespace pc {

void print(std::string_view text);
void print_line(std::string_view text);

/// Counted from 0 at the top left.
void set_cursor(int column, int row);
void clear_console();

/// All that has been printed since the start.
const std::string& console_log();

} // namespace pc
