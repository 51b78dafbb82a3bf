#pragma once

#include "platform/palette.h"

/// The palette of the sheet that was loaded last.
inline Palette MQ_screen_palette{};

/// Copy screen_palette to MQ_screen_palette, and back.
void MqSavePalette();
void MqGetPalette();

/// Maps the bank and stores screen_palette behind its picture.
void keep_pitch_palette(int bank);

/// Maps bank 0 and shows the pitch's palette, if asked with the kits of the hand-over.
void MqSetPalette(bool with_kits);

/// These change the DAC only. Side 0 attacks and side 1 defends.
void MqSetTeamColours(int attacking_kit, int defending_kit);
void MqSetKitColour(int side, int kit);
void MqSetColour(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
