#include "match/anim/ball.h"

#include <algorithm>

#include "language/language.h"
#include "match/anim/scene.h"

namespace {

constexpr int back_of_net_y = 15;
constexpr int save_line_y = 28;
constexpr int rebound_x = 288;
constexpr int ball_radius = 2;
constexpr int side_netting_offset = 29; // from the middle of the goal to a ball that touches it
constexpr int fastest_fall = 4;
constexpr int height_per_size = 4;
constexpr int largest_size = 7;

void keep_percent(int& speed, int percent) { speed = speed * percent / 100; }

bool is_between_posts(int margin) { return MQ_ballx >= left_post_x - margin && MQ_ballx <= right_post_x + margin; }

// A shot from a shallow angle is level with the line long before it is at the goal, and may be a shade short of the
// line when it has crossed the whole mouth.
bool shot_has_reached(int line_y) {
    if (is_between_posts(ball_radius)) return MQ_bally <= line_y;
    const bool past_far_post = (MQ_ballx < goal_centre_x) == (MQ_balldx < 0);
    return past_far_post && MQ_bally <= line_y + ball_radius;
}

void hold_in_net() {
    constexpr int leftmost = (left_post_x + ball_radius) * ball_scale;
    constexpr int rightmost = (right_post_x - ball_radius) * ball_scale;
    const int x = std::clamp(MQ_ballsx, leftmost, rightmost);
    if (x != MQ_ballsx) keep_percent(MQ_balldx, -5);
    MQ_ballsx = x;
    if (MQ_bally < back_of_net_y) {
        MQ_ballsy = (back_of_net_y + 1) * ball_scale;
        keep_percent(MQ_balldy, -10);
        MQ_ball_dead = true;
    }
}

// A wide shot that went on behind the post would look like a goal.
void hit_side_netting() {
    const int outwards = MQ_shotx > goal_centre_x ? 1 : -1;
    const int netting = (goal_centre_x + outwards * side_netting_offset) * ball_scale;
    if (MQ_balldx * outwards >= 0 || (MQ_ballsx - netting) * outwards > 0) return;
    MQ_ballsx = netting;
    keep_percent(MQ_balldx, -20);
    MQ_ball_dead = true;
}

void rebound_off_keeper() {
    const bool dived = keeper_pose != KeeperPose::standing;
    MQ_ballsy = (save_line_y + 1) * ball_scale;
    MQ_balldz = dived ? 4 : 2;
    keep_percent(MQ_balldx, dived ? 50 : 30);
    keep_percent(MQ_balldy, -20);
    MQ_ball_dead = true;
}

void settle_shot() {
    if (scene_has(scene_goal)) {
        MQ_ball_in_goal = MQ_ball_in_goal || shot_has_reached(goal_line_y);
        if (MQ_ball_in_goal) hold_in_net();
    } else if (scene_has(scene_wide)) {
        hit_side_netting();
    } else if (!MQ_ball_dead && shot_has_reached(save_line_y)) {
        rebound_off_keeper();
    }
}

void rebound_off_sides() {
    if ((MQ_ballx > rebound_x && MQ_balldx > 0) || (MQ_ballx < 0 && MQ_balldx < 0)) keep_percent(MQ_balldx, -70);
}

void rise_and_fall() {
    if (MQ_FRAME_COUNTER % 2 == 1 && MQ_ballz > 0) MQ_balldz = std::max(MQ_balldz - 1, -fastest_fall);
    if (MQ_ballz < 0 || (MQ_ballz == 0 && MQ_balldz < 0)) {
        MQ_ballz = 0;
        keep_percent(MQ_balldz, -90);
    }
    MQ_ballz += MQ_balldz;
}

void stop_at_edges() {
    if (MQ_ballx >= screen_width || MQ_bally >= screen_height) {
        MQ_balldx = MQ_balldy = 0;
        // Before the shot, a ball that lies down there is only waiting to be struck.
        if (MQ_keeper_dive) MQ_ball_dead = true;
    }
    if (MQ_bally < 0) MQ_ball_dead = true;
}

} // namespace

void MqUpdateBall(int slot) {
    MQ_ballsx += MQ_balldx;
    MQ_ballsy += MQ_balldy;
    if (MQ_keeper_dive) settle_shot();
    if (build_settings().ball_rebounds) rebound_off_sides();

    rise_and_fall();
    MQ_frame[slot] = std::min(MQ_ballz / height_per_size, largest_size);

    if (MQ_ball_dead) {
        keep_percent(MQ_balldx, 90);
        keep_percent(MQ_balldy, 90);
    }
    MQ_ballx = MQ_ballsx / ball_scale;
    MQ_bally = MQ_ballsy / ball_scale;
    set_position(slot, ball_position());
    stop_at_edges();
}
