/*
 * Holds the one diary that a career's processes share, and ends a sitting with a message and a
 * picture when a check fails.
 */
#include "soak/diary.h"

#include <cstdlib>
#include <iostream>
#include <new>

#include <sys/mman.h>

#include "host/headless/headless.h"
#include "world/world.h"

Diary& diary() {
    // A shared mapping passes to processes forked after this first call; an ordinary static would
    // become a separate copy in each.
    static Diary* const shared =
        new (mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Diary;
    return *shared;
}

void fault(std::string_view what) {
    std::cout << "seed " << diary().seed << ", " << current_year << ", week " << current_week + 1 << ", "
              << host::file_opened_last() << ": " << what << std::endl;
    host::write_png(host::monitor_frame(), "fault.png");
    // _Exit runs no destructors or exit handlers, hence the flush by endl above.
    std::_Exit(EXIT_FAILURE);
}

void expect(bool holds, std::string_view otherwise) {
    if (!holds) fault(otherwise);
}
