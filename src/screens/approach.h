#pragma once

#include "world/records.h"

/// The auction for a player of that club. It leaves its own picture on the screen, and if he is sold the reference
/// names another player afterwards.
void approach(player_rec& player, int seller_club);
