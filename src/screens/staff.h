#pragma once

inline void staff_screen() {} // UNBUILT
