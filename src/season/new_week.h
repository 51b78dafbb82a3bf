#pragma once

/// Moves on to the week of the fixture in hand: tables, cup draws, transfers, the staff market, and each manager's
/// accounts, board, injuries and youth team.
void begin_week();

/// The manager's weekly chance of a youth player, who is announced on whatever the screen shows.
void youth_generation(int manager);
