/*
 * Turns a section's words into checked surnames and deals them from a shuffled copy, which is kept
 * from one club to the next and refilled when empty.
 */
#include "clubs/surnames.h"

#include <algorithm>
#include <array>

#include "clubs/dealing.h"
#include "clubs/names.h"
#include "world/records.h"

namespace tools {
namespace {

// In the order of nat_text, whose last entry, "FOREIGN", stands for every other country.
constexpr std::array<std::string_view, nationality_count - 1> nations{
    "England",  "Wales",   "Scotland",         "Ireland",   "Italy",   "France", "Germany", "Greece",       "Portugal",
    "Austria",  "Denmark", "Northern Ireland", "Australia", "Tobago",  "Sweden", "Russia",  "Norway",       "USA",
    "Zimbabwe", "Canada",  "Bulgaria",         "Holland",   "Czechia", "Poland", "Nigeria", "South Africa", "Kenya",
    "Malta",    "Bermuda", "Iceland"};

} // namespace

// A title missing from nations gives the index just past its end, which is that of "FOREIGN".
SurnamePack::SurnamePack(const Section& country)
    : nationality(std::ranges::find(nations, country.title) - nations.begin()), place(country.place) {
    for (const Line& line : country.lines) {
        for (std::string& word : split(line.text)) {
            std::ranges::replace(word, '_', ' ');
            names.push_back(stored_name(line, word, surname_room));
        }
    }
}

std::string SurnamePack::deal(std::set<std::string>& taken, RandomGenerator& lots) {
    // Without this check the loop below would never end once a club had every name. It also
    // refuses a country with no names.
    if (std::ranges::all_of(names, [&](const std::string& name) { return taken.contains(name); })) {
        place.fail("too few surnames for one club");
    }
    for (;;) {
        if (undealt.empty()) {
            undealt = names;
            shuffle(undealt, lots);
        }
        std::string name = std::move(undealt.back());
        undealt.pop_back();
        // A name that the club already has is dropped until the next refill.
        if (taken.insert(name).second) return name;
    }
}

} // namespace tools
