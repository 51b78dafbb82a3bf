#pragma once

/// Pages through a manager's seasons, from the one in progress.
void manager_history(int manager);

/// Fades over to one season's page.
void manager_history_text(int manager, int year);

/// Does nothing: `history` is a global array.
void alloc_history();
