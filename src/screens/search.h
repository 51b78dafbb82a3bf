#pragma once

#include <span>

#include "platform/screen.h"
#include "world/search.h"

/// The transfer market's search screen. There is an image for each position, and a last one for any.
void edit_search_limits(TransferSearchLimits& limits, std::span<const image_block> position_images);
