#pragma once

#include "world/money.h"
#include "world/records.h"

/// The mean of the two or three skills that matter in a player's position; 0 for an empty slot.
inline int primary_average(const player_rec& player) {
    if (player.name.empty()) return 0;
    const Attributes& has = player.attributes;
    switch (player.position) {
    case Position::goalkeeper:
        return (has.control + has.saving) / 2;
    case Position::defender:
        return (has.pace + has.tackling + has.heading) / 3;
    case Position::midfielder:
        return (has.stamina + has.passing + has.control) / 3;
    case Position::attacker:
        return (has.pace + has.shooting + has.heading) / 3;
    }
    return 0;
}

/// The mean primary average of a club's squad; 0 if it has no players.
int average_primary_stats(int club);

/// The eight skills weighted for the player's position; 0 for an empty slot.
int player_rating(const player_rec& player);

/// A valuer of this skill sees a player's true worth.
inline constexpr int neutral_judgement = 40;

/// A skilful valuer marks a player down or up by 2 % for each point above neutral_judgement.
enum class Valuation { marked_down, marked_up };

/// Never below 0.
Money player_value(const player_rec& player, int skill, Valuation direction);

/// The annual salary that a player's value earns him; 0 for an empty slot.
Money player_salary(const player_rec& player);

inline constexpr int salary_mult = 1000;

/// The annual salary that a league club pays its manager.
Money get_salary(int club);

Money add_5_per_year(Money amount, int years);

/// The skill of a computer club's staff, which follows from its name.
int team_staff_skill(int club);

/// The skill with which a club values players: its coach's if it is human-run, otherwise team_staff_skill().
int valuation_skill(int club);

/// A club's standing in the whole pyramid; lower is better. Outside the leagues it is drawn afresh at every call.
int game_position(int club);
