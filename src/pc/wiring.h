#pragma once

#include "host/host.h"

// How the machine's devices meet each other and the host. Not for use outside this folder.
namespace pc {

/// Each of these hands the host's events to the devices, and throws ProgramExit once the window is closed.
void pause_until(host::Time time);
void poll_input();
void take_events();

void mouse_event(const host::Event& event);
void key_event(const host::Event& event);

/// The sound cards' interrupts, which come whenever events are taken.
void serve_midi_driver();
void serve_sample_device();

host::Frame scan_out();
void letter_console(host::Frame& frame);
void letter_mouse_cursor(host::Frame& frame);

/// Draws one character of the console's font, on its paper, into the frame's lettering.
void letter_character(host::Frame& frame, int x, int y, char character);

inline constexpr int console_cell_width = 6;
inline constexpr int console_cell_height = 8;

/// Each puts its device back as it is when the program starts, for restart_machine().
void restart_console();
void restart_dos_memory();
void restart_drives();
void restart_ems();
void restart_files();
void restart_keyboard();
void restart_keyboard_ports();
void restart_midi_driver();
void restart_mouse_driver();
void restart_real_mode();
void restart_sample_device();
void restart_timer();
void restart_ultramid();
void restart_vesa();
void restart_vga();

} // namespace pc
