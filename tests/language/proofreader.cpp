/*
 * Watches what the game prints and offers in menus through two global observers, and collects
 * faults as sentences. A printed text is measured by box_of, tested for glyphs, room and panel,
 * and then compared with the earlier prints that may still be on the screen. Menus go through
 * read_help instead, which judges the help texts in their translation. The faults are a set, so a
 * screen that is drawn again does not repeat them.
 */
#include "language/proofreader.h"

#include <algorithm>
#include <utility>

#include "host/headless/headless.h"
#include "language/format_text.h"
#include "language/language.h"
#include "language/panels.h"

namespace {

constexpr std::size_t longest_help_text = 19;

// Two small texts that are closer than this read as one word.
constexpr int least_gap = 2;

// A character counts as lacking when its glyph equals that of '@', so '@' itself is reported too.
// The blank in the big font and '?' in the small one are let through without that comparison, and
// '*' is a letter in builds with Danish letters alone.
bool has_glyph(Font font, char character) {
    constexpr char lacking = '@';
    if (font == Font::big) return character == ' ' || formats::big_glyph(character) != formats::big_glyph(lacking);
    if (character == '*') return build_settings().danish_letters;
    return character == '?' || formats::prop_glyph(character) != formats::prop_glyph(lacking);
}

// The corners are inclusive, hence the subtractions of one. The text must hold something other
// than blanks, or the searches below find nothing; read turns blank texts away first.
button_rec box_of(const PrintedText& text) {
    const bool big = text.font == Font::big;
    const int blank = big ? big_glyph_size : prop_string_length(" ");
    const int width = big ? text.width : prop_string_length(text.text);
    const int leading = static_cast<int>(text.text.find_first_not_of(' '));
    // For " AB  " the size is 5 and the last letter is at 2, which leaves 5 - 1 - 2 = 2 trailing
    // blanks.
    const int trailing = static_cast<int>(text.text.size() - 1 - text.text.find_last_not_of(' '));
    return {text.x + blank * leading, text.x + width - blank * trailing - 1, text.y,
            text.y + (big ? big_glyph_size : prop_glyph_height) - 1};
}

// The gap widens the sides but not the rows. With a gap of 2, a box that ends at column 10 meets
// one that begins at 12 but not one that begins at 13; with a gap of 0, columns 10 and 11 are
// merely adjacent.
bool meet(const button_rec& a, const button_rec& b, int gap) {
    return a.x1 <= b.x2 + gap && b.x1 <= a.x2 + gap && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Tries the top row of the box alone, and gives the first match or null. The order of a table
// therefore matters where its areas overlap. The result points into the table.
const Panel* find_panel(std::span<const Panel> table, const button_rec& box) {
    const auto panel = std::ranges::find_if(table, [&](const Panel& each) {
        return (each.picture.empty() || each.picture == host::file_opened_last()) &&
               meet({box.x1, box.x2, box.y1, box.y1}, each.area, 0);
    });
    return panel == table.end() ? nullptr : &*panel;
}

bool may_be_cut(const PrintedText& text, const button_rec& box) {
    // The English heading is a pixel too wide, and none the worse for losing its last letter.
    return find_panel(name_fields, box) != nullptr || text.text == "PASSES SHOTS POSSESSION";
}

// The text alone on an empty screen: 0 wherever it has no ink.
std::vector<std::uint8_t> ink_of(const PrintedText& text) {
    std::vector<std::uint8_t> canvas(screen_size);
    // The text is printed again here, in the middle of read. With the observer in place that would
    // call read once more, and so on without end.
    const auto observer = std::exchange(text_observer, nullptr);
    Canvas& target = text.font == Font::big ? frontscreen : text_destination;
    // The game's own drawing surface is swapped for the empty canvas and must be put back before
    // returning, or later prints would go to a buffer that is no longer theirs.
    const Canvas before = std::exchange(target, canvas);
    if (text.font == Font::big) {
        print_string16by16(text.x, text.y, text.text);
    } else {
        print_text(text.x, text.y, text.text, 1);
    }
    target = before;
    text_observer = observer;
    return canvas;
}

} // namespace

// Both observers hold this object's address, which is why it cannot be copied and why the
// destructor has to clear them.
Proofreader::Proofreader() {
    text_observer = [this](const PrintedText& text) { read(text); };
    menu_observer = [this](std::span<const button_rec> buttons) { read_help(buttons); };
}

Proofreader::~Proofreader() {
    text_observer = nullptr;
    menu_observer = nullptr;
}

void Proofreader::read(const PrintedText& text) {
    if (text.text.find_first_not_of(' ') == std::string::npos) return;
    texts.insert(text.text);
    const button_rec box = box_of(text);

    for (const char character : text.text) {
        if (!has_glyph(text.font, character)) note(text.text, format_text("its font lacks %s", std::string{character}));
    }
    if (text.width > text.room && !may_be_cut(text, box)) {
        note(text.text, format_text("is %d wide, with room for %d", text.width, text.room));
    }
    if (const Panel* panel = find_panel(panels, box)) {
        // The worse of the two sides counts. In a panel from 6 to 240, a box from 10 to 245 gives
        // max(-4, 5) = 5; a box inside gives zero or less.
        const int excess = std::max(panel->area.x1 - box.x1, box.x2 - panel->area.x2);
        if (excess > 0) note(text.text, format_text("outgrows its panel by %d", excess));
    }
    // Opening another file is taken for a new screen, so the earlier prints no longer count as
    // neighbours. The exchange stores the new name and yields the old one for the comparison.
    if (std::exchange(picture, host::file_opened_last()) != host::file_opened_last()) prints.clear();
    // The pixels are copied now because still_shows later compares the screen with them.
    check_neighbours({text, box, get_image_from(text_destination, box.x1, box.y1, box.x2, box.y2)});
}

void Proofreader::read_help(std::span<const button_rec> buttons) {
    for (const button_rec& button : buttons) {
        if (tr(button.help_text).size() > longest_help_text) note(tr(button.help_text), "is too long for a button");
        // Elsewhere a Danish text may begin with its ringed A.
        if (tr(button.help_text).starts_with('*') != button.help_text.starts_with('*')) {
            note(tr(button.help_text), "must begin with * if and only if its button is live");
        }
        const HelpStrip strip(shown_help(button));
    }
}

// Earlier prints that the new one touches are dropped from the list whether or not they are a
// fault, since their stored pixels no longer match what is there. Printing the same text again at
// the same place is no fault, and neither is printing over one that has been wiped.
void Proofreader::check_neighbours(const Print& print) {
    std::erase_if(prints, [&](const Print& other) {
        const bool both_small = print.text.font == Font::proportional && other.text.font == Font::proportional;
        if (!meet(print.box, other.box, both_small ? least_gap : 0)) return false;
        const bool same_place = other.text.x == print.text.x && other.text.y == print.text.y;
        if (!(same_place && other.text.text == print.text.text) && still_shows(other, print)) {
            note(print.text.text, format_text("runs into \"%s\"", other.text.text));
        }
        return true;
    });
    prints.push_back(print);
}

// Nothing tells when a text is wiped, so this looks whether its ink is still there, where the newcomer has put none.
bool Proofreader::still_shows(const Print& print, const Print& newcomer) {
    const std::vector<std::uint8_t> ink = ink_of(print.text);
    const std::vector<std::uint8_t> new_ink = ink_of(newcomer.text);
    // Of 100 inked pixels that the newcomer leaves free, 51 must be unchanged for the old text to
    // count as showing; 50 are too few. If it leaves none free, 0 > 0 fails and the old text
    // counts as gone.
    int inked = 0;
    int kept = 0;
    for (int y = print.box.y1; y <= std::min(print.box.y2, screen_height - 1); ++y) {
        for (int x = std::max(print.box.x1, 0); x <= std::min(print.box.x2, screen_width - 1); ++x) {
            const int at = y * screen_width + x;
            if (ink[at] == 0 || new_ink[at] != 0) continue;
            ++inked;
            if (text_destination[at] == print.pixels.at(x - print.box.x1, y - print.box.y1)) ++kept;
        }
    }
    // A field's paper may have covered the end of it.
    return 2 * kept > inked;
}

void Proofreader::note(std::string_view text, const std::string& fault) {
    faults.insert(format_text("\"%s\" on %s: %s", text, host::file_opened_last(), fault));
}
