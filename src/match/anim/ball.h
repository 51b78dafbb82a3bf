#pragma once

/// One step of the ball's flight, and of what the goal, the keeper or the picture's edges do to it.
void MqUpdateBall(int slot);
