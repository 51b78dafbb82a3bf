/*
 * Reads a match score from the console, repeating each club's question until the entry is valid.
 */
#include "match/typed_score.h"

#include <charconv>
#include <optional>

#include "language/format_text.h"
#include "language/language.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "world/world.h"

namespace {

constexpr unsigned most_goals = 99;
constexpr std::size_t longest_entry = 12;

std::optional<int> goals_in(std::string_view text) {
    unsigned goals = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, goals);
    // The whole entry must be a number: "3x", "-1", "100" and an empty line are all refused.
    if (error != std::errc{} || stop != end || goals > most_goals) return std::nullopt;
    return goals;
}

int ask_goals(int club) {
    for (;;) {
        pc::print(format_text("%s : ", teams[club].name.view()));
        if (const auto goals = goals_in(pc::read_line(longest_entry))) return *goals;
    }
}

} // namespace

Score ask_score(int a, int b) {
    pc::clear_console();
    pc::print_line(tr("ENTER SCORE FOR MATCH"));
    pc::print("\n");
    // Braces evaluate from left to right, so club a is asked first.
    const Score score{ask_goals(a), ask_goals(b)};
    pc::clear_console();
    return score;
}
