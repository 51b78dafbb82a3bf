#pragma once

/// Goes on with the world as it stands, from the start of a week: a manager looks at some screens, and perhaps watches
/// a match; then come some weeks, a save that must load again, the season's last weeks, its end and the next one's
/// start.
void play_on_from_here();
