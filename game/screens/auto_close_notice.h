// AutoCloseNotice: a notice panel ("Not enough coins", "No video
// available") that closes by itself `closeAfter` game seconds after it is
// shown, or at once when its backdrop button calls Close.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

class AutoCloseNotice : public engine::Component {
  ENGINE_COMPONENT(AutoCloseNotice)

  float closeAfter = 2.5f;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, closeAfter); }
  static void ops(engine::OpTable<AutoCloseNotice>& op) { op("Close", &AutoCloseNotice::Close); }

  void onEnable() override;
  void Close();
};
