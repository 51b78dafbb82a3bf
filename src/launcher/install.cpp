#include "launcher/install.h"

#include <algorithm>

#include "launcher/choices.h"
#include "launcher/qrvlib/system.h"
#include "pc/commands.h"
#include "pc/timer.h"

namespace fwinst {
namespace {

constexpr std::string_view choice_file = "cfg";
constexpr int reading_time = 300;

struct ChoiceRecord {
    std::int32_t language;
    std::int32_t teams;
};
static_assert(sizeof(ChoiceRecord) == 8);

bool call_dos(qrv::Registers registers, std::uint16_t data_segment = 0) {
    return !qrv::rmi_int(pc::dos_interrupt, registers, registers, {.ds = data_segment});
}

void select_disk(std::string_view letter) {
    call_dos({.ax = pc::dos_select_disk, .dx = static_cast<std::uint8_t>(letter.front() - 'a')});
}

void enter_directory(pc::DosBlock path_block) {
    const std::string path = drive + ":\\" + dir;
    const qrv::Buffer block = pc::dos_memory(pc::linear_address(path_block.segment, 0), path_block_size);
    std::ranges::fill(block, 0);
    std::copy_n(path.begin(), std::min(path.size(), block.size() - 1), block.begin());

    const auto enter = [&] { return call_dos({.ax = pc::dos_change_directory}, path_block.segment); };
    if (!enter()) {
        // Going on in a directory that cannot be entered would install the game somewhere else.
        if (!call_dos({.ax = pc::dos_make_directory}, path_block.segment) || !enter()) {
            qrv::exit_error("Unable to create directory!\n");
        }
        pc::print("Created directory.\n");
    }
    select_disk(drive);
}

// False if there is none, or none that makes sense.
bool read_choice_file() {
    cur_language = cur_teams = not_installed;
    ChoiceRecord record{};
    if (!pc::open_file(choice_file).read_record(record)) return false;
    if (record.language < 0 || record.language >= std::ssize(language_names)) return false;
    if (record.teams < 0 || record.teams >= std::ssize(team_names)) return false;
    cur_language = record.language;
    cur_teams = record.teams;
    return true;
}

// Called after each copy, so that the file tells the truth even if the next one fails.
void write_choice_file() {
    if (cur_language == not_installed || cur_teams == not_installed) return;
    pc::File file = pc::create_file(choice_file);
    // No file at all only costs the next run some copying; an old one would lie.
    if (!file.write_record(ChoiceRecord{cur_language, cur_teams}) || !file.close()) pc::remove_file(choice_file);
}

void copy_from_cd(std::string_view directory, std::string_view name, std::string_view new_name) {
    const std::string source = cd + ":\\" + std::string(directory) + "\\" + std::string(name);
    const pc::CommandResult result = pc::run_command("copy " + source + " " + drive + ":" + std::string(new_name));
    if (result.status == 0) return;
    qrv::exit_error("Unable to copy " + (result.failed_file.empty() ? source : result.failed_file) + "\n");
}

} // namespace

void install(pc::DosBlock path_block) {
    select_disk(cd);
    if (!qrv::file_exists("\\fwinst.chk")) qrv::exit_error("Incorrect drive for CD!\n");
    enter_directory(path_block);

    if (read_choice_file()) {
        pc::print_line("language " + std::string(language_names[cur_language]) + ", teams " +
                       std::string(team_names[cur_teams]));
    } else {
        pc::print("Copying game files.\n");
        copy_from_cd("common", "*.*", "");
    }
    if (cur_language != language) {
        pc::print("Copying executable files.\n");
        copy_from_cd("exes", language_file_names[language], "fenwgame.exe");
        cur_language = language;
        write_choice_file();
    }
    if (cur_teams != teams) {
        pc::print("Copying teams files.\n");
        copy_from_cd("teams", team_file_names[teams], "soccer.dat");
        cur_teams = teams;
        write_choice_file();
    }
}

int run_game() {
    pc::print("Running game ...\n");
    pc::delay(reading_time); // the window, and the lines in it, go when the game starts
    return pc::run_command("fenwgame").status;
}

} // namespace fwinst
