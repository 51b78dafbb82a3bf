#pragma once

/// Frames 0 to 2 of a player are his run, and those of the keeper his shuffle.
inline constexpr int running_frames = 3;
inline constexpr int standing_frame = 1;
inline constexpr int kicking_frame = 3;

void next_running_frame(int slot);

void MqInitDefender(int slot);

/// Makes the slot's position its kicking point, and starts it the farther from there the later it plays the ball.
void MqCreateAttacker(int slot);

/// One step each. Defenders in odd slots chase the ball, and the others hold their patch.
void MqUpdateDefender(int slot);
void MqUpdateAttacker(int slot);
void MqUpdateNormPlayer(int slot);
