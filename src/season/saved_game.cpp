/*
 * Carries out loading and saving for the season loop and turns failures into translated messages.
 * A failed load ends the program, while a failed save hands the game back to the player. The
 * globals load_game and quit_flag hold the request and the slot number in one, so each is reset
 * once its request is dealt with or has failed.
 */
#include "season/saved_game.h"

#include "language/format_text.h"
#include "language/language.h"
#include "pc/console.h"
#include "platform/failure.h"
#include "platform/graph.h"
#include "screens/lettering.h"
#include "world/records.h"
#include "world/run_options.h"
#include "world/save_file.h"

namespace {

void print_in_corner(std::string_view text) { print_text(0, 0, text, white); }

std::string_view explain(LoadOutcome outcome) {
    switch (outcome) {
    case LoadOutcome::wrong_length:
        return tr("THE FILE IS DAMAGED: IT HAS THE WRONG LENGTH.");
    case LoadOutcome::impossible_value:
        return tr("THE FILE IS DAMAGED: IT HOLDS AN IMPOSSIBLE VALUE.");
    case LoadOutcome::other_club_count:
        return tr("IT WAS SAVED IN A LANGUAGE THAT HAS ANOTHER NUMBER OF CLUBS.");
    // Other outcomes have no explanation. The empty text tells resume_saved_game() to leave out
    // the second line.
    default:
        return {};
    }
}

std::string_view explain(pc::FileError failure) {
    switch (failure) {
    case pc::FileError::disk_full:
        return tr("THE DISK IS FULL.");
    case pc::FileError::read_only:
        return tr("THE DISK IS READ-ONLY.");
    case pc::FileError::access_denied:
        return tr("ACCESS DENIED.");
    case pc::FileError::directory_in_the_way:
        return tr("THE FILE'S NAME IS TAKEN BY A DIRECTORY.");
    case pc::FileError::not_found:
        return tr("THE PATH IS NOT FOUND.");
    default:
        return tr("THE DISK REPORTS AN ERROR.");
    }
}

} // namespace

void resume_saved_game() {
    print_in_corner(tr("LOADING SAVED POSITION ..."));
    const LoadReport report = read_save_file(load_game);
    if (report.outcome != LoadOutcome::loaded) {
        std::string message = format_text(tr("UNABLE TO OPEN %s."), save_file_name(load_game));
        // Both appends change message in place: a line break, then the reason. A file of the wrong
        // length thus gives two lines, the file's name in the first and the damage in the second.
        if (const std::string_view reason = explain(report.outcome); !reason.empty()) (message += '\n') += reason;
        exit_with_message(message);
    }
    // Squads over the limit are reported one by one, but the loaded game goes on.
    for (const int size : report.oversized_squads) {
        pc::print_line(tr("Error : Team exceeds maximum number of players."));
        pc::print_line(format_text(tr("Max players = %d, num_players = %d"), squad_slots, size));
    }
    // play_season() takes any value but 0 as a wish to resume. Left set, it would load the same
    // slot again at the start of the next season.
    load_game = 0;
}

bool leave_game() {
    // This value is no slot, so it has to be caught before quit_flag is passed on as one.
    if (quit_flag == quit_without_saving) {
        print_in_corner(tr("EXITING GAME WITHOUT SAVING"));
        return true;
    }
    const SaveReport save = write_save_file(quit_flag);
    if (save) return true;
    // The choice of the slot is undone, so that the manager can choose another, or make room, and save again.
    report_failure(std::string(tr("UNABLE TO OPEN A SAVE FILE.")) + '\n' + std::string(explain(save.failure)) + '\n' +
                   std::string(tr("NOTHING IS SAVED. PRESS A KEY TO PLAY ON.")));
    // Without this, the next pass over the managers' fixtures would stop at once and the season
    // would come straight back here.
    quit_flag = play_on;
    return false;
}
