// The scene references of a dress-up screen. Each of the three screens has
// its own record of this shape (Dressup_UI, DressUpMode1_UI,
// DressUpMode2_UI).
#pragma once

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"

struct DressUpSceneRefs {
  // What the character wears; each but the backdrop has a child object that
  // a press switches on.
  engine::Ref<engine::Image> Dress, Glasses, Necklace, Earrings;
  // The item panels: dresses and glasses share DressBox, necklaces and
  // earrings JewellerBox. The scene opens them; the screen closes them.
  engine::Ref<engine::GameObject> DressBox, JewellerBox, BackgroundBox;
  engine::Ref<engine::GameObject> NotAdAvailablePanel;  // shown 1.5 s when no video is ready
  engine::Ref<engine::GameObject> AD_Panel;  // kept for the scene: this screen shows no interstitials
  engine::Ref<engine::Image> BackGround;  // the scene's backdrop
  engine::Ref<engine::GameObject> AnimationPanel;  // the intro, shown for the first 3 s

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, Dress, Glasses, Necklace, Earrings, DressBox, JewellerBox, BackgroundBox, NotAdAvailablePanel,
                  AD_Panel, BackGround, AnimationPanel);
  }
};
