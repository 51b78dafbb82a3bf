/*
 * Takes one data file away from a copy of the CD's files, plays a script up to the point where the
 * program asks for it, and checks the words in the console window and the exit code. The table
 * `cases` gives the file, the clicks that lead to it and the outcome; small builder functions fill
 * in outcomes that many files share. The fixture makes the copy, and the test body turns the case
 * into a script and runs the game or the launcher under it.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "launcher/fwinst.h"
#include "pc/vga.h"
#include "pc/wiring.h"
#include "season/game.h"
#include "support/machine.h"
#include "support/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int fatal = 10;
constexpr int launchers_fatal = 255;

// What follows the last message. With `plays_on` the script presses a key and expects an empty
// window; with `after_key` the program is to leave once the key is pressed; with `by_itself` no
// key is sent for the last message, and the program is given time to leave.
enum class Ending { plays_on, after_key, by_itself };

// What the window shows in turn. All but a last one before an ending `by_itself` wait for a key.
struct Outcome {
    std::vector<std::string> messages;
    Ending ending = Ending::plays_on;
    int exit_code = 0;
};

struct Case {
    std::string file;
    Script route; // to where the file is needed
    Outcome outcome;
    std::vector<std::string_view> words{};
    bool of_launcher = false;
};

// Puts a "settle" before the step, so that the program can come to rest after the previous one:
// `start_menu + click(150, 90)` is click, settle, click. The route is taken by value, so the
// shared constants stay as they are.
Script operator+(Script route, const Step& step) {
    route.insert(route.end(), {"settle", step});
    return route;
}

// These routes extend one another, and objects in one source file are initialised in the order of
// their definitions. A route moved above the one it extends would be built from a script that does
// not exist yet; the same holds for `cases` below.
const Script start_menu{click(160, 100)};
const Script team_choice = start_menu + click(150, 90);
const Script job_choice = team_choice + click(160, 80) + "type ANN" + "key enter" + "key enter";
const Script office = job_choice + click(160, 58);

const Script stadium = office + click(20, 50);
const Script finances = office + click(20, 100);
const Script staff = office + click(20, 130);
const Script information = office + click(20, 170);
const Script transfers = office + click(70, 170);
const Script options = office + click(125, 170);
const Script chairman = office + click(290, 65);
const Script squad = office + click(290, 110);
const Script formation = squad + click(290, 40);
const Script match = office + click(290, 170);

Script substitution() {
    Script route = match;
    route.insert(route.end(), {"run 1000", click(20, 41), click(290, 41)}); // one of the two benches is his
    return route;
}

// A picture whose screen loads it directly, without the third message.
Case backdrop(const std::string& file, const Script& route) {
    return {file, route, {{"ERROR OPENING FILE " + file + ".", "UNABLE TO ALLOCATE MEMORY"}}};
}

Case picture(const std::string& file, const Script& route, std::vector<std::string_view> words = {}) {
    Case missing = backdrop(file, route);
    missing.outcome.messages.emplace_back("UNABLE TO LOAD LBM FILE.");
    missing.words = std::move(words);
    return missing;
}

Case sheet(const std::string& file) {
    // Borrows the first two messages; the third ends the game without a key, unlike in `picture`.
    std::vector<std::string> messages = backdrop(file, match).outcome.messages;
    messages.emplace_back("HIGHLIGHT ANIMATION ERROR.");
    return {file, match, {messages, Ending::by_itself, fatal}};
}

Case blocks(const std::string& file, const Script& route) { return {file, route, {{"UNABLE TO OPEN " + file + "."}}}; }

Case vital(const std::string& file, const Script& route, const std::string& message) {
    return {file, route, {{message}, Ending::after_key, fatal}};
}

Case launchers(const std::string& file, const Script& route, const std::string& message) {
    return {file, route, {{"FATAL ERROR :\n" + message}, Ending::after_key, launchers_fatal}, {}, true};
}

const std::vector<Case> cases{
    {"MOUSEPTR.DAT", {}, {{"UNABLE TO OPEN MOUSE POINTER!"}}},
    vital("BIGFONT.DAT", {}, "FILE ERROR READING AN IMAGE."),
    vital("PROPFONT.DAT", {}, "FILE ERROR READING AN IMAGE."),
    vital("VOPLYRS.DAT", {}, "UNABLE TO OPEN VOPLYRS.DAT."),
    vital("SOCCER.DAT", team_choice + click(160, 80), "I COULDN'T OPEN THE SOCCER DATA FILE!"),
    vital("CUSTOM.DAT", team_choice + click(160, 120), "I COULDN'T OPEN THE SOCCER DATA FILE!"),
    vital("INITFIXT.DAT", office, "UNABLE TO LOAD FIXTURE FILE!"),
    {"OPTICONS.DAT", options, {{"UNABLE TO OPEN OPTION ICONS"}, Ending::by_itself, fatal}},

    {"MANAGER1.MID", {}, {{"ERROR OPENING FILE MANAGER1.MID."}}, {"B"}},
    {"MANAGER2.MID", {}, {{"ERROR OPENING FILE MANAGER2.MID."}}, {"U"}},

    blocks("TYPES.DAT", transfers),
    blocks("PLYRGFX1.DAT", formation),
    blocks("STYLBTNS.DAT", formation),
    blocks("FORMBTNS.DAT", formation),
    sheet("PITCH.LBM"),
    sheet("TEAMA.LBM"),
    sheet("TEAMB.LBM"),
    sheet("GOALIE.LBM"),

    picture("BLAVE2.DAT", {}),
    picture("TITLE2.DAT", {}),
    picture("START.DAT", start_menu),
    picture("INFOBACK.DAT", team_choice),
    picture("SLCTTEAM.DAT", job_choice),
    picture("MAINSCR.DAT", office),
    picture("STADIUM.DAT", stadium),
    picture("STANDED.DAT", stadium + click(30, 58)),
    picture("STANDS.DAT", stadium + click(30, 58) + click(180, 75)),
    picture("FIANCES.DAT", finances),
    picture("BANK.DAT", finances + click(200, 180)),
    picture("STAFF2.DAT", staff),
    picture("NURSE.DAT", staff + click(280, 80)),
    picture("INFORM2.DAT", information),
    picture("MANAGER.DAT", information + click(30, 170)),
    picture("TRANS.DAT", transfers),
    picture("SEARCH.DAT", transfers + click(100, 180)),
    picture("PVIEW.DAT", transfers + click(50, 30)),
    picture("OPTIONS.DAT", options),
    picture("CHAIRMAN.DAT", chairman),
    picture("CONTRACT.DAT", chairman + click(50, 130)),
    picture("SQUAD2.DAT", squad),
    picture("FORM.DAT", formation),
    picture("SQADLITE.DAT", substitution()),
    picture("REPORT.DAT", match),
    picture("RESULTS.DAT", match + "type 1" + "key enter" + "type 0" + "key enter", {"CHEAT"}),

    backdrop("MATCH2.DAT", match),
    backdrop("LEAGUE2.DAT", office + click(170, 170)),
    backdrop("FIXTURES.DAT", office + click(230, 170)),
    backdrop("CUPFXTRS.DAT", information + click(30, 60)),
    backdrop("TOPMAN.DAT", information + click(100, 60)),
    backdrop("TOPDEF2.DAT", information + click(180, 60)),
    backdrop("TOPGOAL2.DAT", information + click(280, 130)),
    backdrop("TOPSCORE.DAT", information + click(280, 60)),

    launchers("BIGFONT.DAT", {}, "UNABLE TO OPEN BIGFONT.DAT"),
    launchers("PROPFONT.DAT", {}, "UNABLE TO OPEN PROPFONT.DAT"),
    launchers("WEEFONT.DAT", {}, "UNABLE TO OPEN WEEFONT.DAT"),
    launchers("mouse.bbm", {}, "UNABLE TO OPEN MOUSE.BBM"),
    launchers("fwinst.chk", {click(160, 165)}, "INCORRECT DRIVE FOR CD!"),
};

// Finds the character by drawing candidates from space to underscore into a cell of their own and
// comparing the lettering. Codes above underscore, such as lower-case letters, are not tried. '\0'
// stands both for no match and for a cell with no lettering at its corner.
char character_at(const host::Frame& frame, int x, int y) {
    if (frame.lettering[y * frame.width + x] == host::Lettering::none) return '\0';
    for (char character = ' '; character <= '_'; ++character) {
        host::Frame cell{pc::console_cell_width, pc::console_cell_height, {}, {}, {}};
        cell.pixels.resize(cell.width * cell.height);
        pc::letter_character(cell, 0, 0, character);
        bool same = true;
        for (int i = 0; same && i < std::ssize(cell.lettering); ++i) {
            // Both are stored row by row: in a cell 8 pixels wide, i = 19 would be row 2, column
            // 3.
            same = cell.lettering[i] == frame.lettering[(y + i / cell.width) * frame.width + x + i % cell.width];
        }
        if (same) return character;
    }
    return '\0';
}

// The console's lines, as they can be read off the monitor.
std::string lettering_in_window() {
    const host::Frame frame = host::monitor_frame();
    std::string text;
    // A frame without lettering gives an empty string, which is what the test expects once play
    // goes on.
    for (int y = 0; !frame.lettering.empty() && y < frame.height; y += pc::console_cell_height) {
        for (int x = 0; x + pc::console_cell_width <= frame.width; x += pc::console_cell_width) {
            if (const char character = character_at(frame, x, y)) text += character;
        }
        // Blank rows add nothing: a row AB, an empty one and a row CD read "AB\nCD\n".
        if (!text.empty() && !text.ends_with('\n')) text += '\n';
    }
    return text;
}

class MissingFile : public PcTest, public testing::WithParamInterface<Case> {
protected:
    MissingFile() {
        // Without the recursive option this copies files but not subfolders. The launcher also
        // gets the copy as its drive D, so that the file is missing there too, while the game has
        // the whole CD in that drive.
        fs::copy(GetParam().of_launcher ? cd_directory() : cd_directory() / "common", directory);
        // Gives the case for SOCCER.DAT a file to remove.
        fs::copy(cd_directory() / "teams/soccer.Eng", "SOCCER.DAT");
        setenv("FENWARROW_DRIVE_C", directory.c_str(), 1);
        setenv("FENWARROW_DRIVE_D", (GetParam().of_launcher ? directory : cd_directory()).c_str(), 1);
        setenv("BLASTER", "A220", 1);
        setenv("SOUND", "D:", 1);
    }
};

TEST_P(MissingFile, IsToldOfInTheWindow) {
    const Case& missing = GetParam();
    const Outcome& outcome = missing.outcome;
    // `remove` returns false for a file that was not there, so a misspelt name in the table fails
    // here.
    ASSERT_TRUE(fs::remove(missing.file));

    Script script = missing.route;
    for (const std::string& message : outcome.messages) {
        const bool waits = outcome.ending != Ending::by_itself || &message != &outcome.messages.back();
        script.emplace_back(waits ? "settle" : "run 3000");
        // Runs later, inside `play`; the string belongs to the test's parameter and so outlives
        // the loop. `EndsWith` allows for lines above the message.
        script.emplace_back([&] { EXPECT_THAT(lettering_in_window(), testing::EndsWith(message + '\n')); });
        if (waits) script.emplace_back("key enter");
    }
    if (outcome.ending == Ending::plays_on) {
        script.insert(script.end(), {"run 500", [] { EXPECT_EQ(lettering_in_window(), ""); }});
    }

    // No case expects -1, so a run that sets no status fails the comparison.
    int status = -1;
    play(script, [&] { status = missing.of_launcher ? fwinst::run_launcher() : run_game(missing.words); });
    EXPECT_EQ(status, outcome.exit_code);
}

// Test names may hold letters, digits and underscores, so the extension goes: MOUSEPTR.DAT becomes
// MOUSEPTR. The prefix keeps the launcher's BIGFONT apart from the game's, as names must be
// unique.
std::string name_of(const testing::TestParamInfo<Case>& test) {
    return (test.param.of_launcher ? "Launchers_" : "") + fs::path(test.param.file).stem().string();
}

INSTANTIATE_TEST_SUITE_P(, MissingFile, testing::ValuesIn(cases), name_of);

// Works one way: a file in the common folder without a case fails, while a case for a file from
// elsewhere, such as SOCCER.DAT, does no harm.
TEST(MissingFiles, NoneOfTheGamesIsLeftOut) {
    for (const fs::path& file : fs::directory_iterator(cd_directory() / "common")) {
        EXPECT_GT(std::ranges::count(cases, file.filename().string(), &Case::file), 0) << file;
    }
}

} // namespace
