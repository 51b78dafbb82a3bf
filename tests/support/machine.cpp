/*
 * Drives the program under test through the headless host with a script of steps. play() adds the
 * settling the script leaves out, then gives the host a feeder that runs looks on the spot and
 * hands over commands one by one. When the script is used up, the next wait for input ends the
 * program with pc::ProgramExit, which play() turns into exit_code. MachineTest also records
 * printed text through text_observer, and text_at() and was_printed() answer from those records.
 */
#include "support/machine.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "pc/program.h"
#include "platform/emm.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "platform/text.h"
#include "support/paths.h"

namespace fs = std::filesystem;

namespace {

// Such a step has a call but is no look: with_settling() puts no settle before it, and play() does
// not count it as missed.
Step queueing(std::function<void()> queue) {
    Step step(std::move(queue));
    step.settles = false;
    return step;
}

// A click followed by two looks becomes click, settle, look, look, settle. The second look needs
// no settle because nothing has moved since the first, and the last one lets the closing command
// take effect.
Script with_settling(const Script& script) {
    Script steps;
    bool stands_still = false;
    for (const Step& step : script) {
        const bool is_look = step.call && step.settles;
        if (is_look && !stands_still) steps.emplace_back("settle");
        steps.push_back(step);
        stands_still = is_look || step.command == "settle" || step.command.starts_with("run ") ||
                       (stands_still && step.command.starts_with("shot "));
    }
    steps.emplace_back("settle");
    return steps;
}

void give_no_input() {
    host::feed_script([settled = false]() mutable -> std::optional<std::string> {
        if (std::exchange(settled, true)) return std::nullopt;
        return "settle";
    });
}

} // namespace

Step click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }

Step hold(int x, int y, int milliseconds) {
    return queueing([=] { host::queue_click(x, y, host::left_button, std::chrono::milliseconds(milliseconds)); });
}

Step repeat_key(int code) {
    return queueing([=] { host::queue_event({.kind = host::Event::repeated_key, .code = code}); });
}

// The lettering plane may be empty, so that is tested before the pixel is indexed row by row.
bool lettered_at(int x, int y) {
    const host::Frame frame = host::monitor_frame();
    return !frame.lettering.empty() && frame.lettering[y * frame.width + x] != host::Lettering::none;
}

PcTest::PcTest() : directory(make_scratch_directory()) {
    fs::current_path(directory);
    give_no_input();
}

PcTest::~PcTest() {
    fs::current_path(directory.parent_path());
    fs::remove_all(directory);
}

bool PcTest::play(const Script& script, const std::function<void()>& action) {
    const Script steps = with_settling(script);
    auto next = steps.begin();
    // The feeder steps past a look before calling it, so a look that has begun does not count as
    // missed below.
    host::feed_script([&]() -> std::optional<std::string> {
        while (next != steps.end() && next->call) (next++)->call();
        if (next == steps.end()) return std::nullopt;
        return (next++)->command;
    });

    exit_code.reset();
    try {
        action();
    } catch (const pc::ProgramExit& ending) {
        exit_code = ending.code;
    }
    // The script's feeder refers to locals of this function, so it must be replaced before they
    // go.
    give_no_input();

    const auto missed = std::count_if(next, steps.end(), [](const Step& step) { return step.call && step.settles; });
    EXPECT_EQ(missed, 0) << "the action was over before the script's last looks";
    return !exit_code;
}

void PcTest::write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

MachineTest::MachineTest() {
    fs::copy(cd_directory() / "common", directory);
    initmouse();
    EXPECT_TRUE(emm_test() && emm_alloc(emm_pages_needed));
    grab_pointer();
    load_fonts();
    alloc_scrn_save();
    video_mode(pc::graphics_mode);
    limit_mouse_to_screen();

    text_observer = [this](const PrintedText& text) {
        printed.push_back(text.text);
        // Text printed again at the same spot replaces the old entry. Texts that only overlap both
        // stay, and text_at() searches backwards so that the newest wins.
        std::erase_if(places, [&](const Place& place) { return place.x == text.x && place.y == text.y; });
        places.push_back({text.text, text.x, text.y, text.width});
    };
}

MachineTest::~MachineTest() {
    text_observer = nullptr;
    emm_free();
}

void MachineTest::shot(const std::string& path) { EXPECT_TRUE(host::write_png(host::monitor_frame(), path)); }

bool MachineTest::was_printed(std::string_view text) const { return std::ranges::find(printed, text) != printed.end(); }

std::string MachineTest::text_at(int x, int y) const {
    const auto found = std::find_if(places.rbegin(), places.rend(), [&](const Place& place) {
        return place.y == y && place.x <= x && x <= place.x + place.width;
    });
    return found == places.rend() ? "" : found->text;
}

Step MachineTest::shows(int x, int y, std::string_view text) const {
    return [this, x, y, expected = std::string(text)] { EXPECT_EQ(text_at(x, y), expected) << x << ", " << y; };
}
