#pragma once

inline void staff_create() {} // UNBUILT
