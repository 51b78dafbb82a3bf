#pragma once

#include "world/money.h"

// What a finished season has brought. The leagues must be in their final table order.

/// Notes the champions, the runners-up and the winners of the five cups.
void record_winners();

/// Enters the season in the manager's history: his club, its place and its cups.
void write_history(int manager);

/// Pays the manager's cup, title and sponsor money into his balance, and returns the sum.
Money pay_season_bonus(int manager);
