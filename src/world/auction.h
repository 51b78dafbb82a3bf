#pragma once

#include <array>
#include <optional>
#include <vector>

#include "world/contracts.h"
#include "world/dial.h"
#include "world/manager.h"
#include "world/money.h"
#include "world/records.h"

// An auction has two rounds of bids. In the third the seller takes one of them, if his board lets him.

struct Offer {
    Money salary = 0; ///< annual
    Money fee = 0;
    int term = 3; ///< in years
};

inline constexpr int shortest_term = 1;

inline constexpr Dial salary_dial{.step = 100, .floor = 100};
inline constexpr Dial fee_dial{.step = 10'000, .floor = 10'000};
inline constexpr Dial term_dial{.step = 1, .floor = shortest_term, .ceiling = longest_contract};

enum class PlayerAnswer { okay, refuses_cash, refuses_club };

struct TransferBid {
    int club = 0;
    Offer offer;
    PlayerAnswer answer = PlayerAnswer::okay;
};

inline constexpr int bidding_rounds = 2;

struct Auction {
    player_rec& player; ///< names another once he is sold
    int seller_club;
    std::array<Offer, max_managers> offers{}; ///< what each human manager would bid in the next round
    std::vector<TransferBid> bids{};          ///< every human manager's in turn, then the computer clubs'
    int round = 0;                            ///< how many have been made
};

/// What a player is worth to the club that holds him.
Money asking_price(const player_rec& player, int club);

bool transfers_allowed();

/// A lone manager who sells has no offer to think over, so the bidding starts by itself.
bool starts_by_itself(const Auction& auction);

/// Cuts a manager's offer to his cash and to a possible term. The seller's own is wiped.
void limit_offer(Auction& auction, int manager);

/// Draws 1 to `wanted` - 1 computer clubs of a league division, or as many as it has. Outside the leagues, none.
std::vector<int> computer_bids(int wanted, Division division);

PlayerAnswer player_accepts(Money salary, int term, int bidder_club, int seller_club, const player_rec& player);

/// Makes the first or the second round.
void collect_bids(Auction& auction);

/// The bids that the screen lists: all but a human seller's own.
std::vector<TransferBid> bids_on_show(const Auction& auction);

/// A computer seller's choice: the highest fee that can win, and of equal fees the earlier.
std::optional<TransferBid> best_bid(const Auction& auction);

/// Whether the sale goes through: the player is willing, the buyer has room for him, and the seller's board finds the
/// fee high enough.
bool board_agrees(const Auction& auction, const TransferBid& bid);

/// Books the fee to the human managers concerned and moves the player, on his new contract.
void complete_sale(Auction& auction, const TransferBid& bid);
