/*
 * Offers the included catalogue to the other tests as a span.
 */
#include "catalogue.h"
#include "language/builds.h"

const std::span<const Translation> extracted_texts = catalogue;
