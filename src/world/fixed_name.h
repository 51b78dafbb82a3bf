#pragma once

#include <cstddef>
#include <string_view>

/// A name in a stored record. Reading stays inside the field even where a damaged file has left no terminator.
template <std::size_t size>
struct [[gnu::packed]] FixedName {
    static constexpr std::size_t longest = size - 1;

    /// Cuts a longer text short and zeroes the rest of the field.
    constexpr FixedName& operator=(std::string_view text) {
        for (std::size_t i = 0; i < size; ++i) letters[i] = i < longest && i < text.size() ? text[i] : '\0';
        return *this;
    }

    constexpr std::string_view view() const {
        const std::string_view field(letters, size);
        return field.substr(0, field.find('\0'));
    }
    constexpr operator std::string_view() const { return view(); }

    constexpr bool empty() const { return letters[0] == '\0'; }
    constexpr bool is_terminated() const { return view().size() < size; }
    constexpr void clear() { letters[0] = '\0'; }

    constexpr bool operator==(const FixedName& other) const { return view() == other.view(); }
    constexpr bool operator==(std::string_view text) const { return view() == text; }

    char letters[size];
};
