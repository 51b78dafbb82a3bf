#pragma once

/// Loads the slot that load_game names. If it cannot, it says why and ends the program.
void resume_saved_game();

/// Does what quit_flag asks for: saves to its slot, or says that nothing is saved. A save that fails ends the program.
void leave_game();
