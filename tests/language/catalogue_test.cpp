/*
 * Holds the catalogue of the six translated builds against the texts extracted from the sources
 * and against what the English wording promises the code. The suite runs once for each build in
 * translated_builds, and the fixture takes that build's catalogue from the test parameter. Entries
 * are found by their exact English text, so a changed letter in the sources shows up both as a
 * missing entry and as a stale one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "formats/font.h"
#include "language/builds.h"

namespace {

using testing::TestWithParam;
using testing::ValuesIn;

const Translation* find_entry(std::span<const Translation> catalogue, std::string_view english) {
    const auto entry = std::ranges::find(catalogue, english, &Translation::english);
    return entry == catalogue.end() ? nullptr : &*entry;
}

// A placeholder runs from its percent sign over digits and l to the first other character, so
// "%6lu of %02d" gives "%6lu" and "%02d". With a percent sign at the very end the search finds
// nothing, the length wraps round to a huge number, and substr cuts it to the one sign.
std::vector<std::string_view> placeholders_of(std::string_view text) {
    std::vector<std::string_view> placeholders;
    for (auto sign = text.find('%'); sign != std::string_view::npos; sign = text.find('%', sign + 1))
        placeholders.push_back(text.substr(sign, text.find_first_not_of("0123456789l", sign + 1) + 1 - sign));
    return placeholders;
}

// How many pixels from the start each word begins.
std::vector<int> columns_of(std::string_view text) {
    std::vector<int> columns;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool begins_word = text[at] != ' ' && (at == 0 || text[at - 1] == ' ');
        if (begins_word) columns.push_back(formats::prop_text_width(text.substr(0, at)));
    }
    return columns;
}

// Newline and printable ASCII pass; a byte of an accented letter in UTF-8 or a code page does not.
bool is_plain(char character) { return character == '\n' || (character >= ' ' && character <= '~'); }

struct Catalogue : TestWithParam<Build> {
    std::span<const Translation> catalogue = GetParam().language->catalogue;
};

TEST_P(Catalogue, HasEveryTextOfTheSourcesAndNoOther) {
    for (const Translation& text : extracted_texts) {
        EXPECT_TRUE(find_entry(catalogue, text.english))
            << GetParam() << " lacks \"" << text.english << "\": run scripts/extract-texts, and translate it";
    }
    for (const Translation& entry : catalogue) {
        EXPECT_TRUE(find_entry(extracted_texts, entry.english))
            << GetParam() << " still has \"" << entry.english << "\": run scripts/extract-texts";
    }
}

// Which font a text is drawn in, and so which characters it may have, and whether it is a help text, is for the tour to
// find out.
TEST_P(Catalogue, KeepsWhatTheCodeReliesOn) {
    constexpr std::size_t console_width = 80;
    for (const auto& [english, text] : catalogue) {
        SCOPED_TRACE(testing::Message() << GetParam() << ": \"" << text << "\" for \"" << english << '"');
        EXPECT_EQ(placeholders_of(text), placeholders_of(english));
        EXPECT_EQ(text.ends_with('\n'), english.ends_with('\n'));
        EXPECT_TRUE(std::ranges::all_of(text, is_plain));
        // At most 79 characters, so that the text stays short of a full console line.
        EXPECT_LT(text.size(), console_width);
        // Both keys must stand as words of their own, Y before N, with blanks on either side.
        if (english.starts_with("PRESS Y")) {
            EXPECT_THAT(std::string(text), testing::ContainsRegex(" Y .* N "));
        }
    }
}

TEST_P(Catalogue, PutsHeadingsOverTheirColumns) {
    constexpr int leeway = 8;
    for (const std::string_view english :
         {"PASSES SHOTS POSSESSIONS", "SKILL  AGE  SALARY", "SKILL  AGE  SALARY    PC ST PA SH CO TA"}) {
        const Translation* entry = find_entry(catalogue, english);
        ASSERT_TRUE(entry) << english;
        const auto near = [](int a, int b) { return std::abs(a - b) <= leeway; };
        // A different number of words fails too, because equal compares the lengths of the two
        // lists as well as the positions.
        EXPECT_TRUE(std::ranges::equal(columns_of(entry->text), columns_of(english), near))
            << GetParam() << ": \"" << entry->text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(, Catalogue, ValuesIn(translated_builds.begin(), translated_builds.end()), build_name);

} // namespace
