/*
 * Fuzzes the MIDI player: alters the CD's two tunes or makes up short ones, has the program
 * prepare and play them, and checks what reached the synthesiser. `host::recorder()` gathers the
 * messages sent, so it is emptied before the card is set up and inspected after the card is shut
 * down. The trial's number picks the sound card: even for a Sound Blaster, odd for an UltraSound.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "fuzz/bench.h"
#include "fuzz/mutation.h"
#include "host/headless/recorder.h"
#include "pc/midi.h"
#include "platform/mplay.h"
#include "support/paths.h"

namespace {

// 14 bytes for the MThd chunk, and 8 for the MTrk tag and length.
constexpr int headings_size = 22; // of the file and of its first track
constexpr int pauses_listened = 4;

std::vector<File> midi_seeds() {
    return cd_files("common", std::array<std::string_view, 2>{"MANAGER1.MID", "MANAGER2.MID"});
}

void append_event(File& track) {
    constexpr std::array<std::uint8_t, 4> meta_kinds{pc::midi_tempo, pc::midi_end_of_track, 1, 0x7f};
    while (one_in(8)) track.push_back(awkward_byte() | pc::midi_high_bit);
    // A delay is stored seven bits to a byte, and a clear high bit marks its last byte.
    track.push_back(awkward_byte() & pc::highest_midi_value);

    int data_bytes = between(0, 4);
    if (one_in(4)) {
        track.insert(track.end(), {pc::midi_meta, any_of(meta_kinds), static_cast<std::uint8_t>(data_bytes)});
    } else {
        track.push_back(between(pc::midi_high_bit, pc::midi_system));
        // The message size counts the status byte, which is already written.
        data_bytes = pc::midi_message_size(track.back()) - 1;
    }
    for (; data_bytes > 0; --data_bytes) track.push_back(awkward_byte() & (one_in(20) ? 0xff : pc::highest_midi_value));
}

// One track of a few events, in which a change to any byte matters.
File short_tune() {
    File track;
    for (int left = between(1, 12); left > 0; --left) append_event(track);
    // The last three zeros and the size pushed next make up the track's 32-bit length, high byte
    // first.
    File file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, awkward_byte(), 'M', 'T', 'r', 'k', 0, 0, 0};
    file.push_back(track.size());
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void mutate_midi(File& file) {
    if (one_in(4)) {
        file = short_tune();
    } else if (one_in(4)) {
        scramble(std::span(file).first(std::min<std::size_t>(file.size(), headings_size)));
    } else {
        damage(file);
    }
}

bool is_sound(const host::MidiMessage& message) {
    return message.status >= pc::midi_high_bit && message.status < pc::midi_system &&
           std::max(message.first, message.second) <= pc::highest_midi_value;
}

bool play_midi_file(const File& file, int choice) {
    setenv("FENWARROW_DRIVE_D", cd_directory().c_str(), 1);
    setenv("BLASTER", "A220", 1);
    setenv("SOUND", "D:", 1);
    host::recorder() = {};
    cardtype = choice % 2 == 0 ? SoundCard::sound_blaster : SoundCard::ultrasound;
    require(init_card(), "the card is there");

    const bool taken = prepare_midi(file);
    if (taken) run_with([] { return "run 200"; }, pauses_listened, [&] { play_midi(file); });
    kill_card();
    require(std::ranges::all_of(host::recorder().midi, is_sound), "the synthesiser is sent only sound messages");
    return taken;
}

} // namespace

const Reader midi_reader{"midi", midi_seeds, mutate_midi, play_midi_file};
