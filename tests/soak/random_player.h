#pragma once

#include "support/machine.h"

/// A burst of clicks and keys, given without a look at the screen. Some bursts wait for the game after each, and some
/// do not, so that they fall into fades, matches and highlights.
Script random_burst();

/// One that does not wait.
Script hurried_burst();
