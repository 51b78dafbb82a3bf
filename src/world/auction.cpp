/*
 * Auctions one player in rounds. collect_bids() gathers the managers' offers and the computer
 * clubs' bids, with the player's answer to each; best_bid() and board_agrees() judge them, and
 * complete_sale() carries out the deal. In auction.bids the managers come first, each at the index
 * of his own number, and the computer clubs follow, so this order must be kept between rounds. The
 * fee is entered in the week's figures of any human club involved and reaches its balance when the
 * books are next made up.
 */
#include "world/auction.h"

#include <algorithm>

#include "world/chance.h"
#include "world/formulas.h"
#include "world/player_moves.h"
#include "world/players.h"
#include "world/world.h"

namespace {

constexpr int bidders_wanted = 4;
constexpr int furthest_drop_in_places = 50;

// A computer club's opening salary, and what it adds in the second round.
constexpr int salary_haggle = 200;
constexpr int years_of_rises = 6;
constexpr int salary_raise = 500;
constexpr int largest_fee_raise = 5000;
constexpr int odds_of_shorter_term = 3;

// The least that a board takes, in asking prices.
constexpr float listed_price_factor = 0.9F;
constexpr float unlisted_price_factor = 2.5F;

void ask_player(const Auction& auction, TransferBid& bid) {
    bid.answer = player_accepts(bid.offer.salary, bid.offer.term, bid.club, auction.seller_club, auction.player);
}

TransferBid managers_bid(const Auction& auction, int manager) {
    TransferBid bid{managers[manager].club, auction.offers[manager]};
    ask_player(auction, bid);
    // The fee is held to the cash at hand in each round. This can follow the player's answer
    // because he looks at the salary, the term and the club, but not at the fee.
    bid.offer.fee = std::min(bid.offer.fee, get_available_cash(manager));
    return bid;
}

Offer opening_offer(const player_rec& player, int club) {
    // The draw takes up to 199 off the player's salary before six years of rises are added, so
    // computer clubs differ in what they open with.
    return {.salary = add_5_per_year(player_salary(player) - chance(salary_haggle), years_of_rises),
            .fee = player_value(player, team_staff_skill(club), Valuation::marked_up),
            .term = longest_contract};
}

void improve(Offer& offer) {
    // salary_raise is both the fixed part and the range of the draw, which makes the rise 500 to
    // 999. The fee goes up by at most 4,999, and one time in three the term loses a year.
    offer.salary += salary_raise + chance(salary_raise);
    offer.fee += chance(largest_fee_raise);
    if (chance(odds_of_shorter_term) == 0) --offer.term;
}

bool can_win(const Auction& auction, const TransferBid& bid) {
    // A manager who is selling has an entry of his own in auction.bids, so the seller has to be
    // ruled out here. A full squad rules out a bidder whatever he offers.
    return bid.answer == PlayerAnswer::okay && bid.club != auction.seller_club &&
           teams[bid.club].squad_size < squad_slots;
}

} // namespace

Money asking_price(const player_rec& player, int club) {
    return player_value(player, valuation_skill(club), Valuation::marked_down);
}

bool transfers_allowed() { return current_week < transfer_deadline_week; }

bool starts_by_itself(const Auction& auction) {
    // Round 0 means that no bids have been collected. If the only manager is also the seller,
    // there is no human offer to wait for.
    return auction.round == 0 && num_managers == 1 && is_human(auction.seller_club) && transfers_allowed();
}

void limit_offer(Auction& auction, int manager) {
    Offer& offer = auction.offers[manager];
    if (managers[manager].club == auction.seller_club) {
        // The seller's own offer is blanked. The early return matters, as the clamp below would
        // lift the term from 0 to shortest_term.
        offer = {.salary = 0, .fee = 0, .term = 0};
        return;
    }
    const Money cash = get_available_cash(manager);
    offer.salary = std::min(offer.salary, cash);
    offer.fee = std::min(offer.fee, cash);
    offer.term = std::clamp(offer.term, shortest_term, longest_contract);
}

std::vector<int> computer_bids(int wanted, Division division) {
    if (!is_league(division)) return {};
    const auto may_bid = [division](int club) { return !is_human(club) && teams[club].division == division; };

    // With 4 wanted, the draw gives 0 to 3 and 0 is turned into 3. One, two or three clubs are
    // asked for, three twice as often as either of the others, and never four.
    int count = chance(wanted);
    if (count == 0) count = wanted - 1;
    // The eligible clubs are counted first so that the random search can end. If 3 are asked for
    // and only 2 may bid, it stops at 2 instead of looking for a third for ever.
    int eligible = 0;
    for (int club = 0; club < league_circle; ++club) eligible += may_bid(club) ? 1 : 0;

    std::vector<int> bidders;
    while (std::ssize(bidders) < std::min(count, eligible)) {
        const int club = chance(league_circle);
        // Numbers that may not bid, or are in the list already, are simply drawn again.
        if (may_bid(club) && std::ranges::count(bidders, club) == 0) bidders.push_back(club);
    }
    return bidders;
}

PlayerAnswer player_accepts(Money salary, int term, int bidder_club, int seller_club, const player_rec& player) {
    const int bidders_place = game_position(bidder_club);
    // A higher number is a lower place. With the seller in place 10, a club in place 60 is still
    // considered and one in place 61 is refused. This comes before the salary, so no money makes
    // up for it.
    if (bidders_place > game_position(seller_club) + furthest_drop_in_places) return PlayerAnswer::refuses_club;
    return salary < add_5_per_year(player_salary(player), term) ? PlayerAnswer::refuses_cash : PlayerAnswer::okay;
}

void collect_bids(Auction& auction) {
    // The round is counted up before the test, so the first call, coming from round 0, is the
    // opening one.
    const bool opening = ++auction.round == 1;
    if (opening) {
        // Room for the managers is made before any computer club is added, which puts them at the
        // front.
        auction.bids.resize(num_managers);
        for (const int club : computer_bids(bidders_wanted, teams[auction.seller_club].division)) {
            auction.bids.push_back({club, {}});
        }
    }
    // Managers' bids are built afresh from auction.offers in every round, while computer clubs
    // keep their last offer and improve on it.
    for (int manager = 0; manager < num_managers; ++manager) auction.bids[manager] = managers_bid(auction, manager);
    for (TransferBid& bid : std::span(auction.bids).subspan(num_managers)) {
        if (opening) {
            bid.offer = opening_offer(auction.player, bid.club);
        } else {
            improve(bid.offer);
        }
        // The player is asked again after every change, since his earlier answer was to another
        // salary and term.
        ask_player(auction, bid);
    }
}

std::vector<TransferBid> bids_on_show(const Auction& auction) {
    std::vector<TransferBid> shown = auction.bids;
    // Only the copy loses the selling manager's entry. Taking it out of auction.bids would shift
    // the others away from their managers' numbers.
    std::erase_if(shown, [&](const TransferBid& bid) { return bid.club == auction.seller_club && is_human(bid.club); });
    return shown;
}

std::optional<TransferBid> best_bid(const Auction& auction) {
    std::optional<TransferBid> best;
    for (const TransferBid& bid : auction.bids) {
        // A fee of 0 never wins. Of two equal fees the earlier stays best, so a manager comes
        // before a computer club.
        if (can_win(auction, bid) && bid.offer.fee > (best ? best->offer.fee : 0)) best = bid;
    }
    return best;
}

bool board_agrees(const Auction& auction, const TransferBid& bid) {
    if (!can_win(auction, bid)) return false;
    const bool listed = auction.player.transfer_listed;
    const auto price = static_cast<float>(asking_price(auction.player, auction.seller_club));
    // At an asking price of 100,000 the board wants about 90,000 for a listed player, but 250,000
    // for one who is not for sale.
    if (bid.offer.fee < static_cast<Money>(price * (listed ? listed_price_factor : unlisted_price_factor)))
        return false;
    return !listed || !is_human(bid.club) || get_available_cash(teams[bid.club].manager) >= bid.offer.fee;
}

void complete_sale(Auction& auction, const TransferBid& bid) {
    // Only human clubs keep books, so a computer club's side of the deal is not entered anywhere
    // here.
    if (is_human(bid.club)) {
        manager_rec& buyer = manager_of(bid.club);
        buyer.week_purchases = saturating_add(buyer.week_purchases, bid.offer.fee);
    }
    if (is_human(auction.seller_club)) {
        manager_rec& seller = manager_of(auction.seller_club);
        seller.week_sales = saturating_add(seller.week_sales, bid.offer.fee);
    }
    // The agreed salary and term are set before the move, so that they go with the player to his
    // new club.
    auction.player.salary = saturate<std::uint32_t>(bid.offer.salary);
    auction.player.contract_years = bid.offer.term;
    move_player(auction.player, auction.seller_club, bid.club);
}
