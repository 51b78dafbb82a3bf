/*
 * Plays MIDI and one sample through an SDL audio device. The device's thread calls fill_buffer,
 * which has the synthesiser render a buffer and adds the sample on top, while the program's
 * functions change the same mixer under a lock. The device is opened first and stays paused until
 * the mixer exists, and on closing it goes before the mixer, so the callback finds one whenever it
 * runs.
 */
#include "host/sound.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "host/window/synthesiser.h"

namespace host {
namespace {

constexpr Time buffer_time = std::chrono::milliseconds(20);
// 20 ms at 44100 frames a second make 882 frames.
constexpr int buffer_frames = buffer_time * frames_per_second / std::chrono::seconds(1);
constexpr int sample_zero = 128;
// Half of full scale at most, which leaves room for the music: a byte of 0 gives -0.5, and 255
// gives about 0.496.
constexpr float sample_gain = 0.5F / sample_zero;

// Shuts standard error while it lives: the system's sound libraries fill it with their search for a device.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }

private:
    // A member's initialiser runs before the constructor's body, so this copy is taken while
    // standard error still leads to its old place.
    int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// What the program shares with the device's thread.
struct Mixer {
    Synthesiser synthesiser;
    Time last_fill{};
    std::vector<std::uint8_t> sample;
    int sample_rate = 0;
    // Counts frames of the device, not bytes of the sample.
    std::size_t sample_frames_played = 0;

    // Resamples by repeating or skipping bytes. At a rate of 11025, the device's frames 0 to 3 all
    // take byte 0, and frame 4 takes byte 1.
    std::size_t sample_position() const { return sample_frames_played * sample_rate / frames_per_second; }
    bool has_sample() const { return sample_position() < sample.size(); }
};

std::mutex mixer_lock;
std::optional<Mixer> mixer;
SDL_AudioDeviceID device = 0;

void fill_buffer(void* /*unused*/, Uint8* bytes, int size) {
    const std::span frames(reinterpret_cast<SoundFrame*>(bytes), size / sizeof(SoundFrame));
    const std::scoped_lock lock(mixer_lock);
    mixer->last_fill = now();
    mixer->synthesiser.render(frames);
    for (SoundFrame& frame : frames) {
        if (!mixer->has_sample()) break;
        const float level = (mixer->sample[mixer->sample_position()] - sample_zero) * sample_gain;
        frame = {frame.left + level, frame.right + level};
        ++mixer->sample_frames_played;
    }
}

void open_device() {
    const Hush hush;
    SDL_AudioSpec wanted{};
    wanted.freq = frames_per_second;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = buffer_frames;
    wanted.callback = fill_buffer;
    // With no changes allowed, SDL converts for the hardware itself, and the callback gets the
    // format asked for.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) throw std::runtime_error(std::string("there is no audio device (") + SDL_GetError() + ")");
}

} // namespace

bool open_sound() {
    if (mixer) return true;
    try {
        open_device();
        mixer.emplace();
    } catch (const std::runtime_error& error) {
        // The device may be open already when the synthesiser fails for want of a sound font.
        // SDL_GetError is no longer needed here, as the exception holds its text.
        close_sound();
        std::fprintf(stderr, "Fenwarrow plays no music: %s.\n", error.what());
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void close_sound() {
    // Returns only when the callback has ended. The lock must not be held here, since the callback
    // may be waiting for it.
    if (device != 0) SDL_CloseAudioDevice(device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    mixer.reset();
}

void send_midi(std::span<const MidiMessage> messages) {
    if (!mixer) return;
    const std::scoped_lock lock(mixer_lock);
    // Everything comes late by one buffer. Were it played at the start of the next, the beat would stumble.
    const Time into_buffer = std::min(now() - mixer->last_fill, buffer_time);
    for (MidiMessage message : messages) {
        message.time += into_buffer;
        mixer->synthesiser.schedule(message);
    }
}

bool midi_pending() {
    const std::scoped_lock lock(mixer_lock);
    return mixer && mixer->synthesiser.has_pending();
}

void drop_pending_midi() {
    const std::scoped_lock lock(mixer_lock);
    if (mixer) mixer->synthesiser.drop_pending();
}

void play_sample(std::span<const std::uint8_t> sample, int rate) {
    if (!mixer) return;
    const std::scoped_lock lock(mixer_lock);
    mixer->sample.assign(sample.begin(), sample.end());
    mixer->sample_rate = rate;
    // Starts the new sample from its first byte, even if the old one was still playing.
    mixer->sample_frames_played = 0;
}

bool sample_playing() {
    const std::scoped_lock lock(mixer_lock);
    return mixer && mixer->has_sample();
}

} // namespace host
