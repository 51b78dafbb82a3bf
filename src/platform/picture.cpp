/*
 * Loads LBM pictures and brings them to the screen by a cut, a fade or a rain of rows. The loading
 * all goes through load_lbmbody_and_cmap(), which unpacks and checks the file before it touches
 * the destination, the palette or the mouse. fade_pic_swap() and rain_on() load into the mapped
 * page frame, so the old picture stays up until the new one has proved good; display_lbm() and
 * fade_display_lbm() load straight into frontscreen.
 */
#include "platform/picture.h"

#include "language/format_text.h"
#include "language/language.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/timer.h"
#include "platform/emm.h"
#include "platform/failure.h"
#include "platform/mouse.h"

namespace {

constexpr std::size_t largest_file = 0xffff;
constexpr int milliseconds_per_tenth = 100;
constexpr int rain_rows_per_frame = 2;

void report_bad_file(std::string_view name) {
    pc::print(format_text(tr("ERROR OPENING FILE %s.\n"), name));
    pc::wait_key();
}

// Unpacks aside first, so that a damaged file leaves the destination as it was.
bool decode(formats::Bytes file, Canvas destination, Palette& palette) {
    std::vector<std::uint8_t> pixels(screen_size);
    const std::optional<std::size_t> count = formats::DecompLbm(file, pixels);
    const std::optional<Palette> colours = formats::read_palette(file);
    if (!count || !colours) return false;
    jmemcpy(destination, pixels, *count);
    palette = *colours;
    return true;
}

bool load_or_report(Canvas destination, std::string_view name) {
    if (load_lbmbody_and_cmap(destination, screen_palette, name)) return true;
    report_failure(tr("UNABLE TO LOAD LBM FILE.\n"));
    return false;
}

void show_for(int tenths) {
    if (tenths < 0) {
        wait_click();
    } else {
        pc::delay(tenths * milliseconds_per_tenth);
    }
}

void busy_loop(int steps) {
    // volatile keeps the compiler from dropping a loop that has no other effect.
    for (volatile int step = 0; step < steps;) step = step + 1;
}

} // namespace

std::size_t get_file_length(std::string_view name) {
    const pc::File file = pc::open_file(name);
    if (!file) report_bad_file(name);
    return file.length();
}

bool load_lbmbody_and_cmap(Canvas destination, Palette& palette, std::string_view name) {
    const std::size_t length = get_file_length(name);
    if (!allocate_or_report(length)) return false;

    pc::File file = pc::open_file(name);
    if (!file) {
        report_failure(tr("UNABLE TO OPEN FILE."));
        return false;
    }
    // The length is tested before read_rest(), so a file that is too long is not read in at all.
    if (length > largest_file || !decode(file.read_rest(), destination, palette)) {
        report_bad_file(name);
        return false;
    }
    // Only a successful load gets here; after a failed one the pointer and any waiting press stay
    // as they were.
    new_picture();
    return true;
}

bool load_picture_into_bank(int bank, std::string_view name) {
    emm_map_four(bank);
    return load_lbmbody_and_cmap(page_frame(), screen_palette, name);
}

void cut_to_picture(int bank, std::string_view name) {
    // In place of a picture that is missing, the one before stays.
    if (!load_picture_into_bank(bank, name)) save_screen();
    SetPalette_VGA256(screen_palette);
}

void display_lbm(std::string_view name) {
    if (load_or_report(frontscreen, name)) SetPalette_VGA256(screen_palette);
}

void fade_pic_swap(std::string_view name, int up, int down) {
    emm_map_four(picture_bank);
    // Loading overwrites screen_palette while the DAC still shows the old colours, and the fade
    // down has to start from those.
    const Palette old_palette = screen_palette;
    if (!load_or_report(page_frame(), name)) return;

    if (down >= 0) fade_down256(old_palette, down);
    restore_screen();
    if (up >= 0) fade_up256(screen_palette, up);
}

void rain_on(std::string_view name, int wait, int spin) {
    emm_map_four(picture_bank);
    if (!load_or_report(page_frame(), name)) return;
    // From here until the rows have covered it, the old picture shows in the new colours.
    SetPalette_VGA256(screen_palette);

    for (int source = screen_height - 1; source >= 0; --source) {
        const formats::Bytes pixels = page_frame().subspan(source * screen_width);
        // Paints the source row over its own place and every row above it. The bottom row thus
        // fills the whole screen, the next one all but the bottom row, and so on; when source
        // reaches 0, each row holds its own pixels.
        for (int row = source; row >= 0; --row) {
            jmemcpy(frontscreen.subspan(row * screen_width), pixels, screen_width);
            busy_loop(spin);
        }
        if (source % rain_rows_per_frame == 0) WaitSynchs(1);
    }
    show_for(wait);
}

void fade_display_lbm(std::string_view name, int wait, int up, int down) {
    emm_map_four(picture_bank);
    if (!load_or_report(frontscreen, name)) return;
    // With a negative `up` the DAC is not touched, and the picture shows in whatever colours that
    // holds.
    if (up >= 0) fade_up256(screen_palette, up);
    show_for(wait);
    if (down >= 0) fade_down256(screen_palette, down);
}
