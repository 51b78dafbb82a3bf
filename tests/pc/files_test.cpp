#include "pc/equipment.h"
#include "pc/files.h"
#include "support/machine.h"

namespace {

using Files = PcTest;
using Bytes = std::vector<std::uint8_t>;

bool save(std::string_view name, const Bytes& bytes) {
    pc::File file = pc::create_file("save.tmp");
    return file.write(bytes) && file.sync() && file.close() && pc::rename_file("save.tmp", name);
}

TEST_F(Files, NamesIgnoreCaseAndTakeEitherSlash) {
    std::filesystem::create_directory("Teams");
    write_file("Teams/soccer.dat", {1, 2, 3});

    EXPECT_EQ(pc::read_file("TEAMS\\SOCCER.DAT"), (Bytes{1, 2, 3}));
    EXPECT_EQ(host::file_opened_last(), "TEAMS\\SOCCER.DAT");
    EXPECT_FALSE(pc::open_file("teams"));
    EXPECT_FALSE(pc::open_file("teams/other.dat"));

    EXPECT_TRUE(save("teams/Soccer.Dat", {4}));
    EXPECT_EQ(pc::read_file("Teams/soccer.dat"), Bytes{4});
    EXPECT_TRUE(pc::remove_file("teams\\SOCCER.dat"));
    EXPECT_TRUE(std::filesystem::is_empty("Teams"));
}

TEST_F(Files, ARecordThatIsCutShortIsNotRead) {
    write_file("words", {1, 2, 3});
    pc::File file = pc::open_file("words");
    std::uint16_t word = 0;

    EXPECT_TRUE(file.read_record(word));
    EXPECT_EQ(word, 0x0201);
    EXPECT_FALSE(file.read_record(word));
    EXPECT_TRUE(file.seek(1));
    EXPECT_EQ(file.read_rest(), (Bytes{2, 3}));
}

TEST_F(Files, TheNthOperationOfAKindCanBeMadeToFail) {
    using enum pc::FileOperation;
    for (const pc::FileOperation operation : {create, write, sync, close, rename}) {
        pc::equipment().files[operation].arm(2);
        EXPECT_TRUE(save("slot", {1}));
        EXPECT_FALSE(save("slot", {2}));
        EXPECT_EQ(pc::read_file("slot"), Bytes{1});
    }
}

TEST_F(Files, AFullDiskIsNoticed) {
    pc::File file = pc::create_file("/dev/full");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file.write(Bytes(10)) && file.close());
}

} // namespace
