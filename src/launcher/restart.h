#pragma once

namespace fwinst {

/// Puts the launcher and its library back as they are when it starts: the default choices, nothing installed. For
/// test programs, whose tests share one process.
void restart_launcher();

} // namespace fwinst
