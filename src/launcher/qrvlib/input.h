#pragma once

#include <cstdint>

// A number field whose digits are buttons: the left mouse button lowers the number by the digit's place value, and any
// other raises it.
namespace qrv {

/// Steps the value for as long as a button is held, slowly at first, and returns it.
int input_num(int x, int y, int digits, int digit_width, int height, int value, int min, int max);

/// The step for the pointer's place and the buttons; 0 beside the field.
std::int64_t input_num_handler(int x, int digits, int digit_width);

} // namespace qrv
