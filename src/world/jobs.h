#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/money.h"

// How a human manager comes to a club, and leaves it.

/// The salary that a manager can ask for at the start of his career.
inline constexpr Money beginners_worth = 25'000;

struct JobOffer {
    int club;
    Money salary;
    int target_position;
};

/// The computer-run league clubs that pay no more than a manager is worth, in index order. There is always one: if need
/// be he is worth what the cheapest pays. This sorts the four leagues by strength, and leaves them so.
std::vector<JobOffer> job_offers(int manager, Money worth);

void accept_job(int manager, std::string_view name, const JobOffer& offer);

/// Gives a manager who has accepted a job his contract, and the new club's ground, money and staff.
void settle_in(int manager);

/// The same for a manager's first job, in which he also gets his line-up and his own formations.
void begin_career(int manager);

enum class Parting { sacked, resigned };

struct JobSeeker {
    std::string name;
    Money worth;
};

/// Hands the manager's club over to the computer.
JobSeeker leave_job(int manager, Parting parting);
