#pragma once

#include <string>
#include <vector>

#include "common/source.h"

// The notation is explained in assets/music/README.md.
namespace tools {

inline constexpr int semiquavers_per_beat = 4;

/// Five ticks are 13 ms exactly. Any other wait would be rounded down in the walk over a track.
inline constexpr int ticks_per_grain = 5;

struct Instrument {
    int channel = 0;
    int program = 0;
    int volume = 0;
    int pan = 0;
    int reverb = 0;
};

struct Note {
    int start = 0; ///< in semiquavers, like the length
    int length = 0;
    int channel = 0;
    int key = 0;
    int velocity = 0;
};

struct Score {
    int ticks_per_semiquaver = 0;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    int length = 0;
};

Score read_score(const Source& source);

} // namespace tools
