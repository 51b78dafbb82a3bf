#pragma once

/// Puts every global of the platform back as the game finds it when it starts: no fonts, pointer or expanded memory,
/// no sound card, the screen drawn straight to video memory and nobody watching the menus or the text. For test
/// programs, whose tests share one process.
void restart_platform();

/// The parts of it that keep state of their own.
void restart_menu();
void restart_mouse();
void restart_pointer();
void restart_sound_blaster();
void restart_ultrasound();
