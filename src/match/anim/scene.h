#pragma once

#include <array>

#include "match/engine/handover.h"
#include "platform/screen.h"

// The state of a highlight scene: what the behaviour writes and the drawing reads. Positions are pixels of the
// picture, with the goal at the top. A scene's set-up overwrites only what it uses.

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

/// Nothing is drawn that stands on this row or below it.
inline constexpr int stage_bottom = 160;
inline constexpr int goal_line_y = 24;
inline constexpr int goal_centre_x = 160;
inline constexpr int left_post_x = 136;
inline constexpr int right_post_x = 184;

inline constexpr int keeper_slot = 0;
inline constexpr int shadow_slot = 1;
inline constexpr int ball_slot = 2;

enum SpriteType { type_plain_attacker, type_defender, type_ball, type_keeper, type_shadow, type_attacker };

enum Direction {
    facing_up,
    facing_up_right,
    facing_right,
    facing_down_right,
    facing_down,
    facing_down_left,
    facing_left,
    facing_up_left,
};

enum class KeeperPose { standing, diving_left, diving_right };

template <typename Value>
using PerSlot = std::array<Value, scene_slots>;

inline PerSlot<int> MQ_tox{}, MQ_toy{};
inline PerSlot<int> MQ_countdown{}; ///< steps of running left
inline PerSlot<Direction> MQ_direction{};
inline PerSlot<int> MQ_frame{};
inline PerSlot<SpriteType> MQ_type{};
inline int MQ_attackers_start = 0;

/// The ball's fine position and its speed are counted in these parts of a pixel.
inline constexpr int ball_scale = 40;

inline int MQ_ballx = 0, MQ_bally = 0;   ///< the point on the ground, in pixels
inline int MQ_ballsx = 0, MQ_ballsy = 0; ///< the same, fine
inline int MQ_balldx = 0, MQ_balldy = 0;
inline int MQ_ballz = 0, MQ_balldz = 0;
inline bool MQ_ball_dead = false;
inline bool MQ_ball_in_goal = false;

inline int MQ_FRAME_COUNTER = 0;     ///< counts steps
inline int MQ_delay_before_kick = 0; ///< the steps left of a set piece's run-up
inline int MQ_kicker = 0;            ///< the slot that kicked last, or will kick first
inline int MQ_kicker_count = 0;      ///< steps for which he keeps his kicking pose
inline int MQ_striker = 0;           ///< the slot that shoots
inline int MQ_shotx = 0, MQ_shoty = 0;

inline KeeperPose keeper_pose = KeeperPose::standing;
inline bool MQ_keeper_dive = false; ///< the shot has been struck
inline int MQ_divex = 0;
inline int MQ_dive_delay = 0;
inline bool MQ_caught = false;

inline bool scene_has(SceneFlag flag) { return (MQ_anim_flags & flag) != 0; }
inline bool scene_is_save() { return !scene_has(scene_goal) && !scene_has(scene_wide); }

inline bool shoots_from_off_pitch(int slot) { return MQ_from_off_pitch_x != 0 && slot == MQ_attackers_start; }

inline int live_slots() { return first_player_slot + MQ_defenders + MQ_attackers + MQ_plain_attackers; }
inline Point position_of(int slot) { return {MQ_x[slot], MQ_y[slot]}; }
inline Point target_of(int slot) { return {MQ_tox[slot], MQ_toy[slot]}; }
inline Point ball_position() { return {MQ_ballx, MQ_bally}; }

inline void set_position(int slot, Point point) {
    MQ_x[slot] = point.x;
    MQ_y[slot] = point.y;
}

inline void set_target(int slot, Point point) {
    MQ_tox[slot] = point.x;
    MQ_toy[slot] = point.y;
}
