/*
 * Resets the live screen's globals, reaching the private tick schedule through restart_controls().
 */
#include "match/live/restart.h"

#include "match/live/commentary.h"
#include "match/live/controls.h"
#include "match/live/formation_view.h"

void restart_match_live() {
    commentary = {};
    match_speed = first_match_speed;
    vo_plyrs = {};
    restart_controls();
}
