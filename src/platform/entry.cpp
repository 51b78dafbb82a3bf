/*
 * Reads an entry key by key, draws each accepted character in the big font and returns the text at
 * a fresh Enter. Other keys are dropped without a sign, as are characters beyond max_length. Names
 * show underscores for the free places and can be corrected; numbers have neither.
 */
#include "platform/entry.h"

#include "pc/keyboard.h"
#include "platform/emm.h"
#include "platform/text.h"

namespace {

constexpr int underscore_drop = 5;

bool belongs_in_name(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') || character == '-';
}

void draw_underscores(int x, int y, int count) { print_string16by16(x, y + underscore_drop, std::string(count, '_')); }

void append(std::string& text, char character, int x, int y, int max_length) {
    const int length = static_cast<int>(text.size());
    if (length >= max_length) return;
    // The length before the append gives the place: the third character goes two glyph widths
    // right of x.
    print_char16by16(x + big_glyph_size * length, y, character);
    text += character;
}

// An Enter that is still held from the entry before must not end this one too.
bool ends_entry(pc::Key key) { return key.character == pc::enter_key && !key.repeated; }

} // namespace

std::string input_string(int x, int y, int max_length) {
    draw_underscores(x, y, max_length);
    std::string name;
    for (pc::Key key = pc::read_key(); !ends_entry(key); key = pc::read_key()) {
        // A space counts only after another character, so a name never begins with one.
        if (belongs_in_name(key.character) || (key.character == ' ' && !name.empty())) {
            append(name, key.character, x, y, max_length);
        } else if (key.character == pc::backspace_key && !name.empty()) {
            name.pop_back();
            // This takes the whole entry off the screen, so the shortened name and the underscores
            // are both drawn again.
            restore_screen();
            print_string16by16(x, y, name);
            draw_underscores(x, y, max_length);
        }
    }
    return name;
}

std::string input_num(int x, int y, int max_length) {
    std::string digits;
    for (pc::Key key = pc::read_key(); !ends_entry(key); key = pc::read_key()) {
        if (key.character >= '0' && key.character <= '9') append(digits, key.character, x, y, max_length);
    }
    // The digits stay text, so leading zeros survive: 007 is returned as typed.
    return digits;
}
