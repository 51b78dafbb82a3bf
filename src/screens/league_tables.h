#pragma once

#include "world/records.h"

/// Sorts the four tables and shows them, this division's first.
void league_tables(Division division);

/// Draws a table over the picture in bank 0.
void show_league(Division division);
