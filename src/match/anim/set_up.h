#pragma once

inline int MQ_fkwall_x = 0; ///< the wall's left end
inline int MQ_fkwall_y = 0;

/// Turns the hand-over into a scene that is ready for its first step. It calls the routines below.
void set_up_scene();

void MqInitTypes();

/// Turns cells into pixels. Whoever has no cell in the picture, or would stand on another, gets one by chance.
void MqAdjustPlayers();

void MqInitWall();
void MqInitPenalty();
void MqInitCorner();
void MqInitAttack();

/// Readies every slot, and runs one step of their movement to put the ball and its shadow in place.
void MqInitAll();
