#pragma once

inline void shooters() {} // UNBUILT
