/*
 * Checks that the club and calendar compilers refuse bad sources with a helpful message. Each slip
 * is a small replacement made in the real source file, so every case starts from a file that is
 * right but for that one mistake.
 */
#include <gmock/gmock.h>

#include "clubs/calendar.h"
#include "clubs/team_files.h"
#include "support/paths.h"

namespace {

struct Slip {
    std::string right, wrong, complaint;
};

// Makes each slip in turn in one of the real sources.
void expect_refusals(tools::Output (*compile)(const tools::Source&), const char* file, const std::vector<Slip>& slips) {
    // The source is read afresh for every slip, so that the mistakes do not add up. Only the first
    // occurrence is replaced, and the text must be there: otherwise replace() throws out_of_range.
    // A change to the real files may therefore need new slips.
    for (const Slip& slip : slips) {
        tools::Source source = tools::read_source(source_directory() / "assets/clubs" / file);
        source.text.replace(source.text.find(slip.right), slip.right.size(), slip.wrong);
        EXPECT_THAT([&] { compile(source); },
                    testing::ThrowsMessage<tools::SourceError>(testing::HasSubstr(slip.complaint)));
    }
}

// "Wymmnwy Town Utd" has exactly 16 letters and spaces, so it passes the limit on length and fails
// only on width.
TEST(Compilers, RefuseClubsThatTheGameCouldNotShowOrUse) {
    expect_refusals(tools::compile_clubs, "england.txt",
                    {
                        {"Kelderpool", "Kelder & Pool", "may hold only A to Z"},
                        {"Kelderpool", "Kelderpool Citizens", "longer than 16"},
                        {"Kelderpool", "Wymmnwy Town Utd", "wider than 86"},
                        {"Mariners Park", "Mummy Nanny Town Way", "wider than 110"},
                        {"Kelderpool", "Thamesgate", "Thamesgate comes twice"},
                        {"Kelderpool", "# Kelderpool", "needs 22 clubs, not 21"},
                        {"| Mariners Park", "", "too few fields"},
                        {"| red ", "| white ", "white is no home kit"},
                        {"| Norway", "| Atlantis", "has no [Atlantis]"},
                        {"\nEngland\n", "\nKenya\n", "too few surnames"},
                    });
}

// Starting at 6 leaves 17 clubs, which cannot be paired. The last slip drops a round of 32 clubs,
// and with it 16 ties: 2344 - 16 = 2328.
TEST(Compilers, RefuseACalendarThatMakesNoSeason) {
    expect_refusals(tools::compile_calendar, "calendar.txt",
                    {
                        {"3 14 22", "3 14", "needs 42 rounds, not 41"},
                        {"premier 5-22", "premier 6-22", "odd number of clubs"},
                        {"premier 5-22", "premiere 5-22", "expected a group"},
                        {"16 | one match", "12 | one match", "a later week"},
                        {"30 | one match", "", "does not end in a final"},
                        {"europe 1-32\n13 | two legs", "europe 1-16", "2344 fixtures, not 2328"},
                    });
}

} // namespace
