#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The Sound Blaster's MIDI driver, which plays a whole file in the background. Results are 0 for success.
namespace pc {

/// The driver's file is this signature, and then pairs of a controller and the value that a reset gives it.
inline constexpr std::string_view midi_driver_signature = "FENWARROW MIDI DRIVER\x1a";

/// Where the program has loaded that file.
inline std::span<const std::uint8_t> CTmidiDrv;

/// Takes the value of BLASTER. Fails if that names no port, if CTmidiDrv is no driver, or if no card answers.
int ctmdGetEnvSettings(std::string_view settings);

/// Fails for any synthesiser but the card's own, "SYNTH:1".
int ctmdGetMidiEnvSettings(std::string_view settings);

void ctmdInit();
void ctmdTerminate();
void ctmdResetMidiDriver();

/// From now on the word is 1 while music plays, and 0 otherwise.
void ctmdSetOutputStatusAddx(std::uint16_t* status);

/// Fails if the file is damaged.
int ctmdPrepareMidiStart(std::span<const std::uint8_t> music);

/// Both count from the next start. The tempo is in per cent above the file's own, and no less than -50.
void ctmdSetMusicTempo(int faster);
void ctmdSetMusicTranspose(int semitones);

void ctmdPlayMidiMusic();
void ctmdStopMidiMusic();

} // namespace pc
