/*
 * Compiles one source into one data file, with the routine that the first argument names in
 * tools::kinds. Given a fourth argument, it also writes a make rule with the files that were read.
 * Wrong arguments return 2; a failure in reading, compiling or writing returns 1 and prints its
 * message.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "kinds.h"

namespace {

int usage() {
    std::fputs("usage: fwassets KIND SOURCE OUTPUT [DEPENDENCY-FILE]\nkinds:", stderr);
    for (const tools::Kind& kind : tools::kinds) std::fprintf(stderr, " %s", std::string(kind.name).c_str());
    std::fputs("\n", stderr);
    return 2;
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed here because an error when the destructor closes the file would go unnoticed.
    if (!(file << bytes << std::flush)) throw std::runtime_error(path.string() + ": cannot be written");
}

std::string escaped_for_make(const std::string& path) {
    std::string result;
    for (const char character : path) {
        if (character == ' ' || character == '#') result += '\\';
        result += character;
    }
    return result;
}

std::string dependency_rule(const std::string& output) {
    std::string rule = escaped_for_make(output) + ":";
    for (const std::string& source : tools::sources_read()) rule += ' ' + escaped_for_make(source);
    return rule + "\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) return usage();
    const auto* kind = std::ranges::find(tools::kinds, argv[1], &tools::Kind::name);
    if (kind == std::end(tools::kinds)) return usage();
    try {
        // The output is complete before anything is written, so a source that is refused leaves
        // the old file as it was.
        const tools::Output output = kind->compile(tools::read_source(argv[2]));
        write_file(argv[3], std::string(output.begin(), output.end()));
        // Comes last, as the list of sources is filled while compiling.
        if (argc == 5) write_file(argv[4], dependency_rule(argv[3]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
