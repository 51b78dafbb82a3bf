/*
 * Puts a name into the capitals in which it is stored, and refuses one that has other characters
 * or does not fit its room.
 */
#include "clubs/names.h"

#include "formats/font.h"

namespace tools {

std::string stored_name(const Place& place, std::string_view name, NameRoom room) {
    std::string capitals(name);
    for (char& letter : capitals) {
        // Only a to z are raised, so an accented letter stays as it is and is refused below.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    if (capitals.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ .'-") != std::string::npos) {
        place.fail(capitals + " may hold only A to Z, spaces, full stops, apostrophes and hyphens");
    }
    if (capitals.size() > room.characters) {
        place.fail(capitals + " is longer than " + std::to_string(room.characters) + " characters");
    }
    if (formats::prop_text_width(capitals) > room.pixels) {
        place.fail(capitals + " is wider than " + std::to_string(room.pixels) + " pixels");
    }
    return capitals;
}

} // namespace tools
