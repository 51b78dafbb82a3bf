/*
 * Runs small programs against the simulated keyboard, mouse, console, timers and video memory.
 * `play` feeds a script of input to a program and returns true if that program comes to its own
 * end, false if it is stopped or the input runs out first. Functions placed in a script run
 * between the inputs and check the state at that moment.
 */
#include <algorithm>

#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/mouse_driver.h"
#include "pc/program.h"
#include "pc/timer.h"
#include "pc/vga.h"
#include "support/machine.h"

namespace {

using Devices = PcTest;

bool shows_anything() {
    const host::Frame frame = host::monitor_frame();
    for (int i = 0; i < pc::screen_size; ++i) {
        if (frame.colour_at(i % frame.width, i / frame.width) != host::Colour{}) return true;
    }
    return false;
}

TEST_F(Devices, AnExtendedKeyIsTwoBytesOrOneWholeKey) {
    EXPECT_TRUE(play({"key f1", "key up", "key a"}, [] {
        EXPECT_EQ(pc::read_key_byte(), 0);
        // Reading the zero takes just half of F1, so its scan code still counts as waiting.
        EXPECT_TRUE(pc::key_waiting());
        EXPECT_EQ(pc::read_key_byte(), 0x3b);
        EXPECT_EQ(pc::read_key().scan_code, 0x48);
        EXPECT_EQ(pc::read_key_byte(), 'a');
    }));
}

TEST_F(Devices, CtrlCEndsTheProgramUnlessItsVectorIsHooked) {
    EXPECT_FALSE(play({"key \x03", "key a"}, pc::wait_key));
    EXPECT_NE(exit_code, 0);

    // An empty handler is enough to keep the program alive. Ctrl-C then leaves no key behind, so
    // the first one read is 'a'.
    pc::set_vector(pc::Interrupt::ctrl_c, [] {});
    EXPECT_TRUE(play({"key \x03", "key a"}, [] { EXPECT_EQ(pc::read_key().character, 'a'); }));
}

TEST_F(Devices, AMessageShowsOverABlackPictureUntilItsKey) {
    pc::set_video_mode(pc::graphics_mode);
    pc::print_line("NO DISK");

    EXPECT_TRUE(play({[] { EXPECT_TRUE(shows_anything()); }, "key space"}, pc::wait_key));
    EXPECT_FALSE(shows_anything());
    EXPECT_EQ(std::ranges::count(pc::vga_memory, 0), pc::vga_memory.size());
}

TEST_F(Devices, TheConsoleWrapsAndScrolls) {
    pc::print(std::string(5000, 'x'));
    EXPECT_TRUE(shows_anything());
    // Twenty-five line feeds scroll all 25 rows of text off the top.
    pc::print(std::string(25, '\n'));
    EXPECT_FALSE(shows_anything());
}

TEST_F(Devices, TheClocksAgreeAndALoopMaySpinOnThem) {
    for (int frame = 0; frame < 70; ++frame) pc::wait_retrace();
    EXPECT_NEAR(pc::milliseconds(), 1000, 1);
    // At 18.2 ticks a second this is ten seconds. The body is empty, so time has to pass within
    // the call itself.
    while (pc::timer_ticks() < 182) {
    }
    EXPECT_NEAR(pc::milliseconds(), 10'000, 5);
}

TEST_F(Devices, SettlingOutlastsPausesAndLoopsThatPauseOrDraw) {
    int stage = 0;
    // The scripted step must wait until stage is 1, past the long pause and both busy loops. No
    // key follows it, so the last loop uses up the script and play returns false.
    EXPECT_FALSE(play({[&] { EXPECT_EQ(stage, 1); }}, [&] {
        pc::delay(5000);
        for (int poll = 0; poll < 1000; ++poll) {
            pc::read_mouse();
            pc::delay(2);
        }
        EXPECT_NEAR(pc::milliseconds(), 7000, 20) << "a poll between two delays must not sleep";
        for (int frame = 0; frame < 1000; ++frame) {
            pc::vga_memory[frame] = 1;
            pc::key_waiting();
        }
        stage = 1;
        while (!pc::key_waiting()) pc::read_mouse();
        stage = 2;
    }));
}

TEST_F(Devices, ATapKeepsThroughAShortPauseOnly) {
    const auto tap = [] {
        // Watches the press and release through the state alone, which leaves the press itself to
        // be taken later.
        while (pc::read_mouse().buttons == 0) {
        }
        while (pc::read_mouse().buttons != 0) {
        }
    };
    EXPECT_TRUE(play({"click 10 20", "click 30 40"}, [&] {
        tap();
        pc::delay(200);
        // The click was at column 10, and the driver counts two units across for each pixel.
        EXPECT_EQ(pc::take_mouse_press().value_or(pc::MouseState{}).x, 20);
        tap();
        pc::delay(2000);
        EXPECT_FALSE(pc::take_mouse_press());
    }));
}

} // namespace
