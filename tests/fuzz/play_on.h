#pragma once

/// Goes on with the world as it stands, from the start of a week: a manager looks at some screens, and perhaps watches
/// a match; then some weeks are played, the last few of the season, its end, and the start of the next.
void play_on_from_here();
