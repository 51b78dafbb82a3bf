#pragma once

// All that draws: the screen and its image blocks, palettes, picture files and text.
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/text.h"
