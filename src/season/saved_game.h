#pragma once

/// Loads the slot that load_game names. If it cannot, it says why and ends the program.
void resume_saved_game();

/// Does what quit_flag asks for: saves to its slot, or says that nothing is saved, and returns true for the game to
/// end. A save that fails says why and waits for a key; quit_flag is then back to play on, and this returns false.
bool leave_game();
