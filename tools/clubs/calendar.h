#pragma once

#include "common/source.h"

namespace tools {

/// The fixture template. assets/clubs/calendar.txt explains its own form.
Output compile_calendar(const Source& source);

} // namespace tools
