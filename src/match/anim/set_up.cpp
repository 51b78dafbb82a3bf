/*
 * Builds a scene's starting positions from the hand-over's counts, flags and grid cells. The types
 * are given out first, because the random cells depend on them and the later steps on the taker's
 * slot, which is found along with them. Each live slot then goes from cell to pixel, and set
 * pieces correct the taker's place after that. One step of movement follows, and only then is the
 * taker set back for his run-up.
 */
#include "match/anim/set_up.h"

#include <algorithm>

#include "match/anim/geometry.h"
#include "match/anim/keeper.h"
#include "match/anim/kicks.h"
#include "match/anim/players.h"
#include "match/anim/step.h"
#include "world/chance.h"

namespace {

constexpr int cell_size = 16;
constexpr int grid_origin = 28;
constexpr int last_column = 16;
constexpr int last_row = 8;

constexpr Point penalty_spot{goal_centre_x, 72};
constexpr Point left_flag{20, goal_line_y};
constexpr Point right_flag{300, goal_line_y};
constexpr int nearest_free_kick_y = 150;

bool is_usable_cell(Point cell) { return cell.x >= 0 && cell.x <= last_column && cell.y >= 0 && cell.y <= last_row; }

Point random_cell(int slot) {
    // Defenders land in columns 3 to 10 and rows 1 to 6. The others take rows 3 to 6, odd slots in
    // columns 7 to 14 and even ones in 0 to 7, which spreads them over both wings.
    if (MQ_type[slot] == type_defender) return {3 + chance(8), 1 + chance(6)};
    const int wing = slot % 2 == 1 ? 7 : 0;
    return {wing + chance(8), 3 + chance(4)};
}

int pixel_in_cell(int index) { return grid_origin + cell_size * index + chance(8); }

void place_on_pitch(int slot) {
    do {
        // A second try draws a random cell, because by then the position holds pixels, which start
        // at 28 and so lie beyond the last column.
        const Point cell = is_usable_cell(position_of(slot)) ? position_of(slot) : random_cell(slot);
        set_position(slot, {pixel_in_cell(cell.x), pixel_in_cell(cell.y)});
        if (shoots_from_off_pitch(slot)) {
            set_position(slot, {MQ_from_off_pitch_x, screen_height});
            return;
        }
    } while (MqAnyoneThere(slot) != 0);
}

// He runs in at a pixel a step, and so reaches the ball as the delay runs out.
void step_back_for_run_up() {
    const int taker = MQ_attackers_start;
    // The target is the kicking spot, so it must be stored before he is moved away from it. With a
    // delay of 20 a penalty taker starts at y 92 and runs up to 72.
    set_target(taker, position_of(taker));
    MQ_countdown[taker] = MQ_delay_before_kick;
    if (scene_has(scene_penalty) || scene_has(scene_free_kick)) {
        MQ_x[taker] += chance(10) - 5;
        MQ_y[taker] += MQ_delay_before_kick;
    } else {
        MQ_x[taker] += scene_has(scene_left_flag) ? -MQ_delay_before_kick : MQ_delay_before_kick;
    }
}

} // namespace

void set_up_scene() {
    if (scene_has(scene_penalty)) MQ_defenders = 0;
    if (scene_has(scene_penalty) || scene_has(scene_free_kick)) {
        MQ_attackers = 1;
        MQ_plain_attackers = 0;
    }
    MqInitTypes();
    MqAdjustPlayers();

    if (scene_has(scene_free_kick)) {
        // A larger y is farther from the goal, so a kick from 120 is moved back to 150. The wall
        // is measured from this spot and has to come after it.
        MQ_y[MQ_attackers_start] = std::max(MQ_y[MQ_attackers_start], nearest_free_kick_y);
        MqInitWall();
    }
    if (scene_has(scene_penalty)) {
        MqInitPenalty();
    } else if (scene_has(scene_corner)) {
        MqInitCorner();
    } else {
        MqInitAttack();
    }

    MqInitBallEvents();
    MqInitAll();
    if (scene_has(scene_penalty) || scene_has(scene_free_kick) || scene_has(scene_corner)) step_back_for_run_up();
    MQ_FRAME_COUNTER = 0;
}

void MqInitTypes() {
    MQ_type[keeper_slot] = type_keeper;
    MQ_type[shadow_slot] = type_shadow;
    MQ_type[ball_slot] = type_ball;
    MQ_attackers_start = first_player_slot + MQ_defenders;
    for (int slot = first_player_slot; slot < live_slots(); ++slot)
        MQ_type[slot] = slot < MQ_attackers_start ? type_defender : type_plain_attacker;
}

void MqAdjustPlayers() {
    for (int slot = 0; slot < live_slots(); ++slot) place_on_pitch(slot);
}

void MqInitWall() {
    constexpr int spacing = 16;
    constexpr int aim_x = 240;
    const Point ball = position_of(MQ_attackers_start);
    MQ_fkwall_y = ball.y * 3 / 4;
    // For a ball at 160, 160 and three defenders the wall's x is 180 less 32, so they stand at
    // about 148, 164 and 180, each shifted by up to 3 pixels.
    MQ_fkwall_x = (ball.x - aim_x) * 3 / 4 + aim_x - (MQ_defenders + 1) * spacing / 2;
    for (int i = 0; i < MQ_defenders; ++i)
        set_position(first_player_slot + i, {MQ_fkwall_x + spacing * i + chance(4), MQ_fkwall_y - 2 + chance(4)});
}

void MqInitPenalty() { set_position(MQ_attackers_start, penalty_spot); }

void MqInitCorner() { set_position(MQ_attackers_start, scene_has(scene_left_flag) ? left_flag : right_flag); }

void MqInitAttack() {} // in open play everyone starts where the hand-over put him

void MqInitAll() {
    keeper_pose = KeeperPose::standing;
    MQ_bevent = 0;
    MQ_ballsx = MQ_ballx * ball_scale;
    MQ_ballsy = MQ_bally * ball_scale;
    for (int slot = 0; slot < live_slots(); ++slot) {
        MQ_direction[slot] = facing_up;
        MQ_frame[slot] = 0;
        if (MQ_type[slot] == type_defender) MqInitDefender(slot);
        if (MQ_type[slot] == type_keeper) MqInitGoalie(slot);
    }
    MqUpdateSprites();
}
