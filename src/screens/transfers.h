#pragma once

inline void transfers() {} // UNBUILT
