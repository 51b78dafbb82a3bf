/*
 * Builds one country's team file: the clubs of its own divisions, then enough European ones to
 * fill the world, each as a team record followed by its players' records. compile_clubs() gathers
 * the clubs, read_team() fills in what the source says of one, and Casting invents its manager and
 * squad. The clubs share the surname packs and one random generator, so an added draw or a changed
 * order alters what is dealt after it.
 */
#include "clubs/team_files.h"

#include <algorithm>
#include <map>

#include "clubs/dealing.h"
#include "clubs/names.h"
#include "clubs/surnames.h"
#include "world/divisions.h"

namespace tools {
namespace {

struct KitWord {
    std::string_view word;
    bool away;
};

// In the order of kit_colour. A match dresses one side in its home kit and the other in its away kit, whatever they
// are, so no colour is used for both.
constexpr std::array<KitWord, kit_count> kit_words{{
    {"red", false},
    {"yellow", true},
    {"claret", false},
    {"green", false},
    {"blue", false},
    {"sky", false},
    {"white", true},
    {"scarlet", false},
    {"black", true},
    {"purple", false},
    {"orange", false},
}};

struct Range {
    int lowest;
    int highest;
};

struct Level {
    int percent_from_abroad;
    Range salary; // in thousands; a new game works the league players' out afresh from their skills
};

// One row for each division, in the order that index_of() gives. The 0 in the last two rows means
// that nobody is drawn from abroad, as no draw is below it.
constexpr std::array<Level, division_count> levels{{
    {22, {50, 120}},
    {12, {25, 60}},
    {6, {15, 35}},
    {3, {9, 20}},
    {0, {9, 12}},
    {0, {90, 200}},
}};

// The highest must not exceed the 20 letters of line_up, or squad_size would promise more players
// than staff() makes. A squad of 18 goes without the last D and M.
constexpr Range squad_sizes{18, 20};
constexpr Range player_ages{17, 34};
constexpr Range manager_ages{36, 63};
constexpr Range contract_years{1, 5};

// A 4-4-2, its three substitutes, and as many of the reserves as the squad has room for.
constexpr std::string_view line_up = "GDDDDMMMMAA"
                                     "DMA"
                                     "GDMADM";
// The index of a letter here becomes the Position, so the order must be that of the enum.
constexpr std::string_view position_letters = "GDMA";
constexpr int four_four_two = 5;

struct Club {
    Line line;
    std::vector<std::string> fields; // name, ground, home kit, away kit
    Division division;
    std::string country;
};

// Deals out the people of one world.
class Casting {
public:
    Casting(const Source& source, const Section& abroad, std::string_view home) : surnames(source) {
        for (const Line& line : abroad.lines) {
            for (const std::string& country : split(line.text, "|")) foreign_packs.push_back(&pack(country, line));
        }
        if (foreign_packs.empty()) abroad.place.fail("name at least one country");
        // Each world has a seed of its own, so that a European club has other players in each.
        for (const char letter : home) lots.state = lots.state * 31 + letter;
    }

    // Gives the team its manager and the size of its squad, and returns the squad.
    std::vector<player_rec> staff(team_rec& team, const Club& club) {
        SurnamePack& natives = pack(club.country, club.line);
        const Level& level = levels[index_of(club.division)];
        // Shared by the manager and the players, so that no two people at a club have the same
        // surname.
        std::set<std::string> taken;
        team.manager_name = natives.deal(taken, lots);
        team.manager_age = draw(manager_ages);
        team.squad_size = draw(squad_sizes);

        std::vector<player_rec> squad;
        for (const char letter : line_up.substr(0, team.squad_size)) {
            const bool from_abroad = lots.chance(100) < level.percent_from_abroad;
            SurnamePack& nation = from_abroad ? *foreign_packs[lots.chance(std::ssize(foreign_packs))] : natives;
            player_rec& player = squad.emplace_back();
            player.name = nation.deal(taken, lots);
            player.nationality = nation.nationality;
            player.position = static_cast<Position>(position_letters.find(letter));
            player.age = draw_middling(player_ages);
            player.contract_years = draw(contract_years);
            player.salary = 1000 * draw(level.salary);
        }
        return squad;
    }

private:
    // Makes a country's pack when it is first named and afterwards returns the same one, partly
    // dealt. Pointers to it stay good as others are added, because a std::map does not move its
    // elements.
    SurnamePack& pack(const std::string& country, const Place& named_at) {
        return packs.try_emplace(country, surnames.find(country, named_at)).first->second;
    }

    // Both ends can come up: for 18 to 20 it adds chance(3), which is 0, 1 or 2, to 18.
    int draw(Range range) { return range.lowest + lots.chance(range.highest - range.lowest + 1); }

    // The mean of two draws, rounded down, which makes the ends of the range rare: of the 324
    // pairs of ages from 17 to 34, only 34 with 34 gives 34.
    int draw_middling(Range range) {
        const int first = draw(range);
        return (first + draw(range)) / 2;
    }

    Sections surnames;
    std::map<std::string, SurnamePack> packs;
    std::vector<SurnamePack*> foreign_packs;
    RandomGenerator lots;
};

// Returns the word's place in kit_words as the colour's number. A known colour on the wrong side
// fails too, such as white for a home kit.
std::uint8_t read_kit(const Line& line, const std::string& word, bool away) {
    const auto* kit = std::ranges::find(kit_words, word, &KitWord::word);
    if (kit == kit_words.end() || kit->away != away) line.fail(word + " is no " + (away ? "away" : "home") + " kit");
    return kit - kit_words.begin();
}

team_rec read_team(const Club& club) {
    team_rec team{};
    team.name = stored_name(club.line, club.fields[0], club_room);
    team.ground_name = stored_name(club.line, club.fields[1], ground_room);
    team.home_kit = read_kit(club.line, club.fields[2], false);
    team.away_kit = read_kit(club.line, club.fields[3], true);
    team.computer_run = true;
    team.formation = four_four_two;
    team.division = club.division;
    team.support = 1;
    return team;
}

void add_home_clubs(std::vector<Club>& clubs, const Sections& world, Division division, const std::string& home) {
    const Section& section = world.find(division_titles[index_of(division)]);
    const int size = division_numbers[index_of(division)];
    if (std::ssize(section.lines) != size) {
        section.place.fail("needs " + std::to_string(size) + " clubs, not " + std::to_string(section.lines.size()));
    }
    for (const Line& line : section.lines) clubs.push_back({line, bar_fields(line, 4, 4), division, home});
}

// Takes clubs in the order of the file and passes over those of the home country. It is the total
// that is compared, so the home clubs must be in the list already. Lines after the last club
// needed are not looked at.
void add_european_clubs(std::vector<Club>& clubs, const Sections& field, const std::string& home) {
    for (const Line& line : field.find(division_titles.back()).lines) {
        const std::vector<std::string> fields = bar_fields(line, 5, 5);
        if (fields.back() != home) clubs.push_back({line, fields, Division::europe, fields.back()});
        if (clubs.size() == team_ref_count) return;
    }
    field.start.fail("too few clubs from outside " + home);
}

} // namespace

Output compile_clubs(const Source& source) {
    const Sections world(source);
    const std::string home = world.find("Home").only_line().text;
    std::vector<Club> clubs;
    for (const Division division : all_divisions) {
        if (division != Division::europe) add_home_clubs(clubs, world, division, home);
    }
    add_european_clubs(clubs, Sections(read_source(source.start(), "europe.txt")), home);

    Casting casting(read_source(source.start(), "surnames.txt"), world.find("Abroad"), home);
    std::set<std::string> names;
    Output output;
    for (const Club& club : clubs) {
        team_rec team = read_team(club);
        // Compares the names as they are stored, home and European clubs together.
        if (!names.emplace(team.name.view()).second) club.line.fail(club.fields[0] + " comes twice");
        // Must come before the team is written, since it sets the manager and the squad size.
        const std::vector<player_rec> squad = casting.staff(team, club);
        append_record(output, team);
        for (const player_rec& player : squad) append_record(output, player);
    }
    return output;
}

} // namespace tools
