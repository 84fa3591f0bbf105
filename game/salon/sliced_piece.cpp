// A sliced piece that sounds and switches off (Game_Slicing_VS_Object_off).
#include "game/salon/sliced_piece.h"

void Game_Slicing_VS_Object_off::ops(engine::OpTable<Game_Slicing_VS_Object_off>& op) {
  op("ObjectOff", &Game_Slicing_VS_Object_off::ObjectOff);
  op("PlayCollide", &Game_Slicing_VS_Object_off::PlayCollide);
}

void Game_Slicing_VS_Object_off::ObjectOff() { gameObject().setActive(false); }

void Game_Slicing_VS_Object_off::PlayCollide() { CollideSound->play(); }
