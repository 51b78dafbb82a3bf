#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;
};

struct Spot {
    int x = 0;
    int y = 0;
};

Screenshot read_screenshot(const std::filesystem::path& png);

/// The middle of the first place where the text can be read in one of the game's two fonts, in whatever ink.
std::optional<Spot> find_text(const Screenshot& screenshot, std::string_view text);
