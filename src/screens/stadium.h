#pragma once

inline void edit_stadium() {} // UNBUILT
