#include "screens/player_panel.h"

#include <algorithm>

#include "language/language.h"
#include "platform/text.h"
#include "world/texts.h"

namespace {

constexpr int line_height = 6;

// Two digits fit. Training can take a skill to 100, until the next match brings it back.
constexpr int highest_figure = 99;

} // namespace

std::string position_and_marks(const player_rec& player) {
    std::string text(tr(player_type_text[index_of(player.position)]));
    // Translators: these three marks are for the captain, the transfer list and an injury.
    if (player.captain) text += tr(" C");
    if (player.transfer_listed) text += tr(" T");
    if (player.injury_weeks > 0) text += tr(" I");
    return text;
}

void print_player_panel(int x, int y, std::string_view heading, const player_rec& player, Money value,
                        const SkillInks& inks) {
    print_limited_string(x, y, heading, 80, white, black);

    int line_y = y + 7;
    const auto print_line = [&](int indent, std::string_view text, int width, int ink) {
        print_limited_string(x + indent, line_y, text, width, ink, black);
        line_y += line_height;
    };
    const auto print_figure = [&](int figure, int ink) {
        print_line(75, std::to_string(std::min(figure, highest_figure)), 12, ink);
    };
    for (const int figure : std::array<int, 3>{player.age, player.season_goals, player.season_appearances})
        print_figure(figure, white);
    for (int skill = 0; skill < skill_count; ++skill) print_figure(player.attributes[skill], inks[skill]);
    print_line(33, tr(nat_text[player.nationality]), 56, white);
    print_line(33, std::to_string(value), 56, white);
}
