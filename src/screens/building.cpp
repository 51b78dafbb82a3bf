/*
 * Handles three kinds of work on a stand with one dialogue. Each public function fills a Form with
 * the stand's figures and its own wording, and propose does the rest: it draws the form, asks for
 * a number, has the proposal judged and shows the answer. Only an approved proposal reaches
 * start_building; on the other ways out the stand is left alone.
 */
#include "screens/building.h"

#include <array>
#include <string>

#include "language/language.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "world/stadium.h"

namespace {

using Answer = std::array<std::string_view, 2>;

// A line of the form, with the stand's present figure.
struct Line {
    std::string_view label;
    Money figure;
};

// The texts are views and own nothing, so what they point to must last until propose returns. The
// figures are copies, taken before any work starts.
struct Form {
    // The proposal is judged and built by this alone; the other members are only for show.
    Works works;
    std::string_view title;
    Line first;
    Line second;
    std::string_view question;
    std::string_view price;
    // The same verdict means different things: for seats and standing room that the number is
    // there already, for a conversion that there is too little standing room.
    Answer bad_number;
    std::string_view approval;
};

constexpr int margin = 10;
constexpr int label_x = 40;
constexpr int number_digits = 4;
constexpr int answer_y = 165;
constexpr int line_height = 7;

// The label starts 5 pixels below the top of the figure, which brings its small letters level with
// the middle of the 16-pixel digits.
void print_line(int y, const Line& line) {
    print_gold(label_x, y + 5, line.label);
    print_string16by16(151, y, std::to_string(line.figure));
}

void draw_form(const Form& form) {
    // The picture is put up without a fade and the fade comes last, so that the form appears with
    // all its text in place.
    fade_pic_swap("STANDS.DAT", no_fade);
    print_gold(margin, 19, form.title);
    print_line(41, {tr("CURRENT BALANCE"), get_available_cash(current_manager)});
    print_line(59, form.first);
    print_line(77, form.second);
    print_gold(label_x, 109, form.question);
    print_gold(margin, 124, form.price);
    print_gold(margin, 131, tr("STAND CLOSES FOR 1 WEEK PER 100"));
    fade_up256();
}

// The lines stand at 165, 172 and 179. It comes back only after a click, so anything that belongs
// beside them must be drawn first.
void show_answer(const Answer& answer) {
    print_gold(label_x, answer_y, answer[0]);
    print_gold(label_x, answer_y + line_height, answer[1]);
    print_gold(label_x, answer_y + 2 * line_height, tr("CLICK MOUSE TO CONTINUE ..."));
    wait_click();
}

void approve(const Form& form, const Proposal& proposal) {
    // Drawn ahead of the text because show_answer waits for the click. It lands at the end of the
    // second line, as 40 + 210 = 250, at height 172.
    print_gold(250, answer_y + line_height, std::to_string(weeks_to_build(current_manager, proposal)));
    // Translators: the number stands 210 pixels from the start.
    show_answer({form.approval, tr("NUMBER OF WEEKS STAND WILL BE CLOSED IS ")});
    start_building(current_manager, proposal);
}

void propose(int stand, const Form& form) {
    draw_form(form);
    const auto number = ask_number(149, 101, number_digits);
    // Without a number the form is left at once, with no answer shown.
    if (!number) return;

    // Four digits give 9999 at most, so the number fits an int.
    const Proposal proposal{stand, form.works, static_cast<int>(*number)};
    switch (judge_proposal(current_manager, proposal)) {
    case PlanningAnswer::bad_number:
        return show_answer(form.bad_number);
    case PlanningAnswer::over_maximum:
        // Translators: this refusal and all those below are one sentence in two lines.
        return show_answer({tr("BUILDING IS REFUSED BY THE LOCAL"), tr("PLANNING AUTHORITY. ")});
    case PlanningAnswer::too_dear:
        return show_answer({tr("SORRY, THE COST OF THE BUILDING WOULD"), tr("EXCEED THE CLUBS BALANCE. ")});
    case PlanningAnswer::approved:
        return approve(form, proposal);
    }
}

} // namespace

void build_seats(int stand) {
    // The stand is used as an index unchecked, so the caller must pass one that exists.
    const stand_rec& record = manager_in_turn().stands[stand];
    propose(stand, {.works = Works::seats,
                    .title = tr("PROPOSAL FOR MORE SEATING IN STAND..."),
                    .first = {tr("NUMBER OF SEATS"), record.seats},
                    .second = {tr("MAXIMIMUM CAPACITY"), record.max_capacity},
                    .question = tr("NEW NUMBER"),
                    .price = tr("SEATS COST 100 EACH"),
                    .bad_number = {tr("THAT AMOUNT OF SEATS ARE"), tr("ALREADY INSTALLED. ")},
                    .approval = tr("NEW SEAT BUILDING APPROVED.")});
}

void build_standing(int stand) {
    const stand_rec& record = manager_in_turn().stands[stand];
    propose(stand, {.works = Works::standing,
                    .title = tr("PROPOSAL FOR MORE STANDING ROOM IN STAND..."),
                    .first = {tr("STANDING CAPACITY"), record.standing},
                    .second = {tr("MAXIMUM CAPACITY"), record.max_capacity},
                    .question = tr("NEW NUMBER"),
                    .price = tr("STANDING AREA COSTS 50 PER FAN"),
                    .bad_number = {tr("THAT CAPACITY IS ALREADY"), tr("AVAILABLE.")},
                    .approval = tr("NEW BUILDING APPROVED.")});
}

// Here the number is how many standing places to turn into seats, while the other two forms ask
// for a new number. That is why both present figures are shown and not the maximum.
void convert_standing(int stand) {
    const stand_rec& record = manager_in_turn().stands[stand];
    propose(stand, {.works = Works::conversion,
                    .title = tr("PROPOSAL TO CONVERT STANDING TO SEATING ..."),
                    .first = {tr("NUMBER OF SEATS"), record.seats},
                    .second = {tr("STANDING CAPACITY"), record.standing},
                    .question = tr("CONVERT HOW MANY"),
                    .price = tr("CONVERSION COSTS 60 PER SEAT"),
                    .bad_number = {tr("THERE ARE IS NOT ENOUGH STANDING"), tr("ROOM TO MAKE THAT MANY SEATS. ")},
                    .approval = tr("NEW SEAT BUILDING APPROVED.")});
}
