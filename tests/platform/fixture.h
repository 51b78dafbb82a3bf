#pragma once

#include <algorithm>

#include "platform/graph.h"
#include "support/machine.h"

/// A started machine with two plain pictures, "RED.DAT" in colour 1 and "BLUE.DAT" in colour 2.
class PlatformTest : public MachineTest {
protected:
    using Bytes = std::vector<std::uint8_t>;

    PlatformTest() {
        write_file("RED.DAT", picture(1));
        write_file("BLUE.DAT", picture(2));
    }

    /// Its palette has the picture's colour at full brightness, and all else at a quarter.
    static Bytes picture(std::uint8_t colour, std::uint8_t rows = screen_height) {
        Bytes file{'B', 'M', 'H', 'D', 0, 0, 0, 20, 1, 64, 0, rows};
        file.resize(28);
        file.insert(file.end(), {'C', 'M', 'A', 'P', 0, 0, 3, 0});
        for (int i = 0; i < 768; ++i) file.push_back(i / 3 == colour ? 255 : 64);
        file.insert(file.end(), {'B', 'O', 'D', 'Y', 0, 0, 0, 0});
        for (int run = 0; run < 4 * rows; ++run) file.insert(file.end(), {256 - 79, colour});
        return file;
    }

    static int count_of(int colour) { return std::ranges::count(frontscreen.first(screen_size), colour); }
    static image_block whole_screen() { return get_image(0, 0, screen_width - 1, screen_height - 1); }
};
