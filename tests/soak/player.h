#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/text.h"
#include "soak/sitting.h"
#include "support/machine.h"

/// The steady player. He knows a screen by its picture and its large lettering, and looks into the world for what
/// the screen would tell him, but plays only with the mouse and the keyboard. In a career with the random
/// player he is pushed aside time and again, and must carry on from wherever he is left.
class Player {
public:
    explicit Player(const Career& career);

    void read(const PrintedText& printed);

    /// The headless host's next command; nothing once the career's last season is over.
    std::optional<std::string> next_command();

private:
    enum class Last { input, run, settle };

    bool must_settle() const;
    void plan(const Script& script);
    void look();
    Script decide();
    Script manage();
    Script run_errand();
    Script give_way(Script burst);
    Script play_match();

    const Career career;
    std::deque<Step> agenda;
    Last last = Last::input;
    bool pushed_aside = false; ///< the agenda is the random player's

    std::string picture;
    std::string lettering; ///< the last text in the big font
    int attempts = 0;      ///< to leave this screen

    int week = 0;
    int decisions_this_week = 0;
    int matches = 0;
};
