/*
 * Judges a manager by his loan, his league place and his club's support. The weekly loan check
 * counts the weeks over the limit and, once patience runs out, sells players one after another
 * until the loan fits or the squad is empty. Targets and mood both start from the judged position,
 * so a club outside the tables can still be measured.
 */
#include "world/board.h"

#include <algorithm>

#include "world/divisions.h"
#include "world/formulas.h"
#include "world/player_moves.h"
#include "world/world.h"

namespace {

constexpr int board_judgement = 35;

constexpr int target_allowance = 3;
constexpr int hardest_target = 10; // for a manager who stays on; a new one may be asked for more
constexpr int easiest_target = 20;

constexpr double high_support = 1.2;
constexpr double low_support = 0.8;

Money board_valuation(const player_rec& player) {
    return player_value(player, board_judgement, Valuation::marked_down);
}

// A club that is spending a season outside the league counts as the last of the division that it left.
int judged_position(int club) {
    const int position = league_position(club);
    return position > 0 ? position : division_numbers[index_of(teams[club].division)];
}

} // namespace

bool review_borrowing(int manager) {
    manager_rec& books = managers[manager];
    const Money limit = get_loan_limit(manager);
    if (books.loan <= limit) {
        books.weeks_over_limit = 0;
        return false;
    }
    // With a patience of 4, the first three weeks over the limit only raise the count; the fourth
    // sells.
    if (++books.weeks_over_limit < board_patience) return false;

    // The squad must be tested before each sale, since sell_valuable_player dereferences the
    // squad's largest element.
    while (books.loan > limit && teams[books.club].squad_size > 0) {
        const Money proceeds = sell_valuable_player(manager);
        const Money repaid = std::min(proceeds, Money{books.loan});
        books.loan -= repaid;
        books.balance = saturating_add(books.balance, proceeds - repaid);
    }
    books.weeks_over_limit = 0;
    return true;
}

Money sell_valuable_player(int manager) {
    const int club = managers[manager].club;
    player_rec& best = *std::ranges::max_element(squad(club), {}, board_valuation);
    const Money value = board_valuation(best);
    move_to_emptiest_rival(best, club, squad_slots - 1);
    return value;
}

bool is_on_target(int manager) { return judged_position(managers[manager].club) <= managers[manager].target_position; }

void set_next_target(int manager) {
    // First place gives 1 + 3 = 4, eased to 10; 22nd gives 25, cut to 20.
    managers[manager].target_position = std::max(target_for(judged_position(managers[manager].club)), hardest_target);
}

int target_for(int position) { return std::min(position + target_allowance, easiest_target); }

BoardMood board_mood(int manager) {
    if (!is_on_target(manager)) return BoardMood::dissatisfied;
    const float support = teams[managers[manager].club].support;
    // The limits are doubles. A float set to 1.2 lies just above the double and already counts as
    // ecstatic.
    if (support > high_support) return BoardMood::ecstatic;
    return support < low_support ? BoardMood::worried : BoardMood::happy;
}
