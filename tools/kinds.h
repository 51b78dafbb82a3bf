#pragma once

#include <string_view>

#include "art.h"
#include "calendar.h"
#include "clubs.h"
#include "font_sheet.h"
#include "midi.h"
#include "preview.h"
#include "source.h"

namespace tools {

/// One kind of data file, and the routine that makes it. A routine refuses a source by throwing SourceError.
struct Kind {
    std::string_view name;
    Output (*compile)(const Source&);
};

inline constexpr Kind kinds[] = {
    {"blocks", compile_blocks},
    {"brush", compile_brush},
    {"calendar", compile_calendar},
    {"clubs", compile_clubs},
    {"font", compile_font},
    {"picture", compile_picture},
    {"pointer", compile_pointer},
    {"preview", compile_preview},
    {"midi", compile_midi},
    {"midi-driver", compile_midi_driver},
    {"walked-midi", compile_walked_midi},
};

} // namespace tools
