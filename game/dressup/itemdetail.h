// Itemdetail: one item button of a dress-up panel. The screen collects the
// active ones of a panel the first time its category is shown and gives
// their buttons the press handlers; the scene leaves the click lists empty.
//
// Put the icon on a child object of the button: a category that offers
// fewer items than its panel holds switches the spare icons off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets the Refs bind
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"

class Itemdetail : public engine::Component {
  ENGINE_COMPONENT(Itemdetail)

 public:
  engine::Ref<engine::Image> ItemIcon;
  engine::Ref<engine::Button> ItemBtn;
  engine::Ref<engine::GameObject> VideoSlot;  // badge: this item opens by rewarded video
  bool isLocked = false;  // the scene's flag; the stored lock list overrides it
  bool videolock = false;  // a locked item opens by rewarded video

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, ItemIcon, ItemBtn, VideoSlot, isLocked, videolock); }
};
