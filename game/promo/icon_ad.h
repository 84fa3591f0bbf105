// IconAd: one icon of another of the studio's games, from GamesInfo entry
// iconIndex. Each time it is enabled it hides itself, then shows the entry
// when it has an icon and a link the game may open; while hidden it looks
// again each frame, so an icon that comes while the panel is open shows at
// once. OpenLink opens the link through the OS.
//
// Hidden: the button is not interactable, iconImage is off and adIcon is
// switched off. adIcon is best a child of this component's object: one that
// holds the component would switch it off, and reopening its panel would not
// bring it back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "game/promo/games_info.h"

class IconAd : public engine::Component {
  ENGINE_COMPONENT(IconAd)

 public:
  engine::Ref<engine::GameObject> adIcon;  // the whole icon ad
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Button> iconBtn;
  int32_t iconIndex = 0;  // which game of the feed
  std::string appLink;    // the link shown; empty while hidden

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<IconAd>& op);

  void onEnable() override;
  void update() override;

  void OpenLink();

  bool shown() const { return shown_ && isActiveAndEnabled(); }

 private:
  void setShown(bool on);
  // The entry to show, or null; `why` set when its link is refused.
  const GamesData* showable(std::string* why) const;

  bool shown_ = false;
};
