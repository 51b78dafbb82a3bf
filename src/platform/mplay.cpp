/*
 * Passes each call on to the Sound Blaster or the Ultrasound code as cardtype says; with no card,
 * getting ready and preparing succeed and the other calls do nothing, so one sequence of init,
 * prepare, play and kill serves all three choices.
 */
#include "platform/mplay.h"

#include "platform/sound_blaster.h"
#include "platform/ultrasound.h"

bool init_card() {
    if (cardtype == SoundCard::sound_blaster) return init_sound_blaster();
    // Only none and ultrasound get this far, and none stops the || before init_ultrasound().
    return cardtype == SoundCard::none || init_ultrasound();
}

void kill_card() {
    if (cardtype == SoundCard::sound_blaster) kill_sound_blaster();
    if (cardtype == SoundCard::ultrasound) kill_ultrasound();
}

bool prepare_midi(formats::Bytes music) {
    if (cardtype == SoundCard::sound_blaster) return prepare_sound_blaster(music);
    return cardtype == SoundCard::none || prepare_ultrasound(music);
}

void play_midi(formats::Bytes music) {
    if (cardtype == SoundCard::sound_blaster) play_sound_blaster_music();
    if (cardtype == SoundCard::ultrasound) play_ultrasound_music(music);
}

void play_sound(formats::Bytes sample) {
    if (cardtype == SoundCard::sound_blaster) play_sound_blaster_sample(sample);
    if (cardtype == SoundCard::ultrasound) play_ultrasound_sample(sample);
}
