#pragma once

#include "formats/image_block.h"

// A frame is composed in the back buffer, which is bank 0, and then copied to the screen.

/// Puts the scene on the screen as it stands. Frames are counted from 0, and every eighth renews the caption.
void show_frame(int frame);

/// Puts a clean pitch into the back buffer, and leaves that mapped.
void MqErasePlayers();

/// The ball and the keeper, then the players, then the goal's frame over them all.
void MqDrawSprites();
void MqDrawSprite(int slot);

/// Draws into the back buffer, leaving out the pixels that equal the key.
void palmask_put_image2(int x, int y, formats::ImageView block, int key);

void MqDoubleBuffer();
void MqCLS();
