#include "support/paths.h"

std::filesystem::path cd_directory() { return BUILD_DIR "/cd"; }

std::filesystem::path headless_directory() { return BUILD_DIR "/headless"; }

std::filesystem::path source_directory() { return SOURCE_DIR; }
