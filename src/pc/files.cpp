/*
 * Opens, reads, writes, renames and removes files under their DOS names. A name is first turned
 * into a real path, step by step, with the spelling found on the disk. Then an armed fault may
 * strike in place of the operation, and otherwise the C library or the system does the work.
 * Failures from either source leave their reason in one shared variable, which restart_files()
 * clears.
 */
#include "pc/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/host.h"
#include "pc/drives.h"
#include "pc/equipment.h"
#include "pc/wiring.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

FileError last_error = FileError::none;

FileError reason_of(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::disk_full;
    case EROFS:
        return FileError::read_only;
    case EACCES:
    case EPERM:
        return FileError::access_denied;
    case EISDIR:
        return FileError::directory_in_the_way;
    case ENOENT:
    case ENOTDIR:
        return FileError::not_found;
    default:
        return FileError::device_error;
    }
}

// Each returns false, for the caller to pass on.
bool failed_with(FileError reason) {
    last_error = reason;
    return false;
}
// Reads errno, so it must follow the failed call directly.
bool failed() { return failed_with(reason_of(errno)); }

bool fails(FileOperation operation) {
    if (!equipment().files[operation].strikes()) return false;
    last_error = equipment().file_fault_reason;
    return true;
}

// An exact match wins over one that differs in case. If the directory cannot be read or holds no
// match, the name comes back unchanged, as a file yet to be created needs.
fs::path spelling_on_disk(const fs::path& directory, const fs::path& name) {
    std::error_code error;
    if (fs::exists(directory / name, error)) return name;
    for (const auto& entry : fs::directory_iterator(directory.empty() ? "." : directory, error)) {
        if (strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0) return entry.path().filename();
    }
    return name;
}

// A link that leads nowhere counts too: creating a file through it would make its target, wherever that is.
bool is_link_out_of(const fs::path& root, const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return false;
    // With the root at /data/c, a link to /data/x gives "../x" and is refused, while one to
    // /data/c/x gives "x" and is let through.
    const fs::path way = fs::canonical(path, error).lexically_relative(fs::canonical(root, error));
    return way.empty() || *way.begin() == "..";
}

std::string path_on_drive(const DrivePath& place) {
    if (place.root.empty()) return {};
    fs::path path = place.root;
    for (const std::string& step : place.steps) {
        path /= spelling_on_disk(path, step);
        // Checked at every step, before the next one is looked up inside it.
        if (is_link_out_of(place.root, path)) return {};
    }
    return path;
}

File open_stream(std::string_view name, const char* mode, FileOperation operation) {
    const std::string path = native_path(name);
    std::error_code error;
    if (fails(operation)) return {};
    // On Linux fopen() would open a directory for reading and only the reads would fail, so it is
    // caught here. An empty path passes this test and fails in fopen() as not found.
    if (fs::is_directory(path, error)) {
        failed_with(FileError::directory_in_the_way);
        return {};
    }
    File file(std::fopen(path.c_str(), mode));
    if (!file) {
        failed();
        return {};
    }
    host::note_opened_file(name);
    return file;
}

} // namespace

FileError last_file_error() { return last_error; }

std::size_t File::read(std::span<std::uint8_t> bytes) {
    if (!stream || bytes.empty() || fails(FileOperation::read)) return 0;
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), stream.get());
    // A short count at the end of the file is no error and leaves the last reason alone.
    if (std::ferror(stream.get())) failed();
    return count;
}

bool File::write(std::span<const std::uint8_t> bytes) {
    if (!stream || fails(FileOperation::write)) return false;
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() || failed();
}

// The buffer has the length of the whole file, which is enough from any position. At position 40
// of 100 bytes, 60 are read and the vector is cut to 60.
std::vector<std::uint8_t> File::read_rest() {
    std::vector<std::uint8_t> bytes(length());
    bytes.resize(read(bytes));
    return bytes;
}

// Asks the file system, so bytes still waiting in the stream's buffer are not counted.
std::size_t File::length() const {
    struct stat status {};
    return stream && fstat(fileno(stream.get()), &status) == 0 ? status.st_size : 0;
}

bool File::seek(std::size_t position) {
    return stream && std::fseek(stream.get(), static_cast<long>(position), SEEK_SET) == 0;
}

bool File::sync() {
    if (!stream || fails(FileOperation::sync)) return false;
    // The stream's buffer must go to the system first, because fsync() knows nothing of it.
    return (std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0) || failed();
}

bool File::close() {
    if (!stream) return false;
    // The stream is released first, since fclose() frees it even when it fails and the destructor
    // must not close it again. A fault strikes only afterwards, so the file is closed in any case.
    if (std::fclose(stream.release()) != 0) return failed();
    return !fails(FileOperation::close);
}

File open_file(std::string_view name) { return open_stream(name, "rbe", FileOperation::open); }

File create_file(std::string_view name) { return open_stream(name, "wbe", FileOperation::create); }

std::optional<std::vector<std::uint8_t>> read_file(std::string_view name) {
    File file = open_file(name);
    if (!file) return std::nullopt;
    return file.read_rest();
}

bool rename_file(std::string_view from, std::string_view to) {
    if (fails(FileOperation::rename)) return false;
    // If the new name exists in another case, native_path() gives the spelling on the disk, so
    // that file is replaced and no second one appears beside it.
    return std::rename(native_path(from).c_str(), native_path(to).c_str()) == 0 || failed();
}

bool remove_file(std::string_view name) {
    if (fails(FileOperation::remove)) return false;
    return unlink(native_path(name).c_str()) == 0 || failed();
}

std::string native_path(std::string_view name) {
    if (const auto place = locate_on_drive(name)) return path_on_drive(*place);
    std::string slashed(name);
    std::ranges::replace(slashed, '\\', '/');
    fs::path path;
    for (const fs::path& step : fs::path(slashed)) path /= spelling_on_disk(path, step);
    return path;
}

void restart_files() { last_error = FileError::none; }

} // namespace pc
