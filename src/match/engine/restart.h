#pragma once

/// Puts the engine's globals back as the game finds them when it starts: no squads, no zones and nothing handed over
/// to a highlight. For test programs, whose tests share one process.
void restart_match_engine();
