#pragma once

#include <string_view>

#include "world/money.h"

/// Asks the current manager for how many years somebody is to stay, and returns 1 to 5, or no_renewal. `amount` is that
/// person's annual pay. The picture behind the question must be waiting in the screen bank.
int renew_contract(std::string_view subject, std::string_view title, Money amount);
