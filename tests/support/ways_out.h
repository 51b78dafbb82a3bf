#pragma once

#include <string_view>

#include "support/machine.h"

/// What to do to leave the screen that shows this picture, whatever it is waiting for. Several screens share a
/// picture, and one may be in the middle of a question, so the attempts are to be made in turn until it is gone.
Step way_out(std::string_view picture, int attempt);
