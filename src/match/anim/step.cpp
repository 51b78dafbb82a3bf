/*
 * Moves a scene on in steps: the ball event first, then each live slot by the rule for its type,
 * then the frame counter.
 */
#include "match/anim/step.h"

#include "match/anim/ball.h"
#include "match/anim/keeper.h"
#include "match/anim/kicks.h"
#include "match/anim/players.h"

void MqUpdateSprites() {
    for (int slot = live_slots() - 1; slot >= 0; --slot) {
        switch (MQ_type[slot]) {
        case type_plain_attacker:
            MqUpdateNormPlayer(slot);
            break;
        case type_defender:
            MqUpdateDefender(slot);
            break;
        case type_ball:
            MqUpdateBall(slot);
            break;
        case type_keeper:
            MqUpdateGoalie(slot);
            break;
        case type_shadow:
            // The higher the ball, the farther its shadow falls to the right and down: a ball at
            // 100, 80 and height 10 has it at 110, 91.
            set_position(slot, {MQ_ballx + MQ_ballz, MQ_bally + MQ_ballz + 1});
            break;
        case type_attacker:
            MqUpdateAttacker(slot);
            break;
        }
    }
}

void run_scene(int steps) {
    for (int step = 0; step < steps; ++step) {
        MqUpdateBallEvent();
        MqUpdateSprites();
        ++MQ_FRAME_COUNTER;
    }
}
