// DressUp: the first dress-up studio. Its behaviour is DressUpScreen's; it keeps
// its items' locks in SaveData::SalonDressUpItems.
#pragma once

#include "game/core/save_data.h"
#include "game/dressup/dress_up_scene_refs.h"
#include "game/dressup/dress_up_screen.h"

struct Dressup_UI : DressUpSceneRefs {};

class DressUp final : public DressUpScreen<DressUp> {
  ENGINE_COMPONENT(DressUp)

 public:
  ::Dressup_UI dressup_UI;

  static constexpr const char* kSceneRefsField = "dressup_UI";
  DressUpSceneRefs& sceneRefs() { return dressup_UI; }
  static DressUpLocks& lockRecord() { return SaveData::Instance().SalonDressUpItems; }
};

extern template class DressUpScreen<DressUp>;
