/*
 * Plays an attempt on goal until the ball is blocked, dropped somewhere or put back for a restart.
 * An opponent who owns the cell may block it; otherwise an attempt from the outer columns is a
 * cross and one from the middle a shot or a header. Off target it is a miss, and on target it
 * tests the keeper, who lets it in, deflects it or catches it. show_shot() reads the holder and
 * the ball's cell, so it has to run before the ball is moved.
 */
#include "match/engine/shots.h"

#include "match/engine/kicks.h"
#include "match/engine/zones.h"

namespace {

constexpr int first_shooting_column = 4;
constexpr int last_shooting_column = 11;
constexpr int last_heading_row = 1;
constexpr int stays_near_goal_percent = 5;
constexpr int corner_goal_percent = 50;
constexpr int catching_margin = 10;

// The nearest row to which a goal kick comes, as the side that shot sees it. It is row 11 of the grid for both.
constexpr std::array goal_kick_row{11, 12};

// Drawn by number, each with a chance of one in three, so deflection_count has to stay last.
enum Deflection { for_a_corner, parried, punched, deflection_count };

void drop_before_goal(match_state& play, int side, int row) {
    const int column = 4 + chance(10);
    play.drop_ball({column, row_seen_by(side, row)});
}

void take_goal_kick(Match& match, int side) {
    match.tell(Event::goal_kick, other_side(side));
    // After a shot by side A this is row 11 to 13 of the grid; after one by side B, whose rows run
    // the other way, it is row 11 down to 9.
    match.play.drop_ball({chance(last_column), row_seen_by(side, goal_kick_row[side] + chance(3))});
}

bool is_blocked(int defence, Cell ball) {
    const int blocker = cell_owner(defence, ball);
    if (blocker == no_owner) return false;
    squad_rec& entry = entries_of(defence)[blocker];
    ++entry.involvements;
    const bool blocked = chance(100) < entry.attributes.tackling;
    if (blocked) ++entry.successes;
    return blocked;
}

void miss(Match& match, int side) {
    show_shot(match, side, false);
    match.tell(Event::misses, side, match.play.holder);
    if (chance(100) < stays_near_goal_percent) {
        match.play.drop_ball({chance(pitch_columns), row_seen_by(side, chance(3))});
    } else {
        take_goal_kick(match, side);
    }
}

void score(Match& match, int side) {
    const int scorer = match.play.holder;
    show_shot(match, side, true);
    ++entries_of(side)[scorer].successes;
    count_goal(match.play, side, scorer);
    match.tell(Event::scores, side, scorer);
    restart_near(match.play, goal_restart);
}

void take_corner(Match& match, int side) {
    const CornerAttackers attackers = setup_corner_attackers(pick_taker());
    // Decided first because the scene needs it. The last attacker is the scorer, so the four are
    // picked even when no highlight is shown.
    const bool scored = chance(100) < corner_goal_percent;
    setup_corner(match.club(other_side(side)), scored, attackers);
    if (scored) {
        count_goal(match.play, side, attackers.back().entry);
        match.tell(Event::scores, side, attackers.back().entry);
    }
    show_scene(match, side);
    restart_near(match.play, goal_restart);
}

// A parried ball lands in row 0 or 1, where a shot is a header; a punched one lands in rows 2 to
// 4.
void deflect(Match& match, int side) {
    switch (chance(deflection_count)) {
    case parried:
        match.tell(Event::parries, other_side(side), goalkeeper_entry);
        return drop_before_goal(match.play, side, chance(2));
    case punched:
        match.tell(Event::punches, other_side(side), goalkeeper_entry);
        return drop_before_goal(match.play, side, 2 + chance(3));
    case for_a_corner:
        return take_corner(match, side);
    }
}

// With saving 70, power 71 to 99 scores, 60 to 70 is deflected and 0 to 59 is caught. A deflection
// counts as a success for the keeper, even if the corner then brings a goal.
void test_keeper(Match& match, int side) {
    squad_rec& keeper = entries_of(other_side(side))[goalkeeper_entry];
    const int power = chance(100);
    ++keeper.involvements;
    if (power > keeper.attributes.saving) return score(match, side);

    ++keeper.successes;
    if (power >= keeper.attributes.saving - catching_margin) return deflect(match, side);
    match.tell(Event::catches, other_side(side), goalkeeper_entry);
    take_goal_kick(match, side);
}

void shoot(Match& match, int side) {
    match_state& play = match.play;
    squad_rec& shooter = entries_of(side)[play.holder];
    const bool header = row_seen_by(side, play.ball_y) <= last_heading_row;
    match.tell(header ? Event::heads : Event::shoots, side, play.holder);
    ++shooter.involvements;
    ++play.shots(side);

    const int skill = header ? shooter.attributes.heading : shooter.attributes.shooting;
    // Skill 60 puts draws 0 to 30 on target, which is 31 of 100.
    if (chance(100) <= skill / 2) {
        test_keeper(match, side);
    } else {
        miss(match, side);
    }
}

} // namespace

void go_for_goal(Match& match, int side) {
    match_state& play = match.play;
    if (is_blocked(other_side(side), play.ball())) {
        play.state = loose_ball;
    } else if (play.ball_x < first_shooting_column || play.ball_x > last_shooting_column) {
        note_pass(match, side, Event::crosses);
        drop_before_goal(play, side, chance(5));
    } else {
        shoot(match, side);
    }
}

CornerAttackers setup_corner_attackers(int taker) {
    CornerAttackers attackers{};
    for (int picked = 0; picked < std::ssize(attackers); ++picked) {
        int entry = 0;
        do {
            // Entries 4 to 11 are eight candidates, and at most one is the taker, so four
            // different ones can always be found and the loop ends.
            entry = 4 + chance(8);
        } while (ca_got_player(entry, attackers, picked) || entry == taker);
        attackers[picked] = {entry, {5 + chance(6), chance(4)}};
    }
    return attackers;
}

bool ca_got_player(int entry, const CornerAttackers& attackers, int count) {
    return std::ranges::count(std::span(attackers).first(count), entry, &PlacedPlayer::entry) > 0;
}
