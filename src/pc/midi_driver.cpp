/*
 * Plays one MIDI file at a time by handing the host a complete timed sequence.
 * ctmdPrepareMidiStart() parses the file into the shared driver state, ctmdPlayMidiMusic() sends
 * an adjusted copy, and serve_midi_driver() clears the caller's status word once the host has
 * nothing pending. ctmdInit() wipes that state, so the status address, tempo and transposition
 * have to be set after it.
 */
#include "pc/midi_driver.h"

#include <algorithm>
#include <cctype>

#include "pc/midi.h"
#include "pc/sequence.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr int failed = 1;
constexpr int slowest = -50;

struct Driver {
    std::uint16_t* status = nullptr;
    Sequence music;
    int faster = 0;
    int semitones = 0;
};

Driver driver;

bool is_loaded() {
    return CTmidiDrv.size() >= midi_driver_signature.size() &&
           std::ranges::equal(CTmidiDrv.first(midi_driver_signature.size()), midi_driver_signature);
}

// As in "A220".
bool names_a_port(std::string_view settings) {
    return std::ranges::adjacent_find(settings, [](unsigned char letter, unsigned char digit) {
               return std::toupper(letter) == 'A' && std::isdigit(digit);
           }) != settings.end();
}

void report(bool playing) {
    if (driver.status) *driver.status = playing;
}

host::MidiMessage adjusted(host::MidiMessage message) {
    // A faster tempo shortens the times: at 25, a time of 1000 becomes 800. ctmdSetMusicTempo()
    // admits nothing below -50, which keeps the divisor at 50 or more.
    message.time = message.time * 100 / (100 + driver.faster);
    if (message.status < midi_control_change && midi_channel(message.status) != drum_channel) {
        message.first = std::clamp<int>(message.first + driver.semitones, 0, highest_midi_value);
    }
    return message;
}

} // namespace

int ctmdGetEnvSettings(std::string_view settings) {
    return is_loaded() && names_a_port(settings) && host::open_sound() ? 0 : failed;
}

int ctmdGetMidiEnvSettings(std::string_view settings) {
    return settings.find("SYNTH:1") == std::string_view::npos ? failed : 0;
}

void ctmdInit() { driver = {}; }

void ctmdTerminate() {
    // Stopping comes first, as it clears the status word through the address that the next line
    // forgets.
    ctmdStopMidiMusic();
    driver = {};
    host::close_sound();
}

void ctmdResetMidiDriver() {
    Sequence reset;
    // An odd byte at the end is ignored, and an empty CTmidiDrv gives no pairs at all.
    for (std::size_t pair = midi_driver_signature.size(); pair + 1 < CTmidiDrv.size(); pair += 2) {
        const std::uint8_t controller = CTmidiDrv[pair] & highest_midi_value;
        const std::uint8_t value = CTmidiDrv[pair + 1] & highest_midi_value;
        for (int channel = 0; channel < midi_channels; ++channel) {
            reset.push_back({static_cast<std::uint8_t>(midi_control_change + channel), controller, value});
        }
    }
    host::send_midi(reset);
}

void ctmdSetOutputStatusAddx(std::uint16_t* status) {
    driver.status = status;
    report(false);
}

int ctmdPrepareMidiStart(std::span<const std::uint8_t> music) {
    driver.music = read_midi_file(music).value_or(Sequence{});
    return driver.music.empty() ? failed : 0;
}

void ctmdSetMusicTempo(int faster) { driver.faster = std::max(faster, slowest); }

void ctmdSetMusicTranspose(int semitones) { driver.semitones = semitones; }

void ctmdPlayMidiMusic() {
    // Adjusting a copy keeps the prepared music as it was, so a second start does not apply tempo
    // and transposition twice.
    Sequence music = driver.music;
    std::ranges::transform(music, music.begin(), adjusted);
    host::send_midi(music);
    report(true);
}

void ctmdStopMidiMusic() {
    silence_midi();
    report(false);
}

void serve_midi_driver() {
    // A word already at 0 is left alone, so messages pending from a release or a reset do not make
    // it read as playing.
    if (driver.status && *driver.status != 0) report(host::midi_pending());
}

void restart_midi_driver() {
    CTmidiDrv = {};
    driver = {};
}

} // namespace pc
