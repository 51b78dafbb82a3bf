#pragma once

#include <optional>

/// Where the rows of a list lie on the screen.
struct ListRows {
    int top;
    int height;

    constexpr int y_of(int row) const { return top + row * height; }

    /// Counts a margin above the list, if it is less than a row high, to the first row. The list has no end here.
    constexpr int row_near(int y) const { return (y - top) / height; }

    /// Which of `count` rows covers this line of the screen; nothing above the first or below the last.
    constexpr std::optional<int> row_at(int y, int count) const {
        if (y < top || y >= y_of(count)) return std::nullopt;
        return row_near(y);
    }
};
