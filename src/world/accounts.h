#pragma once

// A human manager's books, and the rest of what each new week does to his club.

/// Reopens the stands whose building work ends this week.
void reopen_stands(int manager);

/// Turns the week's takings and spending into the statement, pays wages and interest, moves an overdraft into the loan
/// and repays a seventieth of that. The week's figures then start from 0.
void book_week(int manager);

/// Takes a week off each injury, and a second one as often as the physio's skill says.
void heal_injuries(int manager);
