#pragma once

#include <filesystem>

/// Where this build left the CD: the launcher, and below it common/, exes/ and teams/.
std::filesystem::path cd_directory();

/// Where this build left the programs that are linked with the headless host.
std::filesystem::path headless_directory();

/// The top of the source tree.
std::filesystem::path source_directory();

/// A new, empty directory among the temporary files, which the caller removes.
std::filesystem::path make_scratch_directory();
