/*
 * Drives the launcher and its installer against small folders that stand for the CD and the hard
 * disk, then checks the console output, the exit status and the files left behind. Some tests go
 * through the menu with scripted clicks and keys, others set the launcher's global choices and
 * call the installer directly. The cfg file links one installation to the next: it records what is
 * installed, and so decides what is copied again.
 */
#include <cstdlib>

#include "launcher/choices.h"
#include "launcher/fixture.h"
#include "launcher/fwinst.h"
#include "launcher/install.h"
#include "pc/equipment.h"
#include "pc/program.h"

namespace fs = std::filesystem;

namespace {

const std::string first_run = "Copying game files.\nCopying executable files.\nCopying teams files.\n";

// A small CD in "cd", whose games end with 10 plus their language's index, and an empty hard disk in "hd".
class Launcher : public LauncherFilesTest {
protected:
    Launcher() {
        for (const char* folder : {"cd/common", "cd/exes", "cd/teams", "hd"}) fs::create_directories(folder);
        // Each file holds its own path, so a copy shows where it came from.
        for (const char* name : {"cd/fwinst.chk", "cd/common/A.DAT", "cd/common/B.DAT"}) std::ofstream(name) << name;
        int status = 10;
        for (const std::string extension : {"Eng", "Ger", "Ita", "Fra", "Dan", "Spa", "Pol"}) {
            // The script finds cfg only when it is started in the installed folder; otherwise it
            // ends with the failed test's status, 1. Statuses run from 10 for Eng to 16 for Pol.
            std::ofstream("cd/exes/fenwgame." + extension) << "#!/bin/sh\ntest -f cfg && exit " << status++;
            fs::permissions("cd/exes/fenwgame." + extension, fs::perms::owner_all);
            // Spa has a game but no team file, so Pol is index 6 among the languages and 5 among
            // the teams.
            if (extension != "Spa") std::ofstream("cd/teams/soccer." + extension) << extension;
        }
        setenv("FENWARROW_DRIVE_C", "hd", 1);
        setenv("FENWARROW_DRIVE_D", "cd", 1);
        unsetenv("COMSPEC");
    }

    static void launch() { pc::exit_program(fwinst::run_launcher()); }

    static void install() { fwinst::install(*qrv::alloc_real(fwinst::path_block_size)); }

    std::string install_choice(int language, int teams) {
        fwinst::language = language;
        fwinst::teams = teams;
        return console_of(install);
    }

    static std::string contents(const std::string& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Eight bytes: the language index in byte 0, the teams index in byte 4, zeros elsewhere.
    static std::string cfg(char language, char teams) { return {language, 0, 0, 0, teams, 0, 0, 0}; }

    static void add_clicks(Script& script, int count, int y) { script.insert(script.end(), count, click(160, y)); }

    // Where the game is installed when the keys are typed at the menu, and then "ab" is typed in the folder line.
    std::string folder_after(Script script) {
        script.insert(script.end(), {"click 160 95", "type ab", "key enter", click(160, 165)});
        play(script, launch);
        std::string installed = "(none)";
        // The folder is recognised by its cfg, so an installation that left none yields "(none)".
        for (const auto& entry : fs::recursive_directory_iterator("hd")) {
            if (entry.path().filename() == "cfg") installed = fs::relative(entry.path().parent_path(), "hd").string();
        }
        return installed;
    }
};

TEST_F(Launcher, InstallsWhatWasChosenAndHandsBackTheGamesStatus) {
    // The leading space, underscore, digit and hyphen are refused, and the line is full at eight
    // characters, "My gamex". Backspace removes the x, and the left arrow comes in as K, the
    // letter with its scan code 75, which gives "My gameK".
    Script script{"click 100 55", "click 5 95", "type  My ga_1me-xyz", "key backspace", "key left", "key enter"};
    add_clicks(script, 26, 55);
    add_clicks(script, 26, 75);
    // The choices go round: 12 clicks pass the seven languages once and stop at index 5, Spa, and
    // 11 clicks pass the six team files and stop at index 5, Pol. Hence status 15 and cfg(5, 5).
    add_clicks(script, 7 + 5, 120);
    add_clicks(script, 6 + 5, 140);
    add_clicks(script, 1, 165);
    EXPECT_EQ(console_of(launch, script), "Created directory.\n" + first_run + "Running game ...\n");
    EXPECT_EQ(exit_code, 15);
    EXPECT_EQ(contents("hd/My gameK/soccer.dat"), "Pol");
    EXPECT_EQ(contents("hd/My gameK/B.DAT"), "cd/common/B.DAT");
    EXPECT_EQ(contents("hd/My gameK/cfg"), cfg(5, 5));
}

TEST_F(Launcher, LeavesNoOldLettersOnTheScreen) {
    std::vector<FileBytes> screens;
    const auto keep = [&] { screens.push_back(host::monitor_frame().pixels); };
    play({"click 160 95", "type ab", keep, "type c", "key backspace", keep, "key enter", keep, "click 160 95",
          "type mmmmmmmm", "key enter", "click 160 95", "type ab", "key enter", keep},
         launch);
    // Above the underscores, which a backspace draws over the letters rather than under them.
    const auto top_rows = [&](int shot) { return std::span(screens[shot]).first(320 * 100); };
    EXPECT_TRUE(std::ranges::equal(top_rows(0), top_rows(1)));
    // The whole screen must match after a line of eight wide letters has been replaced by the same
    // short name.
    EXPECT_EQ(screens[2], screens[3]);
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(fs::is_empty("hd"));
}

TEST_F(Launcher, TheFolderTakesNoLettersThatWereTypedAtTheMenu) {
    EXPECT_EQ(folder_after({"type qq", "key enter"}), "ab");
}

// An Enter left waiting would close the folder line before "ab" was typed.
TEST_F(Launcher, TheFolderTakesNoEnterThatWasPressedAtTheMenu) { EXPECT_EQ(folder_after({"key enter"}), "ab"); }

TEST_F(Launcher, IsStillLegibleWithoutItsPicture) {
    fs::remove("bgnd.lbm");
    const auto look = [] {
        const host::Frame frame = host::monitor_frame();
        EXPECT_EQ(frame.colour_at(20, 20), host::Colour{});
        int bright = 0;
        // Row 165 is where folder_after clicks to install, so this looks for bright lettering
        // there.
        for (int x = 144; x < 176; ++x) bright += frame.colour_at(x, 165).red > 128;
        EXPECT_GT(bright, 5);
    };
    play({look}, launch);
}

TEST_F(Launcher, SaysWhatTheMachineLacks) {
    pc::equipment().dos_allocation.arm(2);
    EXPECT_EQ(fatal_message(launch), "Couldn't alloc rmem for sp2");
    pc::equipment().dos_allocation.arm(3);
    EXPECT_EQ(fatal_message(launch), "unable to allocate real mem!\n");
    fs::remove("WEEFONT.DAT");
    EXPECT_EQ(fatal_message(launch), "Unable to open WEEFONT.DAT");
    // WEEFONT.DAT is still gone here, so this message also shows that the mouse is checked before
    // the fonts are loaded.
    pc::equipment().mouse = false;
    EXPECT_EQ(fatal_message(launch), "Invalid mouse driver\n");
}

TEST_F(Launcher, RefusesAWrongDrive) {
    for (const char* letter : {"c", "q"}) {
        fwinst::cd = letter;
        EXPECT_EQ(fatal_message(install), "Incorrect drive for CD!\n");
    }
    // The CD must be right again, or its error would come before the one for the hard disk.
    fwinst::cd = "d";
    fwinst::drive = "q";
    EXPECT_EQ(fatal_message(install), "Unable to create directory!\n");
}

TEST_F(Launcher, CopiesOnlyWhatHasChanged) {
    fwinst::dir = "";
    EXPECT_EQ(install_choice(0, 0), first_run);
    // The altered file must survive every later installation here, which shows that the common
    // files are not copied again.
    std::ofstream("hd/A.DAT") << "mine";
    EXPECT_EQ(install_choice(0, 0), "language English, teams English\n");
    // The first line printed tells what cfg held before this call, not the new choice.
    EXPECT_EQ(install_choice(0, 3), "language English, teams English\nCopying teams files.\n");
    EXPECT_EQ(install_choice(6, 3), "language English, teams France\nCopying executable files.\n");
    EXPECT_EQ(fwinst::run_game(), 16);
    EXPECT_EQ(contents("hd/soccer.dat") + contents("hd/A.DAT") + contents("hd/cfg"), "Framine" + cfg(6, 3));
}

TEST_F(Launcher, ANonsensicalCfgCountsAsNone) {
    fs::create_directory("hd/FWLAUNCH");
    // In turn: seven bytes instead of eight, a language just past the last index 6, a team file
    // just past the last index 5, and eight bytes of 0xFF.
    for (const std::string& bytes : {cfg(0, 0).substr(1), cfg(7, 0), cfg(0, 6), std::string(8, '\xff')}) {
        std::ofstream("hd/FWLAUNCH/cfg") << bytes;
        EXPECT_EQ(install_choice(0, 0), first_run);
        EXPECT_EQ(contents("hd/FWLAUNCH/cfg"), cfg(0, 0));
    }
}

TEST_F(Launcher, TheNextRunCompletesAnInstallationThatFailed) {
    const std::array sources{"common\\A.DAT", "common\\B.DAT", "exes\\fenwgame.Eng", "teams\\soccer.Eng"};
    for (std::size_t copy = 0; copy < sources.size(); ++copy) {
        // Makes the copy at this place in the list fail. The count starts afresh each round
        // because, without a cfg, the installer begins again with the first file.
        pc::equipment().files[pc::FileOperation::write].arm(copy + 1);
        EXPECT_EQ(fatal_message(install), std::string("Unable to copy d:\\") + sources[copy] + "\n");
        EXPECT_FALSE(fs::exists("hd/fwlaunch/cfg"));
    }
    EXPECT_EQ(install_choice(0, 0), first_run);

    // The new language goes in and the new team file does not: going back must undo the first.
    fs::remove("cd/teams/soccer.Ger");
    install_choice(1, 1);
    EXPECT_EQ(exit_code, 255);
    // German is already on record although the team file failed, so the return to English copies
    // the executable again and leaves the teams alone.
    EXPECT_EQ(install_choice(0, 0), "language German, teams English\nCopying executable files.\n");
    EXPECT_EQ(fwinst::run_game(), 10);
}

} // namespace
