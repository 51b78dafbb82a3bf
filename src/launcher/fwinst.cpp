/*
 * Runs the launcher from start to finish: it opens the screen and mouse, shows the menu, changes
 * the choices click by click, then closes the graphics, installs and starts the game. The choices
 * live in the variables of choices.h, which take_choices() changes, draw_screen() prints and
 * install() reads. The background picture stays in temp_screen, so a redraw starts without old
 * lettering and is composed in back_screen before it is shown.
 */
#include "launcher/fwinst.h"

#include "formats/font.h"
#include "launcher/choices.h"
#include "launcher/install.h"
#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/menu.h"
#include "launcher/qrvlib/mouse.h"
#include "launcher/qrvlib/text.h"
#include "pc/keyboard.h"
#include "pc/program.h"

namespace fwinst {
namespace {

using formats::big_glyph_size;
using formats::font_paper;

// The values are indices into launcher_menu, so both must keep the same order.
enum MenuItem { change_cd, change_drive, change_directory, change_language, change_teams, go };

constexpr std::array<qrv::menu_item, 6> launcher_menu{{
    {152, 168, 48, 64, {}, 0, "Click to change CD"},
    {152, 168, 67, 83, {}, 0, "Click to change HD"},
    {0, 319, 88, 104, {}, 0, "Click to edit"},
    {0, 319, 115, 131, {}, 0, "Select Language"},
    {0, 319, 137, 153, {}, 0, "Select Team file"},
    {0, 319, 159, 175, {}, 0, "Click to Play"},
}};

constexpr int directory_y = 88;
// Eight is the longest DOS directory name without an extension. At 16 pixels a letter it takes 128
// pixels, which centres at the 96 that edit_directory() passes.
constexpr int max_directory_length = 8;
constexpr int underscore_drop = 5;
constexpr int fade_up_step = 10;
constexpr int fade_down_step = 20;

void print_centred(int y, std::string_view text) {
    qrv::print_string16by16((pc::screen_width - big_glyph_size * std::ssize(text)) / 2, y, text, font_paper);
}

void print_underscores(int x, int y, int count) {
    qrv::print_string16by16(x, y + underscore_drop, std::string(count, '_'), font_paper);
}

// A space is refused at the front only, so a name cannot begin with one.
bool may_follow(std::string_view text, char key) {
    return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || key == '-' || (key == ' ' && !text.empty());
}

void show_menu() {
    qrv::load_fonts();
    qrv::get_back_screen();
    qrv::get_temp_screen();
    qrv::black_palette();
    if (!qrv::load_lbmbody_and_cmap(qrv::temp_screen, qrv::screen_palette.bytes(), "bgnd.lbm")) {
        // The background stays black, but the lettering needs its colours.
        qrv::load_cmap(qrv::screen_palette.bytes(), qrv::pointer_file);
    }
    // The picture is copied while the palette is black, so it appears through the fade and not at
    // once.
    qrv::copy_screen(qrv::screen, qrv::temp_screen);
    qrv::fade_up256(qrv::screen_palette, fade_up_step);
    draw_screen();
    qrv::draw_mouse();
}

void redraw() {
    qrv::debounce();
    qrv::erase_mouse();
    // Drawing goes to the back screen until double_buffer() has shown it; gfx_out must then return
    // to the screen, where edit_directory() draws directly.
    qrv::gfx_out = qrv::back_screen;
    draw_screen();
    qrv::draw_mouse();
    qrv::double_buffer();
    qrv::gfx_out = qrv::screen;
}

void next_letter(std::string& letter) { letter.front() = letter == "z" ? 'a' : letter.front() + 1; }

void edit_directory() {
    qrv::erase_mouse();
    qrv::filled_rectangle(2, directory_y, 318, directory_y + big_glyph_size - 1, qrv::black);
    // The back screen now holds the menu with an empty directory line, which input_string() brings
    // back after a backspace.
    qrv::copy_screen(qrv::back_screen, qrv::screen);
    input_string(96, directory_y, dir, max_directory_length);
    qrv::draw_mouse();
}

void take_choices() {
    for (;;) {
        switch (qrv::screen_menu(launcher_menu)) {
        case change_cd:
            next_letter(cd);
            break;
        case change_drive:
            next_letter(drive);
            break;
        case change_directory:
            edit_directory();
            break;
        case change_language:
            // Wraps round to the first entry: with seven languages, 6 is followed by 0.
            language = (language + 1) % language_names.size();
            break;
        case change_teams:
            teams = (teams + 1) % team_names.size();
            break;
        case go:
            return;
        default:
            // Continues the outer loop, so a result that is no menu item skips the redraw.
            continue;
        }
        redraw();
    }
}

int launch() {
    qrv::OpenSystem();
    qrv::OpenGfx();
    qrv::OpenMouse();
    const auto path_block = qrv::alloc_real(path_block_size);
    if (!path_block) qrv::exit_error("unable to allocate real mem!\n");

    show_menu();
    take_choices();

    // The fade needs the graphics still open, and both systems are closed before install() prints
    // its messages.
    qrv::fade_down256(qrv::screen_palette, fade_down_step);
    qrv::freemouse();
    qrv::CloseGfx();
    qrv::CloseSystem(false);

    install(*path_block);
    return run_game();
}

} // namespace

int run_launcher() {
    // A ProgramExit thrown at any depth below ends here, after the stack has unwound, and becomes
    // the exit status.
    try {
        return launch();
    } catch (const pc::ProgramExit& exit) {
        return exit.code;
    }
}

void draw_screen() {
    qrv::copy_screen(qrv::gfx_out, qrv::temp_screen);
    print_centred(20, "FENWARROW CD");
    print_centred(47, cd);
    print_centred(66, drive);
    print_centred(directory_y, dir);
    print_centred(115, language_names[language]);
    print_centred(137, team_names[teams]);
    print_centred(159, "go");
}

void input_string(int x, int y, std::string& buf, int len) {
    // Keys pressed while the menu waited were not meant for the folder: a stray Enter would empty it at once.
    pc::forget_keys();
    print_underscores(x, y, len);
    buf.clear();
    for (char key = pc::read_key_byte(); key != pc::enter_key; key = pc::read_key_byte()) {
        if (may_follow(buf, key) && std::ssize(buf) < len) {
            // The letter is drawn before it is appended, so the old length gives its column: with
            // x at 96, the third letter lands at 128.
            qrv::print_char16by16(x + big_glyph_size * buf.size(), y, key, font_paper);
            buf += key;
        } else if (key == pc::backspace_key && !buf.empty()) {
            buf.pop_back();
            qrv::double_buffer();
            qrv::print_string16by16(x, y, buf, font_paper);
            print_underscores(x, y, len);
        }
    }
}

} // namespace fwinst
