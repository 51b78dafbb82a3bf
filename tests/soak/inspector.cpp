/*
 * Reads the text that the game prints and takes certain phrases as the sign to examine the world:
 * after a week's results, at the end of a season, and when a manager's turn begins. A flaw ends
 * the sitting through expect, and what was seen is counted in the shared diary. The inspector's
 * own fields remember the last year and fixture examined, so a season or turn shown again is not
 * checked twice.
 */
#include "soak/inspector.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "host/headless/headless.h"
#include "soak/diary.h"
#include "soak/world_checks.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/world.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Room for what a screen keeps from its first visit on, and for the players' plans.
constexpr std::size_t allowed_heap_growth = 128 * 1024;

std::size_t heap_in_use() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks that malloc maps directly are missing from uordblks, so hblkhd is added.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void expect_no(const std::string& flaw) { expect(flaw.empty(), flaw); }

} // namespace

void Inspector::read(const PrintedText& printed) {
    const std::string_view text = printed.text;
    if (text == "CLICK TO CONTINUE") check_week();
    if (text == "sponsor earnings") check_season();
    if (text == "OPPONENTS") check_turn();
    if (text == "YOU HAVE BEEN SACKED") ++diary().times(Deed::sacked);
    if (text == "THE BOARD HAS") ++diary().board_sales;
    if (text == "GAME OVER") diary().saw_game_over = true;
}

void Inspector::check_week() {
    expect_no(flaw_in_world());
    // Compared with last week's players before the next line replaces them.
    expect_no(flaw_in_development(last_weeks_players));
    last_weeks_players = players;
    check_heap();
    ++diary().weeks_checked;
}

void Inspector::check_season() {
    // The exchange notes the year even as it tests it, so the season is checked at the first
    // printing only.
    if (std::exchange(year_checked, current_year) == current_year) return;
    check_week();
    expect_no(flaw_in_finished_season());
    if (is_human(nonleague.front())) ++diary().seasons_outside_league;
}

void Inspector::check_turn() {
    if (std::exchange(fixture_saved, fixture_ptr) == fixture_ptr) return;
    const std::string picture = host::file_opened_last();
    expect_no(flaw_in_save());
    host::note_opened_file(picture); // the players know a screen by it
    ++diary().saves_checked;
    if (squad(current_club()).empty()) ++diary().turns_without_players;
}

void Inspector::check_heap() {
    const std::size_t heap = heap_in_use();
    if (first_heap == 0) first_heap = heap;
    // The sizes are unsigned: a heap that has shrunk from 100 to 80 must give 0 and not wrap
    // round.
    diary().heap_growth = std::max(diary().heap_growth, heap - std::min(heap, first_heap));
    expect(diary().heap_growth <= allowed_heap_growth, "the memory in use has grown");
}
