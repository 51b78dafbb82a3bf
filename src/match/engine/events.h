#pragma once

enum class Event {
    // The course of the match.
    kick_off, ///< of a side
    tick_begins,
    tick_ends,
    whistle,
    half_over,       ///< the half is counted and the players have tired
    command_applied, ///< a formation or a line-up has changed
    highlight,       ///< a scene stands ready in the hand-over globals

    // What a side is given.
    free_kick,
    goal_kick,

    // What a player does, or has done to him.
    wins_ball,
    passes,
    dribbles,
    tackled,
    fouled,
    challenges, ///< the player who tackled or fouled
    yellow_card,
    red_card,
    injured,
    crosses,
    shoots,
    heads,
    misses,
    scores,
    catches,
    parries,
    punches,
};

struct MatchEvent {
    Event kind;
    int side;
    int entry;

    bool operator==(const MatchEvent&) const = default;
};
