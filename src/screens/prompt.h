#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/menu.h"
#include "world/money.h"

// What a screen asks of the manager. Callers pass their texts through tr(). For a prompt that stands while the screen
// does something else, keep a HelpStrip.

/// Runs the menu until a click falls on one of its buttons, none of which may be live.
int choose_button(std::span<const button_rec> table);

/// Shows the text in the help strip until a click or a key.
void prompt_for_click(std::string_view text);

/// Reads keys until Y or N, in either case.
bool answer_is_yes();

/// Digits typed in the big font, 18 at most. Nothing if Enter comes at once.
std::optional<Money> ask_number(int x, int y, int max_digits);

/// The same at the top left corner of a box, which is blacked out first.
std::optional<Money> ask_number(const button_rec& box, int max_digits);
