#pragma once

/// Puts the screens' globals back as the game finds them when it starts. For test programs, whose tests share one
/// process.
void restart_screens();

/// The part of it that keeps state of its own.
void restart_results();
