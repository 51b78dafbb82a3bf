/*
 * Describes a highlight in the MQ_ globals and then has the match tell its watcher of it. The
 * players share the slots from first_player_slot on: defenders first, then the kickers, then the
 * other attackers, so the counts of the earlier groups are the offset of the next. For shots and
 * corners draw_defenders() has to come first, as it clears the flags and counts the defenders.
 * show_scene() comes last, when the scene is complete.
 */
#include "match/engine/scenes.h"

#include "match/engine/handover.h"
#include "world/chance.h"
#include "world/run_options.h"

namespace {

constexpr int rows_in_view = 8;

bool shows_highlights(const Match& match) { return match.is_watched() && anims_on; }

int goal_flag(bool goal) { return goal ? scene_goal : 0; }

void place(int index, Cell cell) {
    MQ_x[first_player_slot + index] = cell.x;
    MQ_y[first_player_slot + index] = cell.y;
}

void place_kicker(int index, PlacedPlayer player) {
    MQ_number[first_player_slot + index] = player.entry;
    place(index, player.cell);
}

PlacedPlayer off_the_goal_line(PlacedPlayer player) {
    if (player.cell.y == 0) player.cell.y = chance(3);
    return player;
}

} // namespace

int draw_defenders(int defending_club) {
    MQ_anim_flags = 0;
    MQ_defenders = 0;
    for (const formation_slot& slot : outfield_of(defending_club)) {
        // A formation is laid out as its own club sees it, so the defenders are mirrored into the
        // attackers' view.
        const Cell cell = mirrored({slot.x, slot.y});
        if (cell.y < rows_in_view) place(MQ_defenders++, cell);
    }
    return MQ_defenders;
}

// With 4 defenders, a passer in view takes index 4 and the shooter index 5. A passer on row 9 is
// out of view: the shooter then takes index 4, and MQ_from_off_pitch_x is drawn from 40 to 319.
int shot_at_goal(int defenders, PlacedPlayer passer, PlacedPlayer shooter, bool goal) {
    if (goal) MQ_anim_flags = scene_goal;
    MQ_attackers = 0;
    if (passer.cell.y < rows_in_view) {
        place_kicker(defenders + MQ_attackers++, off_the_goal_line(passer));
    } else {
        MQ_from_off_pitch_x = 40 + chance(280);
    }
    place_kicker(defenders + MQ_attackers++, off_the_goal_line(shooter));
    return MQ_attackers;
}

void draw_attackers(int attacking_club, int passer, int shooter, int first) {
    const formation_rec& formation = formation_of(attacking_club);
    MQ_plain_attackers = 0;
    for (int entry = 1; entry < players_on_pitch; ++entry) {
        const Cell cell{formation[entry].x, formation[entry].y};
        // The passer is skipped even if he was too far back for shot_at_goal() to place him.
        if (entry != passer && entry != shooter && cell.y < rows_in_view) place(first + MQ_plain_attackers++, cell);
    }
}

void setup_corner(int defending_club, bool goal, const CornerAttackers& attackers) {
    const int defenders = draw_defenders(defending_club);
    MQ_attackers = 0;
    for (const PlacedPlayer& attacker : attackers) place_kicker(defenders + MQ_attackers++, attacker);
    // Set after draw_defenders(), which would clear them.
    MQ_anim_flags = scene_corner | goal_flag(goal) | (chance(2) == 1 ? scene_left_flag : 0);
}

void setup_penalty(int taker, bool goal) {
    MQ_number[first_player_slot] = taker;
    MQ_anim_flags = scene_penalty | goal_flag(goal);
}

void setup_free_kick(int taker, int wall, bool goal) {
    MQ_defenders = wall;
    MQ_number[first_player_slot + wall] = taker;
    MQ_anim_flags = scene_free_kick | goal_flag(goal);
}

void show_scene(Match& match, int attacking_side) {
    if (!shows_highlights(match)) return;
    // MQ_teamb is the attacking side's kit, whether that is side A or side B.
    MQ_teamb = match_kit(match, attacking_side);
    MQ_teama = match_kit(match, other_side(attacking_side));
    MQ_attack_team = player_slots(match.club(attacking_side)).data();
    match.tell(Event::highlight, attacking_side);
}

void show_shot(Match& match, int side, bool goal) {
    if (!shows_highlights(match)) return;
    const PlacedPlayer& last_pass = match.sides[side].last_pass;
    const PlacedPlayer passer{last_pass.entry, seen_by(side, last_pass.cell)};
    const PlacedPlayer shooter{match.play.holder, seen_by(side, match.play.ball())};

    const int defenders = draw_defenders(match.club(other_side(side)));
    const int kickers = shot_at_goal(defenders, passer, shooter, goal);
    draw_attackers(match.club(side), passer.entry, shooter.entry, defenders + kickers);
    // The other misses are shown as saves.
    if (!goal && chance(2) == 1) MQ_anim_flags |= scene_wide;
    show_scene(match, side);
}
