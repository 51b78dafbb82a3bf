/*
 * Turns one country's section into a pack of surnames and deals them in random order, without
 * repeats inside a club. The pack outlives single calls, so clubs sharing it draw on the same
 * remaining names.
 */
#include "surnames.h"

#include <algorithm>
#include <array>

#include "club_names.h"
#include "dealing.h"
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

// A title missing from the table makes find return the end, so the index becomes nations.size(),
// the "FOREIGN" entry; "Wales" gives 1.
SurnamePack::SurnamePack(const Section& country)
    : place_(country.place), nationality_(std::ranges::find(nations, country.title) - nations.begin()) {
    for (const Line& line : country.lines) {
        for (std::string& word : split(line.text)) {
            // Underscores keep a surname of several words whole through the split: "De_Boer" is
            // stored as "De Boer".
            std::ranges::replace(word, '_', ' ');
            names_.push_back(stored_name(line, word, surname_room));
        }
    }
}

std::string SurnamePack::deal(std::set<std::string>& taken, RandomGenerator& lots) {
    // Guarantees that the loop below ends, since a fresh pack then holds at least one free name.
    // An empty pack fails here too, as all_of is true for no elements.
    if (std::ranges::all_of(names_, [&](const std::string& name) { return taken.contains(name); })) {
        place_.fail("too few surnames for one club");
    }
    for (;;) {
        if (undealt_.empty()) {
            undealt_ = names_;
            shuffle(undealt_, lots);
        }
        std::string name = std::move(undealt_.back());
        undealt_.pop_back();
        // A name the club already has is dropped, and stays out until the next refill.
        if (taken.insert(name).second) return name;
    }
}

} // namespace tools
