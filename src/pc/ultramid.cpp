/*
 * Answers the calls of a sound card's resident driver. A program gets the entry from
 * resident_driver, and each UltraCall then passes through obey to the host's MIDI or sample
 * output. The one Card record remembers the patches, each channel's program and the blocks of
 * memory given out, and lasts until a start call or restart_ultramid resets it.
 */
#include "pc/ultramid.h"

#include <array>

#include "pc/equipment.h"
#include "pc/midi.h"
#include "pc/sequence.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr std::uint32_t first_free_address = 0x20;

struct Card {
    std::set<int> patches;
    std::array<int, midi_channels> programs{};
    std::set<std::uint32_t> blocks;
    std::uint32_t free_address = first_free_address;
};

Card card;

// The message must hold at least its status byte, because front() is read unchecked; missing data
// bytes count as 0.
void send(std::span<const std::uint8_t> bytes) {
    const auto data = [&](std::size_t index) -> std::uint8_t {
        return index < bytes.size() ? bytes[index] & highest_midi_value : 0;
    };
    const host::MidiMessage message{bytes.front(), data(1), data(2)};
    const int channel = midi_channel(message.status);
    if (midi_command(message.status) == midi_program_change) card.programs[channel] = message.first;
    if (midi_command(message.status) == midi_note_on) {
        // A drum's key picks its patch, so key 36 adds 128 + 36 = 164. On other channels it is the
        // program last sent there, or 0 before any was.
        card.patches.insert(channel == drum_channel ? first_drum_patch + message.first : card.programs[channel]);
    }
    host::send_midi({&message, 1});
}

// Addresses only rise: after a start, two requests for 0x100 bytes return 0x20 and then 0x120.
// Freeing a block does not bring its address back.
std::uint32_t allocate(std::uint32_t bytes) {
    const std::uint32_t block = card.free_address;
    card.free_address += bytes;
    card.blocks.insert(block);
    return block;
}

void play(const UltraVoice& voice) {
    // A voice sounds only through a block that is still allocated, although the samples come from
    // the call itself.
    if (card.blocks.contains(voice.card_memory)) host::play_sample(voice.sample, voice.samples_per_second);
}

std::uint32_t obey(const UltraCall& call) {
    switch (call.function) {
    case UltraFunction::play_sample:
        play(*call.voice);
        break;
    case UltraFunction::load_patch:
        card.patches.insert(call.number);
        break;
    case UltraFunction::unload_patches:
        card.patches.clear();
        break;
    case UltraFunction::send_message:
        send(call.message);
        break;
    case UltraFunction::release_notes:
        silence_midi();
        break;
    case UltraFunction::allocate_memory:
        return allocate(call.number);
    case UltraFunction::free_memory:
        card.blocks.erase(call.number);
        break;
    case UltraFunction::start:
        card = {};
        break;
    case UltraFunction::end:
        silence_midi();
        host::close_sound();
        break;
    }
    return 0;
}

} // namespace

ResidentDriver resident_driver(int interrupt) {
    // The interrupt is compared first, so asking about any other one does not open the host's
    // sound.
    if (interrupt != equipment().ultramid_interrupt || !host::open_sound()) return {};
    return {"ULTRAMID", obey};
}

const std::set<int>& loaded_patches() { return card.patches; }

void restart_ultramid() { card = {}; }

} // namespace pc
