#pragma once

// What changes in the world between one season and the next.

/// Adds a year to every player. Those over 29 lose skill, and at 36 one retires and comes back as a youngster at
/// another club.
void age_players();

/// Moves clubs up and down from the final tables and the play-offs, and wipes the league records. The last club of
/// division three spends a season among the non-league clubs, though its record still names division three.
void promote_and_relegate();

/// Sets the manager's salary by his club's strength, ends all building work and lets his coach learn.
void prepare_next_season(int manager);

/// Moves a value a tenth of the way to a target.
int ic(int value, int target);

/// Draws the coach's eight training strengths towards the number of skill changes that he has brought about.
void improve_coach(int manager);

/// Wipes every player's goals and appearances of the season.
void update_player_stats();

/// Puts the week, the play-offs, the coaches' counts and the clubs' support back to where a season starts.
void reset_season();
