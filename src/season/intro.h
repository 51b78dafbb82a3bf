#pragma once

/// The crest, then the title until a click or the end of the music.
void intro();
