#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Names ignore case, and either slash parts their directories. For drive letters see pc/drives.h.
namespace pc {

/// Why a file operation failed, as the disk tells it.
enum class FileError { none, disk_full, read_only, access_denied, directory_in_the_way, not_found, device_error };

/// The reason of the last operation that failed; none before any has. A success leaves it as it was.
FileError last_file_error();

/// An open file, closed when it goes out of scope. False if it could not be opened; every operation then fails.
class File {
public:
    File() = default;
    explicit File(std::FILE* opened) : stream(opened) {}
    explicit operator bool() const { return stream != nullptr; }

    /// Returns the count of bytes read.
    std::size_t read(std::span<std::uint8_t> bytes);
    bool write(std::span<const std::uint8_t> bytes);

    /// A record, or an array of them, byte for byte. False if the file ends first.
    template <typename Record>
    bool read_record(Record& record) {
        static_assert(std::is_trivially_copyable_v<Record>);
        return read({reinterpret_cast<std::uint8_t*>(&record), sizeof record}) == sizeof record;
    }
    template <typename Record>
    bool write_record(const Record& record) {
        static_assert(std::is_trivially_copyable_v<Record>);
        return write({reinterpret_cast<const std::uint8_t*>(&record), sizeof record});
    }

    /// All from the present position to the end; less if reading fails.
    std::vector<std::uint8_t> read_rest();

    std::size_t length() const;
    bool seek(std::size_t position);

    /// True once all that was written is on the disk.
    bool sync();
    bool close();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> stream;
};

/// Opens for reading.
File open_file(std::string_view name);

/// Opens for writing, emptying a file that is there.
File create_file(std::string_view name);

/// A whole file. Nothing if it cannot be opened.
std::optional<std::vector<std::uint8_t>> read_file(std::string_view name);

/// Replaces a file of the new name, in one step.
bool rename_file(std::string_view from, std::string_view to);
bool remove_file(std::string_view name);

/// The real machine's path for a name. What does not exist yet keeps its spelling.
/// Empty for a name on a drive that is not there, or one that would lead out of its drive, by ".." or by a link.
std::string native_path(std::string_view name);

} // namespace pc
