/*
 * Gives the squad entries, the zone maps and the MQ_ globals their start values, which matches and
 * highlights otherwise leave changed.
 */
#include "match/engine/restart.h"

#include "match/engine/handover.h"
#include "match/engine/match.h"
#include "match/engine/zones.h"

void restart_match_engine() {
    squada = squadb = {};
    a_best_player = b_best_player = {};
    MQ_anim_flags = 0;
    MQ_attack_team = nullptr;
    MQ_number = {};
    MQ_x = MQ_y = {};
    MQ_defenders = MQ_attackers = MQ_plain_attackers = 0;
    MQ_from_off_pitch_x = 0;
    MQ_teama = first_kit_a;
    MQ_teamb = first_kit_b;
}
