#pragma once

#include <array>
#include <string_view>

#include "world/money.h"

/// What is written on a contract, a player's or a manager's. Callers pass their texts through tr().
struct ContractForm {
    int club = 0;
    std::string_view name;
    int age = 0;
    std::string_view term;
    Money salary = 0; ///< annual; the form shows a week's
    std::array<std::string_view, 3> clause;
};

/// Fades over to the empty form, and fills it in.
void show_contract_form(const ContractForm& form);
