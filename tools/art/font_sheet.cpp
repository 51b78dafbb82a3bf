/*
 * Draws a game font from a text sheet in which X marks the letter's pixels. draw_font splits the
 * sheet into a heading, ink lines and glyph lines with the grid rows below them, and feeds these
 * in order to a SheetReader. The reader gathers inks, cuts each band of rows into shapes and
 * paints them into the cells of one shared image. Inks must come before the glyphs that use them,
 * and finish accepts the image only when the font is complete.
 */
#include "art/font_sheet.h"

#include <algorithm>
#include <set>

namespace tools {
namespace {

using Shape = std::vector<std::string>;

struct Layout {
    std::string_view name;
    int rows;
    int paper;
    formats::GlyphCell (*cell)(char);
    int glyph_count; // without the blank
};

// The name is what follows "font" in a sheet's heading, and the count is what finish compares with
// the cells drawn.
constexpr Layout layouts[] = {
    {"big", formats::big_font_rows, formats::font_paper, formats::big_cell, 47},
    {"proportional", formats::prop_glyph_height, formats::prop_font_paper, formats::prop_cell, 44},
    {"wee", formats::wee_glyph_height, formats::font_paper, formats::wee_cell, 46},
};

// A glyph's inks: one for the face of each row, the last serving for all below it.
struct Style {
    std::vector<int> face;
    std::vector<int> light; // edges that look up or to the left
    std::vector<int> shade; // edges that look down or to the right
    std::vector<int> outline;
};

// Anything outside the shape counts as empty, rows shorter than others included, so callers may
// probe beyond the edges.
bool inked(const Shape& shape, int x, int y) {
    return y >= 0 && y < std::ssize(shape) && x >= 0 && x < std::ssize(shape[y]) && shape[y][x] == 'X';
}

// The list must not be empty. Rows beyond either end take the nearest ink: with {10, 11, 12}, row
// -1 of an outline gets 10 and row 5 gets 12.
int ink_of_row(const std::vector<int>& inks, int y) { return inks[std::clamp<int>(y, 0, std::ssize(inks) - 1)]; }

bool touches(const Shape& shape, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (inked(shape, x + dx, y + dy)) return true;
        }
    }
    return false;
}

// Gives nothing where the paper shows through. Coordinates are the shape's own, so the outline
// above and to the left of it has -1.
std::optional<int> ink_at(const Shape& shape, const Style& style, int x, int y) {
    if (!inked(shape, x, y)) {
        // The outline is doubled below and to the right, where it is the letter's shadow.
        const bool outlined = touches(shape, x, y) || inked(shape, x - 2, y - 2) || inked(shape, x - 1, y - 2) ||
                              inked(shape, x - 2, y - 1);
        if (style.outline.empty() || !outlined) return std::nullopt;
        return ink_of_row(style.outline, y);
    }
    // The order of these tests decides the corners: a bottom edge is shaded even at the left, and
    // a top edge is lit even at the right.
    if (!style.shade.empty() && !inked(shape, x, y + 1)) return ink_of_row(style.shade, y);
    if (!style.light.empty() && !(inked(shape, x, y - 1) && inked(shape, x - 1, y))) return ink_of_row(style.light, y);
    if (!style.shade.empty() && !inked(shape, x + 1, y)) return ink_of_row(style.shade, y);
    return ink_of_row(style.face, y);
}

char character_named(const Place& place, const std::string& name) {
    if (name == "pound") return formats::pound_sign;
    if (name == "other") return '\0';
    if (name.size() != 1) place.fail("no character is called \"" + name + "\"");
    return name[0];
}

// Inks gather across lines and are never cleared: a second "face" line adds to the first, and a
// band is drawn with the inks known by then.
class SheetReader {
public:
    explicit SheetReader(const Line& heading) : layout(layout_named(heading)) {}

    void read(const Line& line, std::span<const Line> grid) {
        const std::vector<std::string> words = split(line.text);
        const auto arguments = std::span(words).subspan(1);
        if (words[0] == "glyphs") return read_band(line, arguments, grid);
        std::vector<int>& inks = inks_named(line, words[0]);
        for (const std::string& word : arguments) {
            inks.push_back(line.number(word, 0, 255));
            // A pixel in the paper's ink could not be told from the background.
            if (inks.back() == layout.paper) line.fail("ink " + word + " is this font's paper");
        }
    }

    formats::ImageBlock finish(const Place& place) {
        // Comparing counts is enough, because draw_glyph refuses the blank's cell and any cell
        // drawn before.
        if (std::ssize(cells_drawn) != layout.glyph_count) {
            place.fail("the font has " + std::to_string(cells_drawn.size()) + " of its " +
                       std::to_string(layout.glyph_count) + " glyphs");
        }
        return rows;
    }

private:
    static const Layout& layout_named(const Line& heading) {
        for (const Layout& known : layouts) {
            if (heading.text == "font " + std::string(known.name)) return known;
        }
        heading.fail("a sheet begins with \"font\" and one of big, proportional and wee");
    }

    std::vector<int>& inks_named(const Place& place, const std::string& name) {
        if (name == "face") return style.face;
        if (name == "light") return style.light;
        if (name == "shade") return style.shade;
        if (name != "outline") place.fail("unknown word \"" + name + "\"");
        return style.outline;
    }

    void read_band(const Line& line, std::span<const std::string> names, std::span<const Line> grid) {
        if (style.face.empty()) line.fail("the face's inks must come before the glyphs");
        std::vector<Shape> shapes(names.size());
        // Turns rows across the band into one shape per glyph: for "glyphs A B", the row ".X. XX."
        // adds ".X." to A and "XX." to B. Spaces part the glyphs, so gaps within a letter need
        // dots.
        for (const Line& row : grid) {
            const std::vector<std::string> pieces = split(row.text);
            if (pieces.size() != names.size()) row.fail("the row does not hold one piece for each glyph");
            for (std::size_t i = 0; i < pieces.size(); ++i) shapes[i].push_back(pieces[i]);
        }
        for (std::size_t i = 0; i < names.size(); ++i) draw_glyph(line, names[i], shapes[i]);
    }

    void draw_glyph(const Place& place, const std::string& name, const Shape& shape) {
        const formats::GlyphCell cell = layout.cell(character_named(place, name));
        // A character that shares the blank's cell counts as absent, and the blank itself cannot
        // be drawn.
        if (cell == layout.cell(' ')) place.fail("this font has no " + name);
        if (!cells_drawn.emplace(cell.x, cell.y).second) place.fail(name + " is drawn twice");
        // An outline needs a pixel on each side, so a cell 8 wide then takes a shape of at most 6.
        const int margin = style.outline.empty() ? 0 : 1;
        const auto too_wide = [&](const std::string& row) { return std::ssize(row) + 2 * margin > cell.width; };
        if (std::ssize(shape) + 2 * margin > cell.height || std::ranges::any_of(shape, too_wide)) {
            place.fail(name + " does not fit its cell");
        }
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                // Subtracting the margin moves the shape right and down by that much, which leaves
                // room for the outline's first row and column.
                rows.at(cell.x + x, cell.y + y) = ink_at(shape, style, x - margin, y - margin).value_or(layout.paper);
            }
        }
    }

    // Must stay declared before rows, whose initialiser reads it.
    const Layout& layout;
    formats::ImageBlock rows{formats::font_row_width, layout.rows, static_cast<std::uint8_t>(layout.paper)};
    Style style;
    std::set<std::pair<int, int>> cells_drawn;
};

bool is_grid_row(const Line& line) { return line.text.find_first_not_of("X. ") == std::string::npos; }

} // namespace

formats::ImageBlock draw_font(const Source& sheet) {
    const std::vector<Line> lines = sheet.lines();
    if (lines.empty()) sheet.start().fail("the sheet is empty");
    SheetReader reader(lines.front());
    for (auto line = lines.begin() + 1; line != lines.end();) {
        // The search starts after the current line, so a grid row right below the heading is read
        // as a command and refused as an unknown word.
        const auto next = std::find_if_not(line + 1, lines.end(), is_grid_row);
        reader.read(*line, {line + 1, next});
        line = next;
    }
    return reader.finish(sheet.start());
}

// The row count comes first, then the pixels. The width is not stored, so a reader has to know it.
Output compile_font(const Source& sheet) {
    const formats::ImageBlock rows = draw_font(sheet);
    Output output = rows.pixels;
    output.insert(output.begin(), rows.height);
    return output;
}

} // namespace tools
