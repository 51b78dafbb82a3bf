/*
 * Turns mouse clicks into commands for a live match and holds each tick to its length by the
 * clock. poll_controls() acts at the start of a tick and keep_pace() fills its remainder, both
 * looking the pointer up in one table of rectangles. Speed changes work at once through
 * match_speed, while formation and line-up changes are left in match.pending_command. tick_due
 * carries the schedule from tick to tick, so a slightly late tick shortens those after it.
 */
#include "match/live/controls.h"

#include <algorithm>
#include <limits>

#include "match/live/match_screen.h"
#include "match/live/restart.h"
#include "pc/timer.h"
#include "platform/mouse.h"
#include "screens/squad.h"

namespace {

constexpr int speed_step = 10;
// This is 32760, the largest multiple of the step that a 16-bit match_speed can hold, so clamping
// keeps the speed a multiple of ten.
constexpr int slowest_speed = std::numeric_limits<std::int16_t>::max() / speed_step * speed_step;

// At full speed a half still takes some seconds, so that the button to slow down can be reached.
constexpr int shortest_tick_ms = 4;

// So much lost time is made up by the next ticks. A longer gap was a break in play.
constexpr int most_lateness_ms = 30;

// When the tick in hand should have begun.
std::int64_t tick_due = 0;

enum class Action { speed_up, slow_down, formation, substitution };

struct Control {
    int left, right, top, bottom;
    Action action;
    int side = side_a;
    int formation = 0;
};

// Edges are inclusive and no two rectangles overlap, so the order of the entries does not matter.
constexpr auto controls = std::to_array<Control>({
    {158, 169, 1, 14, Action::speed_up},
    {146, 157, 1, 14, Action::slow_down},
    {0, 19, 6, 19, Action::formation, side_a, 0},
    {26, 47, 6, 19, Action::formation, side_a, 1},
    {0, 21, 22, 37, Action::formation, side_a, 2},
    {26, 47, 22, 37, Action::formation, side_a, 3},
    {271, 290, 6, 19, Action::formation, side_b, 0},
    {296, 319, 6, 19, Action::formation, side_b, 1},
    {271, 290, 22, 37, Action::formation, side_b, 2},
    {296, 319, 22, 37, Action::formation, side_b, 3},
    {0, 48, 38, 45, Action::substitution, side_a},
    {271, 319, 38, 45, Action::substitution, side_b},
});

bool is_under_pointer(const Control& control) {
    return mx >= control.left && mx <= control.right && my >= control.top && my <= control.bottom;
}

void change_speed(int amount) { match_speed = std::clamp(match_speed + amount, 0, slowest_speed); }

void use_control_under_pointer(Match& match) {
    const auto control = std::ranges::find_if(controls, is_under_pointer);
    if (control == controls.end()) return;
    const Side& side = match.sides[control->side];

    switch (control->action) {
    case Action::speed_up:
        return change_speed(-speed_step);
    case Action::slow_down:
        return change_speed(speed_step);
    case Action::formation:
        if (is_human(side.club)) match.pending_command = formation_command(control->side, control->formation);
        return;
    case Action::substitution:
        if (!is_human(side.club) || side.substitutions_left == 0) return;
        change_line_up(match, control->side);
        match.pending_command = rebuild_command;
        return;
    }
}

int poll_interval() { return std::max(match_speed / speed_step, 1); }

// Speed 20 polls every 2 ms and gives 20 x 2 = 40 ms. Speed 0 would give no time at all, so the
// floor of 4 ms applies.
int tick_length() { return std::max(match_speed * poll_interval(), shortest_tick_ms); }

bool poll_for_click() {
    update_mouse();
    return mbuttons == left_button && !mouse_repeated();
}

} // namespace

void poll_controls(Match& match) {
    if (poll_for_click() || held_buttons() == left_button) use_control_under_pointer(match);
}

void keep_pace(Match& match) {
    // By the clock rather than by counting the delays, each of which runs a little over.
    tick_due = std::max(tick_due, pc::milliseconds() - most_lateness_ms);
    // The length is worked out afresh on each pass, so a click on the speed controls already
    // changes the tick in hand. A tick due at 1000 ms but reached at 1050 is moved to 1020 and, at
    // speed 20, ends at 1060.
    while (pc::milliseconds() < tick_due + tick_length()) {
        pc::delay(poll_interval());
        if (poll_for_click()) use_control_under_pointer(match);
    }
    tick_due += tick_length();
}

void change_line_up(Match& match, int side) {
    int& substitutions_left = match.sides[side].substitutions_left;
    // The live screen confines the pointer to its band, which show_match_screen() sets again
    // below.
    limit_mouse_to_screen();
    substitutions_left = select_players_LITE(teams[match.club(side)].manager, substitutions_left, entries_of(side));
    show_match_screen(match, Transition::fade);
}

void restart_controls() { tick_due = 0; }
