/*
 * Gives the highlights' globals their starting values in three parts: the scene, the loaded
 * sprites with their palette, and the playing state that anim.cpp keeps to itself. A new global
 * needs a line in one of them, or a test could see what an earlier one left behind.
 */
#include "match/anim/restart.h"

#include "match/anim/caption.h"
#include "match/anim/colours.h"
#include "match/anim/kicks.h"
#include "match/anim/scene.h"
#include "match/anim/set_up.h"
#include "match/anim/sprites.h"

namespace {

void restart_scene() {
    MQ_tox = MQ_toy = {};
    MQ_countdown = {};
    // Empty braces give each slot the enumerator 0, here facing_up.
    MQ_direction = {};
    MQ_frame = {};
    MQ_type = {};
    MQ_attackers_start = 0;
    MQ_ballx = MQ_bally = MQ_ballsx = MQ_ballsy = 0;
    MQ_balldx = MQ_balldy = MQ_ballz = MQ_balldz = 0;
    MQ_ball_dead = MQ_ball_in_goal = false;
    MQ_FRAME_COUNTER = MQ_delay_before_kick = 0;
    MQ_kicker = MQ_kicker_count = MQ_striker = 0;
    MQ_shotx = MQ_shoty = 0;
    keeper_pose = KeeperPose::standing;
    MQ_keeper_dive = false;
    MQ_divex = MQ_dive_delay = 0;
    MQ_caught = false;
    // Default events carry the end mark, so none of them is due as a kick.
    MQ_ballevents = {};
    MQ_bevent = 0;
    MQ_fkwall_x = MQ_fkwall_y = 0;
    MQ_match_text.clear();
    MQ_text_x = 0;
}

void restart_sprites() {
    MQ_gmem = {};
    MQ_glist = {};
    MQ_xo = MQ_yo = {};
    MQ_type_offsets = {};
    MQ_goalie_stand_frame = MQ_goalie_dive_left = MQ_goalie_dive_right = 0;
    MQ_screen_palette = {};
}

} // namespace

void restart_match_anim() {
    restart_scene();
    restart_sprites();
    restart_anim_playing();
}
