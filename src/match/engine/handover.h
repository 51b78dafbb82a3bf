#pragma once

#include <array>

// One highlight scene, as the engine describes it to the animation. Cells are those of the attacking club, who plays
// towards row 0. Nothing is cleared between scenes but what the next one sets.

struct player_rec;

/// The bits of MQ_anim_flags. A scene that is neither penalty, corner nor free kick is a shot from open play.
enum SceneFlag {
    scene_goal = 1,
    scene_penalty = 16,
    scene_corner = 32,
    scene_left_flag = 64, ///< the corner is taken from the left; also sends a wide shot to the left
    scene_free_kick = 128,
    scene_wide = 512,
};

/// Slots: the keeper, the ball's shadow and the ball, then without a gap the defenders, the attackers who play the
/// ball and those who only watch.
inline constexpr int scene_slots = 32;
inline constexpr int first_player_slot = 3;

inline int MQ_anim_flags = 0;
inline const player_rec* MQ_attack_team = nullptr; ///< the attacking club's 24 player slots
inline std::array<int, scene_slots> MQ_number{};   ///< the squad entry of an attacker who plays the ball
/// Grid cells when handed over; the animation turns them into pixels in place.
inline std::array<int, scene_slots> MQ_x{}, MQ_y{};
inline int MQ_defenders = 0;
inline int MQ_attackers = 0;
inline int MQ_plain_attackers = 0;
inline int MQ_from_off_pitch_x = 0; ///< 0, or the screen x of a shot from beyond the picture's bottom edge
inline constexpr int first_kit_a = 1, first_kit_b = 2;
inline int MQ_teama = first_kit_a; ///< the defending club's kit
inline int MQ_teamb = first_kit_b; ///< the attacking club's kit
