// ZEM_ConsentScript: the prompt before the game. On a player's first start
// it shows `dialog` (what the game keeps and shows, with links to the
// privacy policy and the terms); Accept (Yes) remembers her answer in the
// settings store and opens `SplashScreen`, "Not now" (No) opens it without
// remembering, so the prompt comes back at the next start. Once accepted,
// the screen hands over to `SplashScreen` at once.
//
//   { "type": "ZEM_ConsentScript", "fields": {
//       "PrivacyPolicyLink": "legal/privacy.html", "TermConditionsLink": "legal/terms.html",
//       "SplashScreen": "MySplashScreen", "dialog": "Canvas/Dialog" } }
//
// A link is a content-relative file (opened as the file URL of the content
// folder's copy) or a full https URL (engine::openLink). A SplashScreen that
// cannot be opened is logged and the prompt is given back.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "game/screens/screen_exit.h"

class ZEM_ConsentScript : public engine::Component {
  ENGINE_COMPONENT(ZEM_ConsentScript)

 public:
  // The settings key: 0 until she accepts, then 1.
  static constexpr const char* kFirstTimeKey = "IsFirstTime";
  static constexpr const char* kPrivacyPolicyFile = "legal/privacy.html";
  static constexpr const char* kTermsFile = "legal/terms.html";

  std::string PrivacyPolicyLink = kPrivacyPolicyFile;
  std::string TermConditionsLink = kTermsFile;
  std::string SplashScreen = "SplashScreen";
  engine::Ref<engine::GameObject> dialog;

  void fields(engine::FieldVisitor& v) override {
    ENGINE_FIELDS(v, PrivacyPolicyLink, TermConditionsLink, SplashScreen, dialog);
  }
  static void ops(engine::OpTable<ZEM_ConsentScript>& op);

  void start() override;

  void Yes();
  void No();
  void openPrivacyPolicy();
  void openTermPolicy();

 private:
  void openSplash();

  ScreenExit exit_;
};
