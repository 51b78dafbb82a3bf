/*
 * Composes a frame in the back buffer and copies it to the screen. show_frame fixes the order: a
 * clean pitch wipes out the last frame, the sprites and the caption go over it, and only then is
 * the picture shown. Drawing goes to whichever bank is mapped, so the screen bank must stay mapped
 * until the frame is done.
 */
#include "match/anim/drawing.h"

#include "match/anim/caption.h"
#include "match/anim/scene.h"
#include "match/anim/sprites.h"
#include "platform/emm.h"
#include "platform/screen.h"

namespace {

constexpr int see_through = 0;
constexpr int frames_per_caption = 8;
constexpr Point goal_frame_corner{128, 9};

void draw_image(int image, Point corner) { palmask_put_image2(corner.x, corner.y, sprite_image(image), see_through); }

int first_keeper_image() {
    if (keeper_pose == KeeperPose::standing) return MQ_goalie_stand_frame;
    return keeper_pose == KeeperPose::diving_left ? MQ_goalie_dive_left : MQ_goalie_dive_right;
}

void draw_ball_in_hands() {
    const int image = MQ_type_offsets[type_ball];
    Point corner = position_of(keeper_slot);
    // In a dive to the left the ball goes on the left of his position, so its own width is taken
    // off.
    if (keeper_pose == KeeperPose::diving_left) corner.x -= sprite_image(image).width;
    draw_image(image, corner);
}

} // namespace

void show_frame(int frame) {
    MqErasePlayers();
    MqDrawSprites();
    if (frame % frames_per_caption == 0) MqUpdateText();
    MqRenderText();
    MqDoubleBuffer();
}

void MqErasePlayers() {
    emm_copy_four(pitch_bank, screen_bank);
    emm_map_four(screen_bank);
}

void MqDrawSprites() {
    // Set before any drawing, so that MqDrawSprite needs no special case for the keeper's pose.
    MQ_type_offsets[type_keeper] = first_keeper_image();
    if (MQ_caught) {
        MqDrawSprite(keeper_slot);
        draw_ball_in_hands();
    } else {
        // Later sprites cover earlier ones, which keeps the shadow beneath the keeper and the
        // ball.
        for (const int slot : {shadow_slot, keeper_slot, ball_slot}) MqDrawSprite(slot);
    }
    for (int slot = first_player_slot; slot < live_slots(); ++slot) MqDrawSprite(slot);
    draw_image(MQ_type_offsets[goal_frame_type], goal_frame_corner);
}

void MqDrawSprite(int slot) {
    const auto [x, y] = position_of(slot);
    // Tests the slot's position, not the image's corner, so a slot at {0, 0} is not drawn.
    if (x <= 0 || y <= 0 || x >= screen_width || y >= stage_bottom) return;
    const SpriteType type = MQ_type[slot];
    // Each frame holds one image per direction: with a base of 40 and 8 directions, frame 2 in
    // direction 3 is image 59.
    const int image = MQ_type_offsets[type] + MQ_frame[slot] * MQ_type_directions[type] + MQ_direction[slot];
    draw_image(image, {x + MQ_xo[image], y + MQ_yo[image]});
}

void palmask_put_image2(int x, int y, formats::ImageView block, int key) {
    palmask_put_image_to(page_frame(), x, y, block, key);
}

void MqDoubleBuffer() { restore_screen(); }

void MqCLS() { screen_fill(0); }
