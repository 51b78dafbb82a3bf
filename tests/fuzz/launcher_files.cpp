/*
 * Plays changed brushes, maps and installation records through the launcher's code. The play
 * functions put the file where the launcher looks for it, and hand their action to launcher_takes.
 * That function clears what the last trial left in the library, runs the action under scripted
 * input, and aborts the run if a memory guard broke or a fatal message named no file. Otherwise it
 * reports whether the action got to its end, which the brush and map readers pass on as their
 * verdict.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "fuzz/bench.h"
#include "fuzz/launcher.h"
#include "fuzz/mutation.h"
#include "launcher/choices.h"
#include "launcher/install.h"
#include "launcher/qrvlib/icons.h"
#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/map.h"
#include "launcher/qrvlib/mouse.h"

namespace fs = std::filesystem;

namespace {

// What the library has reported during the current launcher_takes. This and guards_failed live at
// file scope, where an error handler without captures can reach them.
std::string complaints;
bool guards_failed = false;

// Serves for both x and y, and reaches a full screen width beyond either side, so images may lie
// partly or wholly off the screen.
int any_coordinate() { return between(-qrv::screen_width, 2 * qrv::screen_width); }

constexpr std::array<std::string_view, 3> brushes{"mouse.bbm", "icons.bbm", "uparrow.bbm"};

std::vector<File> brush_seeds() { return cd_files("", brushes); }

void use_as_pointer() {
    qrv::OpenMouse();
    qrv::mx = luck.chance(qrv::screen_width);
    qrv::my = luck.chance(qrv::screen_height);
    qrv::draw_mouse();
    qrv::erase_mouse();
    qrv::load_cmap(qrv::screen_palette.bytes(), qrv::pointer_file);
}

void use_as_icons() {
    qrv::load_icons();
    qrv::first_icon = luck.chance(qrv::icon_count);
    qrv::draw_icons();
}

void use_as_image() {
    // Drawn ahead of the call, since the order of evaluation among arguments could otherwise
    // change what a trial number means.
    const int x = any_coordinate();
    qrv::DrawBbm(x, any_coordinate(), brushes.back());
    draw_launcher_image(qrv::LoadBbm(brushes.back()));
}

bool play_brush(const File& file, int choice) {
    // In the order of brushes, as one index selects both. use_as_image opens the last name itself,
    // so it must stay last.
    constexpr std::array<void (*)(), brushes.size()> uses{use_as_pointer, use_as_icons, use_as_image};
    const Substitute brush(brushes[choice % brushes.size()], file);
    return launcher_takes(uses[choice % brushes.size()]);
}

// Here a map and its tiles are one file, the tiles beginning where a sound map ends.
constexpr std::string_view tile_file = "tiles";

File make_map(qrv::MapHeader header) {
    // The header names the tile file, and play_map stores the tile part under that same name.
    std::ranges::copy(tile_file, header.tile_file.begin());
    File file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    for (int cell = 0; cell < header.width * header.height; ++cell) {
        // A cell is two bytes, low byte first, which is the size that play_map counts with when it
        // looks for the end of the map.
        file.insert(file.end(), {static_cast<std::uint8_t>(luck.chance(header.tiles)), 0});
    }
    // Each tile carries its own size before its pixels, so one of 16 by 16 takes 258 bytes. The
    // pixels all hold the tile's number.
    for (int tile = 0; tile < header.tiles; ++tile) {
        file.push_back(header.tile_width);
        file.push_back(header.tile_height);
        file.insert(file.end(), header.tile_width * header.tile_height, tile);
    }
    return file;
}

std::vector<File> map_seeds() { return {make_map({30, 20, 3, 16, 16})}; }

void mutate_map(File& file) {
    // Keeps two of the header's numbers small, so that awkward values in the others do not make
    // the file huge.
    const auto few = [] { return static_cast<std::uint16_t>(luck.chance(4)); };
    // The three changes are drawn separately and may add up; on average 27 trials in 64 get none
    // of them.
    if (one_in(4)) file = make_map({awkward_byte(), few(), few(), awkward_byte(), awkward_byte()});
    // Stops short of the name, so that the header still leads to the tile part.
    if (one_in(4)) scramble(std::span(file).first(std::min(file.size(), offsetof(qrv::MapHeader, tile_file))));
    if (one_in(4)) damage(file);
}

bool play_map(const File& file, int) {
    qrv::MapHeader header;
    std::copy_n(file.begin(), std::min(file.size(), sizeof header), reinterpret_cast<std::uint8_t*>(&header));
    // Widened before multiplying, so that two large sizes do not overflow an int.
    const std::size_t cells = std::size_t{header.width} * header.height;
    // The cut follows the header's own numbers, even changed ones. If they ask for more cells than
    // the file has, the map takes all of it and the tile part is empty.
    const auto end_of_map = file.begin() + std::min(file.size(), sizeof header + cells * sizeof(std::int16_t));
    const Substitute map_part("map", {file.begin(), end_of_map});
    const Substitute tile_part(tile_file, {end_of_map, file.end()});
    return launcher_takes([] {
        qrv::TileMap map;
        qrv::load_map("map", map);
        const int x = any_coordinate();
        qrv::show_map(x, any_coordinate(), qrv::screen, map);
        qrv::free_map(map);
    });
}

// Eight bytes: the language at offset 0 and the teams at offset 4, each followed by three zeros.
File choice_file(std::uint8_t language, std::uint8_t teams) { return {language, 0, 0, 0, teams, 0, 0, 0}; }

std::vector<File> cfg_seeds() { return {choice_file(0, 0), choice_file(6, 5)}; }

void mutate_cfg(File& file) {
    const std::uint8_t language = luck.chance(9);
    if (one_in(2)) file = choice_file(language, luck.chance(9));
    if (one_in(2)) damage(file);
}

// Lays out a CD on which each file holds its own name, and points drives C and D at local folders.
// Existing files are simply written again, so it can run for each trial. The caller must free the
// returned block.
pc::DosBlock insert_small_cd() {
    for (const char* folder : {"cd/common", "cd/exes", "cd/teams", "hd/fwlaunch"}) fs::create_directories(folder);
    for (const char* name : {"fwinst.chk", "common/A.DAT"}) std::ofstream(fs::path("cd") / name) << name;
    for (const auto name : fwinst::language_file_names) std::ofstream(fs::path("cd/exes") / name) << name;
    for (const auto name : fwinst::team_file_names) std::ofstream(fs::path("cd/teams") / name) << name;
    setenv("FENWARROW_DRIVE_C", "hd", 1);
    setenv("FENWARROW_DRIVE_D", "cd", 1);
    unsetenv("COMSPEC");
    return qrv::alloc_real(fwinst::path_block_size).value();
}

bool play_cfg(const File& file, int) {
    const pc::DosBlock path_block = insert_small_cd();
    const Substitute cfg("hd/fwlaunch/cfg", file);
    fwinst::language = luck.chance(fwinst::language_names.size());
    fwinst::teams = luck.chance(fwinst::team_names.size());
    require(launcher_takes([&] { fwinst::install(path_block); }), "no cfg stops an installation");

    File record = pc::read_file("cfg").value();
    const File chosen = choice_file(fwinst::language, fwinst::teams);
    // Only the first eight bytes are compared: a longer record is cut, and a shorter one is filled
    // up with zeros.
    record.resize(chosen.size());
    require(record == chosen, "cfg names what was installed");
    // A.DAT lies on the CD, so finding it on the hard drive shows that the common files were
    // copied. Removing it lets the next trial ask the same question.
    const bool started_afresh = fs::remove("hd/fwlaunch/A.DAT");
    pc::free_dos_memory(path_block);
    return !started_afresh;
}

} // namespace

bool launcher_takes(const std::function<void()>& action) {
    if (qrv::screen.empty()) qrv::OpenGfx();
    qrv::gfxopen = false; // so that the fatal path leaves the screen to the game
    // A fatal end skips CloseSystem, so the library may still list blocks from the trial before.
    qrv::mem_list = {};
    qrv::mem_count = 0;
    qrv::file_buffer = {};
    complaints.clear();
    guards_failed = false;
    // A file may name another, so the report of a broken guard is told by where it stands, not by its words alone.
    qrv::errfile = [](std::string_view text) {
        // Or-ed, so that a later message cannot clear an earlier guard report.
        guards_failed |= text.starts_with("Fatal Error :\nMemory Corruption!");
        complaints += text;
    };

    const bool fatal = run_with(press_enter, 0, [&] {
                           action();
                           // Closes inside the run, so that trouble found while closing counts as
                           // well.
                           qrv::CloseSystem(false);
                       }).has_value();
    // Messages are joined in order, so this looks at the first one.
    const bool names_a_file = complaints.starts_with("Fatal Error :\nCould not load ") ||
                              complaints.starts_with("Fatal Error :\nUnable to open ");
    require(!fatal || names_a_file, "the launcher names the file, but it says: " + complaints);
    require(!guards_failed, "the guards hold");
    return !fatal;
}

void draw_launcher_image(qrv::Buffer image) {
    const int x = any_coordinate();
    const int y = any_coordinate();
    qrv::y_flip_image(image);
    qrv::maskto_put_image(qrv::screen, x, y, image, qrv::black);
    // The icon number is drawn without regard to the size of the image.
    qrv::draw_icon(x, y, 8, 8, image, luck.chance(qrv::icon_count));
}

const Reader brush_reader{"brush", brush_seeds, mutate_picture, play_brush};
const Reader map_reader{"map", map_seeds, mutate_map, play_map};
const Reader cfg_reader{"cfg", cfg_seeds, mutate_cfg, play_cfg};
