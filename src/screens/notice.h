#pragma once

#include <initializer_list>
#include <string_view>

// Notices: lines in the big font over a plain picture. Callers pass their texts through tr().

inline constexpr std::string_view notice_picture = "INFOBACK.DAT";
inline constexpr int notice_line_height = 20;

using NoticeLines = std::initializer_list<std::string_view>;

/// Fades over to the empty picture.
void open_notice();

/// Prints the lines one below the other, on whatever the screen shows.
void print_notice(int x, int y, NoticeLines lines);

/// Shows the pointer until a click or a key.
void wait_with_pointer();

/// All three in turn.
void show_notice(int x, int y, NoticeLines lines);

/// A notice on a band across whatever the screen shows, until a click or a key. The band stays.
void show_banner(int x, int y, NoticeLines lines);
