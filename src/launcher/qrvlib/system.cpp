/*
 * Keeps a table of every block handed out, offers the one fatal way out, and wraps files and
 * real-mode interrupts. jmalloc() appends an entry to mem_list, jfree() finds it again by its
 * pointer, and both check_mem() and jfree() compare the guard bytes behind the block. Failures in
 * memory, files and DOS buffers run into exit_error(), which restores the machine, frees the
 * blocks through CloseSystem() and ends the program. Since that clean-up calls jfree(),
 * exit_error() can be entered a second time from within itself.
 */
#include "launcher/qrvlib/system.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "launcher/qrvlib/keyboard.h"
#include "launcher/qrvlib/xbasic.h"
#include "pc/keyboard.h"
#include "pc/program.h"
#include "pc/timer.h"

namespace qrv {
namespace {

constexpr std::string_view guard = "OKOKOK";
constexpr std::size_t max_module_name = 12;
constexpr std::size_t max_block_size = 1U << 28;
constexpr std::size_t file_piece_size = 1U << 20;
constexpr std::uint32_t low_word = 0xffff;

std::span<mem_entry> used_entries() { return std::span(mem_list).first(mem_count); }

mem_entry& entry_in_use(const std::uint8_t* pointer, std::string_view complaint) {
    // The address alone is not enough: a freed entry keeps its old pointer, and the heap may give
    // the same address to a later block. The pointer must be the start of a block, not a place
    // inside it.
    for (mem_entry& entry : used_entries()) {
        if (entry.pointer == pointer && !entry.freed) return entry;
    }
    exit_error(complaint);
}

// The storage must still be there, so this may be asked only of an entry whose block has not been
// released: a released one is shorter than the guard.
bool guard_holds(const mem_entry& entry) { return std::ranges::equal(Bytes(entry.storage).last(guard.size()), guard); }

void wait_for_acknowledgement() {
    // Keys typed before the message appeared would otherwise dismiss it at once.
    pc::forget_keys();
    try {
        pc::wait_key();
    } catch (const pc::ProgramExit&) {
        // Closing the window is as good as a key, and must not turn the failure into a success.
    }
}

// Replaces the low half and keeps the high one: 0x12345678 with a source of 0xabcd0003 becomes
// 0x12340003.
void set_low_word(std::uint32_t& target, std::uint32_t source) { target = (target & ~low_word) | (source & low_word); }

} // namespace

void OpenSystem() { errfile = pc::print; }

void CloseSystem(bool report) {
    // Freeing comes before the report, so the list shows the blocks as free.
    FreeAllMemory();
    if (report) list_mem();
}

void exit_error(std::string_view message) {
    // The keyboard is given back before the wait for a key further down.
    if (keyboard_captured) RestoreKeyboard();
    errfile("Fatal Error :\n" + std::string(message));
    wait_for_acknowledgement();
    if (gfxopen) CloseGfx();
    // A broken guard found here leads back into exit_error(). This ends, because jfree() marks the
    // entry as freed before it complains, so each round has one block fewer to visit.
    CloseSystem(true);
    pc::exit_program(fatal_exit_code);
}

void exit_damaged(std::string_view name) { exit_error("Could not load " + std::string(name) + "!"); }

std::string formatted(const char* format, ...) {
    std::array<char, 256> text{};
    std::va_list arguments;
    va_start(arguments, format);
    // Text beyond 255 characters is cut off, which leaves room for the closing zero.
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text.data();
}

Buffer jmalloc(std::size_t size, std::string_view file, int line) {
    // Entries are not reused, so the 101st call is fatal even if all earlier blocks have been
    // freed.
    if (mem_count == mem_list.size()) exit_error("Maximum mallocs reached!");
    if (size > max_block_size || !pc::can_allocate(size + guard.size())) {
        // Listed now, while the entries still tell which blocks are in use: exit_error() frees
        // them before its own report.
        list_mem();
        exit_error("Allocation failed!");
    }
    mem_entry& entry = mem_list[mem_count++];
    // The storage must not change its size after this, or the pointer and the returned span would
    // dangle. For a size of 100 it holds 106 bytes, with the guard at 100 to 105. Even a size of 0
    // gets the guard's bytes, and so a pointer of its own.
    entry.storage.resize(size + guard.size());
    std::ranges::copy(guard, entry.storage.end() - guard.size());
    entry.pointer = entry.storage.data();
    entry.file = file.substr(0, max_module_name);
    entry.line = line;
    entry.size = entry.storage.size();
    return {entry.pointer, size};
}

void jfree(const std::uint8_t* pointer) {
    mem_entry& entry = entry_in_use(pointer, "jfree couldn't find ptr!");
    // Must precede the guard check, whose failure frees all blocks that are not yet marked.
    entry.freed = true;
    if (!guard_holds(entry)) {
        exit_error(formatted("Memory Corruption! Alloc made at %s,%d", entry.file.c_str(), entry.line));
    }
    // Assigning a new vector gives the memory back, which clear() would not. The entry's pointer
    // and size stay for list_mem().
    entry.storage = std::vector<std::uint8_t>();
}

void check_mem(const std::uint8_t* pointer, std::string_view file, int line) {
    if (guard_holds(entry_in_use(pointer, "check mem couldn't find ptr!"))) return;
    exit_error(formatted("Memory Corruption! %p Checked at %s,%d.\n", static_cast<const void*>(pointer),
                         std::string(file).c_str(), line));
}

void FreeAllMemory() {
    for (const mem_entry& entry : used_entries()) {
        if (!entry.freed) jfree(entry.pointer);
    }
}

void list_mem() {
    errfile("\nQRV Memory Control\n\n");
    long total = 0;
    int index = 0;
    for (const mem_entry& entry : used_entries()) {
        errfile(formatted("%d) %p %13s %4d %6u ", index++, static_cast<void*>(entry.pointer), entry.file.c_str(),
                          entry.line, entry.size));
        errfile(entry.freed ? "Free\n" : "In use\n");
        // Freed blocks count too, so this is the sum of all allocations so far, guards included.
        total += entry.size;
    }
    errfile(formatted("\nTotal allocated : %ld\n", total));
}

bool file_exists(std::string_view name) { return static_cast<bool>(pc::open_file(name)); }

pc::File open_file(std::string_view name, OpenMode mode) {
    pc::File stream = mode == OpenMode::read ? pc::open_file(name) : pc::create_file(name);
    if (!stream) exit_error("Unable to open " + std::string(name));
    return stream;
}

void close_file(pc::File& stream) { stream.close(); }

std::size_t read_file(Buffer buffer, std::size_t size, std::size_t count, pc::File& stream) {
    if (size == 0) return 0;
    // Dividing the buffer's size first keeps the product within the buffer. With items of 4 bytes,
    // a count of 10 and a buffer of 30, it asks for 28 bytes; if the stream gives 27, the result
    // is 24.
    return stream.read(buffer.first(size * std::min(count, buffer.size() / size))) / size * size;
}

std::size_t write_file(Bytes buffer, std::size_t size, std::size_t count, pc::File& stream) {
    if (size == 0) return 0;
    const Bytes items = buffer.first(size * std::min(count, buffer.size() / size));
    return stream.write(items) ? items.size() : 0;
}

void read_whole(Buffer buffer, pc::File& stream, std::string_view name) {
    while (!buffer.empty()) {
        const std::size_t piece = std::min(buffer.size(), file_piece_size);
        if (read_file(buffer, 1, piece, stream) != piece) exit_damaged(name);
        buffer = buffer.subspan(piece);
    }
}

std::size_t get_file_length(std::string_view name) { return open_file(name, OpenMode::read).length(); }

Buffer load_file(std::string_view name, Buffer buffer, std::string_view file, int line) {
    const std::size_t length = get_file_length(name);
    // No block is allocated for an empty file, so the caller must not pass this result to jfree().
    if (length == 0) return {};
    if (length > (buffer.empty() ? max_block_size : buffer.size())) exit_damaged(name);
    buffer = buffer.empty() ? jmalloc(length, file, line) : buffer.first(length);
    pc::File stream = open_file(name, OpenMode::read);
    read_whole(buffer, stream, name);
    return buffer;
}

// Rounds up to whole paragraphs of 16 bytes: 100 bytes take 7. An exact multiple gets one more
// than it needs.
std::optional<pc::DosBlock> alloc_real(int bytes) { return pc::allocate_dos_memory(bytes / pc::paragraph_size + 1); }

DosBuffer alloc_dos_buffer(int bytes, std::string_view name) {
    const auto block = alloc_real(bytes);
    if (!block) exit_error("Couldn't alloc rmem for " + std::string(name));
    return {pc::linear_address(block->segment, 0), pc::flat_data_selector, static_cast<std::size_t>(bytes)};
}

bool rmi_int(int interrupt, const Registers& in, Registers& out, const Segments& segs) {
    // Clears what the previous call left in the shared structure. As all inputs are read before
    // any output is written, `in` and `out` may be the same object.
    rmi = {};
    rmi.eax = in.ax & low_word;
    rmi.ebx = in.bx & low_word;
    rmi.ecx = in.cx & low_word;
    rmi.edx = in.dx & low_word;
    rmi.esi = in.si & low_word;
    rmi.edi = in.di & low_word;
    rmi.ds = segs.ds;
    rmi.es = segs.es;
    pc::simulate_interrupt(interrupt, rmi);
    set_low_word(out.ax, rmi.eax);
    set_low_word(out.bx, rmi.ebx);
    set_low_word(out.cx, rmi.ecx);
    set_low_word(out.dx, rmi.edx);
    set_low_word(out.si, rmi.esi);
    set_low_word(out.di, rmi.edi);
    return (rmi.flags & pc::carry_flag) != 0;
}

void pause(int milliseconds) {
    // The timer ticks 18.2 times a second. For 1000 ms the division gives 18, so the target is 17
    // ticks ahead. The 64-bit product cannot overflow.
    const std::int64_t target = pc::timer_ticks() + std::int64_t{milliseconds} * 182 / 10000 - 1;
    while (pc::timer_ticks() < target) pc::delay(1);
}

void swap_ints(int& a, int& b) { std::swap(a, b); }

} // namespace qrv
