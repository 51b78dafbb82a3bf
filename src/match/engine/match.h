#pragma once

// A match in progress. Side A defends the grid's last row and side B its first, and the ball's cell is always side
// A's view of it. The rules are written once, for a side that attacks row 0, and see side B's cells through a mirror.

#include <array>
#include <functional>

#include "match/engine/events.h"
#include "world/world.h"

inline constexpr int side_a = 0;
inline constexpr int side_b = 1;
inline constexpr int loose_ball = 2; ///< in place of the side that has the ball
inline constexpr std::array both_sides{side_a, side_b};

constexpr int other_side(int side) { return 1 - side; }

inline constexpr int goalkeeper_entry = 0;
inline constexpr int ticks_per_half = 900;
inline constexpr int ticks_per_minute = 20;

/// Turns side A's view of a row or a cell into this side's own, and back again.
constexpr int row_seen_by(int side, int y) { return side == side_a ? y : last_row - y; }
constexpr Cell seen_by(int side, Cell cell) {
    return side == side_a ? cell : Cell{last_column - cell.x, last_row - cell.y};
}

/// One club's cell as its opponents see it.
constexpr Cell mirrored(Cell cell) { return seen_by(side_b, cell); }

struct match_state {
    int kickoff_flag = 0;   ///< the side whose name the next kick-off announces
    int half = 0;           ///< how many halves are over
    int state = loose_ball; ///< the side that has the ball
    int holder = 0;
    int a_possession = 0, b_possession = 0; ///< in ticks
    int a_shots = 0, b_shots = 0;
    int a_goals = 0, b_goals = 0;
    int a_passes = 0, b_passes = 0;
    int ball_x = 0, ball_y = 0;
    int tick = 0; ///< of this half

    int& possession(int side) { return side == side_a ? a_possession : b_possession; }
    int& shots(int side) { return side == side_a ? a_shots : b_shots; }
    int& goals(int side) { return side == side_a ? a_goals : b_goals; }
    int& passes(int side) { return side == side_a ? a_passes : b_passes; }

    Cell ball() const { return {ball_x, ball_y}; }

    void drop_ball(Cell cell) {
        ball_x = cell.x;
        ball_y = cell.y;
        state = loose_ball;
    }
};

/// Entry k belongs to the player in slot k of the side's club.
using SquadEntries = std::array<squad_rec, squad_slots>;
inline SquadEntries squada{}, squadb{};

inline SquadEntries& entries_of(int side) { return side == side_a ? squada : squadb; }

struct PlacedPlayer {
    int entry = 0;
    Cell cell;
};

struct Side {
    int club = 0;
    int substitutions_left = 2;
    int injuries = 0;
    PlacedPlayer last_pass{}; ///< or cross: who played it, and from where on side A's grid
};

// What a manager has asked for waits until the ball is loose. Commands 0 to 7 are those of formation_command().
inline constexpr int no_command = 8;
inline constexpr int rebuild_command = 9;

constexpr int formation_command(int side, int formation) { return side * own_formation_count + formation; }

struct Match;

/// Hears of all that happens, as it happens. It may give a command, and exchange players together with their entries.
using Watcher = std::function<void(Match&, const MatchEvent&)>;

struct Match {
    std::array<Side, 2> sides;
    Watcher watcher{};
    match_state play{};
    int pending_command = no_command;
    float attendance = 0;

    int club(int side) const { return sides[side].club; }
    bool is_watched() const { return static_cast<bool>(watcher); }

    void tell(Event kind, int side = side_a, int entry = 0) {
        if (is_watched()) [[unlikely]]
            watcher(*this, {kind, side, entry});
    }
};

/// Side A plays in its home kit and side B in its away kit.
inline int match_kit(const Match& match, int side) {
    const team_rec& team = teams[match.club(side)];
    return side == side_a ? team.home_kit : team.away_kit;
}

/// The places of a club's formation, without the goalkeeper's.
inline std::span<const formation_slot> outfield_of(int club) { return std::span(formation_of(club)).subspan<1>(); }
