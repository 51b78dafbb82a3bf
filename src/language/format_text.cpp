/*
 * Fills a pattern from left to right, cutting off its front as it goes: plain text is copied, and
 * a placeholder takes the next argument. Only padding and width matter, since arguments arrive as
 * text already.
 */
#include "language/format_text.h"

namespace {

struct Placeholder {
    char padding = ' ';
    std::size_t width = 0;
};

// Takes what follows a per cent sign off the front of the pattern.
Placeholder take_placeholder(std::string_view& pattern) {
    Placeholder placeholder;
    // The zero is only looked at here; the loop below consumes it as a digit, which leaves the
    // width unchanged.
    if (pattern.starts_with('0')) placeholder.padding = '0';
    for (; !pattern.empty() && pattern.front() >= '0' && pattern.front() <= '9'; pattern.remove_prefix(1))
        placeholder.width = placeholder.width * 10 + (pattern.front() - '0');
    if (pattern.starts_with('l')) pattern.remove_prefix(1);
    if (!pattern.empty()) pattern.remove_prefix(1);
    return placeholder;
}

} // namespace

std::string fill_placeholders(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string result;
    const TextArgument* next = arguments.begin();
    for (auto sign = pattern.find('%'); sign != std::string_view::npos; sign = pattern.find('%')) {
        result += pattern.substr(0, sign);
        pattern.remove_prefix(sign + 1);
        if (pattern.starts_with('%')) {
            result += '%';
            pattern.remove_prefix(1);
            continue;
        }
        const Placeholder placeholder = take_placeholder(pattern);
        // With the arguments used up, the placeholder is dropped and the text after it still
        // appears.
        if (next == arguments.end()) continue;
        const std::string& text = (next++)->text;
        // Pads on the left and cuts nothing: "%6lu" with 42 gives four spaces and "42".
        if (text.size() < placeholder.width) result.append(placeholder.width - text.size(), placeholder.padding);
        result += text;
    }
    return result += pattern;
}
