/*
 * Checks the DOS-like file layer against a real directory: how names are matched, how records are
 * read, and how failures are forced and reported. The save helper takes a file through create,
 * write, sync, close and rename, so that a fault armed on one of these operations shows whether
 * the earlier contents survive.
 */
#include "pc/equipment.h"
#include "pc/files.h"
#include "support/machine.h"

namespace {

using Files = PcTest;
using Bytes = std::vector<std::uint8_t>;

// The target is replaced by the rename at the very end, and && stops at the first failure, so a
// save that fails leaves the old file whole.
bool save(std::string_view name, const Bytes& bytes) {
    pc::File file = pc::create_file("save.tmp");
    return file.write(bytes) && file.sync() && file.close() && pc::rename_file("save.tmp", name);
}

TEST_F(Files, NamesIgnoreCaseAndTakeEitherSlash) {
    std::filesystem::create_directory("Teams");
    write_file("Teams/soccer.dat", {1, 2, 3});

    EXPECT_EQ(pc::read_file("TEAMS\\SOCCER.DAT"), (Bytes{1, 2, 3}));
    // The host records the name as the program gave it, not the spelling found on disk.
    EXPECT_EQ(host::file_opened_last(), "TEAMS\\SOCCER.DAT");
    EXPECT_FALSE(pc::open_file("teams"));
    EXPECT_FALSE(pc::open_file("teams/other.dat"));

    EXPECT_TRUE(save("teams/Soccer.Dat", {4}));
    EXPECT_EQ(pc::read_file("Teams/soccer.dat"), Bytes{4});
    EXPECT_TRUE(pc::remove_file("teams\\SOCCER.dat"));
    // An empty directory proves that the save under another spelling replaced the file and did not
    // add a second one.
    EXPECT_TRUE(std::filesystem::is_empty("Teams"));
}

TEST_F(Files, ARecordThatIsCutShortIsNotRead) {
    write_file("words", {1, 2, 3});
    pc::File file = pc::open_file("words");
    std::uint16_t word = 0;

    EXPECT_TRUE(file.read_record(word));
    // The low byte comes first: 1 and 2 make 0x0201. One byte is then left, too few for another
    // word.
    EXPECT_EQ(word, 0x0201);
    EXPECT_FALSE(file.read_record(word));
    EXPECT_TRUE(file.seek(1));
    EXPECT_EQ(file.read_rest(), (Bytes{2, 3}));
}

TEST_F(Files, TheNthOperationOfAKindCanBeMadeToFail) {
    using enum pc::FileOperation;
    for (const pc::FileOperation operation : {create, write, sync, close, rename}) {
        // Each save performs each of these operations once, so arming the second lets the first
        // save through and fails the next. The fault is then spent and does not disturb the next
        // round.
        pc::equipment().files[operation].arm(2);
        EXPECT_TRUE(save("slot", {1}));
        EXPECT_FALSE(save("slot", {2}));
        EXPECT_EQ(pc::read_file("slot"), Bytes{1});
    }
}

TEST_F(Files, AFailureTellsWhyAsTheDiskDoes) {
    using enum pc::FileError;
    EXPECT_EQ(pc::last_file_error(), none);
    pc::File full = pc::create_file("/dev/full");
    ASSERT_TRUE(full);
    // Opening this device succeeds but storing to it does not. Buffered bytes may fail as late as
    // close, so either call may report it.
    EXPECT_FALSE(full.write(Bytes(10)) && full.close());
    EXPECT_EQ(pc::last_file_error(), disk_full);

    std::filesystem::create_directory("folder");
    write_file("slot", {1});
    EXPECT_FALSE(pc::create_file("Folder"));
    EXPECT_EQ(pc::last_file_error(), directory_in_the_way);
    EXPECT_FALSE(pc::create_file("nowhere/slot"));
    EXPECT_EQ(pc::last_file_error(), not_found);
    EXPECT_FALSE(pc::rename_file("slot", "folder"));
    EXPECT_EQ(pc::last_file_error(), directory_in_the_way);
    EXPECT_TRUE(pc::read_file("slot"));

    // Sets the reason that an armed fault reports.
    pc::equipment().file_fault_reason = access_denied;
    pc::equipment().files[pc::FileOperation::rename].arm(1);
    EXPECT_FALSE(save("slot", {2}));
    EXPECT_EQ(pc::last_file_error(), access_denied);
    EXPECT_TRUE(save("slot", {2}));
    EXPECT_EQ(pc::last_file_error(), access_denied) << "a success changed it";
}

} // namespace
