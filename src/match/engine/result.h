/*
 * Carries a match's score and attendance, which == compares together.
 */
#pragma once

#include <cstdint>

#include "world/ties.h"

struct MatchResult {
    Score score;
    std::int32_t attendance = 0;

    bool operator==(const MatchResult&) const = default;
};
