#pragma once

#include "language/language.h"

/// Runs the game with build settings of the test's choosing for as long as it lives.
///
///     OtherSettings other;
///     other.settings().danish_letters = true;
class OtherSettings {
public:
    OtherSettings() { use_language(language_); }
    OtherSettings(const OtherSettings&) = delete;
    OtherSettings& operator=(const OtherSettings&) = delete;
    ~OtherSettings() { use_language(linked_language); }

    BuildSettings& settings() { return language_.settings; }

private:
    Language language_ = linked_language;
};
