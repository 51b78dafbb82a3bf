#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/bytes.h"
#include "pc/console.h"
#include "pc/dos_memory.h"
#include "pc/files.h"
#include "pc/real_mode.h"

// The library's ground floor: tracked memory, the one fatal path, files, and calls into real mode.
namespace qrv {

using formats::Bytes;
using Buffer = std::span<std::uint8_t>;

/// Takes the fatal messages, the memory report and the traces.
inline void (*errfile)(std::string_view text) = pc::print;

void OpenSystem();
/// Frees every tracked block.
void CloseSystem(bool report);

inline constexpr int fatal_exit_code = 255;

/// Prints the message, waits for a key, tidies up, lists the memory and ends the program.
[[noreturn]] void exit_error(std::string_view message);

/// The fatal path for a file that is empty, cut short, too large or otherwise not what it should be.
[[noreturn]] void exit_damaged(std::string_view name);

/// As sprintf.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

struct mem_entry {
    std::uint8_t* pointer = nullptr;
    std::string file;
    int line = 0;
    std::uint32_t size = 0; ///< with the guard
    bool freed = false;
    std::vector<std::uint8_t> storage;
};

/// One entry for each allocation ever made: none is used twice.
inline std::array<mem_entry, 100> mem_list;
inline std::uint16_t mem_count = 0;

/// A block with a guard behind it. The file and the line name the caller in reports.
Buffer jmalloc(std::size_t size, std::string_view file, int line);
/// For both, a block that is not in use or whose guard is broken is fatal.
void jfree(const std::uint8_t* pointer);
void check_mem(const std::uint8_t* pointer, std::string_view file, int line);
void FreeAllMemory();
void list_mem();

enum class OpenMode { read, write };

bool file_exists(std::string_view name);
/// Failure is fatal.
pc::File open_file(std::string_view name, OpenMode mode);
void close_file(pc::File& stream);

/// Both move up to `count` items of `size` bytes, and return the bytes of the whole items moved.
std::size_t read_file(Buffer buffer, std::size_t size, std::size_t count, pc::File& stream);
std::size_t write_file(Bytes buffer, std::size_t size, std::size_t count, pc::File& stream);

/// Fills the whole buffer from the stream of that name. A file that ends first is fatal.
void read_whole(Buffer buffer, pc::File& stream, std::string_view name);

std::size_t get_file_length(std::string_view name);

/// Reads a whole file into the buffer or, given none, into a new tracked block, and returns the file's bytes.
/// A file that is missing or does not fit is fatal.
Buffer load_file(std::string_view name, Buffer buffer, std::string_view file, int line);

/// Nothing if DOS memory is exhausted.
std::optional<pc::DosBlock> alloc_real(int bytes);

/// A buffer that the BIOS can reach.
struct DosBuffer {
    std::uint32_t address = 0;
    std::uint16_t selector = 0;
    std::size_t size = 0;

    Buffer bytes() const { return pc::dos_memory(address, size); }
};

/// Failure is fatal, with a message that ends in the name.
DosBuffer alloc_dos_buffer(int bytes, std::string_view name);

constexpr std::uint16_t segment_of(std::uint32_t address) { return address / pc::paragraph_size; }
constexpr std::uint16_t offset_of(std::uint32_t address) { return address % pc::paragraph_size; }

/// Only the low 16 bits of each count.
struct Registers {
    std::uint32_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, cflag = 0;
};

struct Segments {
    std::uint16_t es = 0, cs = 0, ss = 0, ds = 0, fs = 0, gs = 0;
};

inline pc::RealModeCall rmi{};

/// Calls a real-mode interrupt and returns the carry flag.
bool rmi_int(int interrupt, const Registers& in, Registers& out, const Segments& segs);

/// Waits for whole timer ticks, one fewer than fit into the time: less than 110 ms is no wait at all.
void pause(int milliseconds);

void swap_ints(int& a, int& b);

} // namespace qrv
