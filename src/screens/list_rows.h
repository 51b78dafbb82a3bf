#pragma once

#include <optional>

/// Where the rows of a list lie on the screen.
struct ListRows {
    int top;
    int height;

    constexpr int y_of(int row) const { return top + row * height; }

    /// Which of `count` rows covers this line of the screen; nothing above the first or below the last.
    constexpr std::optional<int> row_at(int y, int count) const {
        if (y < top || y >= y_of(count)) return std::nullopt;
        return (y - top) / height;
    }
};
