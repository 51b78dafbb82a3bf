#pragma once

/// Moves every live slot by one step, the last slot first.
void MqUpdateSprites();

/// Moves the scene on by so many steps.
void run_scene(int steps);
