/*
 * Quotes the pay for a renewal, unchanged for one year, and empties staff posts by clearing their
 * names.
 */
#include "world/contracts.h"

Money quoted_pay(Money pay, int years) { return years == 1 ? pay : add_5_per_year(pay, years); }

void vacate_post(staff_rec& post) {
    post.name.clear();
    post.skill = post.age = 0;
}

void vacate_post(coach_rec& post) {
    post.name.clear();
    post.skill = post.age = post.training_count = 0;
    post.coaching_values = {};
}
