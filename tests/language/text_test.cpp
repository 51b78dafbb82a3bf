/*
 * Checks the lookup of translations by tr and the filling in of placeholders by format_text.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "language/format_text.h"
#include "language/language.h"

TEST(Text, IsLookedUpInTheCatalogueAndStaysEnglishWithoutAnEntry) {
    static constexpr std::array<Translation, 2> catalogue{{{"EXIT", "ENDE"}, {"position|A", "S"}}};
    static const Language german{linked_language.settings, catalogue};
    use_language(german);
    EXPECT_EQ(tr("EXIT"), "ENDE");
    EXPECT_EQ(tr("EX"), "EX");
    EXPECT_EQ(tr("VENUE"), "VENUE");
    EXPECT_EQ(tr("position|A"), "S");
    // Without an entry, the context before the bar is dropped.
    EXPECT_EQ(tr("away club|A"), "A");
}

TEST(Text, PlaceholdersTakeTheirArgumentsInOrder) {
    EXPECT_EQ(format_text("%s %d, %lu", "FOX", -3, std::uint32_t{4'000'000'000}), "FOX -3, 4000000000");
    // The std::uint8_t must print as the number 65, not as the letter A.
    EXPECT_EQ(format_text("%6lu|%02d|%d%%", 500, 5, std::uint8_t{65}), "   500|05|65%");
    // A missing argument and a lone percent sign both print nothing.
    EXPECT_EQ(format_text("%s AND %s %", "ONE"), "ONE AND  ");
}
