/*
 * Keeps a grid of text cells that letter_console() draws over the picture. print() sends text
 * three ways: into the cells, into a running log and to the host's console. Clearing the screen
 * empties the cells but leaves the log, which only restart_console() wipes.
 */
#include "pc/console.h"

#include <algorithm>
#include <array>

#include "pc/vga.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr int columns = screen_width / console_cell_width;
constexpr int rows = screen_height / console_cell_height;

// A cell that holds 0 lets the picture through.
std::array<std::array<char, columns>, rows> cells{};
int cursor_column = 0;
int cursor_row = 0;
std::string printed;

void new_line() {
    cursor_column = 0;
    if (++cursor_row < rows) return;
    cursor_row = rows - 1;
    // Scrolls up one row; the last row must then be blanked, as the shift does not clear it.
    std::shift_left(cells.begin(), cells.end(), 1);
    cells.back() = {};
}

void put_character(char character) {
    if (character == '\n') {
        new_line();
    } else if (character == '\r') {
        cursor_column = 0;
    } else if (character == '\b') {
        // Only moves the cursor; the character stays until it is overwritten.
        cursor_column = std::max(cursor_column - 1, 0);
    } else {
        // Wrapping waits for the next character, so a full row followed by a newline leaves no
        // blank row.
        if (cursor_column == columns) new_line();
        cells[cursor_row][cursor_column++] = character;
    }
}

} // namespace

void print(std::string_view text) {
    for (const char character : text) put_character(character);
    printed += text;
    host::write_console(text);
}

void print_line(std::string_view text) {
    print(text);
    print("\n");
}

void set_cursor(int column, int row) {
    cursor_column = std::clamp(column, 0, columns - 1);
    cursor_row = std::clamp(row, 0, rows - 1);
}

void clear_console() {
    cells = {};
    set_cursor(0, 0);
}

const std::string& console_log() { return printed; }

void letter_console(host::Frame& frame) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (const char character = cells[row][column]) {
                letter_character(frame, column * console_cell_width, row * console_cell_height, character);
            }
        }
    }
}

void restart_console() {
    cells = {};
    cursor_column = cursor_row = 0;
    printed.clear();
}

} // namespace pc
