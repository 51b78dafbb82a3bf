#pragma once

/// The current manager's visit to the boardroom.
void chairman();

/// Prints what the board has to say about his results and his borrowing.
void chairman_text();

/// Shows his contract until a click.
void manager_contract();
