#pragma once

#include "match/engine/match.h"

/// The report on the half that has just been counted: score, crowd, and each player's performance, stamina and goals.
/// It stays until a click, and leaves the pointer free and erased.
void show_report(const Match& match);
