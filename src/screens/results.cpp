/*
 * Prints results down a page, two lines of text to each, and keeps the next free line in
 * results_line between calls. open_results comes first, since it loads the picture and starts at
 * the top. list_result then moves down and turns a full page, and close_results puts its prompt on
 * the line that follows.
 */
#include "screens/results.h"

#include "language/format_text.h"
#include "pc/timer.h"
#include "platform/graph.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "screens/restart.h"
#include "world/run_options.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

constexpr int list_left = 5;
constexpr int list_width = 217;
constexpr int list_top = 30;
constexpr int list_end = 190;
constexpr int result_height = 15;
constexpr int second_line_offset = 7;

constexpr int paper = white;
constexpr int prompt_ink = 32;

constexpr int page_pause_ms = 1000;

int results_line = list_top;

bool waits_for_reader() { return cheat_mode != CheatMode::quick_results_without_waits; }

void turn_page() {
    if (waits_for_reader()) pc::delay(page_pause_ms);
    // Each strip stops short of the next, so the gap between two results is left alone. The last
    // strip starts at 180 and ends at 193, a little past list_end.
    for (int y = list_top; y < list_end; y += result_height) {
        filled_rectangle(list_left, y, list_left + list_width, y + result_height - 2, paper);
    }
    results_line = list_top;
}

} // namespace

void open_results() {
    fade_pic_swap("RESULTS.DAT");
    results_line = list_top;
}

void list_result(const fixture_rec& fixture, std::int32_t attendance) {
    const std::string score = format_text("%s %d %s %d", teams[fixture.home].name.view(), fixture.home_goals,
                                          teams[fixture.away].name.view(), fixture.away_goals);
    const std::string occasion = format_text("%s, %lu", tr(match_types[index_of(fixture.competition)]), attendance);
    print_limited_string(list_left, results_line, score, list_width, black, paper);
    print_limited_string(list_left, results_line + second_line_offset, occasion, list_width, black, paper);
    results_line += result_height;
    // The tenth result moves the line to 180, which still has room. The eleventh moves it to 195
    // and turns the page.
    if (results_line >= list_end) turn_page();
}

void close_results() {
    // A full page has already been turned by list_result, so there is a free line here.
    print_limited_string(list_left, results_line, tr("CLICK TO CONTINUE"), list_width, prompt_ink, paper, 1);
    if (waits_for_reader()) wait_with_pointer();
}

void restart_results() { results_line = list_top; }
