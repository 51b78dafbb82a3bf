#pragma once

inline void division_fixtures() {} // UNBUILT
inline void cup_fixtures() {}      // UNBUILT
