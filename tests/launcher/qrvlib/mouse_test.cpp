/*
 * Drives the mouse, menu, icon, list box and number field code with scripted input and compares
 * the screen with a picture drawn apart for the purpose. A script is a list of steps that play
 * carries out while the function under test runs; its result tells whether that function came to
 * its own end. Position, buttons and the list box settings are globals, so each test sets what it
 * needs before it calls. The pointer is part of the screen, so a comparison with plain content has
 * to take it off first.
 */
#include "launcher/fixture.h"
#include "launcher/qrvlib/icons.h"
#include "launcher/qrvlib/input.h"
#include "launcher/qrvlib/listbox.h"
#include "launcher/qrvlib/menu.h"
#include "pc/timer.h"

using namespace qrv;

namespace {

class Mouse : public LibraryTest {
protected:
    Mouse() { draw_mouse(); }

    // Never returns by itself, so it suits only a play whose script ends the run, and the result
    // of that play says nothing.
    static void follow_for_ever() {
        for (;;) update_mouse();
    }

    // Returns at once if a button is already down; a test that wants a new press must debounce
    // before it.
    static void wait_for_press() {
        while (mbuttons == 0) update_mouse();
    }

    // Erasing puts back the pixels the pointer covers. It must be on the screen when this is
    // called, and it is there again afterwards.
    static FileBytes under_the_pointer() {
        erase_mouse();
        FileBytes pixels = snapshot();
        draw_mouse();
        return pixels;
    }

    // A step that expects the help line to hold this text and nothing else. The text is centred on
    // column 170 at two pixels to each side per letter: "Under" has five letters and starts at
    // 160. It is captured by value because the step runs long after the call.
    static Step help_is(const std::string& text) {
        return [text] {
            const int x = 170 - 2 * text.size();
            EXPECT_TRUE(under_the_pointer() == drawn_by([&] { print_colstringwee(x, 188, text, -1, 15, 0, 0); }))
                << text;
        };
    }
};

TEST_F(Mouse, ThePointerLeavesNoTraceEvenAtTheEdge) {
    EXPECT_EQ(std::pair(mx, my), std::pair(160, 97));
    erase_mouse();
    // Seven colours in turn, and 320 is no multiple of seven, so a pixel put back in the wrong
    // column or row shows up as a difference.
    for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = 100 + i % 7;
    const FileBytes before = snapshot();
    draw_mouse();
    // The last move goes far outside the screen and must end on its last pixel, 319 and 199, where
    // nearly all of the pointer is cut off.
    play({"move 0 0", "move 315 50", "move 900 900"}, follow_for_ever);
    EXPECT_EQ(std::pair(mx, my), std::pair(319, 199));
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(under_the_pointer(), before);
    // The first byte after the 320 x 200 screen: a pointer that isn't cut at the bottom would
    // write here.
    EXPECT_EQ(pc::vga_memory[64000], 0);

    // The move to 0, 100 breaks a limit on both axes, so x is raised to 10 and y lowered to 40.
    limit_mouse(10, 20, 30, 40);
    play({"move 0 100"}, follow_for_ever);
    EXPECT_EQ(console_of(show_mouse_position), " 10, 40,  0");
}

TEST_F(Mouse, CountsItsMovement) {
    clear_mouse_movement();
    play({"move 150 130"}, follow_for_ever);
    int x = 0;
    int y = 0;
    get_mouse_movement(x, y);
    // The pointer starts at column 160, so ten pixels to the left count as -20, two for each pixel
    // across.
    EXPECT_EQ(std::pair(x, y), std::pair(-20, 30));
    // Reading the movement also clears it, so a second reading without a move gives nothing.
    get_mouse_movement(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0, 0));
}

TEST_F(Mouse, ChangesItsPointerAndGetsItBack) {
    const FileBytes loaded = drawn_by(draw_mouse);
    // A pointer is its width, its height and then its pixels: here a single one of colour 7.
    const FileBytes dot{1, 1, 7};
    new_mouse(dot);
    // A block of 25 x 25 is too large for a pointer and must be ignored. The one pixel of colour 7
    // counted next shows that the dot is still in use.
    new_mouse(FileBytes(2 + 25 * 25, 25));
    EXPECT_EQ(std::ranges::count(drawn_by(draw_mouse), 7), 1);
    EXPECT_TRUE(set_mouse_ptr(dot));
    restore_mouse();
    EXPECT_EQ(drawn_by(draw_mouse), loaded);
    EXPECT_TRUE(play({}, CloseMouse));
}

TEST_F(Mouse, WaitsForAWholeClick) {
    // Neither a move nor a key counts as a click, so wait_click is still waiting when the script
    // runs out.
    EXPECT_FALSE(play({"move 30 40", "key enter"}, qrv::wait_click));
    const auto start = pc::milliseconds();
    EXPECT_TRUE(play({hold(50, 60, 900)}, qrv::wait_click));
    // The click counts only once the button is up again, so at least the 900 ms of the hold must
    // have gone by.
    EXPECT_GE(pc::milliseconds() - start, 900);
    EXPECT_EQ(qrv::lastmx, 50);
}

TEST_F(Mouse, TheDriversCursorAndTheConsolesCanBePlaced) {
    qrv::mouse_on();
    EXPECT_TRUE(lettered_at(162, 98));
    qrv::mouse_off();
    EXPECT_FALSE(lettered_at(162, 98));

    qrv::jgotoxy(10, 20);
    qrv::show_mouse_position();
    EXPECT_TRUE(lettered_at(60, 160));
    EXPECT_FALSE(lettered_at(59, 160));
}

TEST_F(Mouse, SeesEachOfTwoTapsBetweenTwoPolls) {
    EXPECT_TRUE(play({hold(10, 10, 0), hold(20, 20, 0), "run 1000"}, [] {
        // Waits for input without polling the mouse, so both taps are over before the first poll.
        // Reading only the present state of the buttons would miss them; the presses have to be
        // kept and handed out in order.
        for (const std::int64_t start = pc::milliseconds(); pc::milliseconds() < start + 200;) pc::wait_for_input();
        for (const int x : {10, 20}) {
            wait_for_press();
            EXPECT_EQ(mx, x);
            debounce();
        }
    }));
}

TEST_F(Mouse, DebouncesQuicklyOnlyForATick) {
    EXPECT_TRUE(play({hold(10, 10, 500)}, [] {
        wait_for_press();
        const std::uint32_t start = pc::timer_ticks();
        EXPECT_FALSE(debounce_quick());
        // The button is held for 500 ms, so the quick form gives up after exactly one tick and
        // says false. After the full debounce it has nothing to wait for and says true.
        EXPECT_EQ(pc::timer_ticks(), start + 1);
        debounce();
        EXPECT_TRUE(debounce_quick());
    }));
}

TEST_F(Mouse, TheMenuHelpsWithAndReturnsTheLastItemHit) {
    // The bounds are left, right, top and bottom, and the edges belong to the item. The first two
    // items share the point 50, 50, where the later one must win. The item "&" covers the icon
    // window.
    const std::array<menu_item, 4> items{{{10, 50, 10, 50, {}, 0, "Under"},
                                          {50, 90, 50, 90, {}, 0, "*Over"},
                                          {166, 285, 21, 100, {}, 0, "&"},
                                          {0, 5, 0, 5, {}, 0, ""}}};
    load_icons();
    int choice = -1;
    // The debounce leaves the button up, so that the click which ended this menu can't also end
    // the next.
    const auto menu = [&] { choice = screen_menu(items), debounce(); };
    // An asterisk at the start of a help text isn't shown. In the icon window the number comes
    // from the place: 250, 70 is in the third column and second row of icons of 40 x 40, three to
    // a row, hence 3 + 2 = 5.
    play({"move 10 50", help_is("Under"), "move 250 70", help_is("undefined icon 5"), "move 5 5", help_is(""),
          "move 50 50", help_is("Over"), "rclick 50 50"},
         menu);
    EXPECT_EQ(choice, 1);
    // The help line must be gone once the menu has returned.
    help_is("").call();

    // One pixel to the right of the second item, whose last column is 90.
    play({"click 91 90"}, menu);
    EXPECT_EQ(choice, no_item);

    sm_func = [] { return mx == 60 ? 1 : 0; };
    // The script has no click, so the menu can only have come to its end by way of sm_func.
    EXPECT_TRUE(play({"move 60 60", help_is("Over"), "move 61 60"}, menu));
    help_is("").call();
}

TEST_F(Mouse, TheMenuDrawsItsImages) {
    const FileBytes image{2, 1, 8, 9};
    // The image goes to the left top corner of its item, which is also where the pointer starts.
    // The click at 0, 0 moves the pointer out of the way.
    play({"click 0 0"}, [&] { screen_menu(std::array{menu_item{160, 170, 97, 99, image, 0, ""}}); });
    EXPECT_EQ(std::pair(pixel(160, 97), pixel(161, 97)), std::pair(8, 9));
}

TEST_F(Mouse, TheIconsScrollByRowsWithinTheirSheet) {
    load_icons();
    // Each step moves on by a row of three icons. The fifth must stay at 12, where the last two
    // rows fill the window.
    for (const int expected : {3, 6, 9, 12, 12}) {
        icons_down();
        EXPECT_EQ(first_icon, expected);
    }
    const formats::ImageView sheet = image_of(icon_gfx);
    const FileBytes shown = under_the_pointer();
    for (int y = 0; y < 80; ++y) {
        // With icon 12 first, four rows of 40 pixels are scrolled away, so the window of 120 x 80
        // at 166, 21 begins with row 160 of the sheet.
        ASSERT_TRUE(std::ranges::equal(Bytes(shown).subspan((21 + y) * 320 + 166, 120), sheet.row(160 + y)));
    }
    for (const int expected : {9, 6, 3, 0, 0}) {
        icons_up();
        EXPECT_EQ(first_icon, expected);
    }
}

// Sets up a box of 50 entries with ten lines in view, so the first line can be entry 0 to 40. The
// views look into the strings, and the list box globals work on them, so neither vector may change
// once the constructor is done.
class ListBox : public Mouse {
protected:
    ListBox() {
        for (int entry = 0; entry < 50; ++entry)
            texts.push_back(std::to_string(entry) + std::string(80, 'A' + entry % 26));
        views.assign(texts.begin(), texts.end());
        lb_x = 10, lb_y = 20, lb_width = 300, lb_height = 131;
        lb_list = views, lb_length = 50, lb_max_lines = 10, lb_text_height = 6;
    }

    // Counts the thumb's height in white pixels down one column of the scroll bar, 304 for this
    // box, which is the middle of the thumb's three columns.
    static int thumb_rows() {
        int rows = 0;
        for (int y = lb_y + 15; y <= lb_y + lb_height - 16; ++y) rows += pixel(lb_x + lb_width - 6, y) == 15;
        return rows;
    }

    std::vector<std::string> texts;
    std::vector<std::string_view> views;
};

TEST_F(ListBox, ScrollingByALineGivesWhatARedrawGives) {
    lb_y = 35; // clear of the arrows, whose places are fixed
    lb_show_list();
    // The first step tries to go back from the top and must stay at 0. Scrolling may move pixels
    // already drawn, so each result is compared with a complete redraw.
    for (const auto& [scroll, position] :
         {std::pair{&lb_backward, 0}, {lb_forward, 1}, {lb_forward, 2}, {lb_backward, 1}}) {
        scroll();
        EXPECT_EQ(lb_cur_pos, position);
        const FileBytes scrolled = snapshot();
        lb_show_list();
        EXPECT_EQ(scrolled, snapshot());
    }
}

TEST_F(ListBox, TheThumbFollowsTheListAndTheListThePointer) {
    lb_cur_pos = 40;
    // The track has 100 rows for 50 entries, two for each. At entry 40 the thumb starts 80 rows
    // down the track, on row 116, and its ten lines take 20 rows, up to 135. Forward can't go past
    // 40.
    EXPECT_EQ(console_of(lb_forward), "sbo 80.000000 ppl 2.000000\n"
                                      "sba (100.000000) / lb_length (50.000000) = 2.000000303 116 305 135 15\n");
    EXPECT_EQ(thumb_rows(), 20);

    // Above and below the track the position is held at 0 and at 40, the last one that still fills
    // the box.
    for (const auto& [y, position] : {std::pair{0, 0}, {190, 40}, {52, 10}}) {
        my = y;
        lb_handle_scroll();
        EXPECT_EQ(lb_cur_pos, position);
    }
    play({"move 50 31"}, follow_for_ever);
    // The list stands at entry 10 and its text starts on row 22 with six rows to a line, so row 31
    // is on the second line, entry 11. With a length of 11 the last entry is 10, and the same spot
    // has none.
    EXPECT_EQ(lb_mouse_over(), 11);
    lb_length = 11;
    EXPECT_EQ(lb_mouse_over(), no_entry);
}

TEST_F(ListBox, AnEmptyListSaysSoAndClearsTheRest) {
    // The full list is drawn first so that the empty one has old lines to clear. All ten lines,
    // rows 22 to 81, are compared, not just the one with the message.
    lb_show_list();
    lb_length = 0;
    lb_show_list();
    EXPECT_EQ(thumb_rows(), 100);
    const FileBytes expected = drawn_by([] { print_colstringwee(12, 22, "None found", -1, 15, 0, 0); });
    for (int y = 22; y < 82; ++y) {
        ASSERT_TRUE(std::ranges::equal(screen.subspan(y * 320, 140), Bytes(expected).subspan(y * 320, 140))) << y;
    }
}

// The field has four digits of eight pixels from column 100, so 116 to 123 is the tens digit, 124
// to 131 the units, and 132 lies outside. Button 1 takes away and button 2 adds. The result is
// held between 0 and 999: 995 and ten more gives 999.
TEST_F(Mouse, TheNumberFieldStepsByTheDigitUnderThePointer) {
    struct Case {
        int x, button, held, value, expected;
    };
    // Held for 2.5 s: a step at once, one after a tick, seven of five ticks each, then one for each tick.
    for (const Case& c : {Case{117, 1, 0, 500, 490},
                          {125, 2, 0, 500, 501},
                          {132, 2, 0, 500, 500},
                          {117, 2, 0, 995, 999},
                          {125, 1, 0, 0, 0},
                          {125, 2, 700, 0, 4},
                          {125, 2, 2500, 0, 19}}) {
        host::queue_click(c.x, 52, c.button, std::chrono::milliseconds(c.held));
        wait_for_press();
        const int value = input_num(100, 50, 4, 8, 6, c.value, 0, 999);
        // At one step per tick a long hold may end just before or just after a tick, so it may be
        // one out; the short cases must be exact.
        EXPECT_NEAR(value, c.expected, c.held > 1000 ? 1 : 0) << c.x << ' ' << c.held;
        EXPECT_EQ(under_the_pointer(), drawn_by([&] { rj_printwee(132, 50, std::to_string(value), -1, 15, 0, 0); }));
    }
}

} // namespace
