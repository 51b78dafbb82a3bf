#include "season/intro.h"

#include "language/language.h"
#include "pc/console.h"
#include "pc/files.h"
#include "pc/program.h"
#include "pc/timer.h"
#include "platform/failure.h"
#include "platform/graph.h"
#include "platform/mplay.h"
#include "screens/notice.h"

namespace {

constexpr int crest_tenths_of_a_second = 20;
constexpr int crest_pause_ms = 1500;

// False if there is no card, or no music for it.
bool play_music() {
    if (cardtype == SoundCard::none) return false;
    pc::File file = pc::open_file(cardtype == SoundCard::sound_blaster ? "MANAGER1.MID" : "MANAGER2.MID");
    if (!file) return false;
    if (!pc::can_allocate(file.length())) {
        pc::print_line(tr("Unable to allocate memory for music"));
        pc::exit_program(fatal_exit_code);
    }
    const std::vector<std::uint8_t> music = file.read_rest();
    prepare_midi(music);
    play_midi(music);
    return true;
}

} // namespace

void intro() {
    rain_on("BLAVE2.DAT", crest_tenths_of_a_second, 0);
    pc::delay(crest_pause_ms);
    fade_pic_swap("TITLE2.DAT");
    if (!play_music()) wait_with_pointer();
}
