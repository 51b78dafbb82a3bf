#include "season/season_end.h"

#include <string>
#include <tuple>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "screens/choose_team.h"
#include "screens/fire_player.h"
#include "screens/league_tables.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "screens/renew_contract.h"
#include "world/board.h"
#include "world/close_season.h"
#include "world/contracts.h"
#include "world/divisions.h"
#include "world/honours.h"
#include "world/jobs.h"
#include "world/world.h"

namespace {

constexpr int refusal_paper = white;

void for_each_manager(void (*step)(int manager)) {
    for (int manager = 0; manager < num_managers; ++manager) step(manager);
}

void show_final_tables() {
    sort_league_tables();
    league_tables(Division::premier);
}

void show_earnings(int manager) {
    show_notice(3, 20, {tr("sponsor earnings"), std::to_string(pay_season_bonus(manager))});
}

// The renewal screen takes its picture from there.
void bank_notice_picture() { cut_to_picture(screen_bank, notice_picture); }

void change_job(Parting parting) {
    const JobSeeker seeker = leave_job(current_manager, parting);
    // The job offers sort the leagues by strength, but the other managers and promotion still go by the results.
    const auto final_tables = std::tuple(premier, division1, division2, division3);
    choose_team(seeker.name, seeker.worth);
    std::tie(premier, division1, division2, division3) = final_tables;
    settle_in(current_manager);
}

// Returns whether he stays.
bool renew_own_contract() {
    manager_rec& manager = manager_in_turn();
    // Translators: a heading, and one sentence in two lines of 20 big letters.
    show_notice(0, 20, {tr("well done"), tr("you have fulfilled"), tr("your contract")});
    bank_notice_picture();
    manager.contract_years = renew_contract(teams[manager.club].manager_name, tr("MANAGER"), manager.salary);
    return manager.contract_years != no_renewal;
}

void announce_target() {
    bank_notice_picture();
    set_next_target(current_manager);
    restore_screen();
    const std::string target = format_text(tr("POSITION %d"), manager_in_turn().target_position);
    // Translators: one sentence in lines of 19 big letters, of which "POSITION %d" is the last.
    print_notice(3, 20, {tr("THIS YEAR YOU MUST"), tr("FINISH AT LEAST IN"), target});
    wait_with_pointer();
}

template <typename Staff>
void review_post(Staff& post, std::string_view title) {
    if (!post.name.empty() && run_down_contract(post)) renew_post(post, renew_contract(post.name, title, post.wage));
}

void review_squad(int club) {
    // Whoever moves up into a released player's slot is passed over this year.
    for (int slot = 0; slot < teams[club].squad_size; ++slot) {
        player_rec& player = squad(club)[slot];
        if (!run_down_contract(player)) continue;
        player.contract_years = renew_contract(player.name, tr("PLAYER"), player.salary);
        if (player.contract_years == no_renewal) fire_player(club, player, refusal_paper);
    }
}

void review_contracts(int number) {
    current_manager = number;
    manager_rec& manager = manager_in_turn();
    if (run_down_contract(manager)) {
        if (!is_on_target(number)) {
            // Translators: one notice in three lines of 20 big letters.
            show_notice(0, 20, {tr("YOU HAVE BEEN SACKED"), tr("YOU WILL HAVE TO"), tr("FIND ANOTHER TEAM")});
            return change_job(Parting::sacked);
        }
        if (!renew_own_contract()) return change_job(Parting::resigned);
    }
    announce_target();
    review_post(manager.coach, tr("COACH"));
    review_post(manager.scout, tr("SCOUT"));
    review_post(manager.physio, tr("PHYSIO"));
    review_squad(manager.club);
}

} // namespace

void end_season() {
    show_final_tables();
    record_winners();
    for_each_manager(show_earnings);
    for_each_manager(write_history);
    age_players();
    for_each_manager(review_contracts);
    promote_and_relegate();
    for_each_manager(prepare_next_season);
    update_player_stats();
}
