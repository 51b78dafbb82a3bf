/*
 * Covers the library's base: its memory list, the fatal exit, files, real mode calls, pauses, the
 * keyboard handler and the sine table functions. Many tests provoke a fatal error and check its
 * exact message, because the message names the place at fault. The memory list, the exit code and
 * the key map are globals that live on after the call that changed them, and later lines in a test
 * often rely on that.
 */
#include "launcher/fixture.h"
#include "launcher/qrvlib/keyboard.h"
#include "launcher/qrvlib/trig.h"
#include "pc/equipment.h"
#include "pc/keyboard.h"
#include "pc/keyboard_ports.h"
#include "pc/program.h"
#include "pc/timer.h"

using namespace qrv;

namespace {

using System = LauncherFilesTest;

// Writes just past the end of the block, where the library keeps guard bytes to notice such an
// overrun.
void break_guard(Buffer block) { *(block.data() + block.size()) = 0; }

// A raw byte as the keyboard sends it: a key's code when it goes down, the same code with 0x80
// added when it comes up.
Step scan_byte(int code) {
    Step step([code] { host::queue_event({.kind = host::Event::scan_byte, .code = code}); });
    step.settles = false;
    return step;
}

TEST_F(System, NeverUsesAnEntryTwice) {
    // All hundred blocks are freed at once, yet their entries stay taken, so the limit is on how
    // many are ever made, not on how many are in use.
    for (int i = 0; i < 100; ++i) jfree(jmalloc(8, "test", i).data());
    EXPECT_EQ(fatal_message([] { jmalloc(8, "test", 1); }), "Maximum mallocs reached!");
}

TEST_F(System, CatchesTheMisuseOfABlock) {
    Buffer block = jmalloc(8, "a_very_long_module", 77);
    check_mem(block.data(), "test", 1);
    break_guard(block);
    // The module's name is cut to twelve characters. The fatal error also gives up the blocks, so
    // the next two calls no longer find this one.
    EXPECT_EQ(fatal_message([&] { jfree(block.data()); }), "Memory Corruption! Alloc made at a_very_long_,77");
    EXPECT_EQ(fatal_message([&] { jfree(block.data()); }), "jfree couldn't find ptr!");
    EXPECT_EQ(fatal_message([&] { check_mem(block.data(), "test", 1); }), "check mem couldn't find ptr!");

    // Tidying up finds the guard broken once more, and must still come to an end.
    block = jmalloc(8, "test", 5);
    break_guard(block);
    EXPECT_THAT(fatal_message([&] { check_mem(block.data(), "here", 9); }),
                testing::EndsWith(" Checked at here,9.\nFatal Error :\nMemory Corruption! Alloc made at test,5"));

    pc::equipment().allocation.arm(1);
    EXPECT_EQ(fatal_message([] { jmalloc(8, "test", 1); }), "Allocation failed!");
}

TEST_F(System, ListsEveryBlockEverMade) {
    // Six bytes are added to each block, so 10 and 100 are listed as 16 and 106. The total of 122
    // includes the freed one.
    jfree(jmalloc(10, "first", 3).data());
    jmalloc(100, "second", 44);
    EXPECT_THAT(console_of(list_mem), testing::MatchesRegex("\nQRV Memory Control\n\n"
                                                            "0\\) 0x[0-9a-f]+ {9}first    3     16 Free\n"
                                                            "1\\) 0x[0-9a-f]+ {8}second   44    106 In use\n"
                                                            "\nTotal allocated : 122\n"));
    // Closing frees what is still in use but keeps the entries for the list.
    EXPECT_THAT(console_of([] { CloseSystem(true); }), testing::AllOf(HasSubstr("106 Free"), Not(HasSubstr("In use"))));
}

TEST_F(System, TheFatalPathWaitsForANewKeyAndRestoresTheMachine) {
    OpenGfx();
    // Key a is left waiting when the error comes. It must not count as the answer: the screen is
    // still in graphics until key b is pressed.
    const auto fail = [] {
        while (!pc::key_waiting()) pc::wait_for_input();
        InstallKeyboard();
        exit_error("Oh dear");
    };
    const auto still_waits = [] { EXPECT_EQ(pc::get_video_mode(), pc::graphics_mode); };
    play({"key a", still_waits, "key b"}, fail);
    EXPECT_EQ(exit_code, 255);
    EXPECT_EQ(pc::get_video_mode(), pc::text_mode);

    // No key will ever come, and the exit must still be reached with the same code.
    play({}, [] { exit_error("The window is closed on this"); });
    EXPECT_EQ(exit_code, 255);
}

TEST_F(System, MovesWholeItemsAndWholeFiles) {
    const FileBytes bytes{1, 2, 3, 4, 5, 6, 7};
    pc::File stream = open_file("seven", OpenMode::write);
    // Nine items are asked for but there are bytes for seven, and only those are written.
    EXPECT_EQ(qrv::write_file(bytes, 1, 9, stream), 7U);
    close_file(stream);

    FileBytes room(12);
    stream = open_file("SEVEN", OpenMode::read);
    // Items of three bytes: the seven in the file hold two whole ones, so the result is 6, in
    // bytes, and the odd one isn't counted. The name is found in either case of letters.
    EXPECT_EQ(read_file(room, 3, 4, stream), 6U);
    EXPECT_THAT(load_file("seven", {}, "test", 1), testing::ElementsAreArray(bytes));
    // The room given is one byte too small, which is fatal rather than cut short.
    EXPECT_EQ(fatal_message([&] { load_file("seven", Buffer(room).first(6), "test", 1); }), "Could not load seven!");
    EXPECT_EQ(fatal_message([] { get_file_length("eight"); }), "Unable to open eight");

    write_file("empty", {});
    // An empty file needs no memory, so it must not use up an entry of the list either.
    const int blocks = mem_count;
    EXPECT_TRUE(load_file("empty", {}, "test", 1).empty());
    EXPECT_EQ(mem_count, blocks);
}

TEST_F(System, HandsBackTheCarryAndTheLowWords) {
    const auto block = alloc_real(16);
    // Sixteen bytes are one paragraph of real mode memory, and the next block starts two on, as
    // one paragraph lies between them.
    EXPECT_EQ(alloc_real(1)->segment, block->segment + 2);
    EXPECT_FALSE(alloc_real(700'000));

    std::ranges::copy(std::string_view("q:\\none"), pc::dos_memory(pc::linear_address(block->segment, 0), 16).begin());
    // Function 0x3b changes the directory, here to one that doesn't exist, so the carry is set and
    // the error is 3. Only the low words are handed back: the upper half of ax keeps the 0xabcd it
    // had before.
    Registers out{.ax = 0xabcd0000};
    EXPECT_TRUE(rmi_int(pc::dos_interrupt, {.ax = 0x12343b00, .bx = 7}, out, {.ds = block->segment}));
    EXPECT_EQ(out.ax, 0xabcd0003);
    EXPECT_EQ(out.bx, 7U);
}

TEST_F(System, PausesForWholeTicks) {
    // A tick is about 55 ms. The expected count is one less than the whole ticks in the time: 350
    // ms holds six and passes five, and 50 ms holds none.
    for (const auto& [milliseconds, ticks] : {std::pair{0, 0U}, {50, 0U}, {125, 1U}, {350, 5U}}) {
        const std::uint32_t start = pc::timer_ticks();
        qrv::pause(milliseconds);
        EXPECT_EQ(pc::timer_ticks() - start, ticks) << milliseconds;
    }
}

TEST_F(System, TheKeyboardHandlerKeepsTheKeysFromTheConsole) {
    const pc::RealModeVector bios = pc::get_real_mode_keyboard_vector();
    InstallKeyboard();
    // Installing twice must not take the library's own handler for the old one, or the restore
    // below couldn't bring the first one back.
    InstallKeyboard();
    const auto holds = [](int a, int s) {
        return [=] { EXPECT_EQ(std::pair(int{KeyMap[0x1e]}, int{KeyMap[0x1f]}), std::pair(a, s)); };
    };
    // 0xe0 is only a prefix and must change no key. 0x9e is 0x1e with the release bit, so A comes
    // up while S stays down. Code 0x01 ends the loop, and until then no key may reach the console.
    EXPECT_TRUE(play({scan_byte(0x1e), "key a", holds(0xff, 0), scan_byte(0x1f), scan_byte(0xe0), holds(0xff, 0xff),
                      scan_byte(0x9e), holds(0, 0xff), scan_byte(0x01)},
                     [] {
                         while (!KeyDown(0x01)) EXPECT_FALSE(pc::key_waiting());
                     }));
    EXPECT_EQ(qrv::ScanCode, 0x01);

    // A value that can't be the old one, so the comparison proves that restoring writes the
    // vector.
    pc::set_real_mode_keyboard_vector({1, 2});
    RestoreKeyboard();
    EXPECT_EQ(pc::get_real_mode_keyboard_vector(), bios);
    EXPECT_TRUE(play({scan_byte(0x30), "key b"}, [] { EXPECT_EQ(pc::read_key_byte(), 'b'); }));
    EXPECT_EQ(KeyMap[0x30], 0);
}

TEST(Trig, UsesItsOwnRoughPi) {
    // The results are whole numbers with 65,536 for one. The rough pi puts many a little below the
    // exact value, and the fraction is dropped: the sine of 90 gives 65,535 and that of 30 gives
    // 32,767.
    EXPECT_THAT((std::array{jsin(30), jsin(90), jsin(180), jsin(270), jcos(0), jcos(60), jcos(180)}),
                testing::ElementsAre(32767, 65535, 0, -65535, 65536, 32768, -65535));
}

} // namespace
