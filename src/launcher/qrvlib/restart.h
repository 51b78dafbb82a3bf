#pragma once

namespace qrv {

/// Puts every global of the library back as the launcher finds it when it starts: no memory handed out, the graphics
/// closed, the keyboard and the mouse left to the machine. For test programs, whose tests share one process.
void restart_qrvlib();

/// The parts of it that keep state of their own.
void restart_lbm();
void restart_mouse();

} // namespace qrv
