#pragma once

#include "formats/picture.h"

using formats::Palette;

/// The step of every screen's fades: four frames from black to white.
inline constexpr int fade_step = 20;
/// In place of a step: leave that fade out.
inline constexpr int no_fade = -1;

/// The palette of the picture that was loaded last. During a fade the DAC holds other values.
inline Palette screen_palette{};

/// Waits for so many starts of the vertical retrace.
void WaitSynchs(int count);

/// Both take one frame.
void SetPalette_VGA256(const Palette& palette);
void Slow_SetPalette_VGA256(const Palette& palette);

/// Sets 32 entries of the DAC during a retrace.
void set_part_palette(formats::Bytes entries, int first);

/// A press of a button made before the picture has come up does not count on it.
void fade_up256(const Palette& target = screen_palette, int step = fade_step);
void fade_down256(const Palette& palette = screen_palette, int step = fade_step);

void black_palette();

/// Halve or double the given palette, then set the DAC from screen_palette.
void dim_palette(Palette& palette);
void light_palette(Palette& palette);
