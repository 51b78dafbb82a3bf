/*
 * Drives the transfer list, its search form and the auction screen by script, and checks the
 * printed figures and the squads afterwards. Players reach the list through their transfer_listed
 * flag and appear in club order, twenty to a page, so the tests choose which clubs to flag in
 * order to know who heads a page. Auctions are opened directly on one player of a given club. The
 * clubs' cash and managers come from the seeded world, with one human manager at own_club and
 * others added where a test needs rival bidders.
 */
#include <algorithm>

#include "screens/approach.h"
#include "screens/transfers.h"
#include "support/machine.h"
#include "support/seeded_world.h"
#include "world/player_moves.h"
#include "world/world.h"

namespace {

// All three play in division three.
constexpr int own_club = 75;
constexpr int other_club = 80;
constexpr int third_club = 85;

class Market : public MachineTest {
protected:
    Market() {
        seed_world();
        add_human_manager(own_club);
    }

    // The step runs long after this call has returned, so it copies the three views. Their
    // characters must outlive the script, as those of the string literals do.
    Step offer_is(std::string_view annual, std::string_view price, std::string_view years) {
        return [=, this] {
            EXPECT_EQ(text_at(300, 37), annual);
            EXPECT_EQ(text_at(300, 62), price);
            EXPECT_EQ(text_at(190, 87), years);
        };
    }
    // The player for sale is the one in slot 3, so a test that needs him special changes
    // squad(club)[3] beforehand.
    bool auction(const Script& script, int club) {
        return play(script, [club] { approach(squad(club)[3], club); });
    }

    const Step make_offer = click(280, 105);
    const Step leave = click(280, 185);
    const Step salary = click(250, 40);
    const Step fee = click(250, 70);
    const Step next_manager = click(230, 98);
    const Step next_page = click(210, 180);
    const Step previous_page = click(240, 180);
    const Step open_search = click(100, 180);
};

TEST_F(Market, PagesEndWithOneEmptyPageAndOnlyOtherClubsPlayersOpen) {
    // Clubs 55 to 74 list one player each and fill the first page exactly. The players of clubs 75
    // and 80 then stand first and second on the next page.
    for (int club = 0; club < 20; ++club) squad(own_club - 20 + club)[0].transfer_listed = true;
    player_rec& own = squad(own_club)[0];
    player_rec& other = squad(other_club)[0];
    own.transfer_listed = other.transfer_listed = true;
    manager_in_turn().scout.name.clear();

    // Rows are 8 pixels high, and the other club's player has 18 to 25. The click at 17 hits the
    // manager's own player and the one at 26 an empty row, so neither may open an auction before
    // this check.
    const Step no_auction_yet = [&] { EXPECT_FALSE(was_printed("500000")); };
    EXPECT_TRUE(play({previous_page, next_page, shows(5, 10, own.name), shows(290, 10, "NO SCOUT"), click(50, 17),
                      click(50, 26), no_auction_yet, click(50, 18), shows(258, 92, "500000"), leave, next_page,
                      shows(5, 10, "NO PLAYERS FOUND"), next_page, previous_page, shows(5, 10, own.name), leave},
                     transfers));
}

TEST_F(Market, ANewSearchShowsThePageAsItNowIsButLeavesNextPageAsItWas) {
    // Twenty-two players within the first limits, and twenty more who are too old for them.
    for (int club = own_club - 20; club < own_club; ++club) {
        squad(club)[0].age = 25;
        squad(club)[1].age = 46;
        squad(club)[0].transfer_listed = squad(club)[1].transfer_listed = true;
    }
    // With the first limits there are 22 players, so page two holds these last two and page three
    // is empty. With the older ones let in there are 42, and page three begins with the player of
    // other_club.
    squad(other_club)[0].transfer_listed = squad(third_club)[0].transfer_listed = true;
    squad(other_club)[0].age = squad(third_club)[0].age = 25;
    const std::string_view first_of_third_page = squad(other_club)[0].name;

    // The first next_page after the search still stays put, because the page it left was empty.
    // Going back shows players 21 to 40, which begin with club 65, and from there two steps
    // forward reach the empty fourth page.
    EXPECT_TRUE(play({next_page, next_page, shows(5, 10, "NO PLAYERS FOUND"), open_search, click(130, 75), "type 99",
                      "key enter", leave, shows(5, 10, first_of_third_page), next_page,
                      shows(5, 10, first_of_third_page), previous_page, shows(5, 10, squad(own_club - 10)[0].name),
                      next_page, next_page, shows(5, 10, "NO PLAYERS FOUND"), leave},
                     transfers));
}

TEST_F(Market, TheSearchNarrowsTheListByEachKindOfLimit) {
    // Each of the others misses one limit.
    const std::span<player_rec> alike = squad(other_club).first(6);
    for (player_rec& player : alike) {
        player.position = Position::goalkeeper;
        player.age = 25;
        player.transfer_listed = true;
        std::ranges::fill(player.attributes, 20);
    }
    alike[0].position = Position::defender;
    alike[1].age = 36;
    alike[2].attributes.stamina = 19;
    alike[3].attributes.passing = 22;
    alike[4].attributes.saving = 60;
    alike[5].name = "WANTED";

    const Step raise_least_stamina = click(218, 87);
    // The third digit of 219 is not taken, which leaves 21, and enter without typing keeps that.
    // The price is set to 1; stepping down leaves it there and stepping up adds 100000, giving
    // 100001.
    EXPECT_TRUE(play({open_search,
                      click(260, 30),
                      click(107, 78),
                      raise_least_stamina,
                      raise_least_stamina,
                      click(130, 110),
                      "type 219",
                      "key enter",
                      shows(140, 102, "21"),
                      click(130, 110),
                      "key enter",
                      shows(140, 102, "21"),
                      click(150, 180),
                      "type 1",
                      "key enter",
                      click(90, 188),
                      click(90, 179),
                      shows(220, 176, "100001"),
                      leave,
                      shows(5, 10, "WANTED"),
                      leave},
                     transfers));
}

TEST_F(Market, WithoutThePositionImagesItSaysSoAndStaysShut) {
    std::filesystem::remove("TYPES.DAT");
    // A key press dismisses the message, and the heading of the list must never have been printed.
    EXPECT_TRUE(play({"key space"}, transfers));
    EXPECT_FALSE(was_printed("TEAM NAME"));
}

TEST_F(Market, AnOfferStaysWithinTheCashAndFiveYears) {
    const Step term = click(190, 95);
    // Two steps up and one down leave a fee of 10000. Typed values are then cut to their limits:
    // the fee to 500000, a term of 9 to 5 and a term of 0 to 1. Enter without digits keeps the
    // salary at 100.
    EXPECT_TRUE(auction({offer_is("0", "0", "3"),
                         click(174, 40),
                         click(174, 50),
                         click(174, 65),
                         click(174, 65),
                         click(174, 75),
                         click(174, 100),
                         offer_is("100", "10000", "2"),
                         fee,
                         "type 999999999",
                         "key enter",
                         term,
                         "type 9",
                         "key enter",
                         salary,
                         "key enter",
                         offer_is("100", "500000", "5"),
                         term,
                         "type 0",
                         "key enter",
                         offer_is("100", "500000", "1"),
                         leave},
                        other_club));
}

TEST_F(Market, OnceBiddingHasBegunTheAuctionRunsToItsEnd) {
    // An attribute of 100 is shown as 99, since the panel has room for two digits.
    squad(other_club)[3].attributes.heading = 100;
    // The leave clicks after the first offer must be ignored. The count therefore reaches round 3
    // after two offers, and the third offer ends the auction.
    EXPECT_TRUE(auction({shows(87, 101, "99"), make_offer, shows(260, 129, "REFUSES CASH"), leave, make_offer, leave,
                         shows(196, 110, "3"), make_offer, "key space"},
                        other_club));
    EXPECT_TRUE(was_printed(std::string(teams[other_club].name.view()) + "  REJECT OFFER AT BOARD LEVEL."));
}

TEST_F(Market, ALoneSellersAuctionStartsByItselfButNotAfterTheDeadline) {
    squad(own_club)[3].transfer_listed = true;
    const int squad_size = teams[own_club].squad_size;
    // The last week in which trading is allowed; the deadline week itself, set further down,
    // refuses the offer.
    current_week = transfer_deadline_week - 1;
    // The opening click on leave does nothing, as the auction is already under way when the seller
    // has no rival at the keyboard.
    EXPECT_TRUE(
        auction({leave, offer_is("0", "0", "0"), make_offer, make_offer, "rclick 50 131", "key space"}, own_club));
    EXPECT_EQ(teams[own_club].squad_size, squad_size);

    current_week = transfer_deadline_week;
    EXPECT_TRUE(auction({make_offer, shows(50, 140, "NO TRANSFERS ALLOWED AFTER WEEK 28"), leave}, own_club));
}

TEST_F(Market, TheSellerPicksALineAndHisOwnRowIsNotAmongThem) {
    add_human_manager(other_club);
    add_human_manager(third_club);
    // Manager 1 runs other_club and is the seller here, while managers 0 and 2 are the possible
    // bidders.
    current_manager = 1;
    // Kept before the sale, because the player is found afterwards at the back of the buyer's
    // squad and slot 3 of the seller no longer holds him.
    const Attributes sold = squad(other_club)[3].attributes;
    // The clicks at 126 and 175 fall outside the offered lines and must choose nobody; the one at
    // 137 takes the line of third_club.
    EXPECT_TRUE(auction({next_manager, salary, "type 40000", "key enter", fee, "type 500000", "key enter", make_offer,
                         make_offer, shows(5, 135, teams[third_club].name), make_offer, click(50, 126), click(50, 175),
                         click(50, 137), "key space"},
                        other_club));
    EXPECT_EQ(squad(third_club).back().attributes, sold);
    EXPECT_EQ(get_available_cash(1), 1'000'000);
}

} // namespace
