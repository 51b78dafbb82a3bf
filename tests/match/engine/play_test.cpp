#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "match/engine/fouls.h"
#include "match/engine/handover.h"
#include "match/engine/possession.h"
#include "match/engine/set_up.h"
#include "match/engine/shots.h"
#include "match/engine/zones.h"
#include "support/fixture_in_hand.h"
#include "support/seeded_world.h"
#include "world/chance.h"
#include "world/run_options.h"

namespace {

using testing::ElementsAre;

constexpr int holder = 9;
constexpr int marker = 4;
constexpr int tries = 20'000;

// The smallest rectangle of the grid around some cells.
struct Area {
    int left = pitch_columns, right = -1, top = pitch_rows, bottom = -1;

    void take_in(Cell cell) {
        *this = {std::min(left, cell.x), std::max(right, cell.x), std::min(top, cell.y), std::max(bottom, cell.y)};
    }
    bool operator==(const Area&) const = default;
};

void PrintTo(const Area& area, std::ostream* out) {
    *out << "columns " << area.left << ".." << area.right << ", rows " << area.top << ".." << area.bottom;
}

// Two sides of equal players on a pitch that nobody owns.
struct Play : testing::Test {
    void SetUp() override {
        seed_world();
        take_fixture(Competition::play_off1, 0, 1);
        match = set_up_match(0, 1, [this](Match&, const MatchEvent& event) { events.push_back(event); });
        anims_on = false;
        for (const int side : both_sides) {
            for (squad_rec& entry : entries_of(side)) std::ranges::fill(entry.attributes, 50);
            cover_pitch(side, no_owner);
        }
    }

    static void cover_pitch(int side, int entry) {
        for (auto& row : side == side_a ? a_best_player : b_best_player) row.fill(entry);
    }

    void put_ball(int side, Cell cell) {
        events.clear();
        match.play = {};
        match.play.drop_ball(cell);
        match.play.state = side;
        match.play.holder = holder;
    }

    bool heard(Event kind) const { return std::ranges::count(events, kind, &MatchEvent::kind) > 0; }

    struct Outcome {
        Area landing;
        double percent = 0;
    };

    // Plays one step many times over, and sorts what came of it by the last event.
    template <typename Step>
    std::map<Event, Outcome> outcomes(int side, Cell cell, Step step) {
        std::map<Event, Outcome> found;
        for (int i = 0; i < tries; ++i) {
            put_ball(side, cell);
            step();
            Outcome& outcome = found[events.empty() ? Event::tick_ends : events.back().kind];
            outcome.landing.take_in(match.play.ball());
            outcome.percent += 100.0 / tries;
        }
        return found;
    }

    std::map<Event, Outcome> after_tick(int side, Cell cell) {
        return outcomes(side, cell, [&] { play_tick(match); });
    }
    std::map<Event, Outcome> after_attempt(int side, Cell cell) {
        return outcomes(side, cell, [&] { go_for_goal(match, side); });
    }

    Match match;
    std::vector<MatchEvent> events;
};

struct Landing {
    int side;
    int from_row;
    Area area;
};

TEST_F(Play, PassesGoLongOneRowSoonerForSideB) {
    shot_range = 0;
    for (const Landing& pass : std::vector<Landing>{{side_a, 20, {0, 15, 15, 18}},
                                                    {side_a, 19, {0, 15, 16, 17}},
                                                    {side_a, 1, {0, 15, 0, 0}},
                                                    {side_b, 4, {0, 15, 6, 9}},
                                                    {side_b, 5, {0, 15, 7, 8}},
                                                    {side_b, 23, {0, 15, 23, 23}}}) {
        EXPECT_EQ(after_tick(pass.side, {7, pass.from_row})[Event::passes].landing, pass.area) << pass.from_row;
        EXPECT_EQ(match.play.passes(pass.side), 1);
        EXPECT_EQ(match.play.possession(pass.side), 1);
    }
}

TEST_F(Play, AFoulsRowDecidesTheRestart) {
    constexpr Area midfield{10, 11, 11, 12};
    for (const Landing& foul : std::vector<Landing>{{side_a, 0, midfield},
                                                    {side_a, 3, midfield},
                                                    {side_a, 4, {0, 15, 2, 3}},
                                                    {side_a, 8, {0, 15, 6, 7}},
                                                    {side_a, 9, {0, 15, 6, 7}},
                                                    {side_b, 23, midfield},
                                                    {side_b, 20, midfield},
                                                    {side_b, 19, {0, 15, 20, 21}},
                                                    {side_b, 14, {0, 15, 16, 17}}}) {
        int goals = 0;
        auto found = outcomes(foul.side, {7, foul.from_row}, [&] {
            punish_foul(match, foul.side, marker);
            goals += match.play.goals(foul.side);
        });
        const int row = row_seen_by(foul.side, foul.from_row);
        EXPECT_EQ(found[Event::free_kick].landing, foul.area) << foul.from_row;
        EXPECT_NEAR(100.0 * goals / tries, row == 0 ? 50 : row == 3 ? 5 : 0, row == 0 ? 1.5 : 0.5);
        EXPECT_EQ(match.play.shots(foul.side), row == 3 ? 1 : 0);
    }
}

TEST_F(Play, AnAttemptEndsWhereItsOutcomeSays) {
    struct Case {
        Event outcome;
        Area for_a, for_b;
        double percent;
    };
    // 76 shots in 100 are on target. Of those, draws 61 to 99 go in, 0 to 49 are caught and 11 are deflected.
    const std::vector<Case> cases{
        {Event::misses, {0, 15, 0, 2}, {0, 15, 21, 23}, 24 * 0.05},
        {Event::goal_kick, {0, 14, 11, 13}, {0, 14, 9, 11}, 24 * 0.95 + 76 * 0.5},
        {Event::scores, {11, 12, 6, 7}, {11, 12, 6, 7}, 76 * (0.39 + 0.11 / 6)},
        {Event::parries, {4, 13, 0, 1}, {4, 13, 22, 23}, 76 * 0.11 / 3},
        {Event::punches, {4, 13, 2, 4}, {4, 13, 19, 21}, 76 * 0.11 / 3},
        {Event::shoots, {11, 12, 6, 7}, {11, 12, 6, 7}, 76 * 0.11 / 6}, // a corner that came to nothing
    };
    for (const int side : both_sides) {
        entries_of(side)[holder].attributes.shooting = 150;
        entries_of(other_side(side))[goalkeeper_entry].attributes.saving = 60;
        auto found = after_attempt(side, seen_by(side, {4, 2}));
        EXPECT_EQ(found.size(), cases.size());
        for (const Case& expected : cases) {
            EXPECT_EQ(found[expected.outcome].landing, side == side_a ? expected.for_a : expected.for_b);
            EXPECT_NEAR(found[expected.outcome].percent, expected.percent, 0.3 + expected.percent / 50);
        }
        EXPECT_TRUE(after_attempt(side, seen_by(side, {11, 1})).contains(Event::heads));
    }
    EXPECT_EQ(after_attempt(side_a, {3, 3})[Event::crosses].landing, (Area{4, 13, 0, 4}));
    EXPECT_EQ(after_attempt(side_b, {12, 20})[Event::crosses].landing, (Area{4, 13, 19, 23}));

    cover_pitch(side_b, marker);
    const Outcome blocked = after_attempt(side_a, {3, 3})[Event::tick_ends];
    EXPECT_EQ(blocked.landing, (Area{3, 3, 3, 3}));
    EXPECT_NEAR(blocked.percent, 50, 1.5);
}

TEST_F(Play, OnlyAHolderInRangeGoesForGoal) {
    for (const int side : both_sides) {
        check_modifier = 0;
        EXPECT_NEAR(after_tick(side, seen_by(side, {0, 5}))[Event::crosses].percent, 51 * 0.51, 1);
        check_modifier = -100;
        EXPECT_FALSE(after_tick(side, seen_by(side, {0, 5})).contains(Event::passes));
        EXPECT_FALSE(after_tick(side, seen_by(side, {0, 6})).contains(Event::crosses));
    }
}

TEST_F(Play, TheSecondDrawOfTheDareIsMadeOnlyWhenTheFirstSucceeds) {
    const auto draws_of_a_tick = [&](int readiness) {
        put_ball(side_a, {7, 3});
        squada[holder].attributes.readiness = static_cast<std::uint8_t>(readiness);
        squada[holder].attributes.pace = 0;
        check_modifier = 1;
        RandomGenerator follower = random_generator;
        play_tick(match);
        int draws = 0;
        for (; follower != random_generator; follower.next()) ++draws;
        EXPECT_TRUE(heard(Event::passes));
        return draws;
    };
    // Nobody owns the cell ahead, so a holder who does not go for goal passes, with two draws of his own.
    EXPECT_EQ(draws_of_a_tick(0), 1 + 2);
    EXPECT_EQ(draws_of_a_tick(200), 2 + 2);
}

TEST_F(Play, ALooseBallDriftsUntilItIsWon) {
    EXPECT_EQ(after_tick(loose_ball, {7, 7})[Event::tick_ends].landing, (Area{6, 9, 6, 9}));
    EXPECT_EQ(after_tick(loose_ball, {15, 0})[Event::tick_ends].landing, (Area{14, 15, 0, 2}));

    const auto winner_at = [&](Cell cell) {
        put_ball(loose_ball, cell);
        play_tick(match);
        return events.front();
    };
    cover_pitch(side_a, goalkeeper_entry);
    std::ranges::fill(squada[goalkeeper_entry].attributes, 1);
    squada[goalkeeper_entry].attributes.saving = 250;
    EXPECT_EQ(winner_at({7, 12}), (MatchEvent{Event::wins_ball, side_a, goalkeeper_entry}));
    EXPECT_EQ(match.play.a_possession, 1) << "the winner plays on in the same tick";
    EXPECT_GT(events.size(), 1U);

    cover_pitch(side_b, marker);
    std::ranges::fill(squadb[marker].attributes, 1);
    EXPECT_EQ(winner_at({7, 22}), (MatchEvent{Event::wins_ball, side_b, marker})) << "equal draws";
    EXPECT_EQ(winner_at({7, 23}).side, side_a) << "on his line the keeper may use his hands";
}

TEST_F(Play, ARunMeetsItsChallenger) {
    for (const int side : both_sides) {
        const int defence = other_side(side);
        const Cell start = seen_by(side, {7, 12});
        const Cell ahead = seen_by(side, {7, 11});
        cover_pitch(side, holder);
        cover_pitch(defence, no_owner);
        auto alone = after_tick(side, start);
        EXPECT_EQ(alone.size(), 1U);
        EXPECT_EQ(alone[Event::dribbles].landing, (Area{ahead.x, ahead.x, ahead.y, ahead.y}));

        cover_pitch(defence, marker);
        entries_of(defence)[marker].attributes.tackling = 6;
        EXPECT_FALSE(after_tick(side, start).contains(Event::free_kick));

        entries_of(defence)[marker].attributes.tackling = 50;
        int tackles = 0;
        int fouls = 0;
        outcomes(side, start, [&] {
            entries_of(defence)[marker].cards = 0;
            play_tick(match);
            fouls += heard(Event::fouled);
            tackles += match.play.state == defence && match.play.holder == marker;
        });
        EXPECT_NEAR(100.0 * fouls / tries, 14.0 / 8, 0.3);
        EXPECT_NEAR(100.0 * tackles / tries, 49 * (1 - 0.14 / 8), 1);
    }
}

TEST_F(Play, FoulsBringCardsAndHurtOnlyAHumanManagersPlayers) {
    add_human_manager(1);
    std::vector<Event> cards;
    for (const int side : both_sides) {
        int injuries = 0;
        for (int foul = 0; foul < 1000; ++foul) {
            put_ball(side, {7, 12});
            punish_foul(match, side, marker);
            injuries += heard(Event::injured);
            if (heard(Event::yellow_card) || heard(Event::red_card)) cards.push_back(events[2].kind);
        }
        EXPECT_EQ(injuries, side == side_b ? 2 : 0);
        EXPECT_EQ(int{squad(match.club(side))[holder].injury_weeks}, injuries);
        EXPECT_EQ(entries_of(other_side(side))[marker].attributes.tackling, 5);
    }
    EXPECT_THAT(std::vector(cards.begin(), cards.begin() + 3),
                ElementsAre(Event::yellow_card, Event::red_card, Event::yellow_card));
    EXPECT_NEAR(cards.size(), 120, 30);
}

TEST_F(Play, ACornerHasFourOtherAttackers) {
    std::set<int> ever_picked;
    for (int corner = 0; corner < 200; ++corner) {
        std::set<int> picked;
        for (const PlacedPlayer& attacker : setup_corner_attackers(7)) picked.insert(attacker.entry);
        ASSERT_EQ(picked.size(), 4U);
        ever_picked.merge(picked);
    }
    EXPECT_THAT(ever_picked, ElementsAre(4, 5, 6, 8, 9, 10, 11));
}

TEST_F(Play, AShotIsHandedOverAsItsSideSeesIt) {
    anims_on = true;
    teams[0].formation = 5; // four at the back
    teams[1].formation = 0; // five in attack, entries 6 to 10
    teams[0].home_kit = 3;
    teams[1].away_kit = 8;
    put_ball(side_b, {10, 20});

    show_shot(match, side_b, true);
    EXPECT_EQ(MQ_attackers, 1) << "side B's last pass starts out far from goal";
    EXPECT_GE(MQ_from_off_pitch_x, 40);

    match.sides[side_b].last_pass = {6, {1, 16}};
    show_shot(match, side_b, true);
    EXPECT_EQ(events.back(), (MatchEvent{Event::highlight, side_b, 0}));
    EXPECT_EQ(MQ_anim_flags, scene_goal);
    EXPECT_EQ(std::tuple(MQ_teama, MQ_teamb, MQ_attack_team), std::tuple(3, 8, squad(1).data()));
    EXPECT_EQ(std::tuple(MQ_defenders, MQ_attackers, MQ_plain_attackers), std::tuple(4, 2, 3));
    EXPECT_THAT(std::span(MQ_number).subspan(7, 2), ElementsAre(6, holder));
    EXPECT_THAT(std::span(MQ_x).subspan(3, 9), ElementsAre(13, 2, 10, 5, 14, 5, 11, 8, 14));
    EXPECT_THAT(std::span(MQ_y).subspan(3, 9), ElementsAre(7, 7, 4, 4, 7, 3, 4, 4, 2));
}

} // namespace
