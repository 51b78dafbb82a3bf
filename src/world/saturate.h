#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// The nearest value that a field of this type can hold.
template <std::integral Field>
constexpr Field saturate(std::int64_t value) {
    static_assert(sizeof(Field) < sizeof(value));
    constexpr Field lowest = std::numeric_limits<Field>::min();
    constexpr Field highest = std::numeric_limits<Field>::max();
    return value < lowest ? lowest : value > highest ? highest : static_cast<Field>(value);
}

/// A sum that stops at the limits of the field's type: `manager.loan = saturating_add(manager.loan, -repaid)`.
template <std::integral Field>
[[nodiscard]] constexpr Field saturating_add(Field field, std::int64_t amount) {
    return saturate<Field>(field + amount);
}
