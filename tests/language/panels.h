#pragma once

#include <array>
#include <string_view>

#include "platform/menu.h"

/// A board, a sheet or a bubble in a picture. A text whose top row touches the area must keep within its sides;
/// the first such panel counts.
struct Panel {
    std::string_view picture; ///< empty for all
    button_rec area;
};

inline constexpr auto panels = std::to_array<Panel>({
    {"BANK.DAT", {136, 181, 53, 53}},
    {"BANK.DAT", {48, 260, 190, 190}},
    {"CHAIRMAN.DAT", {5, 146, 20, 52}},
    {"CONTRACT.DAT", {14, 190, 74, 149}},
    {"CONTRACT.DAT", {14, 162, 150, 178}},
    {"CUPFXTRS.DAT", {8, 256, 5, 25}},
    {"FIXTURES.DAT", {8, 250, 5, 25}},
    {"FORM.DAT", {62, 279, 187, 187}},
    {"FORM.DAT", {62, 279, 194, 194}},
    {"LEAGUE2.DAT", {6, 240, 6, 6}},
    {"MANAGER.DAT", {0, 227, 20, 120}},
    {"MATCH2.DAT", {85, 234, 169, 193}},
    {"NURSE.DAT", {22, 213, 43, 43}},
    {"NURSE.DAT", {22, 110, 52, 190}},
    {"NURSE.DAT", {112, 213, 52, 190}},
    {"PVIEW.DAT", {3, 262, 190, 190}},
    {"REPORT.DAT", {24, 95, 58, 58}},
    {"REPORT.DAT", {175, 247, 58, 58}},
    {"REPORT.DAT", {60, 143, 169, 185}},
    {"SQADLITE.DAT", {8, 257, 182, 182}},
    {"STAFF2.DAT", {47, 200, 39, 55}},
    {"STAFF2.DAT", {87, 244, 143, 143}},
    {"STAFF2.DAT", {87, 262, 185, 192}},
    {"STANDED.DAT", {20, 75, 78, 78}},
    {"STANDED.DAT", {20, 75, 95, 95}},
    {"STANDED.DAT", {20, 116, 123, 123}},
    {"STANDED.DAT", {53, 138, 157, 157}},
    {"STANDED.DAT", {53, 138, 174, 174}},
    {"STANDS.DAT", {8, 312, 19, 19}},
    {"STANDS.DAT", {38, 146, 109, 109}},
    {"STANDS.DAT", {8, 218, 124, 131}},
    {"STANDS.DAT", {38, 268, 165, 179}},
    {"TOPSCORE.DAT", {263, 319, 21, 21}},
    {"TRANS.DAT", {0, 38, 188, 188}},
    {"", {help_strip.x1, help_strip.x2, help_strip.y1, help_strip.y1}},
});

/// The fields that are meant to cut a long name short.
inline constexpr auto name_fields = std::to_array<Panel>({
    {"FORM.DAT", {2, 60, 0, 100}},
    {"PVIEW.DAT", {12, 92, 34, 34}},
    {"PVIEW.DAT", {258, 308, 84, 84}},
});
