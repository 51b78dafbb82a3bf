/*
 * Lets code reach the sixteen training markers by side and skill number as well as by name.
 */
#include "world/training_markers.h"

#include <array>

#include "world/records.h"

namespace {

// Each row must follow the order of Attribute, since the skill number is the index.
constexpr std::array<std::array<int*, skill_count>, 2> markers{{
    {&a_pace, &a_stamina, &a_passing, &a_shooting, &a_control, &a_tackling, &a_saving, &a_heading},
    {&b_pace, &b_stamina, &b_passing, &b_shooting, &b_control, &b_tackling, &b_saving, &b_heading},
}};

} // namespace

int& training_marker(int side, int skill) { return *markers[side][skill]; }

void clear_training_markers() {
    for (const auto& side : markers) {
        for (int* marker : side) *marker = nobody_trained;
    }
}
