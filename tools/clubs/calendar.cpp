/*
 * Builds a season's fixtures from the calendar text: two meetings of every pair in each league,
 * drawn rounds for the cups, and play-off ties whose sides are still open. They gather in one
 * Season, and compile_calendar checks their number and sorts them by week. All draws share one
 * generator with a fixed start, so the order in which leagues and cups are added is part of the
 * result: swapping two of them changes the draws.
 */
#include "clubs/calendar.h"

#include <algorithm>
#include <array>

#include "clubs/dealing.h"
#include "clubs/team_files.h"
#include "common/sections.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/play_offs.h"

namespace tools {
namespace {

// Must stay in the order of all_divisions, as read_clubs uses the position of a word as the index
// there.
constexpr std::array<std::string_view, division_count> group_words{"premier",   "division1", "division2",
                                                                   "division3", "nonleague", "europe"};

// The order of this table is also the order in which the cups are drawn.
constexpr std::pair<Competition, std::string_view> cup_titles[] = {
    {Competition::fa_cup, "FA Cup"},
    {Competition::league_cup, "League Cup"},
    {Competition::cup_winners_cup, "Cup Winners Cup"},
    {Competition::uefa_cup, "UEFA Cup"},
    {Competition::european_cup, "European Cup"},
};

struct Season {
    std::vector<fixture_rec> fixtures;
    RandomGenerator lots{.state = 1};

    void add(int week, Competition competition, int home, int away, TieMode mode) {
        fixtures.push_back({static_cast<std::uint8_t>(week), competition, static_cast<std::uint8_t>(home),
                            static_cast<std::uint8_t>(away), not_played, not_played, mode});
    }
};

int read_week(const Line& line, std::string_view word) { return line.number(word, 0, play_off_final_week); }

// The team references of "division1 7-24".
std::vector<int> read_clubs(const Line& line, std::string_view text) {
    const std::vector<std::string> words = split(text);
    const auto* group = std::ranges::find(group_words, words.front());
    if (words.size() != 2 || group == group_words.end()) line.fail("expected a group and its places, as premier 1-4");
    const Division division = all_divisions[group - group_words.begin()];
    std::vector<int> clubs = line.range(words[1], 1, division_numbers[index_of(division)]);
    // Places count from 1 within a group, club numbers from 0 through all the groups. With 20
    // clubs above, place 7 is club 26.
    for (int& club : clubs) club += clubs_above(division) - 1;
    return clubs;
}

// The first field is the span of weeks, with a round in each, and the second names the weeks
// within it that hold a further round. So 3-6 with an extra 4 gives 3, 4, 4, 5, 6. Sorting puts
// the extra rounds in their place, since add_league takes the weeks in order.
std::vector<int> league_weeks(const Line& line) {
    const std::vector<std::string> fields = bar_fields(line, 2, 2);
    std::vector<int> weeks = line.range(fields[0], 0, play_off_pairing_week - 1);
    // Read before the loop, because back() changes with each week that is added.
    const int last = weeks.back();
    for (const std::string& word : split(fields[1])) weeks.push_back(line.number(word, weeks.front(), last));
    std::ranges::sort(weeks);
    return weeks;
}

// All clubs but one sit round a circle and meet the club opposite; the one at its head meets the odd one out. As the
// circle turns a seat a round, home and away alternate for everybody but once in each half of the season.
void add_league(Season& season, Division division, const Line& line) {
    const int size = division_numbers[index_of(division)];
    const int seats = size - 1;
    const std::vector<int> weeks = league_weeks(line);
    // Every club meets each of the others twice, so 20 clubs need 38 rounds.
    if (std::ssize(weeks) != 2 * seats) {
        line.fail("the league needs " + std::to_string(2 * seats) + " rounds, not " + std::to_string(weeks.size()));
    }
    std::vector<int> clubs(size);
    for (int place = 0; place < size; ++place) clubs[place] = clubs_above(division) + place;
    shuffle(clubs, season.lots);

    // Relies on each league having the same number as a Competition as it has as a Division.
    const auto league = static_cast<Competition>(division);
    for (int round = 0; round < 2 * seats; ++round) {
        // With seats 0 to 3, where 3 is the odd one out, round 0 gives 0 v 3 and 2 v 1, and round
        // 1 gives 3 v 1 and 0 v 2.
        const int head = round % seats;
        const bool is_return = round >= seats;
        for (int pair = 0; pair < size / 2; ++pair) {
            int home = clubs[(head + pair) % seats];
            // Adding seats before taking pair away keeps the index from going below 0.
            int away = pair == 0 ? clubs.back() : clubs[(head + seats - pair) % seats];
            const bool turned = (pair == 0 ? head : pair) % 2 == 1;
            // The second half runs through the same heads again, and comparing with is_return
            // swaps the grounds. In the example, round 3 repeats round 0 as 3 v 0 and 1 v 2.
            if (turned != is_return) std::swap(home, away);
            season.add(weeks[round], league, home, away, TieMode::one_match);
        }
    }
}

// A cup tie of one match is stored as penalties, not as one_match, which is the mode of the league
// matches.
TieMode read_tie_mode(const Line& line, std::string_view text) {
    if (text == "two legs") return TieMode::two_legs;
    if (text != "one match") line.fail("a tie is \"one match\" or \"two legs\"");
    return TieMode::penalties;
}

// The winners of a round take the next round's undecided sides in order, wherever the draw has left those.
void add_cup(Season& season, Competition cup, const Section& rounds) {
    // The number of sides that come through from the round before. It is 0 at first, so the first
    // round consists of the clubs that its line names.
    std::size_t winners = 0;
    // Lets the first round lie in week 0.
    int last_week = -1;
    for (const Line& line : rounds.lines) {
        const std::vector<std::string> fields = bar_fields(line, 2, 2 + division_count);
        const int week = read_week(line, fields[0]);
        if (week <= last_week) line.fail("a round must lie in a later week than the round before");
        const TieMode mode = read_tie_mode(line, fields[1]);

        // After a round of 8 sides, 4 places are undecided. If 4 clubs join, the round again has 8
        // sides and 4 ties.
        std::vector<int> sides(winners, undecided);
        for (const std::string& joiners : std::span(fields).subspan(2)) {
            std::ranges::copy(read_clubs(line, joiners), std::back_inserter(sides));
        }
        if (sides.size() % 2 != 0) line.fail("the round has an odd number of clubs");
        // Winners and joining clubs are mixed, and then neighbours meet, the first of them at
        // home.
        shuffle(sides, season.lots);
        for (std::size_t side = 0; side < sides.size(); side += 2) {
            season.add(week, cup, sides[side], sides[side + 1], mode);
        }
        winners = sides.size() / 2;
        last_week = week;
    }
    // The last round must be a single tie. A section without rounds leaves 0 winners and fails as
    // well.
    if (winners != 1) rounds.place.fail("the cup does not end in a final");
}

// The three fields are the weeks. Each of the three play-offs gets two ties in the first week, two
// in the second and one in the third, which makes 6 + 6 + 3 = 15 fixtures. No side is known yet,
// so nothing is drawn.
void add_play_offs(Season& season, const Line& line) {
    const auto add_ties = [&](std::string_view week, int each, TieMode mode) {
        for (int tie = 0; tie < each; ++tie) {
            for (const auto play_off : {Competition::play_off1, Competition::play_off2, Competition::play_off3}) {
                season.add(read_week(line, week), play_off, undecided, undecided, mode);
            }
        }
    };
    const std::vector<std::string> weeks = bar_fields(line, 3, 3);
    add_ties(weeks[0], 2, TieMode::one_match);
    add_ties(weeks[1], 2, TieMode::one_match);
    add_ties(weeks[2], 1, TieMode::penalties);
}

} // namespace

Output compile_calendar(const Source& source) {
    const Sections sections(source);
    Season season;
    for (const Division division : league_divisions) {
        add_league(season, division, sections.find(division_titles[index_of(division)]).only_line());
    }
    for (const auto& [cup, title] : cup_titles) add_cup(season, cup, sections.find(title));
    add_play_offs(season, sections.find("Play-offs").only_line());

    if (season.fixtures.size() != fixture_count) {
        source.start().fail("a season has " + std::to_string(fixture_count) + " fixtures, not " +
                            std::to_string(season.fixtures.size()));
    }
    // Must be stable: winners are matched to the next round's open sides by the order of the ties,
    // so the fixtures of one week have to stay in the order in which they were added.
    std::ranges::stable_sort(season.fixtures, {}, &fixture_rec::week);
    Output output;
    for (const fixture_rec& fixture : season.fixtures) append_record(output, fixture);
    return output;
}

} // namespace tools
