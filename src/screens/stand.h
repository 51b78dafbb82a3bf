#pragma once

/// One of the current manager's stands: its ticket prices, and the way to building on it.
void edit_stand(int stand);

void edit_stand_text(int stand);
