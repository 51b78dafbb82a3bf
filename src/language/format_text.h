#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

/// A number or a text, as it stands in for a placeholder.
struct TextArgument {
    TextArgument(std::integral auto number) : text(std::to_string(number)) {}
    TextArgument(std::string_view view) : text(view) {}
    TextArgument(const char* letters) : text(letters) {}
    TextArgument(std::string letters) : text(std::move(letters)) {}

    std::string text;
};

std::string fill_placeholders(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills in printf's placeholders (%s, %d, %lu, %6lu, %02d, %%) in order. Each argument is written as what it is,
/// whatever letter its placeholder has, so no translation can make this unsafe.
template <typename... Arguments>
std::string format_text(std::string_view pattern, Arguments... arguments) { // by value, for packed records' fields
    return fill_placeholders(pattern, {TextArgument(std::move(arguments))...});
}
