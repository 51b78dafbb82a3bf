/*
 * Lists the candidates for three posts on one page and lets the current manager make a single
 * attempt to hire. The button clicked picks the list, whose ListRows then finds the row.
 * judge_hiring decides between a refusal, which waits for a click, and a question answered with Y
 * or N. The table of lists ties each post to its button and texts, so a menu answer is also an
 * index into it.
 */
#include "screens/recruitment.h"

#include <array>
#include <string>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/list_rows.h"
#include "screens/notice.h"
#include "screens/prompt.h"
#include "world/staff.h"
#include "world/staff_rolls.h"

namespace {

struct CandidateList {
    Post post;
    button_rec button;
    std::string_view title;
    std::string_view headings;

    // Printing and finding the clicked row both go through these rows, so moving the button moves
    // the two together.
    ListRows rows() const { return {button.y1, 9}; }
};

// Translators: blanks put each word over its column. The pairs of letters are those of a team's view.
constexpr std::string_view coach_headings = translatable("SKILL  AGE  SALARY    PC ST PA SH CO TA");
constexpr std::string_view plain_headings = translatable("SKILL  AGE  SALARY");

constexpr std::array<CandidateList, 3> lists{{
    {Post::coach, {10, 200, 40, 73, translatable("HIRE COACH")}, translatable("COACHES"), coach_headings},
    {Post::scout, {10, 200, 94, 128, translatable("HIRE SCOUT")}, translatable("SCOUTS"), plain_headings},
    {Post::physio, {10, 200, 148, 183, translatable("HIRE PHYSIO")}, translatable("PHYSIOS"), plain_headings},
}};
// EXIT follows the three lists in the menu's table, so its index equals their number, 3.
constexpr int leave = lists.size();

constexpr int name_x = 10;
constexpr int skill_x = 100;
constexpr int coaching_values_shown = 6;
constexpr int exit_y = 180;
constexpr int reason_y = 186;
constexpr int question_y = 194;

void print_candidate(Post post, int index, int y) {
    const StaffMember person = candidate(post, index);
    // Bound for every post, but read only when the post is coach.
    const coach_rec& coach = free_coaches[index];
    print_gold(name_x, y, person.name);
    print_gold(skill_x, y, std::to_string(post == Post::coach ? coach_average(coach) : person.skill));
    print_gold(135, y, std::to_string(person.age));
    print_gold(159, y, std::to_string(person.wage));
    if (post != Post::coach) return;
    // Six columns from x 210 to 285, 15 apart, stand under the six pairs of letters in
    // coach_headings.
    for (int skill = 0; skill < coaching_values_shown; ++skill)
        print_gold(210 + 15 * skill, y, std::to_string(coach.coaching_values[skill]));
}

void print_list(const CandidateList& list) {
    const int heading_y = list.rows().top - 10;
    print_gold(name_x, heading_y, tr(list.title));
    print_gold(skill_x, heading_y, tr(list.headings));
    for (int index = 0; index < staff_pool_size; ++index) print_candidate(list.post, index, list.rows().y_of(index));
}

void refuse(std::string_view reason) {
    print_text_centred(screen_centre, reason_y, reason, white);
    print_text_centred(screen_centre, question_y, tr("CLICK MOUSE TO CONTINUE ..."), white);
    wait_click();
}

void offer_contract(Post post, int index) {
    // Translators: the keys are Y and N in every language.
    const std::string question = format_text(tr("PRESS Y TO HIRE %s OR N TO CANCEL"), candidate(post, index).name);
    print_text_centred(screen_centre, question_y, question, white);
    // The hiring was judged possible before the question was put, so a yes goes straight through.
    // A no changes nothing.
    if (answer_is_yes()) hire_candidate(current_manager, post, index);
}

void try_to_hire(Post post, int index) {
    switch (judge_hiring(current_manager, post, index)) {
    case Hiring::wage_too_high:
        return refuse(tr("SORRY. YOU CANNOT AFFORD TO PAY HIS WAGES THIS WEEK."));
    case Hiring::post_filled:
        return refuse(post == Post::physio ? tr("SORRY. YOU CAN ONLY EMPLOY ONE PHYSIO.") : "");
    case Hiring::possible:
        return offer_contract(post, index);
    }
}

} // namespace

void hire_staff() {
    open_notice();
    print_string16by16(10, 10, tr("RECRUITMENT"));
    for (const CandidateList& list : lists) print_list(list);

    // The box grows to the left with the length of the translated word, so a longer word still
    // lies inside its button.
    const int exit_left = 300 - big_glyph_size * static_cast<int>(tr("EXIT").size());
    const button_rec exit_button{exit_left, 319, 165, 199, translatable("EXIT")};
    // Must be taken before the word is printed, since it is put back to wipe the word.
    const image_block under_exit = get_image(exit_left, exit_y, exit_button.x2, exit_button.y2);
    // Translators: 6 letters at most, or in the big font it reaches into the help strip.
    rj_print16by16(exit_button.x2, exit_y, tr("EXIT"));

    // The lists' buttons keep the order of `lists`, and EXIT comes last to land on `leave`.
    // Another order would hire for the wrong post.
    const std::array buttons{lists[0].button, lists[1].button, lists[2].button, exit_button};
    const int choice = choose_button(buttons);
    if (choice == leave) return;

    // The longer messages need the word's room.
    put_image(exit_left, exit_y, under_exit);
    try_to_hire(lists[choice].post, lists[choice].rows().row_near(my));
}
