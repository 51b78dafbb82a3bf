/*
 * Takes the game through the whole tour, once per build to collect drawing faults and twice in a
 * made-up language to learn which texts get drawn. The Proofreader must exist before a tour
 * starts, because its faults and texts are read when the tour is over. Codes made by Cipher are
 * then searched for in the drawn texts, and words still spelt in letters must match a known name.
 */
#include <algorithm>
#include <deque>
#include <iterator>
#include <sstream>

#include "language/builds.h"
#include "language/format_text.h"
#include "language/proofreader.h"
#include "language/tour.h"
#include "support/seeded_world.h"
#include "world/team_file.h"
#include "world/world.h"

namespace {

struct Tour : TourTest, testing::WithParamInterface<Build> {};

TEST_P(Tour, EveryTextFitsItsPlace) {
    const Proofreader reader;
    tour(*GetParam().language);
    for (const std::string& fault : reader.faults) ADD_FAILURE() << GetParam() << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(all_builds), build_name);

// How the messages begin that go to the console, where the tour does not look.
constexpr auto console_messages = std::to_array<std::string_view>({
    "%s - BY THE",
    "ACCESS DENIED",
    "CHEAT MODE",
    "CORELEFT",
    "ENTER SCORE",
    "ERROR OPENING",
    "Error :",
    "FILE ERROR",
    "FIXTURE LIST CANNOT",
    "GAME WILL SKIP",
    "HIGHLIGHT ANIMATION",
    "I COULDN'T",
    "IT WAS SAVED",
    "Max players",
    "Modifier set",
    "NO MEMORY",
    "NOTHING IS SAVED",
    "REFER TO THE MANUAL",
    "THE DISK IS",
    "THE DISK REPORTS",
    "THE FILE IS DAMAGED",
    "THE FILE'S NAME",
    "THE PATH IS NOT",
    "THIS PROGRAM",
    "TO RUN",
    "UNABLE TO",
    "Unable to",
    "VERSION 3",
    "WARNING",
    "range set",
});

// In the tables of world/texts.h, but on no screen.
constexpr auto unused_texts = std::to_array<std::string_view>({"GLK", "DEF", "MID", "ATT", "ANY"});

constexpr std::size_t shortest_cut_name = 8;

// Both comparisons heed case, hence UNABLE TO beside Unable to. An unused text must match whole
// and a console message only at its start, so MID is excluded but MIDDLE would not be.
bool belongs_on_a_screen(std::string_view text) {
    return std::ranges::count(unused_texts, text) == 0 &&
           std::ranges::none_of(console_messages, [&](std::string_view start) { return text.starts_with(start); });
}

// A language in which each text is two bytes that nothing else has, so that what is drawn tells where it came from.
class Cipher {
public:
    Cipher() {
        for (const Translation& entry : extracted_texts) {
            std::string& text = texts.emplace_back(entry.text.starts_with('*') ? "*" : "");
            text += code(catalogue.size());
            // The space after each placeholder keeps two inserted names from merging into one
            // word.
            for (auto left = std::ranges::count(entry.text, '%'); left > 0; --left) text += "%s ";
            catalogue.push_back({entry.english, text});
        }
    }

    // Lead bytes start at 0xC0 and second bytes stay within 0xA0 to 0xBF, so a search cannot match
    // across two neighbouring codes. Index 70 gives 70 / 32 = 2 and 70 % 32 = 6, hence 0xC2 0xA6.
    // Lead bytes run out after index 2047.
    static std::string code(std::size_t index) {
        return {static_cast<char>(0xC0 + index / 32), static_cast<char>(0xA0 + index % 32)};
    }

    Language language(const Language& model) const { return {model.settings, catalogue}; }

private:
    // A deque leaves its strings in place as it grows, so references to them stay valid.
    std::deque<std::string> texts;
    std::vector<Translation> catalogue;
};

std::set<std::string> words_in(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char character) { return std::isalpha(character) == 0; }, ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::set<std::string> words_of_names() {
    std::string names(typed_name);
    for (const std::string_view surname : *build_settings().surnames) names += format_text(" %s", surname);
    for (const std::string_view file : team_files) {
        EXPECT_TRUE(read_teams(cd_file(file)));
        for (const team_rec& team : teams)
            names += format_text(" %s %s %s", team.name.view(), team.manager_name.view(), team.ground_name.view());
        for (const player_rec& player : players) names += format_text(" %s", player.name.view());
    }
    return words_in(names);
}

TEST_F(TourTest, ReachesEveryTextAndFindsNoneThatEscapesTranslation) {
    const Cipher cipher;
    Language language = cipher.language(language_Eng);
    const Proofreader reader;
    for (const bool ground_names : {true, false}) {
        language.settings.shows_ground_names = ground_names;
        tour(language);
    }
    use_language(linked_language);

    std::string drawn;
    // The line break keeps a code or a word from forming across two texts.
    for (const std::string& text : reader.texts) drawn += text + '\n';
    for (std::size_t index = 0; index < extracted_texts.size(); ++index) {
        const Translation& entry = extracted_texts[index];
        const bool reached = drawn.find(Cipher::code(index)) != std::string::npos;
        // This fails both ways: for a screen text that was missed, and for a console or unused
        // text that was drawn.
        EXPECT_EQ(reached, belongs_on_a_screen(entry.text)) << '"' << entry.english << '"';
    }

    const std::set<std::string> names = words_of_names();
    for (const std::string& word : words_in(drawn)) {
        const auto name = names.lower_bound(word);
        // If a name begins with the word, the first name not sorted before the word does too, so
        // one lookup is enough. MAXIMILI passes as a cut MAXIMILIAN, while the seven letters
        // MAXIMIL would fail.
        const bool cut_name = word.size() >= shortest_cut_name && name != names.end() && name->starts_with(word);
        EXPECT_TRUE(names.contains(word) || cut_name) << word << " is drawn without being translated";
    }
}

} // namespace
