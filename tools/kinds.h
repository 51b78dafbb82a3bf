#pragma once

#include <string_view>

#include "art/font_sheet.h"
#include "art/pictures.h"
#include "art/preview.h"
#include "clubs/calendar.h"
#include "clubs/team_files.h"
#include "common/source.h"
#include "music/midi.h"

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
