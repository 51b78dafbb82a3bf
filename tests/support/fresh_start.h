#pragma once

/// Puts the process back as the test program found it when it started: its current directory and environment, the
/// headless host, the stand-in PC, the world, the game's screen and its build settings. The test programs' main does
/// it before every test, so that each starts as if it were alone.
void start_afresh();
