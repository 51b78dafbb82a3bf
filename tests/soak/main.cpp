/*
 * Plays whole careers of the game unattended, one for each seed, and turns their outcome into the
 * exit status. Each career gets a fresh diary and a scratch directory, and is played in sittings,
 * each in a forked child, until the diary says it is finished or a sitting fails. The child writes
 * to the diary and the parent reads it afterwards, so the loop depends on both sharing that
 * memory. A career that came through is then measured against the weeks and deeds it should have
 * covered.
 */
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <span>

#include <sys/wait.h>
#include <unistd.h>

#include "soak/diary.h"
#include "soak/sitting.h"
#include "support/paths.h"
#include "world/manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int usage_status = 2;

// A shorter career need not come to every deed.
constexpr int seasons_for_all_deeds = 10;

struct Options {
    Career career;
    int seed = 1;
    int careers = 1;
};

// The two maps point into options, so a value is stored as soon as its word is read. An unknown
// word, a number without its value or a value below 1 refuses the whole line; atoi makes 0 of
// plain text, which is refused too.
std::optional<Options> read_options(std::span<char*> words) {
    Options options;
    Career& career = options.career;
    const std::map<std::string_view, int*> numbers{{"--seed", &options.seed},
                                                   {"--careers", &options.careers},
                                                   {"--managers", &career.managers},
                                                   {"--clubs", &career.clubs},
                                                   {"--seasons", &career.seasons}};
    const std::map<std::string_view, bool*> switches{{"--random", &career.with_random_player},
                                                     {"--famous", &career.famous}};
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (switches.contains(*word)) {
            *switches.at(*word) = true;
            continue;
        }
        const auto number = numbers.find(*word);
        if (number == numbers.end() || ++word == words.end()) return std::nullopt;
        *number->second = std::atoi(*word);
        if (*number->second < 1) return std::nullopt;
    }
    const bool is_a_build = career.clubs == 188 || career.clubs == 156;
    if (!is_a_build || career.managers > max_managers || career.seasons > season_count) return std::nullopt;
    return options;
}

// The sitting is counted before the fork, because the child draws its seeds from that number. The
// child must exit here, or it would return into the parent's loop and go on as a second parent. A
// status of 0 means a normal exit with success, so a signal and a failed exit both count against
// the career.
bool survives_sitting(const Career& career) {
    ++diary().sitting;
    const pid_t child = fork();
    if (child == 0) {
        play_sitting(career);
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    if (WIFSIGNALED(status)) std::cout << "the game was ended by a signal: " << strsignal(WTERMSIG(status)) << '\n';
    return status == 0;
}

bool is_complete(const Career& career) {
    constexpr int weeks_in_season = 43;
    // The weeks add up over the sittings of a career: 10 seasons need 430.
    if (diary().weeks_checked < career.seasons * weeks_in_season) {
        std::cout << "some weeks went by unchecked\n";
        return false;
    }
    for (std::size_t deed = 0; deed < deed_names.size(); ++deed) {
        if (diary().deeds[deed] > 0 || career.seasons < seasons_for_all_deeds) continue;
        std::cout << "the career was played, but never " << deed_names[deed] << '\n';
        return false;
    }
    return true;
}

void print_diary() {
    const Diary& kept = diary();
    const auto print = [](std::string_view what, long count) { std::cout << ", " << what << ' ' << count; };
    std::cout << "seed " << kept.seed;
    print("sittings", kept.sitting);
    print("steady inputs", kept.steady_inputs);
    print("random inputs", kept.random_inputs);
    print("weeks checked", kept.weeks_checked);
    print("saves checked", kept.saves_checked);
    print("heap growth", static_cast<long>(kept.heap_growth));
    print("board's sales", kept.board_sales);
    print("turns without players", kept.turns_without_players);
    print("seasons outside the league", kept.seasons_outside_league);
    for (std::size_t deed = 0; deed < deed_names.size(); ++deed) print(deed_names[deed], kept.deeds[deed]);
    std::cout << (kept.saw_game_over ? ", GAME OVER" : "") << std::endl;
}

bool survives_career(const Career& career, int seed) {
    const fs::path directory = make_scratch_directory();
    fs::current_path(directory);
    fs::copy(cd_directory() / "common", directory);
    fs::copy(cd_directory() / "teams/soccer.Eng", "soccer.dat");

    // Wipes what the last career left, so that neither its saved slot nor its finished mark
    // carries over.
    diary() = {.seed = seed};
    bool sound = true;
    while (sound && !diary().finished) sound = survives_sitting(career);
    sound = sound && is_complete(career);
    print_diary();

    // The process steps out of the directory before it may be removed.
    fs::current_path(directory.parent_path());
    if (sound) {
        fs::remove_all(directory);
    } else {
        std::cout << "seed " << seed << " FAILED; its files are in " << directory.string() << std::endl;
    }
    return sound;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = read_options({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: fwsoak [--seed N] [--careers N] [--managers 1-4] [--clubs 188|156] [--seasons 1-30] "
                     "[--random] [--famous]\n";
        return usage_status;
    }
    int failures = 0;
    // Seed 5 with 3 careers plays 5, 6 and 7; a failure does not stop the later ones.
    for (int seed = options->seed; seed < options->seed + options->careers; ++seed) {
        if (!survives_career(options->career, seed)) ++failures;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
