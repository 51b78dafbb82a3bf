#pragma once

#include <array>
#include <ostream>
#include <span>
#include <string_view>

#include "language/language.h"

/// What each of the seven executables links as its linked_language.
extern const Language language_Eng, language_Ger, language_Ita, language_Fra, language_Dan, language_Spa, language_Pol;

struct Build {
    const char* name;
    const Language* language;

    friend std::ostream& operator<<(std::ostream& out, const Build& build) { return out << build.name; }
};

inline constexpr std::array<Build, 7> all_builds{{{"English", &language_Eng},
                                                  {"German", &language_Ger},
                                                  {"Italian", &language_Ita},
                                                  {"French", &language_Fra},
                                                  {"Danish", &language_Dan},
                                                  {"Spanish", &language_Spa},
                                                  {"Polish", &language_Pol}}};
inline constexpr auto translated_builds = std::span(all_builds).subspan<1>();

/// Names a test after its build.
inline constexpr auto build_name = [](const auto& test) { return test.param.name; };

/// Every text in the game's sources, sorted, with the bare English for its translation.
extern const std::span<const Translation> extracted_texts;
