#pragma once

/// The current manager's coach, scout and physio, and his youth investment.
void staff_screen();

void staff_text();
