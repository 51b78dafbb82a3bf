#pragma once

#include <array>
#include <cstdint>

#include "world/formations.h"
#include "world/money.h"
#include "world/records.h"

struct [[gnu::packed]] stand_rec {
    std::uint16_t seats;
    std::uint16_t standing;
    std::uint16_t seat_price;     ///< in hundredths
    std::uint16_t standing_price; ///< in hundredths
    std::uint8_t closed_until;    ///< the week in which it reopens; 0 while it is open
    std::uint16_t max_capacity;
};
static_assert(sizeof(stand_rec) == 11);

inline constexpr int stand_count = 4;
using Stands = std::array<stand_rec, stand_count>; ///< north, south, east, west

/// By league division. Its prices are also those that the division's crowds find fair.
extern const std::array<Stands, league_count> initial_stands;

struct [[gnu::packed]] coach_rec {
    PersonName name; ///< empty while the post is vacant
    std::uint8_t age;
    std::uint32_t wage; ///< annual
    std::uint8_t contract_years;
    std::uint8_t skill;          ///< his judgement of a player's value
    std::uint8_t training_count; ///< skill changes this season
    Attributes coaching_values;
};
static_assert(sizeof(coach_rec) == 35);

/// A physio or a scout.
struct [[gnu::packed]] staff_rec {
    PersonName name;    ///< empty while the post is vacant
    std::uint32_t wage; ///< annual
    std::uint8_t contract_years;
    std::uint8_t age;
    std::uint8_t skill;
};
static_assert(sizeof(staff_rec) == 23);

inline constexpr int own_formation_count = 4;
inline constexpr int style_count = 5;
inline constexpr int shop_count = 3;

/// Stands in a manager's `club` until he has chosen one.
inline constexpr int no_club_yet = 200;

struct [[gnu::packed]] manager_rec {
    std::uint32_t salary; ///< annual
    std::uint8_t contract_years;
    std::array<std::uint8_t, 2> reserved1;
    std::int16_t club;
    std::array<formation_rec, own_formation_count> formations;
    std::array<std::uint8_t, own_formation_count> styles;
    Stands stands;
    std::uint16_t profit_levels[shop_count]; // unaligned, so no std::array: go through it by index
    coach_rec coach;
    staff_rec physio;
    staff_rec scout;
    std::uint32_t week_spectators;

    // Last week's.
    std::uint32_t credit_interest;
    std::uint32_t debit_interest;
    std::uint32_t staff_wages;
    std::uint32_t player_wages;

    std::uint32_t youth_investment; ///< weekly

    // This week's takings and spending, which the next weekly accounts move into the balance.
    std::uint32_t week_gate;
    std::uint32_t week_shop;
    std::uint32_t week_loans;
    std::uint32_t week_sales;
    std::uint32_t week_repaid;
    std::uint32_t week_purchases;
    std::uint32_t week_other_costs;
    std::uint32_t week_building;
    std::uint32_t week_spare;

    // Last week's statement.
    std::uint32_t stmt_gate;
    std::uint32_t stmt_shop;
    std::uint32_t stmt_loans;
    std::uint32_t stmt_purchases;
    std::uint32_t stmt_sales;
    std::uint32_t stmt_maintenance;
    std::uint32_t stmt_improvements;

    std::int32_t balance;
    std::int32_t last_balance;
    std::uint32_t loan;
    std::uint8_t weeks_over_limit;
    std::uint8_t target_position; ///< the final league position that the board demands
};
static_assert(sizeof(manager_rec) == 510);

/// One season of one manager. A cup's byte is 1 if he won it.
struct history_rec {
    std::uint8_t club;
    Division division;
    std::uint8_t position; ///< 0 for a season outside the league
    std::uint8_t fa_cup;
    std::uint8_t league_cup;
    std::uint8_t uefa_cup;
    std::uint8_t european_cup;
    std::uint8_t cup_winners_cup;
};
static_assert(sizeof(history_rec) == 8);

inline constexpr int max_managers = 4;
inline constexpr int first_year = 1994;
inline constexpr int season_count = 30;
inline constexpr int staff_pool_size = 4;

inline std::array<manager_rec, max_managers> managers{};
inline int num_managers = 0;
inline int current_manager = 0; ///< whose turn it is

/// By manager, then by year less first_year.
inline std::array<std::array<history_rec, season_count>, max_managers> history{};

inline std::array<coach_rec, staff_pool_size> free_coaches{};
inline std::array<staff_rec, staff_pool_size> free_physios{};
inline std::array<staff_rec, staff_pool_size> free_scouts{};

/// The record of the manager whose turn it is, and the index of his club.
inline manager_rec& manager_in_turn() { return managers[current_manager]; }
inline int current_club() { return manager_in_turn().club; }

/// What a manager may spend now: his balance with this week's takings and spending, never below 0.
Money get_available_cash(int manager);

/// How much the bank lends on the manager's open stands and ticket prices.
Money get_loan_limit(int manager);
