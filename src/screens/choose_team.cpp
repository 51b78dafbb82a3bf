/*
 * Lets a manager without a club page through his job offers and take one. The offers are worked
 * out once, and an iterator marks the one on view. Each pass of the loop draws that offer over a
 * saved background, and the one on view when the loop ends is accepted.
 */
#include "screens/choose_team.h"

#include <string>

#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "world/jobs.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

enum OfferButton { previous, next, take };

constexpr std::array<button_rec, 3> offer_buttons{{{118, 132, 50, 65}, {187, 201, 50, 65}, {137, 183, 51, 67}}};

void print_term(int y, std::string_view label, std::string_view value) {
    print_text(20, y, label, white);
    print_text_right(300, y, value, white);
}

void draw_offer(std::string_view name, const JobOffer& offer) {
    const team_rec& team = teams[offer.club];
    // Wipes the previous offer's text but keeps the title, which was saved with the picture.
    restore_screen();
    print_centred16by16(20, name);
    print_centred16by16(82, team.name);
    print_term(112, tr("DIVISION"), tr(division_names[index_of(team.division)]));
    print_term(120, tr("SALARY"), std::to_string(offer.salary));
    print_term(128, tr("REQUIRED POSITION AT YEAR END"), std::to_string(offer.target_position));
    print_term(136, tr("CONTRACT"), "1");
}

} // namespace

void choose_team(std::string_view name, Money money) {
    const std::vector<JobOffer> offers = job_offers(current_manager, money);
    fade_pic_swap("SLCTTEAM.DAT");
    print_centred16by16(3, tr("choose team"));
    save_screen();
    draw_mouse();

    auto shown = offers.begin();
    // Starting from no_button draws the first offer before any click, so the list must not be
    // empty. Taking an offer ends the loop before another step, and at either end of the list a
    // step leaves the same offer on view.
    for (int button = no_button; button != take; button = screen_menu(offer_buttons)) {
        if (button == previous && shown != offers.begin()) --shown;
        if (button == next && shown + 1 != offers.end()) ++shown;
        draw_offer(name, *shown);
    }
    erase_mouse();
    accept_job(current_manager, name, *shown);
}
