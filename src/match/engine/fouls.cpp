/*
 * Settles a foul on the holder of the ball. The offender may be booked and the victim hurt, each
 * by a draw of its own. The row of the ball, as the fouled side sees it, then decides between a
 * penalty, a direct free kick and a ball played forward. The first two prepare a scene, count the
 * goal if there is one and restart from midfield, while the third leaves a loose ball nearer the
 * goal.
 */
#include "match/engine/fouls.h"

#include "match/engine/kicks.h"
#include "match/engine/scenes.h"
#include "match/engine/zones.h"

namespace {

constexpr int booking_percent = 6;
constexpr int sent_off_attribute = 5; // he stays on the pitch, but is of no more use
constexpr int most_injuries = 2;
constexpr int longest_injury = 31;
constexpr int free_kick_goal_percent = 5;
constexpr int last_direct_row = 3;
constexpr int last_short_kick_row = 8;

void book(Match& match, int side, int offender) {
    squad_rec& entry = entries_of(side)[offender];
    const bool sent_off = ++entry.cards == 2;
    if (sent_off) std::ranges::fill(entry.attributes, sent_off_attribute);
    match.tell(sent_off ? Event::red_card : Event::yellow_card, side, offender);
}

int injury_risk(const squad_rec& entry) {
    // The zone class picks the divisor, so a stamina of 60 gives a risk of 3 in class 0 and of 7
    // in class 3.
    constexpr std::array divisors{20, 15, 12, 8};
    return entry.attributes.stamina / divisors[zone_class(entry)];
}

// Only a human manager's players get hurt, but the draw is made for all.
void risk_injury(Match& match, int side, int victim) {
    Side& fouled = match.sides[side];
    squad_rec& entry = entries_of(side)[victim];
    // Draws from 0 up to the risk itself hurt him, so a risk of 7 means 8 chances in 100.
    if (fouled.injuries >= most_injuries || chance(100) > injury_risk(entry) || !is_human(fouled.club)) return;

    ++fouled.injuries;
    ++entry.injured;
    player_rec& player = player_slots(fouled.club)[victim];
    if (player.injury_weeks < longest_injury) ++player.injury_weeks;
    match.tell(Event::injured, side, victim);
    best_player_map(match.club(side_a), match.club(side_b));
}

void finish_set_piece(Match& match, int side, int taker, bool scored) {
    squad_rec& entry = entries_of(side)[taker];
    ++entry.involvements;
    if (scored) {
        ++entry.successes;
        count_goal(match.play, side, taker);
    }
    // The caller has set the scene up, and a goal is already counted by now. The ball goes back to
    // midfield whether he scored or not.
    show_scene(match, side);
    restart_near(match.play, midfield_restart);
}

void take_penalty(Match& match, int side) {
    const int taker = pick_taker();
    const bool scored = chance(2) == 1;
    setup_penalty(taker, scored);
    finish_set_piece(match, side, taker, scored);
}

void take_direct_free_kick(Match& match, int side) {
    const int taker = pick_taker();
    const bool scored = chance(100) < free_kick_goal_percent;
    setup_free_kick(taker, 4 + chance(2), scored);
    ++match.play.shots(side);
    finish_set_piece(match, side, taker, scored);
}

} // namespace

void punish_foul(Match& match, int side, int offender) {
    const int victim = match.play.holder;
    match.tell(Event::fouled, side, victim);
    match.tell(Event::challenges, other_side(side), offender);
    if (chance(100) < booking_percent) book(match, other_side(side), offender);
    risk_injury(match, side, victim);

    match.tell(Event::free_kick, side);
    const int row = row_seen_by(side, match.play.ball_y);
    if (row == 0) {
        take_penalty(match, side);
    } else if (row <= last_direct_row) {
        take_direct_free_kick(match, side);
    } else {
        // Rows 4 to 8 gain 1 or 2 rows and those farther back 2 or 3, so a kick from row 10 comes
        // down in row 8 or 7.
        kick_forward(match.play, side, (row <= last_short_kick_row ? 1 : 2) + chance(2));
    }
}
