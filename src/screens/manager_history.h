#pragma once

inline void manager_history(int /*manager*/) {} // UNBUILT
