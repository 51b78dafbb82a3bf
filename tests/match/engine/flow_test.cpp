#include <algorithm>
#include <cstring>
#include <vector>

#include <gmock/gmock.h>

#include "match/engine/flow.h"
#include "match/engine/set_up.h"
#include "match/engine/write_back.h"
#include "match/engine/zones.h"
#include "support/fixture_in_hand.h"
#include "support/seeded_world.h"
#include "world/chance.h"
#include "world/run_options.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

struct Flow : testing::Test {
    void SetUp() override { begin(); }

    static void begin() {
        seed_world();
        add_human_manager(0);
        take_fixture(Competition::premier, 0, 1);
    }
};

TEST_F(Flow, AWatcherChangesNothingAndHearsEverything) {
    anims_on = false; // a highlight makes draws of its own
    const MatchResult unwatched = run_match(0, 1);
    const auto players_after = players;
    const RandomGenerator luck_after = random_generator;

    begin();
    int ticks = 0;
    std::vector<int> kick_offs;
    const MatchResult watched = run_match(0, 1, [&](Match&, const MatchEvent& event) {
        ticks += event.kind == Event::tick_ends;
        if (event.kind == Event::kick_off) kick_offs.push_back(event.side);
    });

    EXPECT_EQ(watched, unwatched);
    EXPECT_EQ(random_generator, luck_after);
    EXPECT_EQ(std::memcmp(players.data(), players_after.data(), players.size() * sizeof(player_rec)), 0);
    EXPECT_EQ(ticks, 1800);
    EXPECT_THAT(kick_offs, testing::UnorderedElementsAre(side_a, side_b));
}

TEST_F(Flow, ACommandWaitsForALooseBall) {
    int applied = 0;
    Match match = set_up_match(0, 1, [&](Match& watched, const MatchEvent& event) {
        if (event.kind == Event::tackled && applied == 0) watched.pending_command = formation_command(side_a, 3);
        if (event.kind != Event::command_applied) return;
        ++applied;
        EXPECT_EQ(watched.play.state, loose_ball);
        watched.pending_command = formation_command(side_b, 1); // a preset that no computer club ever picks
    });
    const ZoneMap before = a_best_player;

    play_half(match);

    EXPECT_EQ(applied, 1);
    EXPECT_EQ(int{teams[0].formation}, 3);
    EXPECT_NE(int{teams[1].formation}, 1);
    EXPECT_NE(a_best_player, before);
}

TEST_F(Flow, LargeZonesTirePlayersMost) {
    Match match = set_up_match(0, 1, [](Match&, const MatchEvent& event) {
        if (event.kind != Event::whistle) return;
        for (squad_rec& entry : squadb) entry.attributes.pace = entry.attributes.stamina = 61;
    });
    const std::vector<std::array<int, 3>> cases{{0, 29, 46}, {1, 30, 41}, {2, 50, 31}, {10, 70, 0}, {11, 70, 61}};
    for (const auto& [entry, area, left] : cases) squadb[entry].zone_area = area;

    play_half(match);

    for (const auto& [entry, area, left] : cases) {
        EXPECT_EQ(squadb[entry].attributes.pace, left) << area;
        EXPECT_EQ(squadb[entry].attributes.stamina, left) << area;
    }
}

TEST_F(Flow, WriteBackCreditsPlayersAndClubs) {
    Match match = set_up_match(0, 1);
    match.play.a_goals = match.play.b_goals = 3;
    squada[10].goals = 2;
    squada[11].goals = squada[11].injured = 1;
    player_rec& veteran = squad(0)[10];
    player_rec& substitute = squad(0)[11];
    veteran.career_goals = 254;
    veteran.career_appearances = 255;
    substitute.injury_weeks = 20;
    teams[0].support = 1;
    teams[1].support = 0.055F;

    write_back(match);

    const auto tally = [](const player_rec& player) {
        return std::array<int, 4>{player.season_goals, player.season_appearances, player.career_goals,
                                  player.career_appearances};
    };
    EXPECT_EQ(tally(veteran), (std::array{2, 1, 255, 255}));
    EXPECT_EQ(tally(substitute), (std::array{1, 0, 1, 0}));
    EXPECT_EQ(tally(squad(1)[0]), (std::array{0, 1, 0, 1}));
    EXPECT_THAT(int{substitute.injury_weeks}, AllOf(Ge(0), Le(4)));
    EXPECT_FLOAT_EQ(teams[0].support, 0.99F);
    EXPECT_FLOAT_EQ(teams[1].support, 0.05F);
}

TEST_F(Flow, AQuickResultMovesOnlyTheSupport) {
    teams[10].support = teams[150].support = 1;
    teams[20].support = 0.05F;
    EXPECT_EQ(write_back_quick_result(10, 20, {2, 1}).attendance, 28'084);
    EXPECT_FLOAT_EQ(teams[10].support, 1.01F);
    EXPECT_FLOAT_EQ(teams[20].support, 0.04F);
    EXPECT_EQ(write_back_quick_result(150, 20, {0, 0}).attendance, 0);
}

} // namespace
