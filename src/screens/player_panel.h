#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screens/lettering.h"
#include "world/money.h"
#include "world/records.h"

// A player's details, as the squad screens and the auction show them.

using SkillInks = std::array<int, skill_count>;
inline constexpr SkillInks plain_skills{white, white, white, white, white, white, white, white};

/// The letter of his position, then one each if he is captain, for sale or injured.
std::string position_and_marks(const player_rec& player);

/// The heading stands at (x, y). The labels of the figures below it belong to the picture.
void print_player_panel(int x, int y, std::string_view heading, const player_rec& player, Money value,
                        const SkillInks& inks = plain_skills);
