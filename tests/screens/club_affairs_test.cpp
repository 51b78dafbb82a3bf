/*
 * Drives the staff, recruitment and stadium screens with scripted clicks and keys, and draws the
 * finance statement, then checks the club's books and what was printed. play takes a list of steps
 * and the screen to run. A step may also be a function, which looks at the screen between two
 * inputs. Clicks are given by position, so moving a button breaks these tests.
 */
#include "platform/graph.h"
#include "screens/finances.h"
#include "screens/recruitment.h"
#include "screens/stadium.h"
#include "screens/staff.h"
#include "support/managed_club.h"
#include "support/other_settings.h"
#include "world/staff.h"

namespace {

class AffairsScreens : public ManagedClub {
protected:
    AffairsScreens() { staff_create(); }

    const Step leave = click(290, 185);
};

TEST_F(AffairsScreens, TheStatementShowsALossWithItsSign) {
    // The difference, -4,000,000,000, does not fit in 32 bits, so the sum needs a wider type.
    books.balance = -2'000'000'000;
    books.last_balance = 2'000'000'000;
    books.loan = 7069;
    finance_text();
    EXPECT_EQ(text_at(309, 129), "-4000000000");
    EXPECT_EQ(text_at(309, 142), "100");
}

TEST_F(AffairsScreens, ARefusedYouthInvestmentLeavesItsBox) {
    const Step box = click(130, 160);
    image_block accepted;
    // 750 is taken and the picture kept; 500001 must change neither the picture nor the amount.
    // Rows below 192 are not compared.
    EXPECT_TRUE(play({box, "type 750", "key enter", [&] { accepted = get_image(0, 0, 319, 192); }, box, "type 500001",
                      "key enter", [&] { EXPECT_EQ(get_image(0, 0, 319, 192), accepted); }, leave},
                     staff_screen));
    EXPECT_EQ(+books.youth_investment, 750U);
}

TEST_F(AffairsScreens, TheStaffScreenComesBackFromEverySubScreen) {
    image_block picture;
    Palette palette{};
    const auto remember = [&] {
        picture = get_image(0, 0, 319, 192);
        palette = screen_palette;
    };
    const auto as_before = [&] { EXPECT_TRUE(get_image(0, 0, 319, 192) == picture && screen_palette == palette); };
    books.balance = 0;
    // Four sub-screens are opened and left in turn, while the fifth click is compared without a
    // leave. The balance of 0 brings up the refusal checked below.
    EXPECT_TRUE(play({remember, click(280, 30), leave, as_before, click(280, 80), leave, as_before, click(280, 125),
                      leave, as_before, click(160, 85), leave, as_before, click(40, 178), as_before, leave},
                     staff_screen));
    EXPECT_TRUE(was_printed("NOT ENOUGH CASH TO"));
}

TEST_F(AffairsScreens, RecruitmentClosesAfterOneAttempt) {
    const Step last_physio = click(50, 183);
    // A copy, taken before hiring can change the list.
    const staff_rec wanted = free_physios[3];
    EXPECT_TRUE(play({last_physio, click(10, 10)}, hire_staff));
    EXPECT_TRUE(was_printed("SORRY. YOU CAN ONLY EMPLOY ONE PHYSIO."));

    // With the name cleared the post is vacant, so the offer can now be turned down with n and
    // taken with Y.
    books.physio.name.clear();
    EXPECT_TRUE(play({last_physio, "key n"}, hire_staff));
    EXPECT_TRUE(books.physio.name.empty());
    EXPECT_TRUE(play({last_physio, "key Y"}, hire_staff));
    EXPECT_EQ(books.physio.name, wanted.name);
    EXPECT_EQ(books.physio.skill, wanted.skill);
}

TEST_F(AffairsScreens, EachStadiumButtonReachesItsOwnFigure) {
    const Step east = click(290, 108);
    const Step south = click(30, 186);
    const Step add_standing = click(180, 95);
    EXPECT_TRUE(play({click(80, 184), click(220, 184), click(300, 140), click(300, 140), east, click(240, 152),
                      click(240, 179), leave, south, add_standing, "key enter", add_standing, "type 1501", "key enter",
                      click(10, 10), add_standing, leave, leave},
                     edit_stadium));
    // The three levels differ, so a button that changed its neighbour's figure would be noticed.
    // East is checked in stands[2], south in stands[1].
    EXPECT_EQ((std::array{books.profit_levels[0], books.profit_levels[1], books.profit_levels[2]}),
              (std::array<std::uint16_t, 3>{199, 201, 202}));
    EXPECT_EQ(+books.stands[2].seat_price, 1560);
    EXPECT_EQ(+books.stands[2].standing_price, 990);
    EXPECT_EQ(+books.stands[1].standing, 1501);
    EXPECT_EQ(text_at(34, 184), "SHUT");
    EXPECT_EQ(text_at(57, 123), "11000");
    EXPECT_EQ(text_at(57, 140), "14001");
}

TEST_F(AffairsScreens, OnlySomeBuildsNameTheGround) {
    OtherSettings other;
    // The same drawing is run with the setting off and then on, and the name must follow it.
    for (const bool shown : {false, true}) {
        other.settings().shows_ground_names = shown;
        stadium_text();
        EXPECT_EQ(was_printed(teams[club].ground_name), shown);
    }
}

} // namespace
