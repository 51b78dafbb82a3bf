#include "support/ways_out.h"

#include <map>

namespace {

// Nearly every screen has its exit in this corner, and a notice takes a click anywhere.
constexpr const char* corner = "click 290 185";
constexpr const char* end_number = "key enter";
constexpr const char* answer_no = "key n";
constexpr const char* first_player = "click 50 31";

using Attempts = std::vector<const char*>;

const std::map<std::string_view, Attempts> screens_with_questions{
    {"BANK.DAT", {corner, end_number}},
    {"SEARCH.DAT", {corner, end_number}},
    {"STANDS.DAT", {corner, end_number}},
    {"STAFF2.DAT", {corner, end_number, answer_no}},
    {"SQUAD2.DAT", {corner, first_player}},
    // With a man hurt it cannot be left before the substitutions are used up.
    {"SQADLITE.DAT", {corner, "click 50 103", first_player}},
    // Recruitment's question, and a year's contract.
    {"INFOBACK.DAT", {corner, answer_no, "click 50 100"}},
    // Once the bidding has begun it must be seen through, and the seller may turn down every bid.
    {"PVIEW.DAT", {corner, end_number, "click 280 105", "rclick 280 105"}},
    // Choosing a player and finishing with his territory, and finding a free cell for one who is being carried.
    {"FORM.DAT",
     {corner, answer_no, "click 30 20", "click 235 75", corner, "click 70 5", "click 195 5", "click 70 80"}},
    {"SLCTTEAM.DAT", {"click 160 58"}},
};

} // namespace

Step way_out(std::string_view picture, int attempt) {
    const auto screen = screens_with_questions.find(picture);
    if (screen == screens_with_questions.end()) return corner;
    return screen->second[attempt % screen->second.size()];
}
