/*
 * Registers two operations under string names, one playing the referenced collide sound, the other
 * deactivating the component's own object.
 */
#include "game/salon/game_slicing_vs_object_off.h"

void Game_Slicing_VS_Object_off::ops(engine::OpTable<Game_Slicing_VS_Object_off>& op) {
  op("ObjectOff", &Game_Slicing_VS_Object_off::ObjectOff);
  op("PlayCollide", &Game_Slicing_VS_Object_off::PlayCollide);
}

void Game_Slicing_VS_Object_off::ObjectOff() { gameObject().setActive(false); }

void Game_Slicing_VS_Object_off::PlayCollide() { CollideSound->play(); }
