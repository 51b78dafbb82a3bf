/*
 * Finds the built CD, the programs and the sources through paths fixed at compile time, and reads
 * CD files whole.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

std::filesystem::path cd_directory() { return BUILD_DIR "/cd"; }

std::vector<std::uint8_t> cd_file(std::string_view path) {
    std::ifstream file(cd_directory() / path, std::ios::binary);
    if (!file) throw std::runtime_error("the CD has no " + std::string(path));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::filesystem::path headless_directory() { return BUILD_DIR "/headless"; }

std::filesystem::path source_directory() { return SOURCE_DIR; }

std::filesystem::path make_scratch_directory() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and afterwards
    // holds the directory's real name.
    std::string pattern = std::filesystem::temp_directory_path() / "fenwarrow-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}
