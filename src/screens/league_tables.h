#pragma once

#include "world/records.h"

inline void league_tables(Division /*division*/) {} // UNBUILT
