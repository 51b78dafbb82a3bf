#pragma once

#include "art/xml.h"

namespace tools {

/// Turns a <use> of a <template> into a group that holds a copy of it, with every {blank} filled in.
/// A blank is an attribute of the <use> or else of the template, w and h standing for width and height, or a sum of
/// those and whole numbers, worked from left to right: {w/2-4}.
void expand_template(Element& use, const Element& pattern);

} // namespace tools
