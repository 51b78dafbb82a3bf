/*
 * Answers each event of a match with what the screen must do. watch_live() first lets comment_on()
 * add its line, so that any redraw which follows already shows it. A tick polls the controls when
 * it begins, and redraws and then waits when it ends, so the drawing time counts towards its
 * length. Highlights and injuries interrupt this and finish by putting the whole live screen back.
 */
#include "match/live/watcher.h"

#include "language/language.h"
#include "match/anim/anim.h"
#include "match/engine/handover.h"
#include "match/live/commentary.h"
#include "match/live/controls.h"
#include "match/live/match_screen.h"
#include "match/live/report.h"
#include "platform/failure.h"
#include "platform/graph.h"
#include "platform/mouse.h"

namespace {

void show_highlight(const Match& match) {
    const bool open_play = (MQ_anim_flags & (scene_corner | scene_penalty | scene_free_kick)) == 0;
    // From open play the screen fades back unless a goal was scored; of the set pieces only a
    // corner fades back, while penalties and free kicks cut.
    const bool fades_back = open_play ? (MQ_anim_flags & scene_goal) == 0 : (MQ_anim_flags & scene_corner) != 0;
    if (open_play) fade_down256();
    play_highlight();
    show_match_screen(match, fades_back ? Transition::fade : Transition::cut);
}

void stop_for_injury(Match& match, int side) {
    // Brings the commentary up to date before the wait.
    match_view(match);
    forget_presses(); // a button that is down on the controls is no answer
    wait_click();
    change_line_up(match, side);
}

} // namespace

void watch_live(Match& match, const MatchEvent& event) {
    comment_on(match, event);
    switch (event.kind) {
    case Event::kick_off:
        return show_match_screen(match, Transition::cut);
    case Event::tick_begins:
        return poll_controls(match);
    case Event::tick_ends:
        match_view(match);
        return keep_pace(match);
    case Event::command_applied:
        return show_match_screen(match, Transition::fade);
    case Event::highlight:
        return show_highlight(match);
    case Event::injured:
        return stop_for_injury(match, event.side);
    case Event::whistle:
        return match_view(match);
    case Event::half_over:
        return show_report(match);
    default:
        return;
    }
}

void open_highlights() {
    if (!MqOpenAll()) exit_with_message(tr("HIGHLIGHT ANIMATION ERROR."));
}

void play_highlight() {
    erase_mouse();
    MqPlayAnim(0, 1);
}
