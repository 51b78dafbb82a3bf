/*
 * Tests how mouse buttons, function keys and cursor keys become one stream of presses and one
 * pointer position, and how the pointer is drawn. update_mouse polls the devices and leaves its
 * result in the shared mbuttons, mx and my, which the tests read. The drawing tests look at the
 * monitor's frame, since the pointer has to show there and yet stay out of anything saved or
 * restored.
 */
#include <gmock/gmock.h>

#include "fixture.h"
#include "pc/console.h"
#include "pc/equipment.h"
#include "pc/keyboard.h"
#include "pc/timer.h"
#include "platform/emm.h"
#include "platform/mouse.h"

namespace {

using testing::ElementsAre;

class Mouse : public PlatformTest {
protected:
    // Polls until the script runs out and keeps each nonzero mbuttons, so a press held without
    // repeating appears once.
    std::vector<int> buttons_seen(const Script& script) {
        std::vector<int> seen;
        play(script, [&] {
            for (;;) {
                update_mouse();
                if (mbuttons != 0) seen.push_back(mbuttons);
            }
        });
        return seen;
    }

    static int shown_count_of(int colour) { return std::ranges::count(host::monitor_frame().pixels, colour); }
};

TEST_F(Mouse, EachPressActsOnceHoweverShortOrLong) {
    // The second hold ends at 390 ms, just before repeating would start.
    EXPECT_THAT(buttons_seen({hold(9, 9, 0), hold(9, 9, 390), "rclick 9 9", "key f1", "key f2", "key f3"}),
                ElementsAre(1, 1, 2, 1, 2, 3));
}

TEST_F(Mouse, AHeldButtonOrFunctionKeyRepeats) {
    // Repeats start after 400 ms and follow every 70 ms, and this hold leaves room for about ten
    // of them besides the press.
    EXPECT_NEAR(buttons_seen({hold(9, 9, 400 + 10 * 70)}).size(), 11, 1);

    // The hand gives these 40 ms apart.
    Script held_key(20, repeat_key(host::key_f1));
    held_key.insert(held_key.begin(), "key f1");
    // Twenty repeats last 800 ms: one action for the press and about five in the 400 ms after the
    // initial wait.
    EXPECT_NEAR(buttons_seen(held_key).size(), 6, 1);
}

TEST_F(Mouse, TheKeysMoveThePointerWithinItsLimitsWithOrWithoutADriver) {
    struct Case {
        int x, y;
        const char* command;
        int new_x, new_y;
    };
    for (const bool driver : {true, false}) {
        pc::equipment().mouse = driver;
        EXPECT_EQ(initmouse(), driver);
        EXPECT_EQ(my, driver ? 97 : 100);
        limit_mouse_to_screen();
        // A key moves the pointer by 6 pixels, and a move that would cross a limit is dropped
        // whole. From x = 8, left would give 2, below the minimum of 5. Home at y = 8 therefore
        // leaves x alone too. Capital H has the code 0x48, which is also the up arrow's scan code,
        // and moves up; small h does nothing.
        for (const Case c : {Case{8, 100, "key left", 8, 100}, Case{11, 100, "key left", 5, 100},
                             Case{100, 8, "key home", 100, 8}, Case{100, 100, "key pgdn", 106, 106},
                             Case{100, 100, "key H", 100, 94}, Case{100, 100, "key h", 100, 100}}) {
            place_mouse(c.x, c.y);
            buttons_seen({c.command});
            EXPECT_EQ(std::pair(mx, my), std::pair(c.new_x, c.new_y)) << c.command;
        }
        buttons_seen({"move 319 0"});
        // With a driver the position is clamped to the limits. Without one the move has no effect,
        // and the pointer stays where the last case put it.
        EXPECT_EQ(std::pair(mx, my), driver ? std::pair(307, 5) : std::pair(100, 100));
    }
}

TEST_F(Mouse, WaitClickEndsOnAnyNewPressOrKeyAndLeavesNothingOfIt) {
    for (const char* input : {"click 9 9", "rclick 9 9", "key f1", "key up", "key x"}) {
        EXPECT_TRUE(play({input}, wait_click)) << input;
        EXPECT_FALSE(pc::key_waiting());
        EXPECT_THAT(buttons_seen({}), ElementsAre());
    }
    // A key that merely repeats is no new press, so the wait outlasts the script.
    EXPECT_FALSE(play({repeat_key('\r')}, wait_click));
}

TEST_F(Mouse, APressMadeBeforeThePictureCameUpDoesNotCount) {
    EXPECT_FALSE(play({hold(9, 9, 2000)}, [] {
        wait_press();
        wait_click();
    }));
    EXPECT_FALSE(play({"click 9 9"}, [] {
        // These 200 ms of polling let the click arrive before the picture changes; the wait after
        // the change must not accept it.
        for (int frame = 0; frame < 20; ++frame) {
            pc::key_waiting();
            pc::delay(10);
        }
        fade_pic_swap("RED.DAT");
        wait_click();
    }));
}

TEST_F(Mouse, ThePointerLeavesNoTraceWhateverIsDrawnOrSavedUnderIt) {
    new_mouse(image_block(4, 4, 77));
    screen_fill(1);
    draw_mouse();
    // A second draw must not take the pointer's own pixels for the background beneath it.
    draw_mouse();
    // Saved with the pointer showing, yet the bank must hold the plain screen, as the last count
    // proves.
    save_screen(screen_bank);
    screen_fill(2);
    EXPECT_EQ(shown_count_of(77), 16);

    buttons_seen({"move 50 50"});
    EXPECT_EQ(host::monitor_frame().pixels[50 * screen_width + 50], 77);
    // The pointer's old place has to come back in colour 2, which was drawn under it, and not in
    // the colour 1 found when it was first drawn.
    EXPECT_EQ(shown_count_of(2), screen_size - 16);

    erase_mouse();
    restore_screen(screen_bank);
    // Erasing again must not put an outdated background on the restored screen.
    erase_mouse();
    EXPECT_EQ(shown_count_of(1), screen_size);
}

TEST_F(Mouse, TheDriversCursorAndThePositionShowAsLettering) {
    buttons_seen({"move 50 60"});
    EXPECT_EQ(mregs.x, 100);
    mouse_on();
    EXPECT_TRUE(lettered_at(52, 61));
    mouse_off();
    EXPECT_FALSE(lettered_at(52, 61));

    show_mouse_position(10, 20);
    EXPECT_EQ(pc::console_log(), " 50,  60,   0");
    EXPECT_TRUE(lettered_at(60, 160));
    EXPECT_FALSE(lettered_at(59, 160));
}

TEST_F(Mouse, APointerThatIsTooLargeIsRefused) {
    const image_block loaded = mouse_ptr_image;
    new_mouse(image_block(25, 16));
    EXPECT_EQ(mouse_ptr_image, loaded);
    new_mouse(image_block(24, 16));
    restore_mouse();
    EXPECT_EQ(mouse_ptr_image, loaded);

    freemouse();
    // The file is a width byte, a height byte and the pixels. At 24 by 17 it is one row taller
    // than the largest pointer accepted above.
    Bytes file(2 + 24 * 17);
    file[0] = 24;
    file[1] = 17;
    write_file("MOUSEPTR.DAT", file);
    EXPECT_TRUE(play({"key a"}, grab_pointer));
    EXPECT_EQ(pc::console_log(), "FILE ERROR READING AN IMAGE.\n");
    // With no pointer loaded, drawing leaves the screen untouched.
    draw_mouse();
    EXPECT_EQ(shown_count_of(0), screen_size);
}

} // namespace
