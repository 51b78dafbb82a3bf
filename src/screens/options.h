#pragma once

/// Switches the highlights on and off, and sets quit_flag if the manager wants to save or to quit.
void options();
