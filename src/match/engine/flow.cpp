#include "match/engine/flow.h"

#include "match/engine/kicks.h"
#include "match/engine/possession.h"
#include "match/engine/set_up.h"
#include "match/engine/write_back.h"
#include "match/engine/zones.h"

namespace {

void kick_off(Match& match) {
    const int announced = match.play.kickoff_flag;
    match.play.kickoff_flag = other_side(announced);
    match.play.tick = 0;
    restart_near(match.play, midfield_restart);
    match.tell(Event::kick_off, announced);
}

void apply_command(Match& match) {
    if (match.pending_command != rebuild_command) {
        const int club = match.club(match.pending_command / own_formation_count);
        if (!is_human(club)) return;
        teams[club].formation = match.pending_command % own_formation_count;
    }
    best_player_map(match.club(side_a), match.club(side_b));
    match.pending_command = no_command;
    match.tell(Event::command_applied);
}

/// From a quarter of his pace and stamina in the smallest zones to all of it in the largest.
void tire(squad_rec& entry) {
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
    while (match.play.tick < ticks_per_half) {
        match.tell(Event::tick_begins);
        if (match.pending_command != no_command && match.play.state == loose_ball) apply_command(match);
        play_tick(match);
        ++match.play.tick;
        match.tell(Event::tick_ends);
    }
    match.tell(Event::whistle);
    ++match.play.half;
    for (const int side : both_sides)
        for (squad_rec& entry : std::span(entries_of(side)).first<players_on_pitch>()) tire(entry);
    match.tell(Event::half_over);
}
