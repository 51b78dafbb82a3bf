#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include <fluidsynth.h>

#include "host/sound.h"

namespace host {

inline constexpr int frames_per_second = 44'100;

struct SoundFrame {
    float left = 0;
    float right = 0;
};

/// Turns messages into sound, each at the frame that was set for it.
class Synthesiser {
public:
    /// Throws std::runtime_error, with the reason, if there is no sound font.
    Synthesiser();

    /// The message's time counts from the next frame to be rendered.
    void schedule(const MidiMessage& message);
    bool has_pending() const { return !pending.empty(); }
    void drop_pending() { pending.clear(); }

    void render(std::span<SoundFrame> frames);

private:
    struct Destroy {
        void operator()(fluid_settings_t* owned) const { delete_fluid_settings(owned); }
        void operator()(fluid_synth_t* owned) const { delete_fluid_synth(owned); }
    };

    void obey(const MidiMessage& message);
    void render_voices(std::span<SoundFrame> frames);

    std::unique_ptr<fluid_settings_t, Destroy> settings;
    std::unique_ptr<fluid_synth_t, Destroy> synth;
    std::multimap<std::int64_t, MidiMessage> pending;
    std::int64_t next_frame = 0;
    std::int64_t quiet_from = 0;
};

} // namespace host
