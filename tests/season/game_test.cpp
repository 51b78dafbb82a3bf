/*
 * Runs the whole program from its command line to its exit on a simulated machine, and checks the
 * exit code, the console log and the state the machine is left in. The fixture copies the game's
 * data into the test's own directory, so a test may delete or shorten files there. Scripts that
 * need a started game go through to_office, which clicks past the opening screens, enters one
 * manager and takes a job. Machine faults are set through pc::equipment before a run.
 */
#include <gmock/gmock.h>

#include "pc/console.h"
#include "pc/ems.h"
#include "pc/equipment.h"
#include "pc/timer.h"
#include "pc/vga.h"
#include "platform/mplay.h"
#include "season/command_line.h"
#include "season/game.h"
#include "support/machine.h"
#include "support/paths.h"
#include "world/run_options.h"

namespace {

using testing::HasSubstr;

class Game : public PcTest {
protected:
    Game() {
        // Copying a directory without the recursive option takes the files directly inside it and
        // leaves out its subdirectories.
        std::filesystem::copy(cd_directory() / "common", directory);
        std::filesystem::copy(cd_directory() / "teams/soccer.Eng", directory / "soccer.dat");
    }

    // Runs the whole program, and checks that it leaves the machine as it found it.
    int run(const Script& script, const std::vector<std::string_view>& words = {}) {
        // The interrupt vectors are noted before the program starts, because it may install its
        // own handlers and has to put these back.
        const auto ctrl_c = pc::get_vector(pc::Interrupt::ctrl_c);
        const auto ctrl_break = pc::get_vector(pc::Interrupt::ctrl_break);
        // Stays at -1 if run_game never returns, so such a run cannot pass for a normal exit code.
        int code = -1;
        EXPECT_TRUE(play(script, [&] { code = run_game(words); }));
        EXPECT_EQ(pc::get_vector(pc::Interrupt::ctrl_c), ctrl_c);
        EXPECT_EQ(pc::get_vector(pc::Interrupt::ctrl_break), ctrl_break);
        // As many pages must be free as there are in total, so a run that keeps a single page
        // fails here.
        EXPECT_EQ(pc::ems_page_counts().free, pc::ems_page_counts().total);
        EXPECT_EQ(pc::get_video_mode(), pc::text_mode);
        return code;
    }

    static Script to_office(const Script& then) {
        // The second enter comes with no name typed and ends the list of managers after ANN.
        Script script{click(160, 100), click(150, 90), click(160, 80), "settle", "type ANN", "key enter", "key enter"};
        // Takes the job offer shown first, which leads to the office, where the caller's own steps
        // carry on.
        script.push_back(click(160, 58));
        script.insert(script.end(), then.begin(), then.end());
        return script;
    }
};

TEST_F(Game, ReadsItsWordsFromTheRight) {
    using Words = std::vector<std::string_view>;
    read_command_line(Words{"cheat2", "CHEAT", "b", "U", "modifier12x", "Modifier7", "rang", "Skip", "other"});
    // Words are read from the last to the first, so the one further left wins: cheat2 is read
    // after CHEAT, and b after U.
    EXPECT_EQ(cheat_mode, CheatMode::quick_results_without_waits);
    EXPECT_EQ(cardtype, SoundCard::sound_blaster);
    EXPECT_EQ(check_modifier, 12);
    EXPECT_EQ(shot_range, 0);
    EXPECT_TRUE(skip_matches);
    EXPECT_EQ(pc::console_log(), "GAME WILL SKIP FIRST 35 WEEKS\nrange set to 0\nModifier set to 12\n"
                                 "CHEAT MODE ACTIVATED\nCHEAT MODE ACTIVATED\n");
    // The division drops the remainder, so a clock between 5000 and 5999 milliseconds passes.
    EXPECT_EQ(pc::milliseconds() / 1000, 5);
}

TEST_F(Game, TakesOnlyTheDigitsThatFollowASettingsName) {
    // Neither setting is given this value by the words below, so it shows that a word left the
    // other setting alone.
    constexpr int untouched = 99;
    struct Case {
        std::string_view word;
        int modifier, range;
    };
    // Reading stops at the first character that is not a digit, so modifier7- gives 7 while
    // modifier-7 gives 0. A shortened name such as modi still counts and sets 0.
    for (const Case& c :
         {Case{"modifier12", 12, untouched}, Case{"modifier-7", 0, untouched}, Case{"modifierx", 0, untouched},
          Case{"modifier7-", 7, untouched}, Case{"modi", 0, untouched}, Case{"range-3", untouched, 0},
          Case{"range+3", untouched, 0}, Case{"range 3", untouched, 0}, Case{"range9", untouched, 9}}) {
        // Both are reset for each word, or a value from the previous case could hide a word that
        // sets nothing.
        check_modifier = untouched;
        shot_range = untouched;
        read_command_line(std::vector{c.word});
        EXPECT_EQ(check_modifier, c.modifier) << c.word;
        EXPECT_EQ(shot_range, c.range) << c.word;
    }
}

TEST_F(Game, SaysWhatTheMachineLacks) {
    struct Case {
        void (*cripple)(pc::Equipment&);
        const char* message;
        int code;
    };
    // An EMS page is 16K, so 192K takes 12 pages and 11 fall short. The armed number picks the
    // allocation that fails: the first is for the fixture list, the second for the teams and the
    // third for the players.
    const std::vector<Case> cases{
        {[](pc::Equipment& pc) { pc.ems_manager = false; }, "MEMORY MANAGER\nVERSION 3 OR ABOVE.\n", 1},
        {[](pc::Equipment& pc) { pc.ems_pages = 11; }, "REQUIRES 192K FREE EMM.\nREFER TO THE MANUAL", 1},
        {[](pc::Equipment& pc) { pc.allocation.arm(1); }, "FIXTURE LIST CANNOT LOAD DUE TO MEMORY PROBLEM.\n", 0},
        {[](pc::Equipment& pc) { pc.allocation.arm(2); }, "UNABLE TO ALLOCATE TEAM MEMORY.\n\n", 1},
        {[](pc::Equipment& pc) { pc.allocation.arm(3); }, "UNABLE TO ALLOCATE PLAYER MEMORY.\n\n", 1},
    };
    for (const Case& c : cases) {
        // Restores a complete machine first, so that each case lacks one thing only.
        pc::equipment() = {};
        c.cripple(pc::equipment());
        EXPECT_EQ(run({"key space"}), c.code) << c.message;
        EXPECT_THAT(pc::console_log(), HasSubstr(c.message));
    }
}

TEST_F(Game, EndsWithCode10WithoutAFileThatItCannotDoWithout) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"OPTICONS.DAT", "UNABLE TO OPEN OPTION ICONS\n"},
        {"INITFIXT.DAT", "UNABLE TO LOAD FIXTURE FILE!\n"},
        {"soccer.dat", "I COULDN'T OPEN THE SOCCER DATA FILE!\n"},
        {"VOPLYRS.DAT", "UNABLE TO OPEN VOPLYRS.DAT.\n"},
    };
    // Files removed in earlier passes stay away, so the order of the cases matters: the message
    // for the newest one has to be the last in the log.
    for (const auto& [file, message] : cases) {
        std::filesystem::remove(file);
        EXPECT_EQ(run(to_office({click(125, 170)})), 10) << file;
        EXPECT_THAT(pc::console_log(), testing::EndsWith(message));
    }
}

TEST_F(Game, SaysWhyASaveFailsAndPlaysOnUntilOneIsMade) {
    // Makes the first sync fail, which spoils the first save but lets the second one through.
    pc::equipment().files[pc::FileOperation::sync].arm(1);
    const Step options = click(125, 170);
    // The key press dismisses the error and the game goes on, so the options can be opened again
    // for a save in the second slot.
    EXPECT_EQ(run(to_office({options, click(30, 100), "key space", options, click(65, 100)})), 0);
    EXPECT_THAT(pc::console_log(), HasSubstr("UNABLE TO OPEN A SAVE FILE.\nTHE DISK REPORTS AN ERROR.\n"));
    EXPECT_FALSE(std::filesystem::exists("FWSAV1.DAT"));
    // A failed save must not leave its temporary file behind either.
    EXPECT_FALSE(std::filesystem::exists("FWSAV1.TMP"));
    EXPECT_TRUE(std::filesystem::exists("FWSAV2.DAT"));
}

TEST_F(Game, PlaysItsMusicOrElseWaitsForAClick) {
    // Stands for a file that is removed rather than shortened, and cannot be mistaken for a size.
    constexpr int missing = -1;
    setenv("FENWARROW_DRIVE_D", cd_directory().c_str(), 1);
    setenv("BLASTER", "A220", 1);
    setenv("SOUND", "D:", 1);
    // The file opened last tells how far the program has come: during the intro it is the title
    // picture or a music file, and afterwards something else.
    const auto in_intro = [](bool expected) {
        return [=] {
            const std::string& file = host::file_opened_last();
            EXPECT_EQ(file == "TITLE2.DAT" || file.ends_with(".MID"), expected) << file;
        };
    };
    for (const auto& [card, file] : {std::pair{"B", "MANAGER1.MID"}, {"U", "MANAGER2.MID"}}) {
        // With its music the intro ends by itself between 65000 and 80000, without a click.
        EXPECT_EQ(run({"run 65000", in_intro(true), "run 15000", in_intro(false)}, {card}), 0);
        EXPECT_THAT(pc::console_log(), testing::Not(HasSubstr(file)));

        // The sizes must go downwards, since each pass changes the same file and the removal has
        // to come last.
        for (const int size : {1000, 0, missing}) {
            std::filesystem::resize_file(file, std::max(size, 0));
            if (size == missing) std::filesystem::remove(file);
            // Without usable music the intro is still there at 90000 and waits for the click.
            EXPECT_EQ(run({"run 90000", in_intro(true), click(9, 9), in_intro(false)}, {card}), 0) << size;
            EXPECT_THAT(pc::console_log(), testing::EndsWith("ERROR OPENING FILE " + std::string(file) + ".\n"));
        }
    }
}

TEST_F(Game, IgnoresCtrlCButTidiesUpWhenTheWindowCloses) {
    bool still_running = false;
    // The flag is set by the step after the key, so it proves that the program survived it. The
    // script then ends in the office, and the checks in run show that the machine is still tidied
    // up.
    EXPECT_EQ(run(to_office({"key \x03", [&] { still_running = true; }})), 0);
    EXPECT_TRUE(still_running);
}

} // namespace
