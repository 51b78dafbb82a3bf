#pragma once

#include <array>

#include "match/anim/scene.h"

/// One kick of a scene. The last is the shot.
struct BallEvent {
    static constexpr int end_mark = -1;

    int countdown = end_mark; ///< steps to wait after the kick before
    Point target;
    int kicker = 0;
};

inline std::array<BallEvent, 10> MQ_ballevents{};
inline int MQ_bevent = 0; ///< the next kick

/// Plans the passes from each attacker to the next and the shot, and leaves the ball at the first attacker's feet.
void MqInitBallEvents();

/// One step: waits out the run-up, then makes each kick as the ball arrives.
void MqUpdateBallEvent();

/// Sends the ball to the target, as fast as over half the distance if asked. Returns its steps of flight, less one.
int MqKickBall2(Point target, bool halve);
