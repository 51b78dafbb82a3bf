#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A drive letter stands for the directory that FENWARROW_DRIVE_C, FENWARROW_DRIVE_D and so on name. Unset, D: is where
// the program lies, and C: is fenwarrow/ in the user's data home. Each drive has a current directory of its own.
//
// Until a drive is selected, a name without a letter is looked for where the program was started.
namespace pc {

/// 0 is A:. On a drive that the machine lacks nothing can be opened.
void select_drive(int drive);

/// Changes the current directory of the path's drive, and leaves the current drive as it is.
bool change_directory(std::string_view path);
bool make_directory(std::string_view path);

/// A name on a drive, taken apart.
struct DrivePath {
    int drive = 0;
    std::string root; ///< on the real machine; empty if there is no such drive or the name leads out of it
    std::vector<std::string> steps; ///< from the root, with neither "." nor ".." among them
};

/// Nothing for a name without a letter while no drive is selected.
std::optional<DrivePath> locate_on_drive(std::string_view name);

/// Puts every drive's directory into the environment, so that a program started from elsewhere finds the same drives.
void export_drives();

} // namespace pc
