#include "art/drawing.h"

#include <algorithm>
#include <set>

#include "art/house_style.h"
#include "art/pixel_elements.h"
#include "art/templates.h"

namespace tools {
namespace {

constexpr int largest_side = 2000;
constexpr int deepest_nesting = 100;
constexpr int last_entry = formats::palette_colours - 1;
constexpr int first_kit_entry = 247;
constexpr int last_kit_entry = 254;

// Never tests the element it is given, only what lies below it, so a root of that name stays.
void remove_all(Element& element, std::string_view name) {
    std::erase_if(element.children, [&](const Element& child) { return child.name == name; });
    for (Element& child : element.children) remove_all(child, name);
}

// Turns each <include> into <defs> that hold the named file's elements. A file comes in only once.
void include_files(Element& root, std::set<std::string>& included) {
    // Only the direct children of the root are looked at, so an <include> deeper in the tree is
    // not turned into <defs>.
    for (Element& child : root.children) {
        if (child.name != "include") continue;
        const Source source =
            read_source(child, child.has("shared") ? shared_piece_path(child.get("shared")) : child.get("href"));
        // The path has to be read before this point, because the attributes that name the file are
        // cleared here.
        child.name = "defs";
        child.attributes.clear();
        // The path is noted before the file is parsed, so files that include each other cannot
        // recurse for ever. A repeated <include> stays behind as empty <defs>.
        if (!included.insert(source.path).second) continue;
        Element file = parse_xml(source);
        // Included files lose their proofs even when the caller asks for them to be shown.
        remove_all(file, "proof");
        include_files(file, included);
        child.children = std::move(file.children);
    }
}

// "16-23 32" gives 16 to 23 and 32.
std::vector<int> entry_list(const Element& element) {
    std::vector<int> entries;
    for (const std::string& range : split(element.get("entries"))) {
        std::ranges::copy(element.range(range, 0, last_entry), std::back_inserter(entries));
    }
    return entries;
}

// Spreads the colours evenly over the entries in the order listed. With five entries and three
// colours, steps is 4: entry 1 has position 2 and is half of the first colour and half of the
// second, entry 2 has position 4 and is exactly the second, and entry 4 has position 8 and is the
// third.
void override_palette(Colours& palette, const Element& element) {
    const std::vector<int> entries = entry_list(element);
    const std::vector<std::string> stops = split(element.get("colours"));
    if (stops.empty()) element.fail("<palette> needs at least one colour");
    // At least 1, so that a single entry does not divide by zero; it gets the first colour.
    const int steps = std::max<int>(std::ssize(entries) - 1, 1);
    for (int i = 0; i < std::ssize(entries); ++i) {
        const int position = i * (std::ssize(stops) - 1);
        const int past = position % steps;
        const Rgb from = parse_hex(element, stops[position / steps]);
        // The last entry lands exactly on the last stop, where there is no following stop to read.
        const Rgb to = past == 0 ? from : parse_hex(element, stops[position / steps + 1]);
        Rgb blend = 0;
        for (int channel = 0; channel < 3; ++channel) {
            blend = blend << 8 | (level(from, channel) * (steps - past) + level(to, channel) * past) / steps;
        }
        palette[entries[i]] = blend;
    }
}

// The limits for the size depend on the corner, which keeps the rectangle inside the drawing: in a
// drawing 100 wide, x = 10 leaves a width of at most 90. The drawing's own size must therefore be
// set first.
Cut read_cut(const Element& block, const Drawing& drawing) {
    const int x = block.whole("x", 0, drawing.width - 1);
    const int y = block.whole("y", 0, drawing.height - 1);
    return {Place(block), x, y, block.whole("width", 1, drawing.width - x),
            block.whole("height", 1, drawing.height - y)};
}

// Works in document order, so where two <palette> elements name the same entry the later one wins.
void read_settings(const Element& element, Drawing& drawing) {
    if (element.name == "palette") override_palette(drawing.palette, element);
    if (element.name == "block") drawing.cuts.push_back(read_cut(element, drawing));
    if (element.name == "reserve") {
        for (const int entry : entry_list(element)) drawing.reserved.set(entry);
    }
    for (const Element& child : element.children) read_settings(child, drawing);
}

void add_even_stops(Element& gradient) {
    const std::vector<std::string> colours = split(gradient.take("stops"));
    if (colours.size() < 2) gradient.fail("stops needs at least two colours");
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Whole-number division: three colours stand at 0%, 50% and 100%, four at 0%, 33%, 66% and
        // 100%.
        const std::string offset = std::to_string(i * 100 / (colours.size() - 1)) + "%";
        gradient.children.push_back(
            {Place(gradient), "stop", {{"offset", offset}, {"stop-color", colours[i]}}, {}, {}});
    }
}

class Expander {
public:
    Expander(Drawing& target, const Element& root)
        : drawing(target), distinct(distinct_colours(target.palette, target.reserved)) {
        collect_ids(root);
    }

    void expand(Element& element, std::string key, int depth) {
        // Depth counts all nested elements, not just templates, so very deep plain nesting ends
        // here too.
        if (depth > deepest_nesting) element.fail("a template uses itself");
        if (element.name == "text" || element.name == "image") {
            element.fail("<" + element.name + "> depends on the machine: use <label> or <sprite>");
        }
        check_references(element);
        if (element.name == "use" && templates.contains(element.get("href"))) {
            expand_template(element, templates.at(element.get("href")));
        }
        // The key is passed by value, so each child extends its parent's path without touching
        // that of its siblings.
        key += ' ' + element.take("key");
        if (element.name == "sprite") expand_sprite(element, key);
        if (element.name == "label") expand_label(element);
        if (element.name == "proof") element.name = "g";
        // The new stops must be there before the children are visited, since that visit replaces
        // any @entry in their colours.
        if (element.has("stops")) add_even_stops(element);
        for (auto& attribute : element.attributes) replace_entries(element, attribute.second);
        replace_entries(element, element.text);
        for (Element& child : element.children) expand(child, key, depth + 1);
    }

private:
    void collect_ids(const Element& element) {
        if (element.has("id")) {
            // Stored with the leading # so that an href or the inside of url(...) can be looked up
            // as it stands.
            const auto [other, is_new] = ids.emplace("#" + element.get("id"), Place(element));
            const Place& first = other->second;
            if (!is_new) element.fail(other->first + " is taken by " + first.file + ":" + std::to_string(first.line));
        }
        if (element.name == "template") templates.emplace("#" + element.get("id"), element);
        for (const Element& child : element.children) collect_ids(child);
    }

    // The renderer would leave a misspelt piece out without a word.
    void check_references(const Element& element) const {
        for (const auto& [name, value] : element.attributes) {
            if (name != "href" && !value.starts_with("url(")) continue;
            // In "url(#wood)" the bracket closes at index 9, so five characters from index 4 give
            // "#wood".
            const std::string id = name == "href" ? value : value.substr(4, value.find(')') - 4);
            if (!ids.contains(id)) element.fail("nothing is called " + id);
        }
    }

    void replace_entries(const Place& place, std::string& text) {
        for (std::size_t at = 0; (at = text.find('@', at)) != std::string::npos;) {
            const std::size_t end = std::min(text.find_first_not_of("0123456789", at + 1), text.size());
            const int entry = place.number(text.substr(at + 1, end - at - 1), 0, last_entry);
            drawing.entries[distinct[entry]] = entry;
            text.replace(at, end - at, to_hex(distinct[entry]));
        }
    }

    Drawing& drawing;
    Colours distinct;
    std::map<std::string, Place> ids;
    std::map<std::string, Element> templates;
};

} // namespace

Drawing read_drawing(const Source& source, Proofs proofs) {
    Element root = parse_xml(source);
    if (proofs == Proofs::hidden) remove_all(root, "proof");
    std::set<std::string> included;
    include_files(root, included);

    Drawing drawing;
    static_cast<Place&>(drawing) = Place(root);
    drawing.width = root.whole("width", 1, largest_side);
    drawing.height = root.whole("height", 1, largest_side);
    drawing.palette = house_palette();
    for (int entry = first_kit_entry; entry <= last_kit_entry; ++entry) drawing.reserved.set(entry);
    if (root.has("see-through")) {
        drawing.see_through = root.whole("see-through", 0, last_entry);
        // Reserved so that no ordinary colour is matched to the see-through entry by accident.
        drawing.reserved.set(*drawing.see_through);
    }
    read_settings(root, drawing);
    // ColourMatcher takes its candidates from the unreserved entries and needs at least one.
    if (drawing.reserved.all()) root.fail("every entry is reserved");

    Expander expander(drawing, root);
    // The Expander already holds copies. Left in the tree, the template bodies would be expanded
    // where they stand and end up in the SVG.
    remove_all(root, "template");
    expander.expand(root, "", 0);
    root.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    drawing.svg = to_xml(root);
    return drawing;
}

} // namespace tools
