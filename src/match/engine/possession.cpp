/*
 * Plays a half tick by tick. The ball is either loose or held, and when held play.state is the
 * holder's side and play.holder his entry. A loose ball goes to a duel between the two sides'
 * owners of its cell, and the winner at once goes for goal, passes or runs; if nobody can win it,
 * it drifts and the tick ends. The ball's cell is kept in side A's grid and turned with
 * row_seen_by(), so that each side attacks row 0. The zone maps must be built before the first
 * tick, because duels and runs look up their players there.
 */
#include "match/engine/possession.h"

#include <algorithm>

#include "match/engine/fouls.h"
#include "match/engine/kicks.h"
#include "match/engine/shots.h"
#include "match/engine/zones.h"
#include "world/chance.h"
#include "world/run_options.h"

namespace {

// The row, as each side sees it, from which its passes go long. Side B's is one row further forward.
constexpr std::array long_pass_row{20, 19};

struct Contender {
    int entry;
    int strength;
};

int strength_of(const squad_rec& entry) { return (entry.attributes.pace + entry.attributes.control) / 2; }

// Strength 0 stands for a side without an owner here. On his own goal line a player brings the sum
// of two attributes, not their mean: saving 60 and pace 40 make 100, while pace 60 and control 40
// make 50 elsewhere.
Contender call_contender(int side, Cell ball) {
    const int owner = cell_owner(side, ball);
    if (owner == no_owner) return {no_owner, 0};
    squad_rec& entry = entries_of(side)[owner];
    ++entry.involvements;
    const bool on_goal_line = row_seen_by(side, ball.y) == last_row;
    return {owner, on_goal_line ? entry.attributes.saving + entry.attributes.pace : strength_of(entry)};
}

// Equal draws go to side B.
int duel_winner(int strength_a, int strength_b) {
    // A side with strength 0 loses without a draw. The caller has ruled out two zeros, so the
    // winner always has an entry.
    if (strength_a == 0 || strength_b == 0) return strength_a > 0 ? side_a : side_b;
    const int draw_a = chance(strength_a);
    return draw_a > chance(strength_b) ? side_a : side_b;
}

void drift(match_state& play) {
    play.ball_x = std::clamp(play.ball_x + 2 - chance(4), 0, last_column);
    play.ball_y = std::clamp(play.ball_y + 2 - chance(4), 0, last_row);
}

void give_ball(match_state& play, int side, int entry) {
    play.state = side;
    play.holder = entry;
    ++entries_of(side)[entry].successes;
}

// False if nobody is there to win it.
bool contest_loose_ball(Match& match) {
    const Cell ball = match.play.ball();
    const std::array contenders{call_contender(side_a, ball), call_contender(side_b, ball)};
    if (contenders[side_a].strength == 0 && contenders[side_b].strength == 0) return false;

    const int side = duel_winner(contenders[side_a].strength, contenders[side_b].strength);
    give_ball(match.play, side, contenders[side].entry);
    match.tell(Event::wins_ball, side, contenders[side].entry);
    return true;
}

// The second draw is made only when the first succeeds.
bool dares_go_for_goal(const Attributes& holder) {
    return chance(100) + check_modifier <= holder.readiness && chance(100) + check_modifier <= holder.pace;
}

void pass(Match& match, int side, int row) {
    note_pass(match, side, Event::passes);
    kick_forward(match.play, side, 2 + chance(row >= long_pass_row[side] ? 4 : 2));
}

// Needs a draw of one in eight and a low draw on tackling. Tackling 50 gives a limit of 7, so 7 of
// 50 draws qualify and about 1.75 % of challenges are fouls; at 6 or less the limit is 0 and there
// are none.
bool commits_foul(int tackling) {
    const int draw = chance(tackling);
    return chance(8) == 3 && static_cast<int>(tackling * 0.15F) > draw;
}

void run(Match& match, int side, int row_ahead) {
    match_state& play = match.play;
    // Kept because give_ball() replaces the holder before the tackle is told.
    const int runner = play.holder;
    squad_rec& entry = entries_of(side)[runner];
    ++entry.involvements;

    const int defence = other_side(side);
    const int challenger = cell_owner(defence, play.ball());
    const int tackling = challenger == no_owner ? 0 : entries_of(defence)[challenger].attributes.tackling;
    if (tackling > 0) {
        ++entries_of(defence)[challenger].involvements;
        if (commits_foul(tackling)) return punish_foul(match, side, challenger);
    }

    // Without a challenger, or against one who cannot tackle, the tackler's draw is 0 and the runner always gets past.
    const int runners_draw = chance(strength_of(entry));
    const int tacklers_draw = chance(tackling);
    if (runners_draw < tacklers_draw) {
        give_ball(play, defence, challenger);
        match.tell(Event::tackled, side, runner);
        match.tell(Event::challenges, defence, challenger);
    } else {
        ++entry.successes;
        play.ball_y = row_ahead;
        match.tell(Event::dribbles, side, runner);
    }
}

void play_possession(Match& match) {
    match_state& play = match.play;
    const int side = play.state;
    ++play.possession(side);

    const int row = row_seen_by(side, play.ball_y);
    // The second call turns the row back into side A's grid. From row 0 this cell lies off the
    // pitch, so row == 0 must be tested before cell_owner() uses it.
    const Cell ahead{play.ball_x, row_seen_by(side, row - 1)};
    if (row < shot_range && dares_go_for_goal(entries_of(side)[play.holder].attributes)) {
        go_for_goal(match, side);
    } else if (row == 0 || cell_owner(side, ahead) != play.holder) {
        pass(match, side, row);
    } else {
        run(match, side, ahead.y);
    }
}

void apply_command(Match& match) {
    // Any command but rebuild_command is side * own_formation_count + formation, so the quotient
    // gives the side and the remainder the formation.
    if (match.pending_command != rebuild_command) {
        const int club = match.club(match.pending_command / own_formation_count);
        if (!is_human(club)) return;
        teams[club].formation = match.pending_command % own_formation_count;
    }
    best_player_map(match.club(side_a), match.club(side_b));
    match.pending_command = no_command;
    match.tell(Event::command_applied);
}

} // namespace

// The winner of a loose ball plays on in the same tick.
void play_tick(Match& match) {
    if (match.play.state == loose_ball) {
        // A command waits until the ball is loose, and comes before the duel so that the duel uses
        // the new maps.
        if (match.pending_command != no_command) apply_command(match);
        if (!contest_loose_ball(match)) return drift(match.play);
    }
    play_possession(match);
}

// Flattened, the whole tick is compiled into this loop, without a call: a league match takes 6 to 12 % less time.
[[gnu::flatten]] void play_to_whistle(Match& match) {
    while (match.play.tick < ticks_per_half) {
        match.tell(Event::tick_begins);
        play_tick(match);
        ++match.play.tick;
        match.tell(Event::tick_ends);
    }
}
