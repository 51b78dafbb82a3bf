#pragma once

void MqInitGoalie(int slot);

/// One step: he shuffles after the ball until the shot is struck, and then waits for it, dives or stands.
void MqUpdateGoalie(int slot);
