/*
 * Plays one sitting: sets the number of clubs and the seeds, hooks an inspector and a player to
 * the game's texts and input, runs the game, and notes in the diary how it ended.
 */
#include "soak/sitting.h"

#include <cstdlib>

#include <sys/time.h>

#include "season/game.h"
#include "soak/diary.h"
#include "soak/inspector.h"
#include "soak/player.h"
#include "support/luck.h"
#include "support/other_settings.h"
#include "world/run_options.h"

namespace {

// A game that uses so much of the processor without waiting for input hangs, and is ended by SIGPROF.
void wind_watchdog() {
    // Without an interval the timer fires once, unless the next command winds it up again.
    constexpr itimerval patience{.it_interval = {}, .it_value = {.tv_sec = 60, .tv_usec = 0}};
    setitimer(ITIMER_PROF, &patience, nullptr);
}

// The game takes its seed from the clock.
void seed_game_and_players() {
    constexpr std::int64_t seconds_between_seeds = 1'000'000;
    constexpr std::int64_t seconds_between_sittings = 100;
    // Seed 2 at sitting 3 gives 2,000,300; below 10,000 sittings no two seeds meet.
    const std::int64_t epoch = diary().seed * seconds_between_seeds + diary().sitting * seconds_between_sittings;
    setenv("FENWARROW_EPOCH", std::to_string(epoch).c_str(), 1);
    seed_chance(-epoch);
    luck = random_generator;
}

} // namespace

void play_sitting(const Career& career) {
    OtherSettings build;
    build.settings().club_count = career.clubs;
    seed_game_and_players();

    Inspector inspector;
    Player player(career);
    text_observer = [&](const PrintedText& printed) {
        // The inspector goes first, so he sees the world before the player's reading can change
        // the salaries.
        inspector.read(printed);
        player.read(printed);
    };
    host::feed_script([&] {
        wind_watchdog();
        return player.next_command();
    });

    expect(run_game({}) == 0, "the game ended with a failure");
    // Without a quit the career is over. A saved slot is what the next sitting resumes; quitting
    // without saving leaves the older one in force.
    if (quit_flag == play_on) {
        expect(diary().finished || diary().saw_game_over, "the game ended unasked");
        diary().finished = true;
    } else if (quit_flag != quit_without_saving) {
        diary().saved_slot = quit_flag;
        ++diary().times(Deed::saved);
    }
}
