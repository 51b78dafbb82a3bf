/*
 * Follows a transfer auction from a player's demands through two rounds of bids to the choice of a
 * winner, the board's consent and the sale. Most tests start from auction_with_one_manager, which
 * seeds the world and gives the buyer's manager 5'000'000, then call collect_bids or fill in the
 * bids by hand. Rows keep their order between rounds, with the manager's own bid in row 0.
 */
#include <set>

#include <gtest/gtest.h>

#include "support/seeded_world.h"
#include "world/auction.h"
#include "world/formulas.h"
#include "world/player_moves.h"
#include "world/players.h"
#include "world/world.h"

namespace {

// All three play in division three.
constexpr int buyer = 75;
constexpr int seller = 80;
constexpr int rival = 85;

Auction auction_with_one_manager() {
    seed_world();
    add_human_manager(buyer);
    manager_in_turn().balance = 5'000'000;
    return {squad(seller)[3], seller};
}

TransferBid bid_of(int club, Money fee, PlayerAnswer answer = PlayerAnswer::okay) {
    return {club, {20'000, fee, 4}, answer};
}

TEST(Auction, APlayerWantsHisRisesAndWillNotDropMoreThanFiftyPlaces) {
    const player_rec& player = auction_with_one_manager().player;
    // The demand is his salary with four yearly rises, so the same money over five years falls
    // short.
    const Money demand = add_5_per_year(player_salary(player), 4);
    EXPECT_EQ(player_accepts(demand, 4, buyer, seller, player), PlayerAnswer::okay);
    EXPECT_EQ(player_accepts(demand - 1, 4, buyer, seller, player), PlayerAnswer::refuses_cash);
    EXPECT_EQ(player_accepts(demand, 5, buyer, seller, player), PlayerAnswer::refuses_cash);
    // A club's index serves as its place here: moving from 25 to 75 is a drop of fifty, from 24
    // one too many.
    EXPECT_EQ(player_accepts(demand, 4, buyer, buyer - 50, player), PlayerAnswer::okay);
    EXPECT_EQ(player_accepts(demand, 4, buyer, buyer - 51, player), PlayerAnswer::refuses_club);
}

TEST(Auction, BiddersAreDifferentComputerClubsOfTheDivisionAndNoMoreThanExist) {
    auction_with_one_manager();
    std::array<int, 4> times_drawn{};
    for (int draw = 0; draw < 1000; ++draw) {
        const std::vector<int> clubs = computer_bids(4, Division::three);
        // The array ends at index 3, so at() would throw if more than three bidders were drawn.
        ++times_drawn.at(clubs.size());
        EXPECT_EQ(std::set(clubs.begin(), clubs.end()).size(), clubs.size());
        for (const int club : clubs) EXPECT_TRUE(club != buyer && teams[club].division == Division::three);
    }
    EXPECT_EQ(times_drawn[0], 0);
    // One bidder comes up in about a quarter of the draws and three in half, which leaves a
    // quarter for two. The margin of 60 is nearly four standard deviations.
    EXPECT_NEAR(times_drawn[1], 250, 60);
    EXPECT_NEAR(times_drawn[3], 500, 60);
    EXPECT_TRUE(computer_bids(4, Division::nonleague).empty());

    // With a single computer-run club left in the division, the number of bidders drawn no longer
    // matters.
    for (const int club : division3) teams[club].computer_run = club == rival;
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(computer_bids(4, Division::three), std::vector{rival});
}

TEST(Auction, TheSecondRoundTakesTheManagersNewOfferAndRaisesTheOthers) {
    Auction auction = auction_with_one_manager();
    collect_bids(auction);
    // A copy is needed because the next collect_bids changes auction.bids.
    const std::vector<TransferBid> opening = auction.bids;
    EXPECT_EQ(opening[0].answer, PlayerAnswer::refuses_cash);

    // The fee offered exceeds the manager's cash, so it is cut to his 5'000'000.
    auction.offers[0] = {50'000, 9'000'000, 2};
    collect_bids(auction);
    EXPECT_EQ(auction.bids[0].answer, PlayerAnswer::okay);
    EXPECT_EQ(auction.bids[0].offer.fee, 5'000'000);
    ASSERT_EQ(auction.bids.size(), opening.size());
    for (std::size_t row = 1; row < opening.size(); ++row) {
        const auto& [club, offer, answer] = auction.bids[row];
        EXPECT_EQ(opening[row].offer.fee, player_value(auction.player, team_staff_skill(club), Valuation::marked_up));
        // The computer clubs add between 500 and 1'000 to the salary and up to 5'000 to the fee.
        EXPECT_NEAR(offer.salary - opening[row].offer.salary, 750, 250);
        EXPECT_NEAR(offer.fee - opening[row].offer.fee, 2500, 2500);
        EXPECT_GE(offer.term, 4);
        EXPECT_EQ(answer, PlayerAnswer::okay);
    }
}

TEST(Auction, TheHighestFeeThatCanWinIsTakenAndAFullSquadCannot) {
    Auction auction = auction_with_one_manager();
    // Of two equal fees the earlier row wins. The higher ones are passed over, one because it
    // comes from the selling club itself, the other because the player refuses.
    auction.bids = {bid_of(buyer, 400'000), bid_of(rival, 400'000), bid_of(seller, 900'000),
                    bid_of(rival + 1, 900'000, PlayerAnswer::refuses_club)};
    EXPECT_EQ(best_bid(auction).value().club, buyer);

    // Filling the buyer's last slot rules him out, and the equal bid of the rival takes over.
    while (teams[buyer].squad_size < squad_slots) {
        create_player(player_slots(buyer)[teams[buyer].squad_size++], Division::three);
    }
    EXPECT_EQ(best_bid(auction).value().club, rival);
    EXPECT_FALSE(board_agrees(auction, bid_of(buyer, 4'000'000)));

    auction.bids = {bid_of(rival, 0)};
    EXPECT_FALSE(best_bid(auction));
}

TEST(Auction, TheBoardHasOnePriceForAListedPlayerAndAnotherForTheRest) {
    Auction auction = auction_with_one_manager();
    const Money price = player_value(auction.player, team_staff_skill(seller), Valuation::marked_down);
    // An unlisted player costs two and a half times his value, a listed one nine tenths. The
    // products round down, and the refusal is tested two below them.
    for (const auto& [listed, least] : {std::pair{false, price * 5 / 2}, {true, price * 9 / 10}}) {
        auction.player.transfer_listed = listed;
        EXPECT_TRUE(board_agrees(auction, bid_of(buyer, least)));
        EXPECT_FALSE(board_agrees(auction, bid_of(buyer, least - 2)));
    }
    EXPECT_FALSE(board_agrees(auction, bid_of(buyer, 5'000'001)));
}

TEST(Auction, ASaleBetweenManagersMovesThePlayerAndTheMoney) {
    Auction auction = auction_with_one_manager();
    add_human_manager(seller);
    // The record is copied first because the sale takes the player out of the seller's squad.
    const player_rec before = auction.player;
    const int sellers_squad = teams[seller].squad_size;

    complete_sale(auction, bid_of(buyer, 300'000));
    const player_rec& bought = squad(buyer).back();
    EXPECT_EQ(bought.attributes, before.attributes);
    EXPECT_EQ(Money{bought.salary}, 20'000);
    EXPECT_EQ(int{bought.contract_years}, 4);
    EXPECT_EQ(teams[seller].squad_size, sellers_squad - 1);
    EXPECT_EQ(get_available_cash(0), 4'700'000);
    // The second manager began with 500'000 and receives the fee of 300'000.
    EXPECT_EQ(get_available_cash(1), 800'000);
}

} // namespace
