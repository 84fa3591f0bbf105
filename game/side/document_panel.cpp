/*
 * Reads a legal page, breaks its text into lines as wide as the page's text box and shows a window
 * of those lines. The buttons and the drag all move that window through scrollTo, which keeps it
 * in range and rewrites both the page and the position text. The path chosen by show is kept, so
 * OpenOutside opens the same page the panel was asked for, even when reading it failed.
 */
#include "game/side/document_panel.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/gfx/ui/font.h"
#include "engine/gfx/ui/text_layout.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/input/pointer.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/platform/os_services.h"
#include "game/side/legal_text.h"
#include "engine/i18n/language_choice.h"
#include "engine/i18n/translate.h"

using namespace engine;

namespace {

constexpr int32_t kScrollStep = 3;

// On failure returns nothing and leaves the reason in `why`, which show puts in the log.
std::optional<std::string> readPage(const std::string& file, std::string& why) {
  const std::filesystem::path path = contentRoot() / file;
  std::error_code ec;
  // Only a plain file: a FIFO or a device would hang or never end.
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = "not a file";
    return std::nullopt;
  }
  bool tooLarge = false;
  std::optional<std::string> bytes = readWholeFile(path, &why, DocumentPanel::kMaxPageBytes, &tooLarge);
  if (tooLarge) why = "larger than " + std::to_string(DocumentPanel::kMaxPageBytes) + " bytes";
  return tooLarge ? std::nullopt : bytes;
}

}  // namespace

void DocumentPanel::ops(OpTable<DocumentPanel>& op) {
  op("ShowPrivacy", &DocumentPanel::ShowPrivacy);
  op("ShowTerms", &DocumentPanel::ShowTerms);
  op("ScrollUp", &DocumentPanel::ScrollUp);
  op("ScrollDown", &DocumentPanel::ScrollDown);
  op("PageUp", &DocumentPanel::PageUp);
  op("PageDown", &DocumentPanel::PageDown);
  op("OpenOutside", &DocumentPanel::OpenOutside);
}

void DocumentPanel::ShowPrivacy() { show(kPrivacyFile); }
void DocumentPanel::ShowTerms() { show(kTermsFile); }

void DocumentPanel::show(const char* file) {
  file_ = contentPathInLanguage(file);  // the player's language's copy, else the English page
  // Cleared here because without a page text nothing below would replace the previous document's
  // lines.
  lines_.clear();
  std::string why;
  std::optional<std::string> html = readPage(file_, why);
  LegalText doc;
  if (html) {
    doc = legalTextOf(*html);
  } else {
    logWarning("document panel: cannot read " + file_ + ": " + why);
    doc.body = tr("This page cannot be shown here right now. Open it outside the game with the button below.");
  }
  // Compares the requested name, not file_, which may be the path of a translated copy.
  if (title) title->setText(doc.title.empty() ? std::string(std::string_view(file) == kTermsFile ? N_("Terms") : N_("Privacy")) : doc.title);

  if (page) {
    const std::shared_ptr<Font> font = Font::shipped();
    const auto* rect = page->gameObject().getComponent<UiRect>();
    const int width = rect ? static_cast<int>(rect->size.x) : 0;
    const int size = page->fontSize();
    const bool bold = page->bold();
    // Measured with the page's own font size and weight, so the breaks fit the text as it is
    // drawn.
    lines_ = breakLines(doc.body, width, [&](std::string_view s) { return font ? font->lineWidth(s, size, bold) : 0; });
  }
  top_ = 0;
  // Needed although top_ is already 0: scrollTo is what writes the new lines to the page.
  scrollTo(0);
  // Removes what OpenOutside may have said about the page shown before.
  if (note) note->setText("");
  if (panel) panel->setActive(true);
}

// At least one line, so a scene value of 0 or less cannot push lastTop beyond the last line.
int32_t DocumentPanel::shownCount() const { return std::max<int32_t>(1, linesShown); }

// The highest first line that still fills the window: 40 lines with 11 shown give 29. A document
// shorter than the window gives 0, which also keeps the clamp in scrollTo valid.
int32_t DocumentPanel::lastTop() const {
  return std::max<int32_t>(0, static_cast<int32_t>(lines_.size()) - shownCount());
}

void DocumentPanel::scrollTo(int32_t line) {
  top_ = std::clamp(line, 0, lastTop());
  if (page) {
    std::string shown;
    const int32_t end = std::min<int32_t>(static_cast<int32_t>(lines_.size()), top_ + shownCount());
    for (int32_t i = top_; i < end; ++i) {
      if (i > top_) shown += '\n';
      shown += lines_[static_cast<size_t>(i)];
    }
    page->setText(shown);
  }
  if (where) {
    const int32_t total = static_cast<int32_t>(lines_.size());
    // Lines count from 0 but are shown from 1: with 40 lines, 11 shown and top_ at 29 the text is
    // "30–40", then "of 40".
    const int32_t last = std::min(total, top_ + shownCount());
    where->setText(total <= shownCount() ? std::string()
                                         : std::to_string(top_ + 1) + "–" + std::to_string(last) + "\nof " +
                                               std::to_string(total));
  }
}

void DocumentPanel::ScrollUp() { scrollTo(top_ - kScrollStep); }
void DocumentPanel::ScrollDown() { scrollTo(top_ + kScrollStep); }
void DocumentPanel::PageUp() { scrollTo(top_ - (shownCount() - 1)); }
// One line less than a full window, so the last line read stays in view: with 11 shown, top_ goes
// from 0 to 10.
void DocumentPanel::PageDown() { scrollTo(top_ + (shownCount() - 1)); }

void DocumentPanel::OpenOutside() {
  // No page has been shown yet, so there is nothing to open.
  if (file_.empty()) return;
  openLink(file_);
  if (!note) return;
  const std::string& problem = os().openProblem();
  std::error_code ec;
  // The error_code form reports a failing path lookup without throwing, and the file itself need
  // not exist.
  const std::filesystem::path where = std::filesystem::weakly_canonical(contentRoot() / file_, ec);
  note->setText(problem.empty() ? std::string()
                                : fillIn(tr("No browser could be opened here. The page is at %s"), {where.string()}));
}

float DocumentPanel::lineHeight() const {
  const std::shared_ptr<Font> font = Font::shipped();
  const int spacing = font && page ? font->lineSpacing(page->fontSize(), page->bold()) : 0;
  // Never 0, because update divides by it.
  return spacing > 0 ? static_cast<float>(spacing) : 40.0f;
}

// Dragging the page: the lines follow the finger, one line per line height.
// Up the screen (y grows downwards) shows what comes later.
void DocumentPanel::update() {
  const auto* pointer = Engine::current().findService<Pointer>();
  if (!pointer || !page || !pointer->isDown() || pointer->pressedObject() != &page->gameObject()) {
    dragFrom_.reset();
    return;
  }
  const float y = pointer->screenPosition().y;
  // The first frame of a drag only notes where it began.
  if (!dragFrom_) {
    dragFrom_ = y;
    return;
  }
  const float step = lineHeight();
  // The cast drops the fraction, and dragFrom_ then moves by whole lines only. With a step of 40,
  // a drag from 500 to 410 scrolls 2 lines and leaves dragFrom_ at 420, so the other 10 count
  // towards the next line. At either end dragFrom_ still follows, so turning back scrolls without
  // first undoing the excess.
  const auto moved = static_cast<int32_t>((*dragFrom_ - y) / step);
  if (moved != 0) {
    scrollTo(top_ + moved);
    *dragFrom_ -= static_cast<float>(moved) * step;
  }
}
