/*
 * Holds the language in use, the linked one until use_language() changes it, and looks texts up in
 * its catalogue.
 */
#include "language/language.h"

#include <algorithm>

namespace {

const Language* current = &linked_language;

} // namespace

void use_language(const Language& language) { current = &language; }

const BuildSettings& build_settings() { return current->settings; }

std::string_view tr(std::string_view english) {
    const auto entry = std::ranges::lower_bound(current->catalogue, english, {}, &Translation::english);
    if (entry != current->catalogue.end() && entry->english == english) return entry->text;
    // An untranslated "away club|A" comes out as "A", without its context.
    const auto bar = english.find('|');
    return bar == std::string_view::npos ? english : english.substr(bar + 1);
}
