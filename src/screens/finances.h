#pragma once

/// The current manager's statement. A visit to the bank leaves this screen too.
void finances();

void finance_text();
