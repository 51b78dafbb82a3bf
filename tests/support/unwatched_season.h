#pragma once

#include "match/engine/flow.h"
#include "world/cups.h"
#include "world/divisions.h"
#include "world/play_offs.h"
#include "world/ties.h"

/// Only the football of a season: every fixture of a fresh list through the engine, with the draws, the tables and the
/// play-offs. It stops at a fixture that lacks a side.
inline void play_unwatched_season() {
    const TieSteps steps{.match = [](int a, int b) { return run_match(a, b).score; },
                         .shoot_out = [](int, int) { return take_penalties(); }};
    for (team_rec& team : teams) team.support = 1;
    for (current_week = 0; fixture_ptr < fixture_count; ++fixture_ptr) {
        fixture_rec& fixture = current_fixture();
        if (fixture.week != current_week) {
            current_week = fixture.week;
            if (current_week <= play_off_pairing_week) sort_league_tables();
            make_cup_draws(current_week);
        }
        pair_finals_when_due();
        if (!fixture.has_both_sides()) return;
        store_score(fixture, decide_tie(fixture, steps));
        record_result(fixture_ptr);
        pair_semi_finals_when_due();
    }
}
