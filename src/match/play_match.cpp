/*
 * Plays a fixture silently or under the live watcher, and offers quick results.
 */
#include "match/play_match.h"

#include "match/anim/anim.h"
#include "match/engine/flow.h"
#include "match/engine/write_back.h"
#include "match/live/commentary.h"
#include "match/live/watcher.h"
#include "match/typed_score.h"
#include "world/run_options.h"

MatchResult play_match(int a, int b, bool watched) {
    if (!watched) return run_match(a, b);

    if (anims_on) open_highlights();
    // Clears the lines left by the previous watched match.
    commentary = {};
    const MatchResult result = run_match(a, b, watch_live);
    if (anims_on) MqCloseAll();
    return result;
}

MatchResult calc_match(int a, int b) {
    // A human home club is always typed in; a human visitor is not under
    // quick_results_without_waits.
    const bool typed = is_human(a) || (is_human(b) && cheat_mode != CheatMode::quick_results_without_waits);
    return write_back_quick_result(a, b, typed ? ask_score(a, b) : quick_score(a, b));
}
