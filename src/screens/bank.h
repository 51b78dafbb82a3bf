#pragma once

/// The loan officer's screen, where the current manager borrows and repays.
void bank();
