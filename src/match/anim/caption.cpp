/*
 * Builds the caption and centres it. MqUpdateText joins a name to a phrase and stores the text
 * with its left edge; MqRenderText only draws what was stored, so it can run on each frame while
 * the text is renewed less often.
 */
#include "match/anim/caption.h"

#include <utility>

#include "language/format_text.h"
#include "language/language.h"
#include "match/anim/scene.h"
#include "platform/emm.h"
#include "platform/text.h"
#include "world/records.h"

namespace {

constexpr int caption_y = 172;
constexpr int caption_width = 200;
constexpr int caption_ink = 1;
constexpr int caption_paper = 0;

std::string who() {
    // Translators: stands before ", SAVED".
    if (MQ_ball_dead && scene_is_save()) return std::string(tr("GOALIE"));
    // The entry counts from 0 and the caption from 1, so entry 8 is shown as 9.
    const int entry = MQ_number[MQ_kicker];
    return format_text("%d,%s", entry + 1, MQ_attack_team[entry].name.view());
}

std::string_view what() {
    if (MQ_ball_dead) {
        // Translators: this and the next five follow a player's name, in 120 pixels.
        if (scene_has(scene_goal)) return tr(", SCORES");
        return scene_has(scene_wide) ? tr(", SHOOTS WIDE") : tr(", SAVED");
    }
    if (MQ_delay_before_kick > 0) {
        if (scene_has(scene_penalty)) return tr(" TO TAKE THE PENALTY");
        if (scene_has(scene_corner)) return tr(" TO TAKE THE CORNER");
        if (scene_has(scene_free_kick)) return tr(" TO TAKE THE FREE KICK");
    }
    // With nothing to add, the caption is the number and name alone.
    return {};
}

} // namespace

void MqUpdateText() {
    MQ_match_text = who().append(what());
    MQ_text_x = (screen_width - prop_string_length(MQ_match_text)) / 2;
}

void MqRenderText() {
    // Printing goes wherever text_destination points, so the old destination is put back
    // afterwards.
    const Canvas before = std::exchange(text_destination, page_frame());
    print_limited_string(MQ_text_x, caption_y, MQ_match_text, caption_width, caption_ink, caption_paper);
    text_destination = before;
}
