#pragma once

#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>

#include "launcher/qrvlib/mouse.h"
#include "launcher/qrvlib/text.h"
#include "support/machine.h"
#include "support/paths.h"

using testing::HasSubstr;
using testing::Not;

/// A bare machine whose directory holds the launcher's own data files.
class LauncherFilesTest : public PcTest {
protected:
    using FileBytes = std::vector<std::uint8_t>;

    LauncherFilesTest() {
        for (const auto& entry : std::filesystem::directory_iterator(cd_directory())) {
            if (entry.is_regular_file() && entry.path().has_extension()) std::filesystem::copy(entry, directory);
        }
    }

    /// What the action prints while it runs under the script.
    std::string console_of(const std::function<void()>& action, const Script& script = {}) {
        const std::size_t start = pc::console_log().size();
        play(script, action);
        return pc::console_log().substr(start);
    }

    /// The message with which the action takes the fatal path.
    std::string fatal_message(const std::function<void()>& action) {
        constexpr std::string_view heading = "Fatal Error :\n";
        const std::string console = console_of(action, {"key enter"});
        if (exit_code != 255 || console.find(heading) == std::string::npos) return "(not fatal)";
        const std::string rest = console.substr(console.find(heading) + heading.size());
        return rest.substr(0, rest.find("\nQRV Memory Control"));
    }
};

/// The library opened as a program opens it, on a black screen.
class LibraryTest : public LauncherFilesTest {
protected:
    LibraryTest() {
        qrv::OpenSystem();
        qrv::OpenGfx();
        qrv::OpenMouse();
        qrv::load_fonts();
        qrv::get_back_screen();
        qrv::get_temp_screen();
    }

    static int pixel(int x, int y) { return qrv::screen[y * 320 + x]; }
    static int count_of(int colour) { return std::ranges::count(qrv::screen, colour); }
    static FileBytes snapshot() { return {qrv::screen.begin(), qrv::screen.end()}; }

    /// The screen as the action alone leaves it. The screen itself is put back.
    static FileBytes drawn_by(const std::function<void()>& action) {
        const FileBytes before = snapshot();
        std::ranges::fill(qrv::screen, 0);
        action();
        FileBytes after = snapshot();
        std::ranges::copy(before, qrv::screen.begin());
        return after;
    }
};
