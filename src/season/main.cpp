/*
 * Passes the command line, less the program's own name, to run_game() and returns its exit code.
 */
#include <string_view>
#include <vector>

#include "season/game.h"

int main(int argc, char** argv) { return run_game(std::vector<std::string_view>(argv + 1, argv + argc)); }
