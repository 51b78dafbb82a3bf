/*
 * Plays a match as two halves between set-up and write-back, with one match state passed through
 * them all and the watcher told of each stage.
 */
#include "match/engine/flow.h"

#include "match/engine/kicks.h"
#include "match/engine/possession.h"
#include "match/engine/set_up.h"
#include "match/engine/write_back.h"
#include "match/engine/zones.h"

namespace {

void kick_off(Match& match) {
    const int announced = match.play.kickoff_flag;
    // Turned over at each kick-off, so that the second half announces the other side.
    match.play.kickoff_flag = other_side(announced);
    match.play.tick = 0;
    restart_near(match.play, midfield_restart);
    match.tell(Event::kick_off, announced);
}

// From a quarter of his pace and stamina in the smallest zones to all of it in the largest.
void tire(squad_rec& entry) {
    // The zone class must stay below 4, or this divides by zero. A pace of 40 falls to 30 in class
    // 0 and to 0 in class 3.
    const int divisor = 4 - zone_class(entry);
    entry.attributes.pace -= entry.attributes.pace / divisor;
    entry.attributes.stamina -= entry.attributes.stamina / divisor;
}

} // namespace

MatchResult run_match(int a, int b, Watcher watcher) {
    Match match = set_up_match(a, b, std::move(watcher));
    play_half(match);
    play_half(match);
    return write_back(match);
}

void play_half(Match& match) {
    kick_off(match);
    play_to_whistle(match);
    match.tell(Event::whistle);
    ++match.play.half;
    for (const int side : both_sides)
        for (squad_rec& entry : std::span(entries_of(side)).first<players_on_pitch>()) tire(entry);
    match.tell(Event::half_over);
}
