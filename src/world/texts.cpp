/*
 * Holds the display names of nationalities, positions and competitions as constant tables, indexed
 * by the numbers that the records store. The order of the entries is therefore part of their
 * meaning: moving one renames every record that uses its number. An entry too many does not
 * compile, but one too few leaves an empty text at the end.
 */
#include "world/texts.h"

// Indexed by a player's nationality, from 0 for ENGLAND to 30 for FOREIGN. is_valid_player() keeps
// loaded numbers within the table.
const std::array<std::string_view, nationality_count> nat_text{
    // Translators: a player's country has 56 pixels.
    translatable("ENGLAND"),   translatable("WALES"),    translatable("SCOTLAND"), translatable("IRELAND"),
    translatable("ITALY"),     translatable("FRANCE"),   translatable("GERMANY"),  translatable("GREECE"),
    translatable("PORTUGAL"),  translatable("AUSTRIA"),  translatable("DENMARK"),  translatable("N.IRELAND"),
    translatable("AUSTRALIA"), translatable("TOBAGO"),   translatable("SWEDEN"),   translatable("RUSSIA"),
    translatable("NORWAY"),    translatable("U.S.A"),    translatable("ZIMBABWE"), translatable("CANADA"),
    translatable("BULGARIA"),  translatable("HOLLAND"),  translatable("CZECH."),   translatable("POLAND"),
    translatable("NIGERIA"),   translatable("S.AFRICA"), translatable("KENYA"),    translatable("MALTA"),
    translatable("BERMUDA"),   translatable("ICELAND"),  translatable("FOREIGN")};

// Same order as the first four entries of player_type_text2, so one position number serves both
// tables.
const std::array<std::string_view, position_count> player_type_text{
    translatable("position|G"), translatable("position|D"), translatable("position|M"), translatable("position|A")};

// The extra entry sits at index position_count, which is the value of any_position, so a search
// limit can be shown without a special case.
const std::array<std::string_view, position_count + 1> player_type_text2{
    translatable("GLK"), translatable("DEF"), translatable("MID"), translatable("ATT"), translatable("ANY")};

// The three play-offs, at 9 to 11, share one title here; match_types tells them apart by division.
// The two titles that start with "heading|" are thereby different strings from the plain names in
// match_types and can have translations of their own.
const std::array<std::string_view, competition_count> division_names{
    // Translators: the names of this table are headings of 15 big letters.
    translatable("PREMIER"),
    translatable("DIVISION ONE"),
    translatable("DIVISION TWO"),
    translatable("DIVISION THREE"),
    translatable("FA CUP"),
    translatable("heading|LEAGUE CUP"),
    translatable("heading|CUP WINNERS CUP"),
    translatable("UEFA CUP"),
    translatable("EUROPEAN CUP"),
    translatable("PLAY OFF"),
    translatable("PLAY OFF"),
    translatable("PLAY OFF")};

// Must keep the competition order of division_names, since the same number looks up both.
const std::array<std::string_view, competition_count> match_types{translatable("PREMIER"),
                                                                  translatable("DIVISION 1"),
                                                                  translatable("DIVISION 2"),
                                                                  translatable("DIVISION 3"),
                                                                  translatable("FA CUP"),
                                                                  translatable("LEAGUE CUP"),
                                                                  translatable("CUP WINNERS CUP"),
                                                                  translatable("UEFA CUP"),
                                                                  translatable("EUROPEAN CUP"),
                                                                  translatable("DIVISION 1 PLAY OFF"),
                                                                  translatable("DIVISION 2 PLAY OFF"),
                                                                  translatable("DIVISION 3 PLAY OFF")};
