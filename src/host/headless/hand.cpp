/*
 * Queues input as steps, each with a pause counted from the moment the step before was handed out,
 * so a late poll pushes back everything after it. Only the front step is ever due.
 */
#include "host/headless/hand.h"

namespace host {
namespace {

constexpr std::chrono::milliseconds between_gestures{40};
constexpr std::chrono::milliseconds before_press{10};

} // namespace

void Hand::move(int x, int y) { give({.kind = Event::motion, .x = x, .y = y}); }

void Hand::click(int x, int y, int button, Time held) {
    move(x, y);
    steps.push_back({before_press, {.kind = Event::press, .code = button}});
    steps.push_back({held, {.kind = Event::release, .code = button}});
}

void Hand::give(Event event) { steps.push_back({between_gestures, event}); }

// After click(), a release at the front means that its press has already been handed out.
void Hand::stop() { steps.resize(!steps.empty() && steps.front().event.kind == Event::release ? 1 : 0); }

std::optional<Time> Hand::due() const {
    if (steps.empty()) return std::nullopt;
    return last_step + steps.front().pause;
}

std::optional<Event> Hand::act(Time time) {
    // An empty queue counts as due at Time::max(), which keeps front() from being reached.
    if (time < due().value_or(Time::max())) return std::nullopt;
    Event event = steps.front().event;
    steps.pop_front();
    event.time = last_step = time;
    return event;
}

} // namespace host
