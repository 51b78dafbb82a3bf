/*
 * Plays one highlight scene from start to finish. MqOpenAll comes first, since it loads the
 * graphics, and MqCloseAll drops them again. MqPlayAnim sets the scene up, shows the palette and
 * enters a loop that moves the scene, draws a frame, waits and looks at the keyboard, until a
 * countdown or a key ends it.
 */
#include "match/anim/anim.h"

#include "match/anim/colours.h"
#include "match/anim/drawing.h"
#include "match/anim/restart.h"
#include "match/anim/scene.h"
#include "match/anim/set_up.h"
#include "match/anim/sprites.h"
#include "match/anim/step.h"
#include "pc/keyboard.h"
#include "pc/timer.h"
#include "platform/emm.h"
#include "world/run_options.h"

namespace {

constexpr int frames_after_play = 20;

constexpr char quit_key = 'q';
constexpr char skip_key = ' ';
constexpr char pause_key = 'p';

bool MQ_anim_playing = false;
int MQ_end_countdown = 0;

struct Pace {
    int steps_per_frame;
    int milliseconds;
};

// A slower machine draws fewer frames and moves the scene further for each: a speed of 60'000
// gives two steps a frame and no wait.
Pace machine_pace() {
    if (machine_speed < 50'000) return {3, 0};
    if (machine_speed < 75'000) return {2, 0};
    if (machine_speed < 100'000) return {1, 10};
    return {1, 20};
}

// The key that ends a pause is good for nothing else.
char poll_key() {
    if (!pc::key_waiting()) return 0;
    const char key = pc::read_key().character;
    // Blocks until some key other than 'p' arrives, so a second 'p' does not resume play.
    if (key == pause_key)
        while (pc::read_key().character == pause_key) {
        }
    return key;
}

// False if the player quits.
bool play_frames() {
    const Pace pace = machine_pace();
    MQ_end_countdown = frames_after_play;
    MQ_anim_playing = true;
    for (int frame = 0; MQ_anim_playing; ++frame) {
        run_scene(pace.steps_per_frame);
        show_frame(frame);
        pc::delay(pace.milliseconds);

        const char key = poll_key();
        if (key == quit_key) return false;
        // The frame on which the ball dies takes the count from 20 to 19, and the loop ends on the
        // frame that finds 0.
        if (key == skip_key || MQ_end_countdown == 0) {
            MQ_anim_playing = false;
        } else if (MQ_ball_dead) {
            --MQ_end_countdown;
        }
    }
    return true;
}

} // namespace

bool MqOpenAll() {
    emm_map_four(screen_bank);
    return MqLoadAnimGraphics();
}

bool MqPlayAnim(int, int) {
    set_up_scene();
    MqCLS();
    MqGetPalette();
    MqSetPalette(true);

    const bool played_out = play_frames();
    // Cleared after a quit as well, since shoots_from_off_pitch goes by it.
    MQ_from_off_pitch_x = 0;
    if (played_out) {
        MqCLS();
        black_palette();
    }
    return played_out;
}

void MqCloseAll() {
    MQ_glist = {};
    // Assigning a fresh vector gives up the storage, which clear() would keep.
    MQ_gmem = std::vector<std::uint8_t>();
}

void restart_anim_playing() {
    MQ_anim_playing = false;
    MQ_end_countdown = 0;
}
