/*
 * Runs the auction of one player as a loop around a single menu. A button changes the offer of the
 * manager on show, turns to the next manager, gathers a round of bids or, once the rounds are used
 * up, settles the sale. The Auction object carries the offers and the round from step to step, and
 * the drawing functions only read it. In the end a human seller clicks a bid, otherwise best_bid
 * picks one, and the board has the last word.
 */
#include "screens/approach.h"

#include "language/format_text.h"
#include "language/language.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/list_rows.h"
#include "screens/notice.h"
#include "screens/player_panel.h"
#include "screens/prompt.h"
#include "world/auction.h"
#include "world/world.h"

namespace {

// The values are the places in auction_buttons, so the two must keep the same order: next_manager
// is 8, and the ninth button is the one for other managers.
enum AuctionButton {
    make_offer,
    leave,
    raise_salary,
    lower_salary,
    raise_fee,
    lower_fee,
    lengthen_term,
    shorten_term,
    next_manager,
    type_salary,
    type_fee,
    type_term
};

// No arrow is less than six pixels high, or the cursor keys could step over it.
constexpr std::array<button_rec, 12> auction_buttons{{
    {253, 312, 97, 113, translatable("MAKE THIS OFFER")},
    {265, 319, 172, 199, translatable("EXIT")},
    {170, 178, 38, 43, translatable("RAISE SALARY")},
    {170, 178, 47, 52, translatable("LOWER SALARY")},
    {170, 178, 63, 68, translatable("RAISE BID")},
    {170, 178, 72, 77, translatable("LOWER BID")},
    {170, 178, 88, 93, translatable("LENGTHEN CONTRACT")},
    {170, 178, 97, 102, translatable("SHORTEN CONTRACT")},
    {225, 238, 93, 103, translatable("OTHER MANAGERS")},
    {182, 308, 36, 51, translatable("CLICK TO EDIT")},
    {182, 308, 61, 76, translatable("CLICK TO EDIT")},
    {182, 197, 87, 101, translatable("CLICK TO EDIT")},
}};

// As high as the big font with its shadow.
constexpr button_rec salary_box{182, 309, 37, 52};
constexpr button_rec fee_box{182, 309, 62, 77};
constexpr button_rec term_box{182, 197, 87, 102};

constexpr int money_digits = 8;

// Both the printing of the bids and the search for the clicked one go by these rows, so they
// cannot drift apart.
constexpr ListRows bid_rows{129, 6};
constexpr int margin = 5;

// Translators: the player's answer to a bid, in 60 pixels.
constexpr std::array answer_texts{translatable("OKAY"), translatable("REFUSES CASH"), translatable("REFUSES CLUB")};

void print_field(int x, int y, std::string_view text, int width) {
    print_limited_string(x, y, text, width, white, black);
}

void show_player_stats2(const player_rec& player, int club) {
    const std::string heading = format_text("%s  %s", player.name.view(), position_and_marks(player));
    print_player_panel(12, 34, heading, player, asking_price(player, club));
}

void redraw_offer(const Auction& auction, int manager) {
    print_field(258, 84, teams[managers[manager].club].manager_name, 50);
    print_field(258, 92, std::to_string(get_available_cash(manager)), 50);
    print_field(196, 110, std::to_string(auction.round + 1), 10);

    const Offer& offer = auction.offers[manager];
    print_in_box(salary_box, std::to_string(offer.salary));
    print_in_box(fee_box, std::to_string(offer.fee));
    // The figure is drawn straight at the box's corner, so the old one has to be wiped first. From
    // 182 to 197 there are 16 pixels, room for one big digit.
    black_out(term_box);
    print_string16by16(term_box.x1, term_box.y1, std::to_string(offer.term));
}

void print_bid_line(int y, const std::array<std::string_view, 5>& cells) {
    constexpr std::array columns{margin, 100, 180, 230, 260};
    for (std::size_t cell = 0; cell < cells.size(); ++cell) print_text(columns[cell], y, cells[cell], white);
}

void print_bids(const Auction& auction) {
    print_bid_line(122, {tr("TEAM NAME"), tr("SALARY"), tr("FEE"), tr("TERM"), tr("PLAYER SAYS")});
    int row = 0;
    for (const TransferBid& bid : bids_on_show(auction)) {
        // The answer's index picks its text, so answer_texts has to follow the order of the
        // answers.
        print_bid_line(bid_rows.y_of(row++),
                       {teams[bid.club].name, std::to_string(bid.offer.salary), std::to_string(bid.offer.fee),
                        std::to_string(bid.offer.term), tr(answer_texts[index_of(bid.answer)])});
    }
}

void draw_auction(const Auction& auction, int manager) {
    fade_pic_swap("PVIEW.DAT");
    print_string16by16(0, 0, tr("VIEW OR BUY PLAYER"));
    show_player_stats2(auction.player, auction.seller_club);
    redraw_offer(auction, manager);
    if (auction.round > 0) print_bids(auction);
}

void edit_offer(Offer& offer, int button) {
    // For the buttons that type a figure this comes out as down, which does no harm as they do not
    // use it.
    const bool raises = button == raise_salary || button == raise_fee || button == lengthen_term;
    const Nudge nudge = raises ? Nudge::up : Nudge::down;
    switch (button) {
    case raise_salary:
    case lower_salary:
        offer.salary = salary_dial.nudged(offer.salary, nudge);
        break;
    case raise_fee:
    case lower_fee:
        offer.fee = fee_dial.nudged(offer.fee, nudge);
        break;
    case lengthen_term:
    case shorten_term:
        offer.term = static_cast<int>(term_dial.nudged(offer.term, nudge));
        break;
    case type_salary:
        // If no number comes back the offer stays as it was. What is typed is not checked here:
        // approach calls limit_offer afterwards.
        offer.salary = ask_number(salary_box, money_digits).value_or(offer.salary);
        break;
    case type_fee:
        offer.fee = ask_number(fee_box, money_digits).value_or(offer.fee);
        break;
    case type_term:
        offer.term = static_cast<int>(ask_number(term_box, 1).value_or(offer.term));
        break;
    default:
        break;
    }
}

std::optional<TransferBid> ask_seller(const Auction& auction) {
    constexpr int y = 180;
    const int name_width = print_text(margin, y, teams[auction.seller_club].manager_name, white);
    // Translators: follows the seller's name, and speaks of the mouse's buttons.
    print_text(margin + name_width + 5, y, tr(" CLICK LEFT TO ACCEPT OR RIGHT TO EXIT"), white);

    // This is the list that print_bids drew, in the same order, so the row clicked is also the
    // index of the bid. A left click beside the rows is ignored, and only the right button leaves
    // without a bid.
    const std::vector<TransferBid> bids = bids_on_show(auction);
    for (int buttons = 0; (buttons = wait_press()) != right_button;) {
        const std::optional<int> row = bid_rows.row_at(my, static_cast<int>(bids.size()));
        if (buttons == left_button && row) return bids[*row];
    }
    return std::nullopt;
}

void decide(Auction& auction) {
    const std::optional<TransferBid> bid = is_human(auction.seller_club) ? ask_seller(auction) : best_bid(auction);
    std::string outcome;
    // Having no bid, as after a seller's right click, ends in the same rejection as a board that
    // says no.
    if (bid && board_agrees(auction, *bid)) {
        // The text is put together before the sale, because afterwards the player's reference
        // names somebody else.
        outcome = format_text(tr("%s BUY %s"), teams[bid->club].name.view(), auction.player.name.view());
        complete_sale(auction, *bid);
    } else {
        // Translators: follows the name of the club.
        outcome = format_text("%s %s.", teams[auction.seller_club].name.view(), tr(" REJECT OFFER AT BOARD LEVEL"));
    }
    print_text(margin, 190, outcome, white);
    debounce();
    wait_with_pointer();
}

} // namespace

void approach(player_rec& player, int seller_club) {
    Auction auction{player, seller_club};
    int manager = current_manager;
    draw_auction(auction, manager);
    for (;;) {
        int button = screen_menu(auction_buttons);
        // This overrides whatever was pressed, the exit included.
        if (starts_by_itself(auction)) button = make_offer;

        // Leaving works only before the first round of bids. Later the exit button falls through
        // to edit_offer, which does nothing with it, and the auction has to be played out.
        if (button == leave && auction.round == 0) return erase_mouse();
        if (button == next_manager) {
            // Goes round in a circle: with four managers, 3 is followed by 0. Only the offer on
            // show changes, not whose turn it is.
            manager = (manager + 1) % num_managers;
            debounce();
        } else if (button != make_offer) {
            edit_offer(auction.offers[manager], button);
        } else if (!transfers_allowed()) {
            print_text(50, 140, tr("NO TRANSFERS ALLOWED AFTER WEEK 28"), white);
        } else if (auction.round < bidding_rounds) {
            // Nothing in this loop raises the round itself; it relies on collect_bids for that, or
            // decide would never be reached.
            collect_bids(auction);
            draw_auction(auction, manager);
        } else {
            return decide(auction);
        }
        // Limits come before the redraw, so the figures shown are the ones that will count. It
        // also runs after a change of manager, for the offer that has just come into view.
        limit_offer(auction, manager);
        redraw_offer(auction, manager);
    }
}
