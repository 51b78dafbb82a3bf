/*
 * Resets the launcher's globals by plain assignment, then has the library do the same for its own.
 */
#include "launcher/restart.h"

#include "launcher/choices.h"
#include "launcher/install.h"
#include "launcher/qrvlib/restart.h"

namespace fwinst {

void restart_launcher() {
    language = teams = 0;
    cd = first_cd;
    drive = first_drive;
    dir = first_dir;
    cur_language = cur_teams = not_installed;
    qrv::restart_qrvlib();
}

} // namespace fwinst
