#pragma once

#include <array>
#include <initializer_list>

#include "match/anim/scene.h"
#include "world/records.h"

/// Describes a scene as the engine would, by cells. The attackers are squad entries 8, 9 and so on.
inline void hand_over(int flags, std::initializer_list<Point> defenders, std::initializer_list<Point> attackers) {
    static std::array<player_rec, 24> squad{};
    squad[8].name = "WREN";
    squad[9].name = "HOLT";

    MQ_anim_flags = flags;
    MQ_attack_team = squad.data();
    MQ_defenders = static_cast<int>(defenders.size());
    MQ_attackers = static_cast<int>(attackers.size());
    MQ_plain_attackers = 0;
    int slot = first_player_slot;
    for (const Point cell : defenders) set_position(slot++, cell);
    int entry = 8;
    for (const Point cell : attackers) {
        MQ_number[slot] = entry++;
        set_position(slot++, cell);
    }
}
