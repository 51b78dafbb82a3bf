/*
 * Tests music and sample playback on both kinds of sound card by examining what reached the host's
 * recorder. A card is chosen in cardtype and opened with init_card; music then goes through
 * prepare_midi, which checks it, and play_midi, which performs it until its end or a press. The
 * helpers turn the recorded messages into note starts with times, or into the set of notes still
 * sounding, so tests can compare performances and find notes left hanging.
 */
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "host/headless/recorder.h"
#include "pc/console.h"
#include "pc/dos_memory.h"
#include "pc/equipment.h"
#include "pc/files.h"
#include "pc/midi.h"
#include "pc/timer.h"
#include "pc/ultramid.h"
#include "platform/mouse.h"
#include "platform/mplay.h"
#include "support/machine.h"
#include "support/paths.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double march_ms = 67'392;

// Wraps a track in a header for format 0, one track and 100 ticks to the beat. Just the lowest
// byte of the track's length is filled in, so the track must stay under 256 bytes.
Bytes midi_file(const Bytes& track) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 100, 'M', 'T', 'r', 'k', 0, 0, 0};
    file.push_back(track.size());
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

struct Strike {
    int status = 0;
    int key = 0;
    double ms = 0; // after the first
};

std::vector<Strike> strikes() {
    std::vector<Strike> result;
    std::optional<host::Time> start;
    for (const host::MidiMessage& message : host::recorder().midi) {
        // A note-on with velocity 0 is a release in MIDI and so no strike.
        if (pc::midi_command(message.status) != pc::midi_note_on || message.second == 0) continue;
        if (!start) start = message.time;
        result.push_back({message.status, message.first, (message.time - *start).count() / 1000.0});
    }
    return result;
}

// Replays the record from its beginning and returns the channel and key of each note without a
// release. A key struck twice is held once, and one release ends it.
std::set<std::pair<int, int>> notes_held() {
    std::set<std::pair<int, int>> held;
    for (const host::MidiMessage& message : host::recorder().midi) {
        const int command = pc::midi_command(message.status);
        const int channel = pc::midi_channel(message.status);
        if (command == pc::midi_control_change && message.first == pc::midi_all_notes_off) {
            std::erase_if(held, [&](const auto& note) { return note.first == channel; });
        } else if (command == pc::midi_note_on && message.second > 0) {
            // Velocity above 0 is tested first, so a note-on that reaches the next branch has
            // velocity 0 and releases the key.
            held.insert({channel, message.first});
        } else if (command == pc::midi_note_on || command == pc::midi_note_off) {
            held.erase({channel, message.first});
        }
    }
    return held;
}

class Music : public MachineTest {
protected:
    Music() { fit_sound_blaster(); }

    // Resets the equipment and the recorder before setting the environment, so that a test can
    // call it again to undo a fault it made.
    static void fit_sound_blaster() {
        pc::equipment() = {};
        host::recorder() = {};
        setenv("FENWARROW_DRIVE_D", cd_directory().c_str(), 1);
        setenv("BLASTER", "A220 I5 D1", 1);
        setenv("SOUND", "D:", 1);
    }

    static void start(SoundCard card) {
        // The old card is closed while cardtype still names it, and before the recorder is
        // cleared, so its closing messages do not count towards the new card.
        kill_card();
        host::recorder() = {};
        cardtype = card;
        ASSERT_TRUE(init_card());
    }

    // The cards have separate arrangements, so cardtype must be set before this is called.
    static Bytes march() {
        return *pc::read_file(cardtype == SoundCard::sound_blaster ? "MANAGER1.MID" : "MANAGER2.MID");
    }

    // Returns for how many milliseconds it has played.
    double perform(const Bytes& music, const Script& script = {"run 100000"}) {
        EXPECT_TRUE(prepare_midi(music));
        pc::delay(0); // like the fade before the music, ends the rest into which earlier polling has fallen
        const auto began = pc::milliseconds();
        play(script, [&] { play_midi(music); });
        return (host::now() / std::chrono::milliseconds(1)) - began;
    }
};

class EitherCard : public Music, public testing::WithParamInterface<SoundCard> {
protected:
    // Runs after the base constructor has fitted the equipment, which init_card depends on.
    EitherCard() { start(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Music, EitherCard, testing::Values(SoundCard::sound_blaster, SoundCard::ultrasound));

TEST_F(Music, BothCardsPlayTheSameMarchAtTheSameTempo) {
    std::vector<std::vector<Strike>> heard;
    for (const SoundCard card : {SoundCard::sound_blaster, SoundCard::ultrasound}) {
        start(card);
        EXPECT_NEAR(perform(march()), march_ms, 20);
        EXPECT_TRUE(pointer_shown());
        heard.push_back(strikes());
        // Notes struck together may come in a different order in the two files. Sorting by channel
        // and key lines them up, and a stable sort keeps repeats of one note in order of time.
        std::ranges::stable_sort(heard.back(), {}, [](const Strike& s) { return std::pair(s.status, s.key); });
    }
    EXPECT_THAT(pc::loaded_patches(), ElementsAre(33, 36, 48, 52, 61, 100, 164, 166, 188, 189));

    // Guards the comparison below against passing on two nearly empty lists.
    ASSERT_GT(heard[0].size(), 1000);
    ASSERT_EQ(heard[0].size(), heard[1].size());
    for (std::size_t i = 0; i < heard[0].size(); ++i) {
        ASSERT_EQ(heard[0][i].status, heard[1][i].status);
        ASSERT_EQ(heard[0][i].key, heard[1][i].key);
        ASSERT_NEAR(heard[0][i].ms, heard[1][i].ms, 5);
    }
}

TEST_F(Music, TheWalkIgnoresTheTempoAndSkipsWhatIsNoMessage) {
    start(SoundCard::ultrasound);
    // The wait 0x81, 0 is 128 ticks and lasts 332 ms, about 2.6 ms a tick, where the tempo given
    // would make it 1280 ms. After the next zero wait comes 10, which is no status byte and is
    // read as a wait of its own: 10 ticks or 26 ms more, hence 358.
    const Bytes track{0,    0xff, 0x51, 3,  0x0f, 0x42, 0x40, // a second to the beat
                      0,    0xc1, 48,   0,  0x91, 60,   90,   // two bytes, then three
                      0x81, 0,    0x91, 62, 90,               // 332 ms
                      0,    10,   0x91, 64, 90,               // a stray byte is the next wait
                      0,    0xff, 0x2f, 0};
    perform(midi_file(track));
    const auto at = [](int key, double ms) { return testing::FieldsAre(0x91, key, testing::DoubleNear(ms, 1.5)); };
    EXPECT_THAT(strikes(), ElementsAre(at(60, 0), at(62, 332), at(64, 358)));
}

TEST_P(EitherCard, APressEndsTheMusicAndEveryNote) {
    for (const char* press : {"click 9 9", "rclick 9 9", "key f3"}) {
        // Music stopped by the press lasts between 5000 and 5500 ms, far short of the whole march.
        EXPECT_NEAR(perform(march(), {"run 5000", press, "run 9000"}), 5250, 250) << press;
        // Messages still queued after the end could start a note again.
        EXPECT_FALSE(host::midi_pending());
        EXPECT_THAT(notes_held(), IsEmpty());
    }
}

TEST_P(EitherCard, AClickIsNotLostInALongNote) {
    // The wait 0xa0, 0 is 4096 ticks, more than ten seconds, so the click has to be noticed during
    // the wait and not at the next message.
    const Bytes music = midi_file({0, 0x90, 60, 90, 0xa0, 0, 0x80, 60, 0});
    EXPECT_LT(perform(music, {"run 1000", "click 9 9", "run 20000"}), 2500);
    EXPECT_THAT(notes_held(), IsEmpty());
}

TEST_P(EitherCard, ClosingTheWindowLeavesNothingSounding) {
    const Bytes music = march();
    ASSERT_TRUE(prepare_midi(music));
    // Gives one command and then reports the end of input, which makes play_midi throw. Feeding
    // the host directly, without play, lets the test see that exception and close the card itself
    // afterwards.
    host::feed_script([ran = false]() mutable -> std::optional<std::string> {
        if (std::exchange(ran, true)) return std::nullopt;
        return "run 3000";
    });
    EXPECT_ANY_THROW(play_midi(music));
    kill_card();
    EXPECT_THAT(strikes(), testing::Not(IsEmpty()));
    EXPECT_THAT(notes_held(), IsEmpty());
    EXPECT_FALSE(host::recorder().open);
}

TEST_P(EitherCard, RefusesDamagedMusic) {
    Bytes cut_short = march();
    cut_short.pop_back();
    // After the empty, the meaningless and the truncated file come tracks with no note at all, a
    // note-on without its velocity, a text event claiming 99 bytes, an unfinished wait, and a wait
    // of 268,435,455 ticks, the longest that four bytes can hold.
    const std::vector<Bytes> cases{
        {},
        Bytes(100, 'x'),
        cut_short,
        midi_file({0, 0xff, 0x2f, 0}),
        midi_file({0, 0x90, 60, 90, 0, 0x90, 60}),
        midi_file({0, 0x90, 60, 90, 0, 0xff, 1, 99}),
        midi_file({0, 0x90, 60, 90, 0x81}),
        midi_file({0, 0x90, 60, 90, 0xff, 0xff, 0xff, 0x7f, 0x80, 60, 0}),
    };
    for (const Bytes& music : cases) EXPECT_FALSE(prepare_midi(music)) << &music - cases.data();
}

TEST_P(EitherCard, PlaysAnyFileToAnEndWithinItsBytes) {
    const Bytes good = midi_file({0, 0xc0, 61, 0, 0x90, 60, 90, 9, 0xff, 1, 1, 'x', 9, 0x80, 60, 0, 0, 0xff, 0x2f, 0});
    std::mt19937 chance(1);
    for (int round = 0; round < 300; ++round) {
        // About half the rounds cut the end off. At most size - 2 bytes go, so two or more remain
        // and the modulo below has no zero divisor.
        Bytes music(good.begin(), good.end() - chance() % 2 * (chance() % (good.size() - 1)));
        for (int blow = 0; blow < 2; ++blow) music[chance() % music.size()] = chance();
        // The verdict is ignored on purpose: play_midi must come to an end even with music that
        // was refused.
        std::ignore = prepare_midi(music);
        ASSERT_TRUE(play({"run 300000"}, [&] { play_midi(music); })) << round;
        ASSERT_THAT(notes_held(), IsEmpty());
        // Starts the next round with an empty record, so a held note is blamed on the round that
        // caused it.
        host::recorder().midi.clear();
    }
}

TEST_P(EitherCard, PlaysASample) {
    // The first block in DOS memory would now cross a page.
    kill_card();
    ASSERT_TRUE(pc::allocate_dos_memory(0xc00));
    start(GetParam());

    // 11,025 bytes last one second, so the sample still plays at 990 ms and is over at 1010. The
    // second one differs in value, so a record left from the first cannot match.
    for (const Bytes& sample : {Bytes(11025, 200), Bytes(11025, 50)}) {
        play_sound(sample);
        pc::delay(990);
        EXPECT_TRUE(host::sample_playing());
        EXPECT_EQ(host::recorder().sample, sample);
        pc::delay(20);
        EXPECT_FALSE(host::sample_playing());
    }
}

TEST_F(Music, ASoundBlasterThatLacksAnythingIsAbsent) {
    // Each entry spoils one thing in an otherwise complete setup; init_card must then fail and
    // leave the device closed.
    const std::vector<void (*)()> faults{
        [] { unsetenv("BLASTER"); },
        [] { unsetenv("SOUND"); },
        [] { setenv("BLASTER", "I5 D1", 1); },
        [] { setenv("SOUND", "D:\\common", 1); },
        [] { setenv("SOUND", ("D:" + std::string(83, '\\')).c_str(), 1); },
        [] { setenv("SOUND", ".", 1); },
        [] { pc::equipment().allocation.arm(1); },
        [] { pc::equipment().dos_allocation.arm(1); },
        [] { pc::equipment().sample_device = false; },
        [] { host::recorder().plugged_in = false; },
    };
    std::filesystem::create_directory("DRV");
    // A file of the right name but with meaningless contents, for the case in which SOUND is the
    // current directory.
    write_file("DRV/CTMIDI.DRV", Bytes(100, 'x'));
    cardtype = SoundCard::sound_blaster;
    for (const auto& fault : faults) {
        fit_sound_blaster();
        fault();
        EXPECT_FALSE(init_card()) << &fault - faults.data();
        EXPECT_FALSE(host::recorder().open);
    }
    fit_sound_blaster();
    // With "D:" this makes 84 characters, the longest path accepted; the fault above has one more.
    setenv("SOUND", ("D:" + std::string(82, '\\')).c_str(), 1);
    EXPECT_TRUE(init_card());
    EXPECT_EQ(pc::console_log(), "");
}

TEST_F(Music, TheUltraSoundsDriverIsSoughtAtEightInterrupts) {
    cardtype = SoundCard::ultrasound;
    // The ends of the range, 0x78 and 0x7f, are found; their neighbours outside it are not.
    for (const int interrupt : {0x77, 0x78, 0x7f, 0x80}) {
        pc::equipment().ultramid_interrupt = interrupt;
        EXPECT_EQ(init_card(), interrupt == 0x78 || interrupt == 0x7f) << interrupt;
        kill_card();
    }
}

TEST_F(Music, WithoutACardTheSoundIsNeverOpened) {
    EXPECT_TRUE(init_card());
    // Without a card prepare_midi still accepts the music, and play_midi returns without any time
    // passing.
    EXPECT_EQ(perform(march()), 0);
    EXPECT_FALSE(host::recorder().open);
}

} // namespace
