/*
 * Plays music through the CTMIDI driver, which is loaded from disk into dmem, and samples through
 * the CTMMSYS$ device, whose entry point is MmSysProc. init_sound_blaster() needs both and undoes
 * what it has begun if either fails. Music must be prepared before it is played, and playing it
 * holds the caller in a loop that polls the mouse; a sample is only handed over. The two halves
 * share no state, but kill_sound_blaster() ends both.
 */
#include "platform/sound_blaster.h"

#include "pc/dos_memory.h"
#include "pc/files.h"
#include "pc/midi_driver.h"
#include "pc/program.h"
#include "pc/sample_device.h"
#include "platform/mouse.h"
#include "platform/mplay.h"
#include "platform/restart.h"

namespace {

using pc::StreamMessage;
using pc::StreamState;

constexpr std::size_t longest_driver_path = 99;
constexpr std::uint32_t transfer_buffer_size = 16384;

std::vector<std::uint8_t> dmem;
std::uint16_t MidiStatus = 0;

pc::DeviceEntry MmSysProc = nullptr;
std::optional<pc::DosBlock> dma;
std::uint32_t sb = 0;
std::uint32_t sberr = 0;
// The opening request points to sf, sberr and xf, so they live as long as the program and not just
// for the call that opens the stream.
pc::StreamOpening so;
pc::TransferBuffer xf;
constexpr pc::SampleFormat sf{.channels = 1, .samples_per_second = sample_rate, .bits_per_sample = 8};

// A callback gets no arguments, so the stream's handle has to be found in sb.
void SOUNDCALLBACK() { MmSysProc(sb, StreamMessage::set_state, StreamState::stopped); }

bool load_driver(const std::string& directory) {
    const std::string path = directory + "\\DRV\\CTMIDI.DRV";
    // The fixed part takes 15 characters, which leaves 84 for the directory.
    if (path.size() > longest_driver_path) return false;
    pc::File file = pc::open_file(path);
    if (!file || !pc::can_allocate(file.length())) return false;
    dmem = file.read_rest();
    pc::CTmidiDrv = dmem;
    return true;
}

bool start_midi_driver() {
    const auto settings = pc::get_environment("BLASTER");
    const auto directory = pc::get_environment("SOUND");
    // The order matters: the driver must be loaded before its first ctmd call, which answers 0 for
    // success.
    if (!settings || !directory || !load_driver(*directory) || pc::ctmdGetEnvSettings(*settings) != 0) return false;
    pc::ctmdGetMidiEnvSettings("SYNTH:1 MAP:E");
    pc::ctmdInit();
    pc::ctmdResetMidiDriver();
    pc::ctmdSetOutputStatusAddx(&MidiStatus);
    return true;
}

// The buffer starts a paragraph into the block. If that would cross a page, the block after it cannot.
std::optional<pc::DosBlock> allocate_transfer_block() {
    // 16384 bytes are 1024 paragraphs of 16, and one more makes 1025, or 16400 bytes. A block that
    // starts no later than 16400 bytes before the end of a page lies wholly within it.
    constexpr int paragraphs = transfer_buffer_size / pc::paragraph_size + 1;
    constexpr std::uint32_t last_good_start = pc::transfer_page_size - paragraphs * pc::paragraph_size;
    const auto first = pc::allocate_dos_memory(paragraphs);
    if (!first || pc::linear_address(first->segment, 0) % pc::transfer_page_size <= last_good_start) return first;
    const auto second = pc::allocate_dos_memory(paragraphs);
    // Freed only now, since DOS could otherwise hand out the same place again.
    pc::free_dos_memory(*first);
    return second;
}

bool open_stream() {
    MmSysProc = pc::read_device_entry("CTMMSYS$");
    if (MmSysProc) dma = allocate_transfer_block();
    // Covers both a missing device and a lack of memory, as dma is filled only when there is an
    // entry point.
    if (!dma) return false;
    xf = {.segment = static_cast<std::uint16_t>(dma->segment + 1), .size = transfer_buffer_size};
    so = {.format = &sf, .callback = SOUNDCALLBACK, .result = &sberr, .transfer_buffer = &xf};
    sberr = MmSysProc(0, StreamMessage::open, &so);
    sb = so.handle;
    return true;
}

void close_stream() {
    MmSysProc(sb, StreamMessage::set_state, StreamState::emptied);
    MmSysProc(sb, StreamMessage::speaker, false);
    MmSysProc(sb, StreamMessage::close, {});
    // The transfer buffer lies in this block, so the stream is closed before the memory goes back.
    // Resetting dma then keeps a second kill_sound_blaster() from closing it again.
    pc::free_dos_memory(*dma);
    dma.reset();
}

} // namespace

bool init_sound_blaster() {
    if (start_midi_driver() && open_stream()) return true;
    kill_sound_blaster();
    return false;
}

void kill_sound_blaster() {
    if (dma) close_stream();
    // The driver is ended while its code is still in dmem.
    pc::ctmdTerminate();
    pc::CTmidiDrv = {};
    dmem.clear();
}

bool prepare_sound_blaster(formats::Bytes music) {
    pc::ctmdResetMidiDriver();
    if (pc::ctmdPrepareMidiStart(music) != 0) return false;
    pc::ctmdSetMusicTempo(0);
    pc::ctmdSetMusicTranspose(0);
    return true;
}

void play_sound_blaster_music() {
    pc::ctmdPlayMidiMusic();
    draw_mouse();
    // Clears a press from an earlier poll, which would end the music at once. From here
    // update_mouse() sets mbuttons, and the driver changes MidiStatus through the address it got
    // in start_midi_driver().
    mbuttons = 0;
    while (MidiStatus == 1 && mbuttons == 0) update_mouse();
    pc::ctmdStopMidiMusic();
    pc::ctmdResetMidiDriver();
}

void play_sound_blaster_sample(formats::Bytes sample) {
    // Empties the stream first, so the new sample takes the place of one still playing instead of
    // queuing behind it. sb and MmSysProc must be set, which takes a successful
    // init_sound_blaster().
    MmSysProc(sb, StreamMessage::set_state, StreamState::emptied);
    MmSysProc(sb, StreamMessage::speaker, true);
    MmSysProc(sb, StreamMessage::add_buffer, sample);
    MmSysProc(sb, StreamMessage::set_state, StreamState::playing);
}

// Forgets the driver, the stream and the block without a call to any of them; closing them is the
// work of kill_sound_blaster().
void restart_sound_blaster() {
    dmem = {};
    MidiStatus = 0;
    MmSysProc = nullptr;
    dma.reset();
    sb = sberr = 0;
    so = {};
    xf = {};
}
