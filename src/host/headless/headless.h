#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/host.h"

// What a test can do with the headless host from within the program.
namespace host {

/// Gives the next command, or nothing to close the window. It is asked as soon as the command before is done, while
/// the program stands still in a wait or a poll.
using ScriptSource = std::function<std::optional<std::string>()>;

/// Takes the commands from here instead of standard input, and answers none. Opens a closed window again, and drops
/// the input that the script before left unused.
void feed_script(ScriptSource source);

/// A click that holds the button for a time of the caller's choosing.
void queue_click(int x, int y, int button, Time held);
void queue_event(Event event);

const std::string& file_opened_last();

/// What the monitor shows now.
Frame monitor_frame();

bool write_png(const Frame& frame, const std::string& path);

/// Puts the host back as the program finds it when it starts, with the monitor still connected: the clock at 0, the
/// window open, no script and no input, and the recorder empty. For test programs, whose tests share one process.
void restart();

} // namespace host
