#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/screen.h"

/// A hot area. Mind the order: left, right, top, bottom, as in `{8, 55, 176, 192, translatable("EXIT")}`.
struct button_rec {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    /// In English. A leading '*', which is not shown, makes the button live: sm_func is polled while it is hovered.
    std::string_view help_text{};
    const image_block* image_on_open = nullptr;
    const image_block* image_on_click = nullptr;

    constexpr bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

inline constexpr int no_button = 99;

inline constexpr button_rec help_strip{100, 220, 193, 199};
inline constexpr int help_text_centre = 170;
inline constexpr int help_text_ink = 15;

/// What lay under the help strip's text. Screens may borrow it between menus.
inline image_block info_text_save;

/// Shows a text, already translated, centred in the help strip, and puts the strip back when it ends. It borrows
/// info_text_save, so no menu may run while one lives.
class HelpStrip {
public:
    explicit HelpStrip(std::string_view text = {});
    HelpStrip(const HelpStrip&) = delete;
    HelpStrip& operator=(const HelpStrip&) = delete;
    ~HelpStrip() { clear(); }

    void show(std::string_view text);

private:
    void clear();

    // A long text reaches beyond the strip.
    image_block under_text;
    int text_x = 0;
};

/// The hover callback of live buttons. False ends the menu with no_button.
inline std::function<bool()> sm_func;

void alloc_scrn_save();
void free_scrn_save();

/// The index of the last button that holds the point, or no_button.
int button_at(std::span<const button_rec> table, int x, int y);

/// What the strip says about the button, in the build's language.
std::string_view shown_help(const button_rec& button);

/// If set, is told of every menu that begins.
inline std::function<void(std::span<const button_rec>)> menu_observer;

/// Shows help texts until a left click and returns the index of its button, or no_button. Does not wait for the
/// release: unless the caller debounces, a held button is returned again, like a repeating key.
int screen_menu(std::span<const button_rec> table);
