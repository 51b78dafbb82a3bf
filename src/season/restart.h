#pragma once

/// Puts every global of the game back as it finds them when it starts, from the world and the platform up to the
/// season's own. For test programs, whose tests share one process.
void restart_game();
