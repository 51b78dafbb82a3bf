/*
 * Gives the `pc` layer two small directory trees as drives C and D and checks how DOS paths,
 * copying and program starts map onto the host's files. The file `secret` lies beside both trees,
 * where no drive path may reach it. Files hold their own names as text, so `contents` tells which
 * one was opened. The selected drive and the current directory of each drive are state that later
 * names depend on.
 */
#include <cstdlib>
#include <fstream>
#include <set>

#include "pc/commands.h"
#include "pc/drives.h"
#include "pc/equipment.h"
#include "pc/files.h"
#include "support/machine.h"

namespace fs = std::filesystem;

namespace {

class Drives : public PcTest {
protected:
    Drives() {
        fs::create_directories("c/Games");
        fs::create_directories("d/data/deeper");
        for (const char* name : {"secret", "d/data/ONE.DAT", "d/data/two.dat", "d/data/three"})
            std::ofstream(name) << name;
        setenv("FENWARROW_DRIVE_C", "c", 1);
        setenv("FENWARROW_DRIVE_D", "d", 1);
        // With no COMSPEC set, `run_command` carries out `copy` itself.
        unsetenv("COMSPEC");
    }

    static std::string contents(const std::string& name) {
        const auto bytes = pc::read_file(name);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
    }

    static std::set<std::string> files_in(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) names.insert(entry.path().filename());
        }
        return names;
    }

    static void write_program(const std::string& path, const std::string& script) {
        // The stream is a temporary and closes at the end of the statement; a script still open
        // for writing could not be started.
        std::ofstream(path) << "#!/bin/sh\n" << script << '\n';
        fs::permissions(path, fs::perms::owner_all);
    }
};

TEST_F(Drives, EachHasItsOwnCurrentDirectory) {
    EXPECT_TRUE(pc::change_directory("d:\\DATA"));
    EXPECT_TRUE(pc::change_directory("C:games"));
    EXPECT_FALSE(pc::change_directory("d:three"));
    // Before a drive is selected, a name without a letter is looked up in the host's working
    // directory. Later, 2 selects C and 3 selects D.
    EXPECT_EQ(contents("secret"), "secret");

    pc::select_drive(3);
    for (const char* name : {"one.dat", "D:One.Dat", "\\data/deeper\\..\\.\\one.dat"}) {
        EXPECT_EQ(contents(name), "d/data/ONE.DAT") << name;
    }
    EXPECT_TRUE(pc::make_directory("c:new"));
    EXPECT_FALSE(pc::make_directory("c:NEW"));
    EXPECT_TRUE(fs::is_directory("c/Games/new"));
}

TEST_F(Drives, NoPathLeadsOutOfOne) {
    using namespace std::string_literals;
    pc::select_drive(2);
    // The `s` suffix keeps what follows the zero byte in the fourth name; a plain literal would
    // end there.
    for (const std::string& name : {"..\\secret"s, "games/../../secret"s, "d:/../secret"s, "..\0\\secret"s, "q:secret"s,
                                    (directory / "secret").string()}) {
        EXPECT_EQ(contents(name), "(none)") << name;
        EXPECT_FALSE(pc::create_file(name) || pc::make_directory(name) || pc::change_directory(name)) << name;
    }
    EXPECT_NE(pc::run_command("copy d:\\..\\*.* c:").status, 0);
    EXPECT_NE(pc::run_command("copy d:\\data\\three c:..").status, 0);
    EXPECT_EQ(files_in("."), std::set<std::string>{"secret"});
    EXPECT_TRUE(files_in("c").empty());
}

TEST_F(Drives, ALinkIsFollowedOnlyWithinItsDrive) {
    fs::create_symlink("data", "d/inside");
    fs::create_symlink("..", "c/up");
    fs::create_symlink("../secret", "c/cfg");
    // A copy that wrote through this link would create `new` outside the drive.
    fs::create_symlink("../new", "c/three.$$$");

    EXPECT_EQ(contents("d:inside\\three"), "d/data/three");
    EXPECT_EQ(contents("c:up\\secret"), "(none)");
    EXPECT_FALSE(pc::create_file("c:CFG") || pc::change_directory("c:up") || pc::make_directory("c:up\\new"));
    EXPECT_NE(pc::run_command("copy d:\\data\\three c:").status, 0);
    EXPECT_FALSE(fs::exists("new"));
}

TEST_F(Drives, UnnamedTheyLieInTheDataHomeAndBesideTheProgram) {
    unsetenv("FENWARROW_DRIVE_C");
    unsetenv("FENWARROW_DRIVE_D");
    setenv("XDG_DATA_HOME", (directory / "data").c_str(), 1);
    // This test never makes the folder `fenwarrow`, so creating the file has to bring it about.
    // Without XDG_DATA_HOME, `.local/share` under HOME takes its place.
    EXPECT_TRUE(pc::create_file("c:here") && fs::exists("data/fenwarrow/here"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", directory.c_str(), 1);
    EXPECT_TRUE(pc::create_file("c:here") && fs::exists(".local/share/fenwarrow/here"));
    EXPECT_TRUE(pc::open_file("d:\\pc_tests"));
}

TEST_F(Drives, CopyTakesWildcardsAndNewNames) {
    pc::change_directory("c:\\games");
    EXPECT_EQ(pc::run_command("copy d:\\data\\*.* c:").status, 0);
    EXPECT_EQ(files_in("c/Games"), (std::set<std::string>{"ONE.DAT", "three", "two.dat"}));
    EXPECT_EQ(pc::run_command("COPY  d:\\data\\t??.DAT c:\\").status, 0);
    EXPECT_EQ(files_in("c"), std::set<std::string>{"two.dat"});
    // The target exists in another case, so it is overwritten under its old name ONE.DAT.
    EXPECT_EQ(pc::run_command("copy d:\\data\\three c:one.dat").status, 0);
    EXPECT_EQ(contents("c/Games/ONE.DAT"), "d/data/three");
    EXPECT_EQ(pc::run_command("copy d:\\data\\*.exe c:").failed_file, "d:\\data\\*.exe");
}

TEST_F(Drives, ACopyThatFailsLeavesItsTargetAsItWas) {
    using enum pc::FileOperation;
    std::ofstream("c/old") << "old";
    // Whichever stage of the copy fails, the old file stays and no half-written one is left beside
    // it. The source is the file reported, even if the trouble lay with the target.
    for (const pc::FileOperation operation : {open, read, create, write, sync, close, rename}) {
        pc::equipment().files[operation].arm(1);
        const pc::CommandResult result = pc::run_command("copy d:\\data\\three c:old");
        EXPECT_TRUE(result.status != 0 && result.failed_file == "d:\\data\\three");
        EXPECT_EQ(contents("c:old"), "old");
        EXPECT_EQ(files_in("c").size(), 1U);
    }
}

TEST_F(Drives, AProgramRunsInTheCurrentDirectoryAndNeverThroughAShell) {
    // `$HOME; >x` must arrive unchanged, as no shell reads the command line. The drive's folder
    // was set as the relative `d`, so the program, which runs in `c/Games`, must be given a path
    // that still works from there.
    write_program("c/Games/GAME.EXE", "echo \"$@\" >words; cat \"$FENWARROW_DRIVE_D/data/three\" >>words; exit 7");
    write_program("c/Games/crash.exe", "kill -KILL $$");
    pc::change_directory("c:games");
    pc::select_drive(2);
    EXPECT_EQ(pc::run_command("game $HOME; >x").status, 7);
    EXPECT_EQ(contents("words"), "$HOME; >x\nd/data/three");
    // A program ended by a signal gives 128 plus the signal's number, here 137. A name that is not
    // found on the drive gives 127, even if the host has such a program.
    EXPECT_EQ(pc::run_command("crash.exe").status, 128 + 9);
    EXPECT_EQ(pc::run_command("true").status, 127);
}

TEST_F(Drives, ComspecTakesThePlaceOfTheInterpreter) {
    write_program("other", "printf '%s\\n' \"$# $1\" >said; exit 3");
    setenv("COMSPEC", "./other", 1);
    pc::select_drive(2);
    EXPECT_EQ(pc::run_command("copy d:\\data\\three c:").status, 3);
    // The interpreter gets the whole line as one argument, and the copy itself is left to it:
    // `said` is the one file on C.
    EXPECT_EQ(contents("said"), "1 copy d:\\data\\three c:\n");
    EXPECT_EQ(files_in("c").size(), 1U);
}

} // namespace
