/*
 * Opens a new week: first what all clubs share, then each human manager's own affairs. The week
 * number comes from the fixture in hand, so weeks without fixtures are passed over. It is set
 * before the other steps because they depend on it, down to the reopening of stands.
 */
#include "season/new_week.h"

#include "language/language.h"
#include "screens/approach.h"
#include "screens/notice.h"
#include "screens/results.h"
#include "world/accounts.h"
#include "world/board.h"
#include "world/cups.h"
#include "world/divisions.h"
#include "world/play_offs.h"
#include "world/player_moves.h"
#include "world/staff.h"
#include "world/world.h"
#include "world/youth.h"

namespace {

void offer_listed_player(player_rec& player, int club) {
    // Translators: one notice in four lines of 19 big letters.
    show_notice(5, 5, {tr("ONE OR MORE TEAMS"), tr("ARE INTERESTED IN"), tr("YOUR TRANSFER LIST"), tr("CLICK MOUSE")});
    approach(player, club);
}

void hear_from_board(int manager) {
    if (!review_borrowing(manager)) return;
    show_notice(5, 5,
                // Translators: one sentence in five lines of 19 big letters.
                {tr("THE BOARD HAS"), tr("DECIDED TO SELL"), tr("PLAYERS UNTIL YOUR"), tr("BORROWING LEVEL IS"),
                 tr("SATISFACTORY!")});
}

} // namespace

void begin_week() {
    close_results();
    current_week = current_fixture().week;
    // The pairing week itself still gets a sort; in later weeks this step leaves the tables as
    // they are.
    if (current_week <= play_off_pairing_week) sort_league_tables();
    make_cup_draws(current_week);
    run_weekly_transfers(offer_listed_player);
    staff_create();
    for (int manager = 0; manager < num_managers; ++manager) {
        reopen_stands(manager);
        // The books come before the board: an overdraft becomes part of the loan in book_week(),
        // and the review of borrowing should find it there.
        book_week(manager);
        hear_from_board(manager);
        heal_injuries(manager);
        youth_generation(manager);
    }
}

void youth_generation(int manager) {
    if (!draw_youth_player(manager)) return;
    // Translators: one sentence in two lines of 20 big letters.
    show_banner(0, 20, {tr("a youth player has"), tr("joined your squad")});
}
