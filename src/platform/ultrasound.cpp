#include "platform/ultrasound.h"

#include <algorithm>
#include <array>

#include "pc/timer.h"
#include "pc/ultramid.h"
#include "platform/mouse.h"
#include "platform/mplay.h"
#include "platform/restart.h"
#include "platform/track_walk.h"

namespace {

using pc::UltraFunction;

constexpr int first_driver_interrupt = 0x78;
constexpr int last_driver_interrupt = 0x7f;
constexpr std::uint32_t voice_memory_size = 8192;

// Brass, brightness, two basses, strings and choir; bass drum, high bongo, snare and low bongo.
constexpr std::array<std::uint32_t, 10> patches{61, 100, 33, 36, 48, 52, 164, 188, 166, 189};

// The mouse driver forgets a press that is not asked for within half a second.
constexpr std::int64_t longest_deaf_wait_ms = 400;

// Each wait counts from when the last was to end, or the tempo would drag. But a stall is not made up in a rush.
constexpr std::int64_t most_lateness_made_up_ms = 100;

int intnum = 0;
pc::UltraEntry hook = nullptr;
pc::UltraVoice ultravoice;

pc::UltraEntry find_driver() {
    for (intnum = first_driver_interrupt; intnum <= last_driver_interrupt; ++intnum) {
        const pc::ResidentDriver driver = pc::resident_driver(intnum);
        if (driver.signature == "ULTRAMID") return driver.entry;
    }
    return nullptr;
}

void wait_until(std::int64_t time) {
    while (time - pc::milliseconds() > longest_deaf_wait_ms) {
        if (mbuttons != 0) return;
        pc::delay(longest_deaf_wait_ms);
        update_mouse();
    }
    pc::delay(std::max<std::int64_t>(time - pc::milliseconds(), 0));
}

} // namespace

bool init_ultrasound() {
    hook = find_driver();
    if (!hook) return false;
    hook({UltraFunction::start});
    const std::uint32_t block = hook({UltraFunction::allocate_memory, voice_memory_size});
    ultravoice = {.card_memory = block, .pan = 8, .volume = 3000, .samples_per_second = sample_rate, .kind = 5};
    return true;
}

void kill_ultrasound() {
    if (!hook) return;
    hook({UltraFunction::free_memory, ultravoice.card_memory});
    hook({UltraFunction::end});
    hook = nullptr;
}

bool prepare_ultrasound(formats::Bytes music) {
    hook({UltraFunction::unload_patches});
    for (const std::uint32_t patch : patches) hook({UltraFunction::load_patch, patch});
    return can_be_walked(music);
}

void play_ultrasound_music(formats::Bytes music) {
    formats::Bytes track = first_track(music);
    draw_mouse();
    mbuttons = 0;
    std::int64_t due = pc::milliseconds();
    while (!track.empty() && mbuttons == 0) {
        update_mouse();
        const std::optional<TrackStep> step = take_step(track);
        if (!step) break;
        due = std::max(due + step->wait_ms, pc::milliseconds() - most_lateness_made_up_ms);
        wait_until(due);
        if (!step->message.empty()) hook({.function = UltraFunction::send_message, .message = step->message});
    }
    hook({UltraFunction::release_notes});
}

void play_ultrasound_sample(formats::Bytes sample) {
    ultravoice.sample = sample;
    hook({.function = UltraFunction::play_sample, .voice = &ultravoice});
}

void restart_ultrasound() {
    intnum = 0;
    hook = nullptr;
    ultravoice = {};
}
