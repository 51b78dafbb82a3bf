/*
 * Lists fixtures week by week for the leagues or the cups. Both screens share one browsing loop
 * and differ in picture, button table and list of competitions. The loop keeps the week and the
 * competition, and has the page redrawn when either changes. The picture is put in a bank once,
 * and each page starts by copying it back, so the bank must be filled before any page is drawn.
 */
#include "screens/fixtures.h"

#include "language/language.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/list_rows.h"
#include "screens/prompt.h"
#include "world/fixtures.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

// Counted from the end of a screen's buttons for its competitions.
enum FixtureButton { go_back, go_forward, leave };

constexpr std::string_view view_help = translatable("VIEW FIXTURES");
constexpr std::string_view back_help = translatable("GO BACK A WEEK");
constexpr std::string_view forward_help = translatable("GO FORWARD A WEEK");
constexpr std::string_view leave_help = translatable("EXIT FIXTURES");

// A button's number is used as an index here, so the order is that of the buttons. The opening
// league is also looked up by division index, so it must be the order of the divisions too.
constexpr std::array leagues{Competition::premier, Competition::division1, Competition::division2,
                             Competition::division3};

constexpr std::array<button_rec, 7> league_buttons{{
    {9, 56, 168, 191, view_help},
    {59, 106, 168, 191, view_help},
    {109, 156, 168, 191, view_help},
    {159, 206, 168, 191, view_help},
    {209, 232, 168, 191, back_help},
    {233, 256, 168, 191, forward_help},
    {259, 306, 168, 191, leave_help},
}};

// In the order of the first five cup buttons, since a button's number picks its entry.
constexpr std::array cups{Competition::league_cup, Competition::fa_cup, Competition::european_cup,
                          Competition::cup_winners_cup, Competition::uefa_cup};

constexpr std::array<button_rec, 8> cup_buttons{{
    {0, 48, 168, 192, view_help},
    {50, 92, 168, 192, view_help},
    {98, 141, 168, 192, view_help},
    {146, 176, 168, 192, view_help},
    {182, 215, 168, 192, view_help},
    {219, 239, 168, 192, back_help},
    {241, 262, 168, 192, forward_help},
    {264, 319, 176, 199, leave_help},
}};

// Weeks count from 0 inside the program and from 1 on the screen, so this one is shown as 52.
constexpr int last_week = 51;
constexpr ListRows fixture_rows{46, 8};
constexpr int page_size = 15;
constexpr int human_club_ink = 38;

void start_page(int week, Competition competition) {
    restore_screen(screen_bank);
    const std::string_view label = tr("WEEK");
    print_string16by16(10, 5, tr(division_names[index_of(competition)]));
    print_string16by16(10, 25, label);
    // The label starts at x 10, so the number begins 16 pixels after its last glyph, however long
    // the translated word is.
    print_string16by16(26 + big_glyph_size * static_cast<int>(label.size()), 25, std::to_string(week + 1));
}

// The test for undecided comes first, so that is_human is asked only about real clubs.
int side_ink(int club) { return club != undecided && is_human(club) ? human_club_ink : white; }

std::string_view side_name(int club) { return club == undecided ? tr("UNDECIDED") : teams[club].name.view(); }

void print_fixture(int y, const fixture_rec& fixture) {
    const int home_ink = side_ink(fixture.home);
    const int away_ink = side_ink(fixture.away);
    if (fixture.is_played()) {
        print_text(21, y, std::to_string(fixture.home_goals), home_ink);
        print_text_right(299, y, std::to_string(fixture.away_goals), away_ink);
    }
    print_text(51, y, side_name(fixture.home), home_ink);
    // Translators: between the two clubs of a fixture.
    print_text(159, y, tr("V"), white);
    // An undecided away side borrows the home side's ink, so the whole line stands out if a human
    // manager's club is at home.
    print_text_right(269, y, side_name(fixture.away), fixture.away == undecided ? home_ink : away_ink);
}

void browse_fixtures(std::string_view picture, std::span<const button_rec> buttons,
                     std::span<const Competition> competitions, Competition competition) {
    int week = current_week;
    cut_to_picture(screen_bank, picture);
    fixture_screen(week, competition);
    for (int previous = no_button;;) {
        const int button = screen_menu(buttons);
        // The buttons after the competitions become 0, 1 and 2, and a competition's button becomes
        // negative. With four leagues, button 4 gives 0 for going back and button 3 gives -1.
        const int action = button - static_cast<int>(competitions.size());
        if (action == leave) return erase_mouse();
        if (action >= 0) {
            if (action == go_back && week > 0) fixture_screen(--week, competition);
            if (action == go_forward && week < last_week) fixture_screen(++week, competition);
        } else if (button != previous) {
            competition = competitions[button];
            fixture_screen(week, competition);
        }
        previous = button;
    }
}

} // namespace

void division_fixtures() {
    browse_fixtures("FIXTURES.DAT", league_buttons, leagues, leagues[index_of(teams[current_club()].division)]);
}

void cup_fixtures() { browse_fixtures("CUPFXTRS.DAT", cup_buttons, cups, Competition::fa_cup); }

// The row counts within a page. Twenty fixtures fill one page of 15, wait for a click, and put the
// other five at the top of a fresh page.
void fixture_screen(int week, Competition competition) {
    const std::vector<fixture_rec> fixtures = fixtures_of_week(week, competition);
    start_page(week, competition);
    int row = 0;
    for (const fixture_rec& fixture : fixtures) {
        print_fixture(fixture_rows.y_of(row++), fixture);
        if (row < page_size) continue;
        prompt_for_click(tr("CLICK FOR NEXT PAGE"));
        start_page(week, competition);
        row = 0;
    }
    // Asks the list and not the row counter, which is also 0 just after a full page.
    if (fixtures.empty()) print_text(90, 90, tr("NO TEAMS PLAYING THIS WEEK"), white);
}
