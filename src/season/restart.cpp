/*
 * Calls the restart function of each part in turn, so that every part looks after its own globals.
 */
#include "season/restart.h"

#include "match/anim/restart.h"
#include "match/engine/restart.h"
#include "match/live/restart.h"
#include "platform/restart.h"
#include "screens/restart.h"
#include "season/game.h"
#include "world/restart.h"

void restart_game() {
    restart_world();
    restart_platform();
    restart_screens();
    restart_match_engine();
    restart_match_anim();
    restart_match_live();
    restart_season();
}
