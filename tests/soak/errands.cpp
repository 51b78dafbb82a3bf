/*
 * Turns a manager's affairs into scripts of clicks and typed numbers. A plan reads the world
 * first, gives up with an empty script where it sees that the game would refuse, and otherwise
 * notes what the world should look like afterwards. Where success is certain the script ends in
 * confirm, which stops the sitting if the world disagrees; where chance decides, a closing step
 * just records what happened. These steps fill the diary's deeds, and some_errand reads them to
 * choose the next plan. The coordinates repeat the layout of the screens, so the two have to
 * change together.
 */
#include "soak/errands.h"

#include <algorithm>

#include "soak/diary.h"
#include "support/luck.h"
#include "world/auction.h"
#include "world/formulas.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/search.h"
#include "world/stadium.h"
#include "world/staff.h"
#include "world/world.h"

namespace {

constexpr const char* open_stadium = "click 30 50";
constexpr const char* open_finances = "click 30 100";
constexpr const char* open_staff = "click 20 130";
constexpr const char* open_information = "click 20 170";
constexpr const char* open_transfers = "click 70 170";
constexpr const char* open_options = "click 130 170";
constexpr const char* open_tables = "click 180 170";
constexpr const char* open_fixtures = "click 230 170";
constexpr const char* open_chairman = "click 290 70";
constexpr const char* open_squad = "click 290 110";

constexpr const char* open_bank = "click 200 185";
constexpr const char* make_offer = "click 280 105";

constexpr std::array posts{Post::coach, Post::scout, Post::physio};

Money cash() { return get_available_cash(current_manager); }

Step type_number(Money number) { return "type " + std::to_string(number) + '\r'; }

// Rows are 6 apart: slot 0 lies at 31, slot 10 at 91.
Step click_squad_row(int slot) { return click(50, 31 + 6 * slot); }

// The last step of an errand that cannot fail.
Step confirm(Deed deed, std::function<bool()> is_done) {
    // Captured by value, since the step runs long after the plan that made it has returned. A
    // failed check does not return, so the deed is counted only when done.
    return [=] {
        expect(is_done(), std::string("the screens were worked, yet nothing was ") + deed_names[index_of(deed)]);
        ++diary().times(deed);
    };
}

Script borrow() {
    const Money room = get_loan_limit(current_manager) - manager_in_turn().loan;
    if (room <= 0) return {};
    // One time in four the whole room, otherwise a part of it: a room of 1000 divided by 4 gives
    // 251. The 1 keeps the amount above zero, and as the divisor is at least 2 it stays within the
    // room.
    const Money amount = one_in(4) ? room : 1 + room / between(2, 10);
    const Money loan = manager_in_turn().loan + amount;
    return {open_finances, open_bank, click(120, 110), type_number(amount),
            confirm(Deed::borrowed, [=] { return manager_in_turn().loan == loan; })};
}

Script repay() {
    // At most half the cash, so that the club can carry on: with 1000 in hand, a loan of 900 is
    // paid back by 500.
    const Money amount = std::min<Money>(manager_in_turn().loan, cash() / 2);
    if (amount == 0) return {};
    const Money loan = manager_in_turn().loan - amount;
    return {open_finances, open_bank, click(190, 110), type_number(amount),
            confirm(Deed::repaid, [=] { return manager_in_turn().loan == loan; })};
}

Script build() {
    constexpr std::array stand_buttons{"click 30 58", "click 30 188", "click 290 107", "click 30 107"};
    constexpr std::array works_buttons{"click 185 75", "click 185 95", "click 235 95"};
    constexpr int highest_entry = 9999;

    const int number = luck.chance(stand_count);
    const stand_rec stand = manager_in_turn().stands[number];
    const auto works = static_cast<Works>(luck.chance(works_buttons.size()));
    // The screen takes the new total and not the increase, so 200 more seats on a stand of 3000
    // are typed as 3200. The last kind of work has no present figure and counts from 0.
    const std::array<int, works_buttons.size()> present{stand.seats, stand.standing, 0};
    const Proposal proposal{number, works, present[index_of(works)] + between(1, 800)};
    if (stand.closed_until != 0 || proposal.number > highest_entry) return {};
    // The game's own judgement is asked beforehand, so a stand that has not grown afterwards is a
    // fault and not a refusal.
    if (judge_proposal(current_manager, proposal) != PlanningAnswer::approved) return {};

    // The stand is larger at once but stays closed while the work lasts, so both are checked
    // against the copy taken above.
    const auto has_grown = [=] {
        const stand_rec& now = manager_in_turn().stands[number];
        return now.closed_until > current_week && (now.seats > stand.seats || now.standing > stand.standing);
    };
    return {open_stadium, stand_buttons[number],          works_buttons[index_of(works)], type_number(proposal.number),
            "key space",  confirm(Deed::built, has_grown)};
}

Script hire() {
    const Post post = any_of(posts);
    const int index = luck.chance(staff_pool_size);
    if (judge_hiring(current_manager, post, index) != Hiring::possible) return {};
    // A copy of the name, so the later check does not depend on what hiring does to the pool.
    const std::string name(candidate(post, index).name);
    // Each post's list begins 54 below the one before, with candidates 9 apart: index 2 of the
    // second post lies at 44 + 54 + 18 = 116.
    return {open_staff, click(290, 125), click(50, 44 + 54 * index_of(post) + 9 * index), "key y",
            confirm(Deed::hired, [=] { return employee(current_manager, post).name == name; })};
}

Script fire() {
    constexpr std::array fire_buttons{"click 40 178", "click 115 125", "click 215 125"};
    const Post post = any_of(posts);
    if (employee(current_manager, post).name.empty() || !affordable_pay_off(current_manager, post)) return {};
    return {open_staff, fire_buttons[index_of(post)], "key y",
            confirm(Deed::fired, [=] { return employee(current_manager, post).name.empty(); })};
}

// Now and then ruinously, so that the board sells his squad from under him.
Script invest_in_youth() {
    constexpr std::array amounts{0, 500, 1500, 3000, 5000};
    constexpr Money highest_entry = 999'999;
    const Money amount = one_in(12) ? std::min(cash(), highest_entry) : any_of(amounts);
    return {open_staff, click(130, 162), type_number(amount)};
}

// The bid is a good one, but the player may refuse the club, or a rival bid more.
Script buy_player() {
    constexpr int page_size = 20;
    const int page = luck.chance(4);
    // The same page that the script will turn to, so a row in this list is the row on the screen.
    const std::vector<int> listed = find_players({}, true, page * page_size, page_size);
    if (listed.empty() || !transfers_allowed()) return {};
    const int row = luck.chance(std::ssize(listed));
    const player_rec player = players[listed[row]];
    const int seller = club_of_slot(listed[row]);
    // Half as much again as the asking price: 1501 for a player at 1000.
    const Money fee = 1 + asking_price(player, seller) * 3 / 2;
    if (seller == current_club() || fee > cash()) return {};

    const int size = teams[current_club()].squad_size;
    const auto note_outcome = [=] {
        // An unchanged squad means that the bid failed, which is allowed and not counted.
        if (teams[current_club()].squad_size == size) return;
        expect(squad(current_club()).back().attributes == player.attributes, "another player came than was bought");
        ++diary().times(Deed::bought);
    };
    Script script{open_transfers};
    // The button is pressed once for each page: page 2 takes two clicks and shows the players from
    // index 40 on.
    script.insert(script.end(), page, click(210, 183));
    script.insert(script.end(), {click(50, 13 + 8 * row), click(240, 43), type_number(player_salary(player) * 5 / 4),
                                 click(240, 68), type_number(fee), make_offer, make_offer, make_offer, note_outcome});
    return script;
}

Script list_player() {
    const auto members = squad(current_club());
    // With three players on the list already, no more are added.
    if (members.empty() || std::ranges::count_if(members, [](const player_rec& p) { return p.transfer_listed; }) > 2) {
        return {};
    }
    return {open_squad, click(165, 170), click_squad_row(luck.chance(std::ssize(members)))};
}

Script change_tactics() {
    const Step own_formation = click(224 + 24 * luck.chance(2), 22 + 16 * luck.chance(2));
    const Step style = click(35, 126 + 16 * luck.chance(style_count));
    return {open_squad, click(290, 40), own_formation, style, click(290, 14 + 16 * luck.chance(preset_count)), "key y"};
}

Script release_player() {
    const int size = teams[current_club()].squad_size;
    return {open_squad, "move 50 " + std::to_string(31 + 6 * luck.chance(size)), click(218, 140), click(233, 175)};
}

Script look_round() {
    const std::vector<Script> routes{
        {open_tables, click(100, between(31, 160)), click(50, between(40, 170))},
        {open_fixtures},
        {open_chairman, click(55, 130)},
        {open_information, click(between(5, 300), between(40, 165))},
        {open_information, click(30, 170), click(220, 185)},
        {open_transfers, click(160, 183), click(100, 183)},
        {open_stadium, click(30, 58), click(241, 152 + 9 * luck.chance(4))},
        {open_squad, click(290, 110)},
        {open_squad, click(290, 40), click(235, 57)},
        {open_squad, click(290, 40), click(235, 75), click(30, between(18, 85)), click(232, 102)},
        {open_squad, click(290, 40), click(between(64, 207), between(5, 176))},
    };
    // All the routes are made, with their random clicks drawn, before one is picked.
    return any_of(routes);
}

// An errand without a deed is passed over in the first round of some_errand and comes up only in
// the random choice.
struct Errand {
    Script (*plan)();
    std::optional<Deed> deed{};
};

const std::array<Errand, 12> errands{{{buy_player, Deed::bought},
                                      {list_player, Deed::sold},
                                      {build, Deed::built},
                                      {borrow, Deed::borrowed},
                                      {repay, Deed::repaid},
                                      {hire, Deed::hired},
                                      {fire, Deed::fired},
                                      {invest_in_youth},
                                      {change_tactics},
                                      {release_player},
                                      {look_round},
                                      {look_round}}};

// The slots after the first team repeat its positions, beginning with a goalkeeper. For the others
// the pitch is cut into three bands by y, attackers in the lowest values. A y of pitch_rows or
// more would reach past the array.
Position position_of_slot(int slot) {
    constexpr std::array thirds{Position::attacker, Position::midfielder, Position::defender};
    if (slot % players_on_pitch == 0) return Position::goalkeeper;
    return thirds[formation_of(current_club())[slot % players_on_pitch].y * thirds.size() / pitch_rows];
}

} // namespace

Script some_errand() {
    for (const Errand& errand : errands) {
        // Goes through the deeds still missing, each with an even chance of being skipped: if all
        // are missing, buying is tried half the time and listing a quarter. If nothing comes of
        // it, any errand may be drawn, even one that turns out empty.
        if (!errand.deed || diary().times(*errand.deed) > 0 || one_in(2)) continue;
        if (Script script = errand.plan(); !script.empty()) return script;
    }
    return any_of(errands).plan();
}

Script pick_team(bool to_win) {
    // Two clicks exchange two players on the screen. The same exchange is made in this copy, so
    // that the rows of later clicks are right.
    std::vector<player_rec> order(squad(current_club()).begin(), squad(current_club()).end());
    Script script;
    for (int slot = 0; slot < std::min<int>(match_squad_size, std::ssize(order)); ++slot) {
        const auto merit = [=](const player_rec& player) {
            const int sign = to_win ? 1 : -1;
            const bool suits = player.position == position_of_slot(slot);
            // Compared from left to right. Fitness has no sign, so a team picked to lose is made
            // up of fit men too; the sign turns round only the suitability for the position and
            // the average.
            return std::tuple(player.injury_weeks == 0, sign * suits, sign * primary_average(player));
        };
        const auto chosen = std::ranges::max_element(order.begin() + slot, order.end(), {}, merit);
        // The first of equals is chosen, so a man who is as good as the rest keeps his place and
        // costs no clicks.
        if (chosen == order.begin() + slot) continue;
        std::swap(order[slot], *chosen);
        script.insert(script.end(), {click_squad_row(slot), click_squad_row(chosen - order.begin())});
    }
    if (!script.empty()) script.insert(script.begin(), open_squad);
    return script;
}

Script switch_highlights() { return {open_options, click(190, 100)}; }

Script save_game() { return {open_options, click(33 + 32 * luck.chance(save_slot_count), 98)}; }

Script sell_player() {
    // The list begins with the other managers' bids.
    const Step first_computer_bid = click(50, 131 + 6 * (num_managers - 1));
    const auto takings = [] {
        Money sum = 0;
        for (const manager_rec& manager : managers) sum += manager.week_sales;
        return sum;
    };
    // The takings are summed when the script is made and again at its end. The comparison adds 1
    // for a sale and 0 if the bid came to nothing.
    const auto note_outcome = [=, before = takings()] { diary().times(Deed::sold) += takings() > before; };
    return {"key space", make_offer, make_offer, make_offer, first_computer_bid, note_outcome};
}

Script choose_job() {
    // Looks through the offers before taking one: 0 to 9 clicks, or now and then up to 89.
    Script script(luck.chance(one_in(2) ? 10 : 90), click(194, 57));
    script.push_back(click(160, 58));
    return script;
}

Script choose_contract() {
    // Repeated entries are likelier, so one year comes up three times in nine. The buttons are 20
    // apart, from no renewal at 80 to five years at 180.
    constexpr std::array years{0, 1, 1, 1, 2, 2, 3, 4, 5};
    return {click(50, 80 + 20 * any_of(years))};
}
