#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "world/records.h"

enum class TieMode : std::uint8_t {
    one_match,
    two_legs, ///< played back to back; then away goals, then penalties
    penalties ///< one match, and a shoot-out if it is drawn
};

inline constexpr std::uint8_t undecided = 0xFF;  ///< a side that an earlier round has yet to fill
inline constexpr std::uint8_t not_played = 0xFF; ///< in place of the goals

struct fixture_rec {
    std::uint8_t week;
    Competition competition;
    std::uint8_t home; ///< a club index; in the template a team reference
    std::uint8_t away;
    std::uint8_t home_goals; ///< of a tie: the total that decided it, away goal or penalties included
    std::uint8_t away_goals;
    TieMode tie_mode;

    bool has_both_sides() const { return home != undecided && away != undecided; }
    bool is_played() const { return home_goals != not_played; }
    bool involves(int club) const { return home == club || away == club; }
    int opponent_of(int club) const { return home == club ? away : home; }

    /// A level score goes to the away club.
    int winner() const { return home_goals > away_goals ? home : away; }

    bool operator==(const fixture_rec&) const = default;
};
static_assert(sizeof(fixture_rec) == 7);

inline constexpr int fixture_count = 2344;

inline std::vector<fixture_rec> fixture_list; ///< in order of weeks
inline int fixture_ptr = 0;                   ///< the fixture in hand

inline fixture_rec& current_fixture() { return fixture_list[fixture_ptr]; }

// Last season's winners. The first four play in Europe. Before the first season these clubs stand in for them.
inline constexpr int first_premier_runners_up = 3;
inline constexpr int first_league_cup_winners = 13;
inline constexpr int first_fa_cup_winners = 7;
inline int premier_winners = 0;
inline int premier_runners_up = first_premier_runners_up;
inline int league_cup_winners = first_league_cup_winners;
inline int fa_cup_winners = first_fa_cup_winners;
inline int european_winners = 0;
inline int cwc_winners = 0;
inline int uefa_cup_winners = 0;

/// False if there is no memory for the list.
[[nodiscard]] bool alloc_fixtures();
void free_fixtures();

/// Goes back to the first fixture and makes a new season's list from INITFIXT.DAT. False, with the list untouched, if
/// that is missing or damaged.
[[nodiscard]] bool generate_fixtures();

/// The same from a template in memory.
[[nodiscard]] bool generate_fixtures(std::span<const fixture_rec> calendar);

/// The index of a competition's first fixture at or after `from`; fixture_count if there is none.
int find_fixture(Competition competition, int from = 0);

/// One week's fixtures of a competition. A division's play-offs count as its own.
std::vector<fixture_rec> fixtures_of_week(int week, Competition competition);

/// The winner of a competition's last fixture. Until that is played it is its away side, which may be `undecided`.
int find_winners(Competition competition);

/// 0 if the club was at home in its latest fixture before the current one; 1 if it was away or has had none.
int last_venue(int club);
