/*
 * Computes both tables once, when the program's static objects are set up, so that jsin() and
 * jcos() are plain lookups.
 */
#include "launcher/qrvlib/trig.h"

#include <cmath>

namespace qrv {
namespace {

constexpr double rough_pi = 3.14159;
constexpr double unit = 65536;

TrigTable tabulate(double (*function)(double)) {
    TrigTable table{};
    for (int angle = 0; angle < full_circle; ++angle) {
        // The cast cuts towards zero: the sine of 30 degrees becomes 32767, while the cosine of 0
        // is exactly 65536.
        table[angle] = static_cast<std::int32_t>(function(angle * rough_pi / 180) * unit);
    }
    return table;
}

} // namespace

const TrigTable sin_tab = tabulate([](double radians) { return std::sin(radians); });
const TrigTable cos_tab = tabulate([](double radians) { return std::cos(radians); });

std::int32_t jsin(int angle) { return sin_tab[angle]; }
std::int32_t jcos(int angle) { return cos_tab[angle]; }

} // namespace qrv
