#pragma once

#include <optional>

#include "match/anim/scene.h"

/// Measured along the two axes.
int distance(Point from, Point to);

/// Nothing if the two points are one.
std::optional<Direction> MqFaceXY(Point from, Point to);
std::optional<Direction> MqFaceTheBall(Point from);
std::optional<Direction> MqFaceTheGoal(Point from);

/// Moves a slot towards its target, along both axes at once. False if it is there, or if the target lies behind the
/// goal line or below the picture.
bool MqPlayerMove(int slot, int step);

/// The first other player who stands too close to the slot, or 0. Attackers who only watch are in nobody's way.
int MqAnyoneThere(int slot);
