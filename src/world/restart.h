#pragma once

/// Puts every global of the world back as the program finds it when it starts: no clubs, players, managers or
/// fixtures, the first year, the dice unseeded and the run's options at their defaults. For test programs, whose
/// tests share one process.
void restart_world();
