/*
 * Proves that the checks are silent on a sound world and find the damage done to it. One season is
 * played and copied. Before each damage the copy is put back, so that the damages do not add up,
 * and then the flaws are searched for the expected words.
 */
#include <gmock/gmock.h>

#include "soak/world_checks.h"
#include "support/machine.h"
#include "support/seeded_world.h"
#include "support/unwatched_season.h"
#include "world/world.h"

namespace {

using testing::HasSubstr;

using WorldChecks = PcTest;

fixture_rec& first_cup_tie() { return fixture_list[find_fixture(Competition::fa_cup)]; }

TEST_F(WorldChecks, PassASoundSeasonAndNameEachDamage) {
    seed_world();
    play_unwatched_season();
    add_human_manager(5);
    const auto sound = std::tuple(teams, players, fixture_list, premier);
    // The texts are joined, so a damage that upsets several checks is still recognised by the one
    // expected. The sound copy serves as last week's players.
    const auto flaws = [&] {
        return flaw_in_world() + flaw_in_finished_season() + flaw_in_development(std::get<1>(sound)) + flaw_in_save();
    };
    ASSERT_EQ(flaws(), "");

    // The swapped cup tie is listed twice, because both flaw_in_world() and
    // flaw_in_finished_season() must notice it.
    const std::pair<void (*)(), const char*> damages[]{
        {[] { premier[0] = premier[1]; }, "is not in exactly one division"},
        {[] { std::swap(teams[0].league, teams[30].league); }, "differs from its results"},
        {[] { teams[0].division = Division::one; }, "stands in another's division"},
        {[] { teams[5].manager = 1; }, "does not know its manager"},
        {[] { squad(0)[3] = {}; }, "has a squad with a gap"},
        {[] { squad(0)[3] = squad(9)[0]; }, "exists twice"},
        {[] { squad(0)[3].age = 36; }, "has an impossible age"},
        {[] { squad(0)[3].attributes.pace = 255; }, "has a skill that leapt"},
        {[] { first_cup_tie().home_goals = not_played; }, "is not played in its week"},
        {[] { std::swap(first_cup_tie().home, first_cup_tie().away); }, "plays on in a cup after losing"},
        {[] { std::swap(first_cup_tie().home, first_cup_tie().away); }, "left a cup unbeaten"},
        {[] { teams[0].home_kit = kit_count; }, "the loader refuses a save"},
    };
    for (const auto& [damage, flaw] : damages) {
        std::tie(teams, players, fixture_list, premier) = sound;
        // The pointer is not part of the copy, and flaw_in_save() moves it.
        fixture_ptr = fixture_count;
        damage();
        EXPECT_THAT(flaws(), HasSubstr(flaw));
    }
}

} // namespace
