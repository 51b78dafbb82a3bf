#pragma once

#include <cstdint>
#include <vector>

#include "host/sound.h"

namespace host {

/// What the headless host has in place of a sound device.
struct Recorder {
    bool plugged_in = true;
    bool open = false;
    std::vector<MidiMessage> midi; ///< by the program's clock, the pending ones included
    std::vector<std::uint8_t> sample;
    int sample_rate = 0;
};

Recorder& recorder();

/// Plugs the recorder in again, closed and empty, as it is when the program starts.
void restart_recorder();

} // namespace host
