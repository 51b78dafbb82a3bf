#include "pc/files.h"

#include <algorithm>
#include <filesystem>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/host.h"
#include "pc/drives.h"
#include "pc/equipment.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

bool fails(FileOperation operation) { return equipment().files[operation].strikes(); }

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
    const fs::path way = fs::canonical(path, error).lexically_relative(fs::canonical(root, error));
    return way.empty() || *way.begin() == "..";
}

std::string path_on_drive(const DrivePath& place) {
    if (place.root.empty()) return {};
    fs::path path = place.root;
    for (const std::string& step : place.steps) {
        path /= spelling_on_disk(path, step);
        if (is_link_out_of(place.root, path)) return {};
    }
    return path;
}

File open_stream(std::string_view name, const char* mode, FileOperation operation) {
    const std::string path = native_path(name);
    std::error_code error;
    if (fails(operation) || fs::is_directory(path, error)) return {};
    File file(std::fopen(path.c_str(), mode));
    if (file) host::note_opened_file(name);
    return file;
}

} // namespace

std::size_t File::read(std::span<std::uint8_t> bytes) {
    if (!stream || bytes.empty() || fails(FileOperation::read)) return 0;
    return std::fread(bytes.data(), 1, bytes.size(), stream.get());
}

bool File::write(std::span<const std::uint8_t> bytes) {
    if (!stream || fails(FileOperation::write)) return false;
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
}

std::vector<std::uint8_t> File::read_rest() {
    std::vector<std::uint8_t> bytes(length());
    bytes.resize(read(bytes));
    return bytes;
}

std::size_t File::length() const {
    struct stat status {};
    return stream && fstat(fileno(stream.get()), &status) == 0 ? status.st_size : 0;
}

bool File::seek(std::size_t position) {
    return stream && std::fseek(stream.get(), static_cast<long>(position), SEEK_SET) == 0;
}

bool File::sync() {
    return stream && !fails(FileOperation::sync) && std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

bool File::close() { return stream && std::fclose(stream.release()) == 0 && !fails(FileOperation::close); }

File open_file(std::string_view name) { return open_stream(name, "rbe", FileOperation::open); }

File create_file(std::string_view name) { return open_stream(name, "wbe", FileOperation::create); }

std::optional<std::vector<std::uint8_t>> read_file(std::string_view name) {
    File file = open_file(name);
    if (!file) return std::nullopt;
    return file.read_rest();
}

bool rename_file(std::string_view from, std::string_view to) {
    return !fails(FileOperation::rename) && std::rename(native_path(from).c_str(), native_path(to).c_str()) == 0;
}

bool remove_file(std::string_view name) {
    return !fails(FileOperation::remove) && unlink(native_path(name).c_str()) == 0;
}

std::string native_path(std::string_view name) {
    if (const auto place = locate_on_drive(name)) return path_on_drive(*place);
    std::string slashed(name);
    std::ranges::replace(slashed, '\\', '/');
    fs::path path;
    for (const fs::path& step : fs::path(slashed)) path /= spelling_on_disk(path, step);
    return path;
}

} // namespace pc
