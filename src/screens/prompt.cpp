/*
 * Turns mouse and keyboard input into answers for the screens: a button's index, a yes or no, or a
 * number. The functions that read keys erase the pointer first and forget pending presses last.
 */
#include "screens/prompt.h"

#include <string>

#include "pc/keyboard.h"
#include "platform/entry.h"
#include "platform/mouse.h"
#include "screens/lettering.h"

int choose_button(std::span<const button_rec> table) {
    int button = no_button;
    while (button == no_button) button = screen_menu(table);
    return button;
}

void prompt_for_click(std::string_view text) {
    const HelpStrip prompt(text);
    wait_click();
}

// The pointer is not polled while keys are read: it is hidden, and clicks made meanwhile must not strike afterwards.

bool answer_is_yes() {
    constexpr std::string_view answers = "yYnN";
    erase_mouse();
    // The null character is not among the answers, so at least one key is read.
    char key = 0;
    while (answers.find(key) == std::string_view::npos) key = pc::read_key().character;
    forget_presses();
    return key == 'y' || key == 'Y';
}

std::optional<Money> ask_number(int x, int y, int max_digits) {
    erase_mouse();
    const std::string digits = input_num(x, y, max_digits);
    forget_presses();
    // An empty entry stays distinct from a typed 0, and callers decide what it means.
    if (digits.empty()) return std::nullopt;
    return std::stoll(digits);
}

std::optional<Money> ask_number(const button_rec& box, int max_digits) {
    black_out(box);
    return ask_number(box.x1, box.y1, max_digits);
}
