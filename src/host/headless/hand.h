#pragma once

#include <deque>
#include <optional>

#include "host/host.h"

namespace host {

/// Gives queued input as a player does: one thing after another, each only when the program is looking. So a queued
/// click never falls into a fade, and a program that is slow to look never sees a button held for too long.
class Hand {
public:
    void move(int x, int y);
    void click(int x, int y, int button, Time held);
    void give(Event event);

    /// Keeps only the release of a button that is down.
    void stop();

    /// When the next thing is due; nothing if all is done.
    std::optional<Time> due() const;
    std::optional<Event> act(Time time);

private:
    struct Step {
        Time pause; ///< after the step before
        Event event;
    };
    std::deque<Step> steps;
    Time last_step{};
};

} // namespace host
