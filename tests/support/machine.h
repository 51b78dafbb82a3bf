#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/headless/headless.h"

/// One line of a test's script: a command of the headless host, or a look at the program while it stands still.
/// Before a look the program settles, unless the step before was a `run`.
struct Step {
    Step(const char* line) : command(line) {}
    Step(std::string line) : command(std::move(line)) {}
    template <std::invocable Look>
    Step(Look look) : call(std::move(look)) {}

    std::string command;
    std::function<void()> call;
    bool settles = true;
};

using Script = std::vector<Step>;

Step click(int x, int y);

/// A left click that holds the button for so many milliseconds.
Step hold(int x, int y, int milliseconds);

/// What a key that is held down sends again and again: a character or a host::SpecialKey.
Step repeat_key(int code);

/// Whether the console or the driver's cursor covers that pixel of the monitor.
bool lettered_at(int x, int y);

/// Runs the test in an empty directory of its own, on the bare machine.
/// Outside play() the program may pause and fade, but a wait for input throws pc::ProgramExit.
class PcTest : public testing::Test {
protected:
    PcTest();
    ~PcTest() override;

    /// Runs the action under the script. True if it returns; false if the program ends, which it does when it waits
    /// for more input than the script has. Fails the test if a look is never reached.
    ///
    ///     EXPECT_TRUE(play({"click 20 30", [&] { EXPECT_EQ(loan(), 0); }, "type 500", "key enter"}, bank));
    bool play(const Script& script, const std::function<void()>& action);

    static void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes);

    const std::filesystem::path directory;

    /// Of the last play() that ended the program; 0 when the script ran out.
    std::optional<int> exit_code;
};

/// A PcTest whose directory holds copies of the CD's common files, on a machine started as the game starts it: mouse,
/// expanded memory, pointer, fonts and the graphics mode.
class MachineTest : public PcTest {
protected:
    MachineTest();
    ~MachineTest() override;

    /// Writes what the monitor shows as a PNG, for a person to look at.
    static void shot(const std::string& path);

    /// Whether exactly this text is among those printed.
    bool was_printed(std::string_view text) const;

    /// The text printed last at that height, covering that column; empty if none was.
    std::string text_at(int x, int y) const;

    /// A look that expects this of text_at().
    Step shows(int x, int y, std::string_view text) const;

    /// Every string that has been printed in either font. Clear it at will.
    std::vector<std::string> printed;

private:
    struct Place {
        std::string text;
        int x;
        int y;
        int width;
    };
    std::vector<Place> places;
};
