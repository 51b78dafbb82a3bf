/*
 * Plays changed pictures, sprite sheets, image blocks and fonts through the code that loads and
 * draws them. Each reader at the end joins seeds, a mutation and a play function; the play
 * function puts the file under a name that the loaders open, then runs them. Where a kind has
 * several files, the choice selects the name by its remainder, and for image blocks the same
 * remainder selects the screen. Sprite sheets go to the match code alone.
 */
#include <algorithm>
#include <numeric>

#include "fuzz/bench.h"
#include "fuzz/launcher.h"
#include "fuzz/mutation.h"
#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/text.h"
#include "match/anim/anim.h"
#include "match/engine/handover.h"
#include "match/engine/scenes.h"
#include "match/live/formation_view.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/formation.h"
#include "screens/options.h"
#include "screens/transfers.h"
#include "support/fixture_in_hand.h"
#include "support/other_settings.h"
#include "support/seeded_world.h"
#include "world/world.h"

// The game and the launcher each have their own loader for pictures, blocks and fonts, and both get the file.

namespace {

template <std::size_t count>
using Names = std::array<std::string_view, count>;

constexpr int clicks = 10;

std::vector<File> picture_seeds() { return cd_files("", Names<2>{"common/RESULTS.DAT", "bgnd.lbm"}); }

bool play_picture(const File& file, int) {
    // Whichever seed the file grew from, it is shown under this one name.
    constexpr std::string_view name = "MAINSCR.DAT";
    const Substitute picture(name, file);
    // The result is ignored, since the launcher may refuse a file that the game accepts;
    // launcher_takes itself aborts on a wrong kind of failure.
    launcher_takes([&] { qrv::display_lbm(name); });
    return goes_quietly(0, [&] { one_in(2) ? fade_pic_swap(name) : display_lbm(name); });
}

constexpr Names<4> sheets{"PITCH.LBM", "TEAMA.LBM", "TEAMB.LBM", "GOALIE.LBM"};

std::vector<File> sprite_sheet_seeds() { return cd_files("common", sheets); }

void set_up_any_scene() {
    constexpr int taker = 9;
    // Set before either setup, as neither call is handed a team.
    MQ_attack_team = player_slots(0).data();
    if (one_in(2)) return setup_penalty(taker, one_in(2));
    // The taker, 9, must be among the four listed here.
    setup_corner(1, one_in(2), {{{7, {0, 0}}, {8, {5, 3}}, {taker, {9, 4}}, {10, {8, 2}}}});
}

bool play_sprite_sheet(const File& file, int choice) {
    const Substitute sheet(sheets[choice % sheets.size()], file);
    bool opened = false;
    run_with(press_enter, 0, [&] {
        // If the program ends while opening, this stays false; if it ends later, the sheet still
        // counts as accepted.
        opened = MqOpenAll();
        set_up_any_scene();
        if (opened) MqPlayAnim(0, 1);
    });
    // Stands outside the action, so that it also runs when the program ended halfway.
    MqCloseAll();
    return opened;
}

void use_pointer() {
    grab_pointer();
    place_mouse(between(0, screen_width), between(0, screen_height));
    draw_mouse();
    host::monitor_frame();
}

void use_figures() {
    load_voplyrs();
    show_players(0, 1);
}

constexpr Names<7> block_files{"MOUSEPTR.DAT", "VOPLYRS.DAT",  "OPTICONS.DAT", "TYPES.DAT",
                               "PLYRGFX1.DAT", "STYLBTNS.DAT", "FORMBTNS.DAT"};
// In step with block_files: the function at an index is the one that uses the file there. The
// arrays share their size, so a file added without a user would leave a null pointer at the end.
constexpr std::array<void (*)(), block_files.size()> block_users{use_pointer, use_figures, options,  transfers,
                                                                 formation,   formation,   formation};

std::vector<File> image_block_seeds() { return cd_files("common", block_files); }

// Gives one block another size, and keeps those behind it in step.
void mutate_image_blocks(File& file) {
    if (one_in(3)) return damage(file);
    formats::Bytes rest = file;
    // Each successful read moves rest past one block, so the walk stops at a random block or where
    // no whole one is left.
    while (!one_in(4) && formats::read_image_block(rest)) {
    }
    File changed(file.begin(), file.end() - rest.size());
    // Takes the old block off the front of rest; its replacement is written below.
    formats::read_image_block(rest);
    const std::uint8_t width = awkward_byte();
    const std::uint8_t height = awkward_byte();
    changed.insert(changed.end(), {width, height});
    // The pixels match the new size, so the next block begins where a reader expects it: 3 by 2
    // takes two size bytes and six pixels, all of one value.
    changed.insert(changed.end(), width * height, awkward_byte());
    changed.insert(changed.end(), rest.begin(), rest.end());
    // rest is a view into file, so file may only be overwritten once the tail has been copied.
    file = changed;
}

bool play_image_blocks(const File& file, int choice) {
    // The trials share one world, so a manager is added only if none is there yet.
    if (num_managers == 0) add_human_manager(current_fixture().home);
    const std::string_view name = block_files[choice % block_files.size()];
    const Substitute blocks(name, file);
    launcher_takes([&] {
        pc::File stream = pc::open_file(name);
        draw_launcher_image(qrv::load_image(stream));
    });
    return goes_quietly(clicks, block_users[choice % block_files.size()]);
}

constexpr Names<3> fonts{"BIGFONT.DAT", "PROPFONT.DAT", "WEEFONT.DAT"};

std::vector<File> font_seeds() { return cd_files("", fonts); }

void mutate_font(File& file) {
    if (one_in(2)) return damage(file);
    const std::uint8_t rows = awkward_byte();
    // Cuts or pads the rows to agree with the count in the first byte: 2 rows make 641 bytes. Only
    // bytes past the old end get the new value.
    file.resize(1 + rows * formats::font_row_width, awkward_byte());
    file.front() = rows;
}

bool play_font(const File& file, int choice) {
    const Substitute font(fonts[choice % fonts.size()], file);
    std::string text(16, '\0');
    // Sixteen consecutive character codes from a random start, which can include characters
    // without a glyph.
    std::iota(text.begin(), text.end(), luck.chance(UINT8_MAX));
    // The text may start left of the screen or above it, and may run off the right edge.
    const int x = between(-20, screen_width);
    const int y = between(-20, screen_height);
    const int ink = between(no_colour, UINT8_MAX);

    launcher_takes([&] {
        qrv::load_fonts();
        qrv::print_string16by16(x, y, text, ink);
        qrv::print_colstringprop(x, y, text, ink, ink, 1, prop_font_paper);
        qrv::print_colstringwee(x, y, text, ink, ink, 1, font_paper);
    });
    OtherSettings other;
    other.settings().danish_letters = one_in(2);
    return goes_quietly(0, [&] {
        load_fonts();
        print_string16by16(x, y, text, ink);
        print_limited_string(x, y, text, between(0, screen_width), ink, ink, 1);
        print_stringprop(x, y, text);
    });
}

} // namespace

const Reader picture_reader{"picture", picture_seeds, mutate_picture, play_picture};
// A sprite sheet is a picture too, so both share one mutation.
const Reader sprite_sheet_reader{"sprite_sheet", sprite_sheet_seeds, mutate_picture, play_sprite_sheet};
const Reader image_block_reader{"image_block", image_block_seeds, mutate_image_blocks, play_image_blocks};
const Reader font_reader{"font", font_seeds, mutate_font, play_font};
