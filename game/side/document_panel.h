// DocumentPanel: the privacy policy and the terms read inside the game, in
// a panel that scrolls, with a button that opens the same page outside.
//
//   { "type": "DocumentPanel", "fields": {
//       "panel": "Canvas/Document", "title": "Canvas/Document/Card/Title",
//       "page": "Canvas/Document/Card/Page", "where": "Canvas/Document/Card/Where",
//       "linesShown": 11 } }
//
// ShowPrivacy / ShowTerms read the page (a content file of ours, legal/*.html),
// show its first lines and open the panel; ScrollUp / ScrollDown move three
// lines, PageUp / PageDown a page; a finger or a held mouse dragged on the
// page moves it with the finger. OpenOutside hands the shown page to the
// system's browser (engine::openLink); where there is no program to open it
// with, the note says so and where the page lies. A page
// that cannot be read is logged and the panel says so, with the outside
// link still offered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"

class DocumentPanel : public engine::Component {
  ENGINE_COMPONENT(DocumentPanel)

 public:
  static constexpr const char* kPrivacyFile = "legal/privacy.html";
  static constexpr const char* kTermsFile = "legal/terms.html";
  // Our pages are a few kilobytes; anything far larger is not one of them.
  static constexpr size_t kMaxPageBytes = 256 * 1024;

  engine::Ref<engine::GameObject> panel;  // shown by the Show operations
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> page;   // its UiRect's width is the line width
  engine::Ref<engine::Text> where;  // optional: "1–11 of 40" (empty when all of it shows)
  engine::Ref<engine::Text> note;   // optional: says where the page is when no browser can be opened
  int32_t linesShown = 11;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, panel, title, page, where, note, linesShown); }
  static void ops(engine::OpTable<DocumentPanel>& op);

  void update() override;

  void ShowPrivacy();
  void ShowTerms();
  void ScrollUp();
  void ScrollDown();
  void PageUp();
  void PageDown();
  void OpenOutside();

  // For the tests: the wrapped lines and the first one shown.
  const std::vector<std::string>& lines() const { return lines_; }
  int32_t top() const { return top_; }
  const std::string& shownFile() const { return file_; }

 private:
  void show(const char* file);
  void scrollTo(int32_t line);
  int32_t lastTop() const;
  int32_t shownCount() const;
  float lineHeight() const;

  std::string file_;
  std::vector<std::string> lines_;
  int32_t top_ = 0;
  std::optional<float> dragFrom_;  // screen y where the drag last moved a line
};
