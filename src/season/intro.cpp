/*
 * Shows two pictures in turn, the second to music if cardtype names a sound card. With no card,
 * wait_with_pointer() holds that picture instead. Music that can't be loaded is reported as text,
 * with a wait of its own before the console is cleared.
 */
#include "season/intro.h"

#include "language/format_text.h"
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

// False if the file is missing or damaged.
bool play_music(std::string_view name) {
    pc::File file = pc::open_file(name);
    if (file.length() == 0) return false;
    // Too little memory ends the program here, so a false result is left for a file that can't be
    // used.
    if (!pc::can_allocate(file.length())) {
        pc::print_line(tr("Unable to allocate memory for music"));
        pc::exit_program(fatal_exit_code);
    }
    const std::vector<std::uint8_t> music = file.read_rest();
    if (!prepare_midi(music)) return false;
    play_midi(music);
    return true;
}

void play_music_or_report() {
    // intro() has already dealt with SoundCard::none, so the second name serves every other card.
    const std::string_view name = cardtype == SoundCard::sound_blaster ? "MANAGER1.MID" : "MANAGER2.MID";
    if (play_music(name)) return;
    pc::print(format_text(tr("ERROR OPENING FILE %s.\n"), name));
    wait_with_pointer();
    pc::clear_console();
}

} // namespace

void intro() {
    rain_on("BLAVE2.DAT", crest_tenths_of_a_second, 0);
    pc::delay(crest_pause_ms);
    fade_pic_swap("TITLE2.DAT");
    if (cardtype == SoundCard::none) {
        wait_with_pointer();
    } else {
        play_music_or_report();
    }
}
