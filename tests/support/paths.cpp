#include "support/paths.h"

#include <cstdlib>

std::filesystem::path cd_directory() { return BUILD_DIR "/cd"; }

std::filesystem::path headless_directory() { return BUILD_DIR "/headless"; }

std::filesystem::path source_directory() { return SOURCE_DIR; }

std::filesystem::path make_scratch_directory() {
    std::string pattern = std::filesystem::temp_directory_path() / "fenwarrow-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}
