#pragma once

#include "world/money.h"

// What the board thinks of its manager, and what it does about his debts.

/// For how many weeks running the loan may be over its limit before the board acts.
inline constexpr int board_patience = 4;

/// The weekly look at the loan. True if the board's patience is at an end and it has sold players to bring the loan
/// within its limit, or has sold them all.
bool review_borrowing(int manager);

/// Sells the player whom the board values most, and returns that value. The club must have a player.
Money sell_valuable_player(int manager);

/// Whether the manager's club stands at his target position or above.
bool is_on_target(int manager);

/// Asks for a little less next season than the manager has achieved in this one.
void set_next_target(int manager);

/// What the board demands of a club that stands at this position, by results or by strength.
int target_for(int position);

enum class BoardMood { ecstatic, happy, worried, dissatisfied };
BoardMood board_mood(int manager);
