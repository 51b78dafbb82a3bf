/*
 * Hands the whole run to the launcher and returns its exit status.
 */
#include "launcher/fwinst.h"

int main() { return fwinst::run_launcher(); }
