#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/text.h"

/// While it lives, reads all that the game prints, and the help text of every button of every menu. It notes a text
/// that has a character which its font lacks, leaves the screen, is cut by its field, outgrows its panel in the
/// picture, or runs into another.
class Proofreader {
public:
    Proofreader();
    Proofreader(const Proofreader&) = delete;
    Proofreader& operator=(const Proofreader&) = delete;
    ~Proofreader();

    std::set<std::string> texts;
    std::set<std::string> faults;

private:
    struct Print {
        PrintedText text;
        button_rec box;     ///< without the blanks at either end
        image_block pixels; ///< of the box, just after the printing
    };

    void read(const PrintedText& text);
    void read_help(std::span<const button_rec> buttons);
    void check_neighbours(const Print& print);
    void note(std::string_view text, const std::string& fault);
    static bool still_shows(const Print& print, const Print& newcomer);

    /// The file that was opened last, and what may still show of the texts that have been printed since.
    std::string picture;
    std::vector<Print> prints;
};
