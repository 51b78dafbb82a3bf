/*
 * Clears detailed_plyr and sends the results page back to its top line.
 */
#include "screens/restart.h"

#include "screens/player_list.h"

void restart_screens() {
    detailed_plyr = 0;
    restart_results();
}
