/*
 * Turns the words of the command line into global settings. read_word compares each word with the
 * known ones, stores the matching setting and, for all but the sound cards, announces it with a
 * pause. Settings simply overwrite each other, so the order in which read_command_line hands over
 * the words decides which one stays.
 */
#include "season/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "language/format_text.h"
#include "language/language.h"
#include "pc/console.h"
#include "pc/timer.h"
#include "platform/mplay.h"
#include "world/run_options.h"

namespace {

constexpr int reading_time_ms = 1000;
constexpr int telling_letters = 4;

// Only the typed word is capitalised, so the second argument must already be in capitals. The
// whole word has to match: CHEAT2 is not taken for CHEAT.
bool is_word(std::string_view word, std::string_view capitals) {
    return std::ranges::equal(word, capitals, {}, [](unsigned char letter) { return std::toupper(letter); });
}

// The first four letters are enough, but here small letters are required.
bool is_setting(std::string_view word, std::string_view name) {
    return word.starts_with(name.substr(0, telling_letters));
}

// The digits that follow the name, up to the first other character. 0 if there are none, as after a sign, or if they
// make more than 16 bits.
int number_after(std::string_view word, std::string_view name) {
    // A word may match with only four letters, and removing more than it has would be undefined.
    word.remove_prefix(std::min(name.size(), word.size()));
    // The 16-bit type sets the limit: range32767 gives 32767, while range32768 leaves the 0.
    std::int16_t number = 0;
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word.front()))) {
        std::from_chars(word.data(), word.data() + word.size(), number);
    }
    return number;
}

void announce(std::string_view message) {
    pc::print_line(message);
    pc::delay(reading_time_ms);
}

void activate(CheatMode mode) {
    cheat_mode = mode;
    announce(tr("CHEAT MODE ACTIVATED"));
}

void read_word(std::string_view word) {
    if (is_word(word, "CHEAT")) {
        activate(CheatMode::quick_results);
    } else if (is_word(word, "CHEAT2")) {
        activate(CheatMode::quick_results_without_waits);
    } else if (is_word(word, "SKIP")) {
        skip_matches = true;
        announce(tr("GAME WILL SKIP FIRST 35 WEEKS"));
    } else if (is_word(word, "U")) {
        cardtype = SoundCard::ultrasound;
    } else if (is_word(word, "B")) {
        cardtype = SoundCard::sound_blaster;
    } else if (is_setting(word, "modifier")) {
        check_modifier = number_after(word, "modifier");
        announce(format_text(tr("Modifier set to %d"), check_modifier));
    } else if (is_setting(word, "range")) {
        shot_range = number_after(word, "range");
        announce(format_text(tr("range set to %d"), shot_range));
    }
}

} // namespace

void read_command_line(std::span<const std::string_view> words) {
    // Reading from the right makes the leftmost word the last to be stored: CHEAT CHEAT2 ends with
    // quick_results.
    std::for_each(words.rbegin(), words.rend(), read_word);
}
