#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "fuzz/reader.h"
#include "support/machine.h"

/// The machine on which the trials run: started as the game starts it, among sound copies of all its files.
class Bench : public MachineTest {
public:
    Bench();

private:
    void TestBody() override {}
};

/// Stands in for a file of the bench until it goes out of scope.
class Substitute {
public:
    Substitute(std::string_view name, const File& contents);
    Substitute(const Substitute&) = delete;
    Substitute& operator=(const Substitute&) = delete;
    ~Substitute();

private:
    const std::string path;
};

/// Gives a command of the headless host.
using Gesture = std::function<std::string()>;

std::string click_anywhere();
std::string press_enter();

/// Runs the action, making a gesture each time that it waits; after the last the window closes. Returns the exit code
/// if the program ended, and nothing if the action returned.
std::optional<int> run_with(const Gesture& gesture, int gestures, const std::function<void()>& action);

/// Whether the action gets to its end, or to the end of the clicks, without a word on the console.
bool goes_quietly(int clicks, const std::function<void()>& action);

/// Stops the run, as a crash would, unless the claim holds.
void require(bool holds, std::string_view claim);
