/*
 * Checks the layout of a saved game, its way back into the world, the refusal of damaged files and
 * the survival of the old save when a new one fails. begin_game builds a world with recognisable
 * values, saved writes it to slot 4 and returns the bytes, and load puts bytes into slot 1 and
 * reads them. Using two slots keeps loading apart from the file that saving replaces. The failure
 * tests rely on a changed year to tell the new game from the old.
 */
#include <csignal>
#include <cstddef>

#include <sys/resource.h>

#include "pc/equipment.h"
#include "support/machine.h"
#include "support/other_settings.h"
#include "support/seeded_world.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/play_offs.h"
#include "world/save_file.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes after the last club. Before them come 6 bytes of header and then, for each club, 79
// bytes and 39 more per player, so the start of this part moves with the squad sizes.
constexpr int tail_size = 19'826;

class SaveFile : public PcTest {
protected:
    SaveFile() { begin_game(); }

    static void begin_game() {
        seed_world();
        add_human_manager(70);
        add_human_manager(80);
        current_year = 2001;
        // The loop below moves the fixture pointer on to the first fixture of this week, so that
        // the two agree in the saved game.
        current_week = 12;
        while (current_fixture().week != current_week) ++fixture_ptr;
        history[1][3] = {80, Division::three, 7, 1, 0, 0, 0, 0};
        play_offs = {true, false, {{{1, 2, 3, 4}}}};
        fa_cup_winners = 44;
    }

    static Bytes saved() {
        EXPECT_TRUE(write_save_file(4));
        return pc::read_file("FWSAV4.DAT").value();
    }

    static LoadReport load(const Bytes& bytes) {
        write_file("FWSAV1.DAT", bytes);
        return read_save_file(1);
    }
};

TEST_F(SaveFile, HasEveryFieldInItsPlace) {
    const Bytes bytes = saved();
    std::size_t tail = 6;
    for (const team_rec& team : teams) tail += 79 + 39 * team.squad_size;
    // Stops the test on a wrong length, since the checks below index the bytes without a test of
    // their own.
    ASSERT_EQ(bytes.size(), tail + tail_size);

    const auto word = [&](std::size_t offset) { return bytes[offset] | bytes[offset + 1] << 8; };
    EXPECT_EQ((std::array{word(0), word(2), word(4)}), (std::array{0, 2001, 12}));
    // Offsets count from the end of the clubs. Club references take 2 bytes, so 374 holds the last
    // of 188. Managers take 510 bytes from 376 on, and history entries 8 from 2416 on, 30 to a
    // manager: history[1][3] is entry 33, and 0x0350 is club 80 with division 3 above it.
    const std::vector<std::pair<int, int>> words{
        {44, 22},    {374, 187},   {376 + 510 + 7, 80}, {2416 + 33 * 8, 0x0350}, {3376, 2},
        {3378, 1},   {3380, 1},    {3382, 0},           {19'792, fixture_ptr},   {19'794, 0x0201},
        {19'820, 3}, {19'822, 13}, {19'824, 44}};
    for (const auto& [offset, value] : words) EXPECT_EQ(word(tail + offset), value) << offset;
    EXPECT_EQ(bytes[tail + 3384 + 7 * fixture_ptr], 12);
}

TEST_F(SaveFile, LoadsBackToTheSameBytesInItsOwnKindOfBuildOnly) {
    OtherSettings other;
    Bytes from_other_build;
    // The small build comes twice so that a file is offered in both directions, small to large and
    // large to small. The first pass has no foreign file yet.
    for (const int clubs : {156, 188, 156}) {
        other.settings().club_count = clubs;
        europe = {};
        begin_game();
        std::swap(division3.back(), nonleague.front());
        teams[92].division = Division::three;
        const Bytes bytes = saved();

        // Another seed and cleared fields make the world differ from the file, so the equal bytes
        // below must come from loading.
        seed_world(2);
        history = {};
        current_year = fa_cup_winners = 0;
        if (!from_other_build.empty()) {
            EXPECT_EQ(load(from_other_build).outcome, LoadOutcome::other_club_count);
        }
        ASSERT_EQ(load(bytes).outcome, LoadOutcome::loaded);
        EXPECT_EQ(saved(), bytes);
        from_other_build = bytes;
    }
}

TEST_F(SaveFile, IsRefusedWholeIfAnythingInItIsImpossible) {
    const Bytes sound = saved();
    const int tail = std::ssize(sound) - tail_size;
    struct Damage {
        const char* what;
        int offset;
        int value;
    };
    // Values are single bytes put over sound ones. A high byte of 8 turns the year 2001, 0x07D1,
    // into 2257, and a high byte of 1 makes a club reference at least 256, beyond the 188 clubs.
    const std::vector<Damage> cases{
        {"year", 3, 8},
        {"week", 4, 13},
        {"kit", 6 + 59, 11},
        {"a second club of manager 0", 6 + 65, 0},
        {"division of a club", 6 + 66, 8},
        {"nationality", 6 + 79 + 38, 31},
        {"a club twice", tail, 1},
        {"no such club", tail + 1, 1},
        {"a manager's club", tail + 376 + 7, 71},
        {"weeks over the limit", tail + 376 + 508, 4},
        {"history", tail + 2416, 200},
        {"too many managers", tail + 3376, 5},
        {"no manager", tail + 3376, 0},
        {"whose turn", tail + 3378, 2},
        {"a fixture's side", tail + 3384 + 2, 200},
        {"week start", tail + 19'793, 100},
        {"champions", tail + 19'818, 188},
    };
    for (const Damage& damage : cases) {
        Bytes bytes = sound;
        // A harmless change at the front of the file, in the first club's name. If a loader took
        // over records before it met the damage further on, the last comparison of this test would
        // find the question mark.
        bytes[6] = '?';
        bytes[damage.offset] = damage.value;
        EXPECT_EQ(load(bytes).outcome, LoadOutcome::impossible_value) << damage.what;
    }
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, sound.size() - 1, sound.size() + 1}) {
        Bytes bytes = sound;
        bytes.resize(length);
        EXPECT_EQ(load(bytes).outcome, LoadOutcome::wrong_length) << length;
    }
    EXPECT_EQ(read_save_file(2).outcome, LoadOutcome::cannot_open);
    EXPECT_EQ(saved(), sound);
}

TEST_F(SaveFile, KeepsTheFirst24OfAnOversizedSquad) {
    Bytes bytes = saved();
    const auto first_player = bytes.begin() + 6 + 79;
    // A copy of its own, because each insertion may move the bytes and invalidate iterators into
    // them. The size byte lies before the place of insertion, so its offset stays right.
    const Bytes player(first_player, first_player + 39);
    for (; bytes[6 + 74] < 26; ++bytes[6 + 74]) bytes.insert(bytes.begin() + 6 + 79, player.begin(), player.end());

    const LoadReport report = load(bytes);
    EXPECT_EQ(report.outcome, LoadOutcome::loaded);
    EXPECT_EQ(report.oversized_squads, std::vector{26});
    EXPECT_EQ(teams[0].squad_size, 24);
}

TEST_F(SaveFile, SurvivesAFailureAtAnyStepOfTheNextSave) {
    using enum pc::FileOperation;
    const Bytes old_game = saved();
    ++current_year;
    // One write before the clubs, one after them and two for each club make this count, which the
    // last save of the test confirms: armed one write later, the failure does not strike.
    const int writes = 2 + 2 * num_teams;
    for (const auto operation : {create, write, sync, close, rename}) {
        for (int nth = 1; nth <= (operation == write ? writes : 1); ++nth) {
            pc::equipment().files[operation].arm(nth);
            ASSERT_EQ(write_save_file(4).failure, pc::FileError::device_error) << nth;
            ASSERT_TRUE(pc::read_file("FWSAV4.DAT") == old_game) << nth;
            // The old save must be the single file left, so a failed save also has to remove what
            // it had begun.
            ASSERT_EQ(std::distance(std::filesystem::directory_iterator(directory), {}), 1);
        }
    }
    pc::equipment().files[write].arm(writes + 1);
    EXPECT_TRUE(write_save_file(4)) << "a save has more steps than were tried";
}

TEST_F(SaveFile, SurvivesAFullDiskAndAKillDuringTheNextSave) {
    const Bytes old_game = saved();
    ++current_year;
    // A write beyond the limit kills the process or, with the signal ignored, fails. The status is the reason.
    const auto save_within = [](rlim_t bytes, void (*on_signal)(int)) {
        // Runs in the child process of EXPECT_EXIT, so neither the limit nor the exit touches the
        // test itself.
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, on_signal);
        std::_Exit(static_cast<int>(write_save_file(4).failure));
    };
    const int disk_full = static_cast<int>(pc::FileError::disk_full);
    for (const std::size_t room : {old_game.size() / 2, old_game.size() - 1}) {
        EXPECT_EXIT(save_within(room, SIG_IGN), testing::ExitedWithCode(disk_full), "");
        EXPECT_EXIT(save_within(room, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_TRUE(pc::read_file("FWSAV4.DAT") == old_game);
    }
    EXPECT_TRUE(saved() != old_game) << "what the kill left behind is in the way";
}

TEST_F(SaveFile, LoadsBackWithAClubDrawnAgainstItself) {
    fixture_rec& tie = fixture_list[find_fixture(Competition::fa_cup)];
    // A tie of a club with itself is accepted, so a check of fixtures must not demand two
    // different sides.
    tie.away = tie.home;
    EXPECT_EQ(load(saved()).outcome, LoadOutcome::loaded);
}

// With enough of them there, a sacked manager would find no club to offer him a job.
TEST_F(SaveFile, IsRefusedWithAEuropeanClubInTheLeague) {
    std::swap(premier.front(), europe.front());
    // The clubs' own divisions are made to agree with the swapped lists, which leaves the European
    // club's place in the league as the reason for refusal.
    teams[premier.front()].division = Division::premier;
    teams[europe.front()].division = Division::europe;
    EXPECT_EQ(load(saved()).outcome, LoadOutcome::impossible_value);
}

} // namespace
