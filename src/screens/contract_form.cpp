/*
 * Fades to the blank contract and prints the given values at fixed places on it.
 */
#include "screens/contract_form.h"

#include "platform/graph.h"
#include "screens/lettering.h"
#include "world/world.h"

void show_contract_form(const ContractForm& form) {
    fade_pic_swap("CONTRACT.DAT");
    print_text(20, 74, teams[form.club].name, black);
    print_text(95, 85, form.name, black);
    print_text(43, 94, std::to_string(form.age), black);
    print_text(68, 104, form.term, black);
    print_text(115, 115, std::to_string(weekly_share(form.salary)), black);

    // The clause's three lines stand at y 143, 151 and 159; an empty one still takes its place.
    int y = 143;
    for (const std::string_view line : form.clause) {
        print_text(34, y, line, black);
        y += 8;
    }
}
