#pragma once

#include "support/machine.h"

// What the steady player does in his office. Each script begins at the main menu and ends on whatever screen it has
// come to. It is made from the present world, is empty if there is nothing to be done, and checks its own outcome.

/// One of the manager's affairs, at random; those that the diary lacks are likelier.
Script some_errand();

/// Puts fit players into the match squad as far as there are any: the best, or the worst.
Script pick_team(bool to_win);

Script switch_highlights();
Script save_game();

// These begin on the screen that asks.

/// For the notice that a listed player has found interest: sells him to the first computer club that bids.
Script sell_player();
Script choose_job();
Script choose_contract();
