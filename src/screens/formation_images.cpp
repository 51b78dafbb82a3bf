/*
 * Loads the editor's pictures from three files and sorts them into named groups, and recolours the
 * figures for an away match. Each step of loading reports its own failure and ends the load, so a
 * caller gets either the full set or nothing. Colours are changed by moving pixels to other
 * palette entries; the palette itself is left alone.
 */
#include "screens/formation_images.h"

#include "language/language.h"
#include "platform/failure.h"
#include "screens/kit_palette.h"
#include "world/kits.h"
#include "world/manager.h"

namespace {

// What lies under a lit formation button and a lit style button.
constexpr int saved_pixels = 24 * 16 + 42 * 16;

using Images = std::vector<image_block>;

std::optional<Images> load_or_report(std::string_view name, int count, std::string_view failure) {
    auto images = load_images(name, count);
    if (!images) report_failure(failure);
    return images;
}

// Moves only pixels within the kit's range, each by the same distance, so the shades keep their
// order: the third shade of one range becomes the third of the other. Other pixels stay as they
// are.
void change_kit(Images& figures, int from_entry, int to_entry) {
    constexpr int shades = std::tuple_size_v<Kit>;
    for (image_block& figure : figures) {
        for (std::uint8_t& pixel : figure.pixels)
            if (pixel >= from_entry && pixel < from_entry + shades) pixel += to_entry - from_entry;
    }
}

} // namespace

std::optional<FormationImages> load_formation_images() {
    if (!allocate_or_report(saved_pixels)) return std::nullopt;
    // The file holds the manager's figures, then the pitch, then the opponents'. With eleven
    // players that is 23 images, the pitch at index 11 and the opponents from 12 to 22.
    const auto figures = load_or_report("PLYRGFX1.DAT", 2 * players_on_pitch + 1, tr("UNABLE TO OPEN PLYRGFX1.DAT."));
    if (!figures) return std::nullopt;
    const auto styles = load_or_report("STYLBTNS.DAT", style_count, tr("UNABLE TO OPEN STYLBTNS.DAT."));
    if (!styles) return std::nullopt;
    const auto buttons = load_or_report("FORMBTNS.DAT", own_formation_count + 2, tr("UNABLE TO OPEN FORMBTNS.DAT."));
    if (!buttons) return std::nullopt;

    const auto pitch = figures->begin() + players_on_pitch;
    const auto territory_buttons = buttons->begin() + own_formation_count;
    return FormationImages{.own_figures = {figures->begin(), pitch},
                           .opposing_figures = {pitch + 1, figures->end()},
                           .pitch = *pitch,
                           .lit_styles = *styles,
                           .lit_formations = {buttons->begin(), territory_buttons},
                           .edit_territory = territory_buttons[0],
                           .finish_edit = territory_buttons[1]};
}

// Each set is shifted one way only, so a second call does not undo the first.
void exchange_kits(FormationImages& images) {
    change_kit(images.own_figures, kit_entries[0], kit_entries[1]);
    change_kit(images.opposing_figures, kit_entries[1], kit_entries[0]);
}
