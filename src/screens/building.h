#pragma once

// Each puts one proposal for an open stand of the current manager's, and has it carried out if it is approved.

void build_seats(int stand);
void build_standing(int stand);
void convert_standing(int stand);
