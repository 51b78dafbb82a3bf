/*
 * Turns DOS names into a drive, its root on the real machine and the steps below that root. Roots
 * are worked out anew from the environment at each call. What is kept is the selected drive and a
 * current directory for each letter, held as a list of steps. Changing a directory goes through
 * the same parsing as opening a file, and stores the steps only once the directory is known to
 * exist.
 */
#include "pc/drives.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "pc/files.h"
#include "pc/program.h"
#include "pc/wiring.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr int drive_count = 26;
constexpr int hard_disk = 'C' - 'A';
constexpr int cd_drive = 'D' - 'A';
constexpr std::string_view slashes = "\\/";

std::optional<int> current_drive;
std::array<std::vector<std::string>, drive_count> current_directories;

std::string variable_of(int drive) { return std::string("FENWARROW_DRIVE_") + static_cast<char>('A' + drive); }

fs::path path_from_environment(std::string_view variable) { return get_environment(variable).value_or(""); }

fs::path default_hard_disk() {
    fs::path data_home = path_from_environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as is an unset one. If HOME gives no absolute path
    // either, there is no drive C:.
    if (!data_home.is_absolute()) data_home = path_from_environment("HOME") / ".local/share";
    if (!data_home.is_absolute()) return {};
    std::error_code error;
    fs::create_directories(data_home / "fenwarrow", error);
    return data_home / "fenwarrow";
}

fs::path root_of(int drive) {
    std::error_code error;
    const fs::path named = path_from_environment(variable_of(drive));
    // Made absolute so that the value still holds when export_drives() hands it to a program
    // started in another directory.
    if (!named.empty()) return fs::absolute(named, error);
    if (drive == hard_disk) return default_hard_disk();
    if (drive == cd_drive) return fs::read_symlink("/proc/self/exe", error).parent_path();
    return {};
}

// False if the name climbs above the root.
bool walk(std::vector<std::string>& steps, std::string_view name) {
    // A leading slash starts from the root. Otherwise the steps already there, those of the
    // current directory, are continued.
    if (name.find_first_of(slashes) == 0) steps.clear();
    while (!name.empty()) {
        const std::string_view step = name.substr(0, name.find_first_of(slashes));
        // The last step has no slash behind it, so removing size + 1 would run past the end of the
        // name.
        name.remove_prefix(std::min(step.size() + 1, name.size()));
        if (step == "..") {
            if (steps.empty()) return false;
            steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.emplace_back(step);
        }
    }
    return true;
}

} // namespace

void select_drive(int drive) {
    if (drive >= 0 && drive < drive_count) current_drive = drive;
}

bool change_directory(std::string_view path) {
    const auto place = locate_on_drive(path);
    std::error_code error;
    if (!place || !fs::is_directory(native_path(path), error)) return false;
    current_directories[place->drive] = place->steps;
    return true;
}

bool make_directory(std::string_view path) {
    std::error_code error;
    return fs::create_directory(native_path(path), error);
}

std::optional<DrivePath> locate_on_drive(std::string_view name) {
    std::optional<int> drive = current_drive;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        drive = std::toupper(name[0]) - 'A';
        name.remove_prefix(2);
    }
    if (!drive) return std::nullopt;
    // The walk starts from the current directory of the named drive, not of the selected one: with
    // GAMES current on C:, "C:SAVE" gives the steps GAMES and SAVE.
    DrivePath place{*drive, root_of(*drive), current_directories[*drive]};
    // The system would end a step at a NUL, and so could be made to see ".." where we saw none.
    if (name.find('\0') != std::string_view::npos || !walk(place.steps, name)) place.root.clear();
    return place;
}

void export_drives() {
    for (int drive = 0; drive < drive_count; ++drive) {
        const fs::path root = root_of(drive);
        if (!root.empty()) setenv(variable_of(drive).c_str(), root.c_str(), 1);
    }
}

void restart_drives() {
    current_drive.reset();
    current_directories = {};
}

} // namespace pc
