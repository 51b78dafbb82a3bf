#pragma once

inline void finances() {} // UNBUILT
