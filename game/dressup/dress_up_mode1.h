// DressUpMode1: the second dress-up studio. Its behaviour is DressUpScreen's; it keeps
// its items' locks in SaveData::SalonDressUpMode1Items.
#pragma once

#include "game/core/save_data.h"
#include "game/dressup/dress_up_scene_refs.h"
#include "game/dressup/dress_up_screen.h"

struct DressUpMode1_UI : DressUpSceneRefs {};

class DressUpMode1 final : public DressUpScreen<DressUpMode1> {
  ENGINE_COMPONENT(DressUpMode1)

 public:
  ::DressUpMode1_UI DressUpMode1_UI;

  static constexpr const char* kSceneRefsField = "DressUpMode1_UI";
  DressUpSceneRefs& sceneRefs() { return DressUpMode1_UI; }
  static DressUpLocks& lockRecord() { return SaveData::Instance().SalonDressUpMode1Items; }
};

extern template class DressUpScreen<DressUpMode1>;
