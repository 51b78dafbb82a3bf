/*
 * Expands a use of a template into a group of its own. The template's attributes serve as
 * defaults, its children are copied, the blanks in them are filled from the merged attributes, and
 * x and y end up as a translation. The blanks are filled while x and y are still there, so a
 * template may use them too.
 */
#include "art/templates.h"

namespace tools {
namespace {

constexpr std::string_view operators = "+-*/";
constexpr int largest = 9999;

std::string value_of(const Element& use, const std::string& name) {
    if (name[0] >= '0' && name[0] <= '9') return name;
    return use.get(name == "w" ? "width" : name == "h" ? "height" : name);
}

std::string evaluate(const Element& use, const std::string& blank) {
    const std::vector<std::string> terms = split(blank, operators);
    // The plus in front gives the first term a sign as well, so signs and terms pair up. For w/2-4
    // with a width of 20 the result goes 0, 20, 10, 6.
    std::string signs = "+";
    for (const char character : blank) {
        if (operators.find(character) != std::string_view::npos) signs += character;
    }
    if (terms.size() != signs.size()) use.fail("{" + blank + "} cannot be worked out");
    // A lone term is returned as text, so it may be a colour or a word. Only sums need numbers.
    if (terms.size() == 1) return value_of(use, terms[0]);

    long long result = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // A divisor must be at least 1, which rules out division by zero. Division drops the
        // remainder.
        const int term = use.number(value_of(use, terms[i]), signs[i] == '/' ? 1 : -largest, largest);
        if (signs[i] == '+') result += term;
        if (signs[i] == '-') result -= term;
        if (signs[i] == '*') result *= term;
        if (signs[i] == '/') result /= term;
    }
    return std::to_string(result);
}

void fill_in(std::string& text, const Element& use) {
    for (std::size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) use.fail("the template has a { without its }");
        const std::string value = evaluate(use, text.substr(open + 1, close - open - 1));
        text.replace(open, close - open + 1, value);
        // Goes on behind the inserted value, so braces within it are not expanded again.
        open += value.size();
    }
}

void fill_in(Element& element, const Element& use) {
    for (auto& attribute : element.attributes) fill_in(attribute.second, use);
    fill_in(element.text, use);
    for (Element& child : element.children) fill_in(child, use);
}

} // namespace

void expand_template(Element& use, const Element& pattern) {
    for (const auto& attribute : pattern.attributes) {
        // An insert leaves existing entries alone, so the use's own attributes win. The id stays
        // behind, or every copy would repeat it.
        if (attribute.first != "id") use.attributes.insert(attribute);
    }
    use.children = pattern.children;
    for (Element& child : use.children) fill_in(child, use);
    use.name = 'g';
    use.take("href");
    const std::string x = use.take("x", "0");
    const std::string y = use.take("y", "0");
    // SVG applies the last transform first, so the copy is moved by x and y and then takes the
    // use's own transform, if it has one.
    use.attributes["transform"] += " translate(" + x + " " + y + ")";
}

} // namespace tools
