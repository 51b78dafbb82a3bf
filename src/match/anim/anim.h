#pragma once

/// Loads the pitch and the sprites, by way of the screen and in a black palette. False when a picture is missing or
/// the sprites have no room. Banks 0 and 1 hold the pitch until MqCloseAll.
bool MqOpenAll();

/// Plays the scene that the hand-over globals describe, and leaves the screen cleared and the palette black.
/// False when the player broke off with 'q', which leaves the last frame standing. Neither argument is read.
bool MqPlayAnim(int, int);

/// Frees the sprites, if there are any.
void MqCloseAll();
