#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using File = std::vector<std::uint8_t>;

/// One kind of file, as the fuzzer sees it.
struct Reader {
    std::string_view name;

    /// Sound files to start from.
    std::vector<File> (*seeds)();

    /// Changes a file, mostly in ways that its reader will let through.
    void (*mutate)(File& file);

    /// Has the program read the file and go on with it. False if it was refused. Where the file can stand for one of
    /// several, `choice` picks which; that of the nth seed is n.
    bool (*play)(const File& file, int choice);
};

extern const Reader save_reader, team_file_reader, template_reader;
extern const Reader picture_reader, sprite_sheet_reader, image_block_reader, font_reader, midi_reader;
extern const Reader brush_reader, map_reader, cfg_reader;

inline const std::vector<const Reader*> readers{
    &save_reader, &team_file_reader, &template_reader, &picture_reader, &sprite_sheet_reader, &image_block_reader,
    &font_reader, &midi_reader,      &brush_reader,    &map_reader,     &cfg_reader};

/// A file, and the number from which all choices and luck of its run follow.
struct Trial {
    std::uint16_t number = 0;
    File file;
};

/// False if the file was refused.
bool run_trial(const Reader& reader, const Trial& trial);

/// Files of the built CD.
std::vector<File> cd_files(std::string_view folder, std::span<const std::string_view> names);
