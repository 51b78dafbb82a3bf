#pragma once

/// The attendance of the fixture at fixture_ptr at club a's ground. Books a human home manager's takings, and in a cup
/// tie of one match a human away manager's share.
float admit_crowd(int a, int b);

/// Lets in as much of the demand as the manager's open stands hold and his prices draw, and books the spectators, the
/// tickets and the shops to his week. Returns the spectators.
float gate_receipts(int manager, float demand);

/// The crowd that two clubs draw, never below 0. A standing counts from 1 for the best; the pull is the occasion's.
float crowd_demand(int home_standing, int away_standing, float pull, float support);
