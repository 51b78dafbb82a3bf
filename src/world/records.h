#pragma once

// The records of clubs and players. Like every stored record they are the same in memory and on disk, so they are
// packed: a reference cannot be bound to a field that is wider than a byte. Read such a field, and assign to it.

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "world/fixed_name.h"

static_assert(std::endian::native == std::endian::little, "records are stored as they lie in memory");

/// An enumerator's number, for tables and arithmetic.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int index_of(Enum value) { return static_cast<int>(value); }

using PersonName = FixedName<16>;
using PlaceName = FixedName<21>;

enum class Position : std::uint8_t { goalkeeper, defender, midfielder, attacker };
inline constexpr int position_count = 4;

/// Also the level at which a club's players are rolled.
enum class Division : std::uint8_t { premier, one, two, three, nonleague, europe };
inline constexpr int division_count = 6;
inline constexpr int league_count = 4;
inline constexpr std::array league_divisions{Division::premier, Division::one, Division::two, Division::three};
inline constexpr std::array all_divisions{Division::premier, Division::one,       Division::two,
                                          Division::three,   Division::nonleague, Division::europe};

constexpr bool is_league(Division division) { return division <= Division::three; }

enum class Competition : std::uint8_t {
    premier,
    division1,
    division2,
    division3,
    fa_cup,
    league_cup,
    cup_winners_cup,
    uefa_cup,
    european_cup,
    play_off1,
    play_off2,
    play_off3
};
inline constexpr int competition_count = 12;

constexpr bool is_league(Competition competition) { return competition <= Competition::division3; }
constexpr bool is_play_off(Competition competition) { return competition >= Competition::play_off1; }
constexpr bool is_cup(Competition competition) { return !is_league(competition) && !is_play_off(competition); }

/// The first eight are the skills; the other three are never shown.
enum class Attribute : std::uint8_t {
    pace,
    stamina,
    passing,
    shooting,
    control,
    tackling,
    saving,
    heading,
    readiness,
    hidden2,
    hidden3
};
inline constexpr int skill_count = 8;
inline constexpr int attribute_count = 11;

/// Reached by name, by Attribute, by number, or all in turn.
struct Attributes {
    std::uint8_t pace, stamina, passing, shooting, control, tackling, saving, heading;
    std::uint8_t readiness; ///< to go for goal; also raises a player's value
    std::uint8_t hidden2;   ///< how well he takes to training; also raises his value
    std::uint8_t hidden3;

    std::uint8_t* begin() { return reinterpret_cast<std::uint8_t*>(this); }
    const std::uint8_t* begin() const { return reinterpret_cast<const std::uint8_t*>(this); }
    std::uint8_t* end() { return begin() + attribute_count; }
    const std::uint8_t* end() const { return begin() + attribute_count; }

    std::uint8_t& operator[](int index) { return begin()[index]; }
    std::uint8_t operator[](int index) const { return begin()[index]; }
    std::uint8_t& operator[](Attribute attribute) { return begin()[index_of(attribute)]; }
    std::uint8_t operator[](Attribute attribute) const { return begin()[index_of(attribute)]; }

    bool operator==(const Attributes&) const = default;
};
static_assert(sizeof(Attributes) == attribute_count);

inline constexpr int squad_slots = 24;
inline constexpr int players_on_pitch = 11; ///< slot 0 is the goalkeeper's
inline constexpr int match_squad_size = 14; ///< the eleven and three substitutes
inline constexpr int kit_count = 11;
inline constexpr int nationality_count = 31;

struct [[gnu::packed]] player_rec {
    PersonName name; ///< empty in an empty slot
    Position position : 3;
    std::uint16_t age : 6;
    std::uint16_t injury_weeks : 5;
    std::uint16_t contract_years : 4;
    bool captain : 1;
    bool transfer_listed : 1;
    std::uint8_t spare_bits : 4;
    std::uint8_t season_goals;
    std::uint8_t season_appearances;
    std::uint8_t career_goals;
    std::uint8_t career_appearances;
    Attributes attributes;
    std::uint32_t salary; ///< annual
    std::uint8_t nationality;
};
static_assert(sizeof(player_rec) == 39);

struct LeagueRecord {
    std::uint8_t played, won, lost, drawn, points, goals_for, goals_against;

    int goal_difference() const { return goals_for - goals_against; }
};

struct [[gnu::packed]] team_rec {
    PlaceName name;
    PersonName manager_name;
    PlaceName ground_name;
    std::uint8_t manager_age;
    std::uint8_t home_kit;
    std::uint8_t away_kit;
    std::uint32_t squad_pointer; ///< only holds its place in the files: squad() finds the players
    bool computer_run : 1;
    std::uint8_t manager : 2;   ///< of a human-run club: its index in `managers`
    std::uint8_t formation : 4; ///< a computer club's preset, or one of a human manager's own four
    std::uint8_t spare_control_bit : 1;
    std::uint8_t spare_low_bits : 3;
    Division division : 4;
    std::uint8_t spare_high_bit : 1;
    LeagueRecord league;
    std::uint8_t squad_size;
    float support; ///< scales the crowd; 1 at the start of a season
};
static_assert(sizeof(team_rec) == 79);

/// A player's entry in a match in progress.
struct [[gnu::packed]] squad_rec {
    Attributes attributes; ///< with the cup handicap and the match's fatigue
    std::uint16_t involvements;
    std::uint16_t successes;
    std::uint8_t cards;
    std::uint8_t goals;
    std::uint8_t injured;
    std::int16_t zone_area;
};
static_assert(sizeof(squad_rec) == 20);
