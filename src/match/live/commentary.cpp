#include "match/live/commentary.h"

#include <algorithm>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/text.h"

namespace {

enum class Subject { player, club };

struct Remark {
    Event event;
    std::string_view text;
    std::string_view second_line{};
    Subject subject = Subject::player;
};

constexpr auto remarks = std::to_array<Remark>({
    // Translators: the commentary has 149 pixels. In this line and the next %s is a club, later a player.
    {Event::kick_off, translatable("%s KICK OFF"), {}, Subject::club},
    {Event::free_kick, translatable("%s GET A FREE KICK"), {}, Subject::club},
    {Event::goal_kick, translatable("GOAL KICK TAKEN")},
    // Translators: "HALF TIME" or "FULL TIME" follows, which are also headings.
    {Event::whistle, translatable("REFEREE BLOWS WHISTLE FOR")},
    {Event::wins_ball, translatable("%s WINS THE BALL")},
    {Event::passes, translatable("%s PASSES")},
    {Event::dribbles, translatable("%s DRIBBLES FORWARD")},
    {Event::tackled, translatable("%s TACKLED")},
    {Event::fouled, translatable("%s FOULED")},
    // Translators: follows both "%s TACKLED" and "%s FOULED".
    {Event::challenges, translatable("BY %s")},
    {Event::yellow_card, translatable("%s SHOWN YELLOW CARD")},
    {Event::red_card, translatable("%s SHOWN RED CARD")},
    {Event::injured, translatable("%s HAS BEEN INJURED"), translatable("CLICK TO CONTINUE ... ")},
    {Event::crosses, translatable("%s CROSSES THE BALL")},
    {Event::shoots, translatable("%s SHOOTS")},
    {Event::heads, translatable("%s HEADS THE BALL")},
    {Event::misses, translatable("HE MISSES")},
    {Event::scores, translatable("%s SCORES")},
    {Event::catches, translatable("%s CATCHES THE BALL")},
    // Translators: one sentence in two lines, like the next pair.
    {Event::parries, translatable("%s SAVES THE SHOT"), translatable("BUT LOSES THE BALL")},
    {Event::punches, translatable("%s PUNCHES THE"), translatable("BALL OUT")},
});

// After a long name, the words that the panel has no room for go on to the next line.
void add_sentence(std::string_view text) {
    std::size_t end = text.size();
    while (prop_string_length(text.substr(0, end)) > commentary_width) {
        const std::size_t blank = text.rfind(' ', end - 1);
        if (blank == std::string_view::npos) break;
        end = blank;
    }
    add_comment(text.substr(0, end));
    if (end < text.size()) add_comment(text.substr(end + 1));
}

} // namespace

void add_comment(std::string_view text) {
    if (!commentary.back().empty()) {
        std::shift_left(commentary.begin(), commentary.end(), 1);
        commentary.back().clear();
    }
    *std::ranges::find_if(commentary, &std::string::empty) = text.substr(0, build_settings().commentary_line_bytes - 1);
}

void comment_on(const Match& match, const MatchEvent& event) {
    const auto remark = std::ranges::find(remarks, event.kind, &Remark::event);
    if (remark == remarks.end()) return;

    const int club = match.club(event.side);
    const std::string_view name =
        remark->subject == Subject::club ? teams[club].name.view() : player_slots(club)[event.entry].name.view();
    add_sentence(format_text(tr(remark->text), name));
    if (!remark->second_line.empty()) add_comment(tr(remark->second_line));
    if (event.kind == Event::whistle) add_comment(end_of_half_text(match.play.half));
}

std::string_view end_of_half_text(int half) { return half == 0 ? tr("HALF TIME") : tr("FULL TIME"); }
