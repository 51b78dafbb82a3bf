#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

/// Where this build left the CD: the launcher, and below it common/, exes/ and teams/.
std::filesystem::path cd_directory();

/// The contents of one of the built CD's files, such as "teams/soccer.Eng".
std::vector<std::uint8_t> cd_file(std::string_view path);

/// Where this build left the programs that are linked with the headless host.
std::filesystem::path headless_directory();

/// The top of the source tree.
std::filesystem::path source_directory();

/// A new, empty directory among the temporary files, which the caller removes.
std::filesystem::path make_scratch_directory();
