#pragma once

#include "pc/console.h"
#include "pc/program.h"

/// Runs a program of the tests in a real window. Its scripts see the orderly way out by what it prints last.
inline int run_until_the_end(void (*run)()) {
    try {
        run();
    } catch (const pc::ProgramExit& ending) {
        pc::print_line("orderly end");
        return ending.code;
    }
    return 0;
}
