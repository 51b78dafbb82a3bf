#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fwinst {

inline constexpr std::array<std::string_view, 7> language_names{"English", "German",  "Italian", "France",
                                                                "Danish",  "Spanish", "Polish"};
inline constexpr std::array<std::string_view, 7> language_file_names{
    "fenwgame.Eng", "fenwgame.Ger", "fenwgame.Ita", "fenwgame.Fra", "fenwgame.Dan", "fenwgame.Spa", "fenwgame.Pol"};

inline constexpr std::array<std::string_view, 6> team_names{"English", "German", "Italian",
                                                            "France",  "Danish", "Polish"};
inline constexpr std::array<std::string_view, 6> team_file_names{"soccer.Eng", "soccer.Ger", "soccer.Ita",
                                                                 "soccer.Fra", "soccer.Dan", "soccer.Pol"};

/// Indices into the tables above. Any language goes with any team file.
inline int language = 0;
inline int teams = 0;

/// The letters of the CD drive and of the hard disk, and the directory in the latter's root.
inline const std::string first_cd = "d";
inline const std::string first_drive = "c";
inline const std::string first_dir = "fwlaunch";
inline std::string cd = first_cd;
inline std::string drive = first_drive;
inline std::string dir = first_dir;

} // namespace fwinst
