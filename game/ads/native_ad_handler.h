// NativeAdHandler: a panel laid out for a native ad (icon, headline, body,
// call to action, advertiser). The game requests no native ads, so nothing
// fills it; a panel meant to open from a button starts hidden.
#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

class NativeAdHandler : public engine::Component {
  ENGINE_COMPONENT(NativeAdHandler)

  engine::Ref<engine::GameObject> adNativePanel;
  // Display slots.
  engine::Ref<engine::Image> adIcon;
  engine::Ref<engine::Image> adChoices;
  engine::Ref<engine::Text> adHeadline;
  engine::Ref<engine::Text> adBodyText;
  engine::Ref<engine::Text> adCallToAction;
  engine::Ref<engine::Text> adAdvertiser;
  engine::Ref<engine::Image> adBodyImage;
  // What a native ad would put in them.
  std::string headline;
  std::string cta;
  std::string advertiser;
  std::string bodyText;
  engine::Asset<engine::Texture> iconTexture;
  engine::Asset<engine::Texture> iconAdChoices;
  engine::Asset<engine::Texture> bodyImage;
  bool onButton = false;  // the panel opens from a button: hidden until then

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<NativeAdHandler>& op);

  void onEnable() override;

  void ShowNativeAd() {}  // no native ads are requested
  void HideNativeAd();
};
