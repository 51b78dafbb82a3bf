#pragma once

#include <cstdint>

#include "world/fixtures.h"

// The page on which the week's results among the computer clubs come in.

void open_results();

/// After the eleventh result of a page, pauses and wipes it.
void list_result(const fixture_rec& fixture, std::int32_t attendance);

/// Asks for a click below the last result, and waits for it.
void close_results();
