// DressUpMode2: the third dress-up studio. Its behaviour is DressUpScreen's; it keeps
// its items' locks in SaveData::SalonDressUpMode2Items.
#pragma once

#include "game/core/save_data.h"
#include "game/dressup/dress_up_scene_refs.h"
#include "game/dressup/dress_up_screen.h"

struct DressUpMode2_UI : DressUpSceneRefs {};

class DressUpMode2 final : public DressUpScreen<DressUpMode2> {
  ENGINE_COMPONENT(DressUpMode2)

 public:
  ::DressUpMode2_UI DressUpMode2_UI;

  static constexpr const char* kSceneRefsField = "DressUpMode2_UI";
  DressUpSceneRefs& sceneRefs() { return DressUpMode2_UI; }
  static DressUpLocks& lockRecord() { return SaveData::Instance().SalonDressUpMode2Items; }
};

extern template class DressUpScreen<DressUpMode2>;
