/*
 * Runs the visit to the boardroom as a loop over two buttons. The text comes from one routine that
 * reads the current manager's record afresh: first the board's verdict on results, then, if he is
 * over his borrowing limit, a warning with the weeks left. The contract takes over the screen, so
 * the boardroom is drawn again from its picture when it closes.
 */
#include "screens/chairman.h"

#include <string>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "screens/contract_form.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "world/board.h"
#include "world/world.h"

namespace {

// The menu's result is compared with these values, so they must keep the order of the button table
// below.
enum ChairmanButton { view_contract, leave };

constexpr std::array<button_rec, 2> chairman_buttons{{
    {40, 70, 115, 149, translatable("VIEW CONTRACT")},
    {260, 319, 174, 199, translatable("EXIT")},
}};

// The dissatisfied case leaves the switch and gets the closing return, which also gives a value
// outside the enumerators a text.
std::array<std::string_view, 2> verdict(BoardMood mood) {
    // Translators: ends each of the three "WE ARE" lines. The chairman's lines have 140 pixels.
    const std::string_view performance = tr("THE TEAMS PERFORMANCE.");
    switch (mood) {
    case BoardMood::ecstatic:
        return {tr("WE ARE ECSTATIC ABOUT"), performance};
    case BoardMood::happy:
        return {tr("WE ARE HAPPY WITH"), performance};
    case BoardMood::worried:
        return {tr("WE ARE WORRIED ABOUT"), performance};
    case BoardMood::dissatisfied:
        break;
    }
    return {tr("YOU'RE LEAGUE POSITION"), tr("IS NOT GOOD ENOUGH.")};
}

void draw_boardroom() {
    fade_pic_swap("CHAIRMAN.DAT");
    chairman_text();
    draw_mouse();
}

} // namespace

void chairman() {
    draw_boardroom();
    for (;;) {
        switch (screen_menu(chairman_buttons)) {
        case view_contract:
            manager_contract();
            draw_boardroom();
            break;
        case leave:
            return erase_mouse();
        }
    }
}

// Lines stand 8 pixels apart from y 20. The verdict takes 20 and 28, so the borrowing warning, if
// there is one, takes 36, 44 and 52.
void chairman_text() {
    int y = 20;
    const auto say = [&y](std::string_view line) {
        print_text(7, y, line, black);
        y += 8;
    };
    for (const std::string_view line : verdict(board_mood(current_manager))) say(line);
    if (manager_in_turn().weeks_over_limit == 0) return;

    const int weeks_left = board_patience - manager_in_turn().weeks_over_limit;
    // Translators: 1 to 3 weeks; the sentence goes on in the next two texts.
    say(format_text(weeks_left == 1 ? tr("YOU HAVE %d WEEK") : tr("YOU HAVE %d WEEKS"), weeks_left));
    say(tr("TO REDUCE BORROWING"));
    say(format_text(tr("TO %lu"), get_loan_limit(current_manager)));
}

// The form holds only views. The string made here for the position lasts until the call returns,
// so the form must not be kept for later use.
void manager_contract() {
    const manager_rec& manager = manager_in_turn();
    const team_rec& team = teams[manager.club];
    const int years = manager.contract_years;

    show_contract_form(
        {.club = manager.club,
         .name = team.manager_name,
         .age = human_manager_age(),
         .term = format_text(years < 2 ? tr("%d YEAR") : tr("%d YEARS"), years),
         .salary = manager.salary,
         // Translators: one sentence in two lines of 128 pixels; the position is the third line.
         .clause = {tr("YOU MUST FINISH IN"), tr("OR ABOVE POSITION "), std::to_string(manager.target_position)}});
    wait_with_pointer();
}
