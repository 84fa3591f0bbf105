// One selectable character of the level screen and its skins.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/gfx/texture.h"

struct Gameplay_PlayerProps {
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> playerControls;  // optional on-screen controls
  engine::Ref<engine::GameObject> playerCamera;    // optional
  std::vector<engine::Asset<engine::Texture>> playerTextures;  // by GameManager.selectedTexture

  void fields(engine::FieldVisitor& v) {
    v("player", player);
    v("playerControls", playerControls);
    v("playerCamera", playerCamera);
    v("playerTextures", playerTextures);
  }
};
