// fwfuzz READER CORPUS [libFuzzer's flags]: fuzzes one reader, adding its seeds to the corpus first.
// fwfuzz READER FILE: runs one input again. Both paths must be absolute. Without arguments it lists the readers.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "fuzz/bench.h"
#include "support/luck.h"

extern "C" {
int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const std::uint8_t* data, std::size_t size));
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);
}

namespace {

const Reader* reader = nullptr;
long accepted = 0;

// An input is the trial's number, and then its file.
Trial unpack(std::span<const std::uint8_t> input) {
    Trial trial;
    if (input.size() < sizeof trial.number) return trial;
    std::memcpy(&trial.number, input.data(), sizeof trial.number);
    trial.file.assign(input.begin() + sizeof trial.number, input.end());
    return trial;
}

File pack(const Trial& trial) {
    File input(sizeof trial.number);
    std::memcpy(input.data(), &trial.number, sizeof trial.number);
    input.insert(input.end(), trial.file.begin(), trial.file.end());
    return input;
}

int test_input(const std::uint8_t* data, std::size_t size) {
    if (run_trial(*reader, unpack({data, size}))) ++accepted;
    return 0;
}

void sow(const std::filesystem::path& corpus) {
    std::uint16_t number = 0;
    for (const File& seed : reader->seeds()) {
        const File input = pack({number, seed});
        std::ofstream(corpus / ("seed" + std::to_string(number++)), std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    luck = {seed};
    if (one_in(8)) return LLVMFuzzerMutate(data, size, room);
    Trial trial = unpack({data, size});
    if (one_in(2)) trial.number = luck.next();
    reader->mutate(trial.file);
    const File input = pack(trial);
    return std::copy_n(input.begin(), std::min(input.size(), room), data) - data;
}

int main(int argc, char** argv) {
    const auto named = std::ranges::find(readers, argc > 2 ? argv[1] : "", &Reader::name);
    if (named == readers.end()) {
        for (const Reader* known : readers) std::puts(std::string(known->name).c_str());
        return argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    reader = *named;
    static Bench bench; // the driver leaves by exit()
    if (std::filesystem::is_directory(argv[2])) sow(argv[2]);
    std::atexit([] { std::printf("accepted: %ld\n", accepted); });

    argv[1] = argv[0];
    --argc;
    ++argv;
    return LLVMFuzzerRunDriver(&argc, &argv, test_input);
}
