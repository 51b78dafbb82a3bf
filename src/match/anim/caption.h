#pragma once

#include <string>

inline std::string MQ_match_text;
inline int MQ_text_x = 0;

/// Names the player on the ball, with what he is about to do or how his shot ended.
void MqUpdateText();

/// Draws the caption into the back buffer.
void MqRenderText();
