#pragma once

/// Puts the live screen's globals back as the game finds them when it starts: no commentary, the first speed and no
/// formation pictures. For test programs, whose tests share one process.
void restart_match_live();

/// The part of it that keeps state of its own.
void restart_controls();
