#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/image_block.h"

// The sprites are cut from their sheets once for each match, and lie back to back in one store.

inline constexpr std::size_t sprite_store_size = 48000;
inline constexpr int most_images = 100;
/// Follows the sprite types in MQ_type_offsets.
inline constexpr int goal_frame_type = 6;

inline std::vector<std::uint8_t> MQ_gmem;
/// For each image its block in the store, and the way from a sprite's position to the image's top left corner.
inline std::array<std::span<std::uint8_t>, most_images> MQ_glist{};
inline std::array<int, most_images> MQ_xo{}, MQ_yo{};

/// For each sprite type its first image, and the number of images in one of its frames.
inline std::array<int, goal_frame_type + 1> MQ_type_offsets{};
inline constexpr std::array<int, goal_frame_type> MQ_type_directions{8, 8, 1, 1, 1, 8};
inline int MQ_goalie_stand_frame = 0;
inline int MQ_goalie_dive_left = 0;
inline int MQ_goalie_dive_right = 0;

/// A rectangle of the sheet that is on the screen.
struct SheetCell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

formats::ImageView sprite_image(int image);

/// Puts the pitch into its bank and the sprites into the store.
bool MqLoadAnimGraphics();

/// Gives the image the front of the room, and cuts it with MqGetImage.
std::optional<std::size_t> MqCreateImage(SheetCell cell, int image, std::span<std::uint8_t> room);

/// Cuts the cell, less its blank top and bottom rows, into MQ_glist[image]. Returns the size of the block; nothing if
/// it does not fit.
std::optional<std::size_t> MqGetImage(SheetCell cell, int image);

/// The cell as five bit planes, lowest first, with each row filled up to whole 16-bit words.
std::vector<std::uint8_t> MqGetImageAmiga(SheetCell cell);
