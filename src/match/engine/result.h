#pragma once

#include <cstdint>

struct MatchResult {
    int goals_a = 0;
    int goals_b = 0;
    std::int32_t attendance = 0;
};

struct ShootOutScore {
    int goals_a = 0;
    int goals_b = 0;
};
