#pragma once

#include <functional>

#include "language/language.h"
#include "support/machine.h"

/// As many letters as can be typed.
inline constexpr std::string_view typed_name = "MAXIMILIAN WATT";

inline constexpr std::array team_files{"teams/soccer.Eng", "teams/soccer.Ger", "teams/soccer.Ita",
                                       "teams/soccer.Fra", "teams/soccer.Dan", "teams/soccer.Pol"};

/// Has the game draw every screen, notice, refusal and line of commentary, with the widest names of the team files.
/// If FENWARROW_TOUR_SHOTS names a directory, a screenshot of every stop is left there.
class TourTest : public MachineTest {
protected:
    void tour(const Language& language);

private:
    /// Runs the action until the script is used up.
    void see(const std::function<void()>& action, const Script& script = {});
    /// Clicks on the spot that starts a match in the office and leaves every screen of one.
    void click_until_notice(const std::function<void()>& action);
    void take_picture();

    void see_the_start();
    void see_the_office();
    void see_the_squad();
    void see_the_staff();
    void see_the_stadium();
    void see_the_lists();
    void see_the_market();
    void see_a_match();
    void see_the_highlights();
    void see_the_weeks();
    void see_a_cup_tie();
    void see_the_seasons_end();
    void see_the_games_end();

    int pictures_taken = 0;
};
