#pragma once

#include <functional>

#include "launcher/qrvlib/system.h"

/// Runs the action on a freshly opened launcher library. False if it took the fatal path, which it may only do to
/// name a file: the library's guards catch a write just past a block before the sanitizer could.
bool launcher_takes(const std::function<void()>& action);

/// Does with an image block all that the library can.
void draw_launcher_image(qrv::Buffer image);
