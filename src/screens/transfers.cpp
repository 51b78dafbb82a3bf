/*
 * Lets the manager in turn page through the players on the market, narrow the search and approach
 * one of them. transfers keeps the state of the visit in a Market and passes each button to
 * follow_button. open_list draws the headings and saves that screen in screen_bank; show_page
 * restores it and has list_players print the rows. The slots that come back are kept, because a
 * click is matched to a player through them.
 */
#include "screens/transfers.h"

#include "language/language.h"
#include "platform/emm.h"
#include "platform/failure.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/approach.h"
#include "screens/lettering.h"
#include "screens/list_rows.h"
#include "screens/search.h"
#include "world/auction.h"
#include "world/formulas.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

// These are indexes into trans_btns, whose order is not that of the buttons on the screen.
enum TransferButton { next_page, previous_page, leave, listed_or_all, open_player, open_search };

constexpr std::array<button_rec, 6> trans_btns{{
    {199, 222, 176, 191, translatable("NEXT PAGE")},
    {226, 250, 176, 191, translatable("PREVIOUS PAGE")},
    {264, 311, 176, 191, translatable("EXIT TRANSFERS")},
    {138, 185, 176, 191, translatable("TRANSFERS OR ALL")},
    {5, 298, 10, 167, translatable("VIEW OR BUY PLAYER")}, // the last row is as high as a cursor key's step
    {77, 124, 176, 191, translatable("LIMIT PLAYER LIST")},
}};

constexpr ListRows player_rows{10, 8};
constexpr int page_size = 20;
constexpr int name_x = 5;
constexpr int club_x = 105;
constexpr int price_right = 240;
constexpr int scout_right = 300;
constexpr int view_paper = 171;

// What lasts from one button to the next. page_start counts the matching players that are skipped,
// not pages, so it runs 0, 20, 40. page must match the rows on the screen, or a click would open
// the wrong player.
struct Market {
    TransferSearchLimits limits;
    bool listed_only = true;
    int page_start = 0;
    std::vector<int> page;     // the slots of the players on show
    bool past_the_end = false; // which shuts NEXT PAGE
};

// The estimate depends on the scout's skill, so without a scout, marked by an empty name, a text
// takes its place.
std::string scouts_estimate(const player_rec& player) {
    const staff_rec& scout = manager_in_turn().scout;
    if (scout.name.empty()) return std::string(tr("NO SCOUT"));
    return std::to_string(player_value(player, scout.skill, Valuation::marked_up));
}

void print_player(int y, int slot) {
    const player_rec& player = players[slot];
    const int club = club_of_slot(slot);
    print_gold(name_x, y, player.name);
    print_gold(85, y, tr(player_type_text[index_of(player.position)]));
    print_gold(club_x, y, teams[club].name);
    print_gold_right(price_right, y, std::to_string(asking_price(player, club)));
    print_gold_right(scout_right, y, scouts_estimate(player));
}

void show_page(Market& market) {
    restore_screen(screen_bank);
    market.page = list_players(market.page_start, market.listed_only, market.limits);
}

// Whether the page is empty is noted only here: after a sale or a new search the same page is shown as it now is,
// but the next page is still open or shut as it was.
void turn_to(Market& market, int page_start) {
    market.page_start = page_start;
    show_page(market);
    // With exactly 20 matches the second page is still reached, but it is empty and shuts the way
    // to a third.
    market.past_the_end = market.page.empty();
}

void open_list(Market& market) {
    fade_pic_swap("TRANS.DAT");
    print_gold(name_x, 0, tr("NAME"));
    print_gold_right(91, 0, tr("position|TYPE"));
    print_gold(club_x, 0, tr("TEAM NAME"));
    print_gold_right(price_right, 0, tr("price"));
    print_gold_right(scout_right, 0, tr("his estimate|SCOUT"));
    // Saved with the headings but before any row, so that show_page can clear the old rows without
    // loading the picture again.
    save_screen(screen_bank);
    show_page(market);
}

void approach_clicked_player(Market& market) {
    // The limit is the number of players found, so a click below a short page hits nothing.
    const std::optional<int> row = player_rows.row_at(my, static_cast<int>(market.page.size()));
    if (!row) return;
    const int slot = market.page[*row];
    // The manager cannot bid for a player of his own club.
    if (club_of_slot(slot) == current_club()) return;
    approach(players[slot], club_of_slot(slot));
    open_list(market);
}

void follow_button(int button, Market& market, std::span<const image_block> position_images) {
    switch (button) {
    case next_page:
        if (!market.past_the_end) turn_to(market, market.page_start + page_size);
        return;
    case previous_page:
        // Done before the test below, so the way forward opens again even on the first page, where
        // nothing else happens.
        market.past_the_end = false;
        if (market.page_start < page_size) return;
        market.page_start -= page_size;
        return show_page(market);
    case listed_or_all:
        market.listed_only = !market.listed_only;
        // The count of skipped players belonged to the other list, so the new one starts from its
        // beginning.
        return turn_to(market, 0);
    case open_player:
        return approach_clicked_player(market);
    case open_search:
        edit_search_limits(market.limits, position_images);
        return open_list(market);
    default:
        return;
    }
}

} // namespace

void transfers() {
    const auto position_images = load_images("TYPES.DAT", any_position + 1);
    if (!position_images) {
        report_failure(tr("UNABLE TO OPEN TYPES.DAT."));
        return;
    }
    Market market;
    open_list(market);
    // open_list does not set past_the_end, so the first page has to be judged here.
    market.past_the_end = market.page.empty();
    for (int button = 0; (button = screen_menu(trans_btns)) != leave;) {
        follow_button(button, market, *position_images);
        // The two paging buttons skip debounce, unlike the others.
        if (button != next_page && button != previous_page) debounce();
    }
    erase_mouse();
}

std::vector<int> list_players(int page_start, bool listed_only, const TransferSearchLimits& limits) {
    print_colstringprop(0, 188, tr("list on show|VIEW"), view_paper, white);
    print_colstringprop(0, 195, listed_only ? tr("TRANSFERS ONLY") : tr("ALL PLAYERS"), view_paper, white);

    std::vector<int> page = find_players(limits, listed_only, page_start, page_size);
    // Row and index in page are the same number, which approach_clicked_player relies on. The
    // twentieth row stands at 10 + 19 * 8 = 162.
    for (int row = 0; row < std::ssize(page); ++row) print_player(player_rows.y_of(row), page[row]);
    if (page.empty()) print_gold(name_x, player_rows.top, tr("NO PLAYERS FOUND"));
    return page;
}
