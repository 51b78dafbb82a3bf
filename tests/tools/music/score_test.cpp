/*
 * Builds small scores as text, passes them to read_score, and checks the resulting notes or the
 * message of the SourceError thrown.
 */
#include <gmock/gmock.h>

#include "music/score.h"

using namespace tools;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Score score_of(const std::string& passage) {
    return read_score({"test.txt", "[Semiquaver]\n45\n[Players]\nhorn | 61 | 100 | 64 | 0\n[Drums]\nkick | 36\n"
                                   "[Chords]\nF7 | A3 Eb4\n[Order]\nRest\nTune | Rest\n[Rest]\nhorn -:16\n[Tune]\n" +
                                       passage});
}

TEST(Score, ReadsNotesChordsRestsAndStrokes) {
    // F#4 takes over the length 3, so the horn fills 3 + 3 + 2 + 8 = 16 steps; F7 becomes A3 and
    // Eb4, both at 24.
    const Score score = score_of("horn ff C4:3 F#4 -:2 p F7:8\nkick X..............o");
    EXPECT_EQ(score.length, 32);
    EXPECT_THAT(score.notes,
                ElementsAre(FieldsAre(16, 3, 0, 60, 116), FieldsAre(19, 3, 0, 66, 116), FieldsAre(24, 8, 0, 57, 64),
                            FieldsAre(24, 8, 0, 63, 64), FieldsAre(16, 1, 9, 36, 108), FieldsAre(31, 1, 9, 36, 58)));
}

TEST(Score, RefusesWhatDoesNotAddUp) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"horn C4:15", "test.txt:15: \"C4:15\" is not sixteen"},
        {"horn C4:16 | D4", "does not end with the others"},
        {"horn H4:16", "is no note or chord"},
        {"tuba C4:16", "tuba is not in the band"},
        {"kick x?", "a drum's marks"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { score_of(c.first); }, ThrowsMessage<SourceError>(HasSubstr(c.second)));
}

} // namespace
