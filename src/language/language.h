#pragma once

#include <array>
#include <span>
#include <string_view>

inline constexpr int namepool_size = 46;
using SurnamePool = std::array<std::string_view, namepool_size>;

/// All that tells one language build from another, its texts apart. The defaults are the English build's.
struct BuildSettings {
    std::string_view title;
    const SurnamePool* surnames = nullptr;
    int club_count = 188;
    bool shows_ground_names = true;
    bool renames_nonleague_players = false;
    int commentary_line_bytes = 40;
    bool simple_cup_handicap = false;
    bool ball_rebounds = false; ///< off the picture's sides, in the highlights
    bool danish_letters = false;
};

struct Translation {
    std::string_view english; ///< behind its context, if it has one
    std::string_view text;
};

struct Language {
    BuildSettings settings;
    std::span<const Translation> catalogue; ///< sorted by the English text
};

/// Defined by the one source of builds/ that the executable links.
extern const Language linked_language;

/// Puts another language, which must outlive its use, in the place of the linked one.
void use_language(const Language& language);

const BuildSettings& build_settings();

/// The build's own words for an English text. Where one text has two meanings, a context and a bar before it tell
/// them apart, and are never shown: tr("away club|A").
std::string_view tr(std::string_view english);

/// Marks a text in a table for the catalogues. Whoever shows it passes it through tr().
constexpr std::string_view translatable(std::string_view english) { return english; }
