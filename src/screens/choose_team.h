#pragma once

#include <string_view>

#include "world/money.h"

/// Lets the current manager leaf through the clubs that a man of his worth can have, until he takes one.
/// It leaves the four leagues in order of strength.
void choose_team(std::string_view name, Money money);
