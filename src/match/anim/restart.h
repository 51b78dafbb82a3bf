#pragma once

/// Puts the highlights' globals back as the game finds them when it starts: no sprites loaded and no scene. For test
/// programs, whose tests share one process.
void restart_match_anim();

/// The part of it that keeps state of its own.
void restart_anim_playing();
