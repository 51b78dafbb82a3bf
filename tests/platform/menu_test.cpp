/*
 * Tests the button menu and the two text entry fields by playing clicks, pointer moves and keys
 * into them. The menu tests reopen the same menu after every choice and compare the list of
 * results. Others compare the whole screen with one drawn afresh, which shows up any pixel left
 * behind by help texts or corrected letters.
 */
#include <gmock/gmock.h>

#include "fixture.h"
#include "platform/emm.h"
#include "platform/entry.h"
#include "platform/menu.h"
#include "platform/mouse.h"

namespace {

using testing::ElementsAre;

// The numbers are left, right, top and bottom, edges included. The second button lies inside the
// first, so (60, 60) hits both and (61, 60) just the first.
constexpr auto buttons = std::to_array<button_rec>({
    {10, 100, 10, 100, "WIDE"},
    {50, 60, 50, 60, "A HELP TEXT FAR WIDER THAN THE STRIP"},
    {200, 300, 10, 100, "*LIVE"},
});

class Menu : public PlatformTest {
protected:
    std::vector<int> choices(
        const Script& script, const std::function<void()>& after_each = [] {}) {
        std::vector<int> chosen;
        // The loop has no exit of its own; play leaves it when the script is used up, and the
        // choices gathered so far remain in chosen.
        play(script, [&] {
            for (;;) {
                chosen.push_back(screen_menu(buttons));
                after_each();
            }
        });
        return chosen;
    }
};

TEST_F(Menu, ALeftClickOrF1ChoosesTheLastButtonUnderThePointer) {
    // The right click and F3 choose nothing, but the right click leaves the pointer at (55, 55),
    // where F1 then chooses button 1.
    EXPECT_THAT(choices({"click 60 60", "click 61 60", "click 150 150", "rclick 55 55", "key f3", "key f1"}),
                ElementsAre(1, 0, no_button, 1));
}

TEST_F(Menu, HelpTextsComeAndGoWithoutATrace) {
    screen_fill(1);
    const auto wide_only = [&] {
        EXPECT_EQ(text_at(170, 193), "WIDE");
        const image_block with_help = whole_screen();
        // Rebuilds the expected screen from scratch. As it must equal the menu's own, it also
        // leaves the menu's picture in place for the steps that follow.
        screen_fill(1);
        print_text(170 - prop_string_length("WIDE") / 2, 193, "WIDE", 15);
        EXPECT_EQ(whole_screen(), with_help);
    };
    choices({"move 55 55", "move 20 20", wide_only, "move 250 20", [&] { EXPECT_TRUE(was_printed("LIVE")); },
             "click 55 55"});
    EXPECT_EQ(count_of(1), screen_size);
}

TEST_F(Menu, ImagesAreDrawnOnOpeningAndOnTheClick) {
    const image_block open(2, 2, 5);
    const image_block clicked(2, 2, 6);
    const std::array table{button_rec{10, 20, 30, 40, "", &open, &clicked}};
    EXPECT_TRUE(play({[] { EXPECT_EQ(get_pixel(10, 30), 5); }, "click 10 30"}, [&] { screen_menu(table); }));
    EXPECT_EQ(count_of(6), 4);
}

TEST_F(Menu, TheHoverCallbackEndsTheMenuWithoutLosingTheClick) {
    bool refused = false;
    // False ends the menu. The first click, on a plain button, returns 0 without a refusal. The
    // second, on the starred one, is refused once and gives no_button, and the reopened menu still
    // finds that press and returns 2.
    sm_func = [&] { return mbuttons == 0 || std::exchange(refused, true); };
    EXPECT_THAT(choices({"click 20 20", "click 250 20"}, debounce), ElementsAre(0, no_button, 2));
}

TEST_F(Menu, AHeldButtonRepeatsOnlyOnItsOwnButtonAndPicture) {
    // The press itself counts, then repeats come after about 400 ms and every 70 ms from there,
    // which makes three within 500 ms.
    EXPECT_THAT(choices({hold(20, 20, 500)}), ElementsAre(0, 0, 0));
    EXPECT_THAT(choices({hold(20, 20, 2000)}, debounce), ElementsAre(0));
    EXPECT_THAT(choices({hold(20, 20, 2000)}, [] { fade_pic_swap("RED.DAT"); }), ElementsAre(0));
    EXPECT_THAT(choices({hold(20, 20, 2000)}, [] { place_mouse(55, 55); }), ElementsAre(0));
}

using Entry = PlatformTest;

TEST_F(Entry, ANameTakesLettersUpToItsLengthAndCanBeCorrected) {
    screen_fill(1);
    save_screen(screen_bank);
    std::string name;
    const auto enter_name = [&] { name = input_string(32, 57, 6); };

    // The leading space, the digit, the underscore and the left arrow are ignored, which leaves
    // "Ab-". Space, c and d fill the six places, so e, f and g are dropped. Backspace takes d, the
    // repeated Enter does nothing, the next backspace takes c, and a fresh Enter accepts "Ab- ".
    EXPECT_TRUE(play({"key backspace", "type  A1_b-", "key left", "type  cdefg", "key backspace", repeat_key('\r'),
                      "key backspace", "key enter"},
                     enter_name));
    EXPECT_EQ(name, "Ab- ");

    const image_block corrected = whole_screen();
    screen_fill(1);
    // Letters appear as capitals although the name keeps the case that was typed.
    print_string16by16(32, 57, "AB-");
    print_string16by16(32, 62, "______");
    EXPECT_EQ(whole_screen(), corrected);
}

TEST_F(Entry, ANumberTakesOnlyDigits) {
    std::string digits;
    // Neither the letter nor backspace has an effect here: 1, 2, 3 and 4 fill the field and 5 is
    // dropped.
    EXPECT_TRUE(play({"type 1a2", "key backspace", "type 345", "key enter"}, [&] { digits = input_num(0, 0, 4); }));
    EXPECT_EQ(digits, "1234");
}

} // namespace
