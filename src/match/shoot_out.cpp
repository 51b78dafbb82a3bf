/*
 * Runs a penalty shoot-out, with or without a display. take_penalties() decides the kicks in both
 * cases; the watched form passes it a callback that plays each kick's scene and then shows the new
 * score until a click.
 */
#include "match/shoot_out.h"

#include <string>

#include "language/language.h"
#include "match/anim/anim.h"
#include "match/engine/handover.h"
#include "match/engine/scenes.h"
#include "match/live/watcher.h"
#include "platform/graph.h"
#include "platform/mouse.h"

namespace {

Score watch_penalties(int club_a, int club_b) {
    open_highlights();
    penalty_text(0, 0, club_a, club_b);
    // The kits stay those of the last scene that was shown.
    const Score score = take_penalties([=](const PenaltyKick& kick) {
        // Set before setup_penalty(), which is told only the slot and not the team.
        MQ_attack_team = player_slots(kick.side == side_a ? club_a : club_b).data();
        setup_penalty(kick.slot, kick.scored);
        play_highlight();
        penalty_text(kick.score.a, kick.score.b, club_a, club_b);
    });
    MqCloseAll();
    return score;
}

} // namespace

Score penalty_shoot_out(int club_a, int club_b, bool watched) {
    return watched ? watch_penalties(club_a, club_b) : take_penalties();
}

void penalty_text(int goals_a, int goals_b, int club_a, int club_b) {
    fade_pic_swap("INFOBACK.DAT");
    print_string16by16(5, 5, tr("PENALTY SHOOT OUT"));
    print_centred16by16(40, teams[club_a].name);
    print_centred16by16(60, std::to_string(goals_a));
    print_centred16by16(100, teams[club_b].name);
    print_centred16by16(120, std::to_string(goals_b));
    // play_highlight() erases the pointer again before the next scene.
    draw_mouse();
    wait_click();
}
