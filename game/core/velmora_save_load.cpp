#include "game/core/velmora_save_load.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/platform/sha256.h"
#include "engine/serial/json_input.h"
#include "engine/serial/json_writer.h"
#include "game/core/progress_reader.h"
#include "game/core/save_data.h"
#include "game/core/save_problem.h"

namespace {

constexpr int kIndent = 2;
// Far above any real record (a few kilobytes): the limit of every JSON file
// the game reads. A larger file is damaged, and refused before it is read whole.
const size_t kMaxFileBytes = engine::JsonLimits{}.maxBytes;
// Copies kept aside are numbered; past this many something else is wrong.
constexpr int kMaxDamagedCopies = 1000;

struct SaveFilePath {
  std::string value;
};

// Set when this process must not write the file: it exists but could not be
// read, or it is damaged and no copy of it could be kept. Progress goes on in
// memory; the next process tries the file again.
struct SavesHeld {
  bool held = false;
  std::string why;
};

SavesHeld& savesHeld() { return engine::ProcessContext::current().single<SavesHeld>(); }

std::string serialise(SaveData& record) { return engine::writeRecord(record).dump(kIndent); }

void hold(std::string why, SaveProblemKind kind) {
  savesHeld() = {true, std::move(why)};
  reportSaveProblem(kind);
}

// Keeps a damaged progress file for a person to look at, through the atomic
// writer so a copy is whole or absent; never overwrites an earlier one.
// False (with errno's kind in `kind`) when no copy could be kept.
bool keepDamagedCopy(const std::filesystem::path& file, SaveProblemKind& kind) {
  std::filesystem::path aside = file;
  aside += ".damaged";
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    if (n > kMaxDamagedCopies) {
      engine::logError("progress file: " + std::to_string(kMaxDamagedCopies) + " damaged copies are kept already");
      kind = SaveProblemKind::Other;
      return false;
    }
    aside = file;
    aside += ".damaged." + std::to_string(n);
  }
  std::string error;
  if (!engine::copyFileAtomically(file, aside, &error)) {
    kind = saveProblemOf(errno);
    engine::logError("progress file: cannot keep the damaged file as " + aside.string() + ": " + error +
                     "; it stays where it is and is not saved over in this run");
    return false;
  }
  engine::logError("progress file: the damaged file is kept as " + aside.string());
  return true;
}

}  // namespace

std::string VELMORA_SaveLoad::filePath() {
  SaveFilePath& path = engine::ProcessContext::current().single<SaveFilePath>();
  const auto& folder = engine::ProcessContext::current().dataFolder();
  if (path.value.empty() && !folder.empty()) path.value = (folder / "SavedGame.json").string();
  return path.value;
}

std::string VELMORA_SaveLoad::HashGenerator(const std::string& saveContent) {
  // std::string already holds UTF-8 bytes.
  const std::optional<engine::Sha256Digest> digest = engine::sha256(saveContent);
  if (!digest) {
    engine::logError("progress file: SHA-256 is not available");
    return {};
  }
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  out.reserve(digest->size() * 2);
  for (const uint8_t byte : *digest) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0f];
  }
  return out;
}

namespace {
bool haveFile() {
  if (!VELMORA_SaveLoad::filePath().empty()) return true;
  engine::logWarning("progress file: this run keeps no files; progress stays in memory");
  return false;
}
}  // namespace

void VELMORA_SaveLoad::SaveProgress() {
  if (!haveFile()) return;
  if (const SavesHeld& h = savesHeld(); h.held) {
    engine::logWarning("progress file: not saved, " + h.why + "; progress stays in memory");
    return;
  }
  SaveData& live = SaveData::Instance();
  SaveData progressOnly(live.LevelsUnlocked, live.Coins, live.Players, live.UniCornMode2Items,
                        live.SalonDressUpMode1Items, live.SalonDressUpMode2Items, live.SalonDressUpItems);
  const std::string previousHash = live.hashOfSaveData;
  live.hashOfSaveData = HashGenerator(serialise(progressOnly));
  const std::string text = serialise(live);
  std::string error;
  if (!engine::writeFileAtomically(filePath(), text, &error)) {
    // The file still holds the last good save; the next save tries again.
    const int failure = errno;
    live.hashOfSaveData = previousHash;
    engine::logError("progress file: cannot save: " + error);
    reportSaveProblem(saveProblemOf(failure));
    return;
  }
  clearSaveProblem();
}

void VELMORA_SaveLoad::LoadProgress() {
  if (!haveFile()) return;
  if (const SavesHeld& h = savesHeld(); h.held) {
    // The progress in memory is this run's; the file is read by the next start.
    engine::logWarning("progress file: not loaded again, " + h.why);
    return;
  }
  const std::filesystem::path path = filePath();
  engine::removeLeftoverTemporaryFiles(path.parent_path());

  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    SaveProgress();
    return;
  }
  if (ec) {
    // A folder that cannot be searched, a symlink loop: the file may well
    // hold progress, so it is not written over.
    hold("the progress file cannot be reached (" + ec.message() + ")", SaveProblemKind::Unreadable);
    engine::logError("progress file " + path.string() + " cannot be reached (" + ec.message() +
                     "); progress stays in memory and is not saved over it in this run");
    return;
  }

  std::string error;
  bool tooLarge = false;
  std::optional<std::string> text = engine::readWholeFile(path, &error, kMaxFileBytes, &tooLarge);
  if (!text && !tooLarge) {
    hold("the progress file cannot be read", SaveProblemKind::Unreadable);
    engine::logError("progress file " + path.string() + " cannot be read (" + error +
                     "); progress stays in memory and is not saved over it in this run");
    return;
  }

  SaveData& live = SaveData::Instance();
  SaveData copy = live;
  ProgressRead read;
  if (text) read = readProgressText(*text, copy);
  else read = {true, error, {}};
  for (const std::string& member : read.skipped)
    engine::logError("progress file " + path.string() + ": member skipped: " + member);
  if (read.refused)
    engine::logError("progress file " + path.string() + " cannot be used (" + read.refusal + "); keeping the progress held");
  else
    live = std::move(copy);
  if (!read.refused && read.skipped.empty()) {
    engine::logInfo("progress file: " + path.string());
    return;
  }
  SaveProblemKind kind = SaveProblemKind::Other;
  if (!keepDamagedCopy(path, kind)) {
    hold("the damaged progress file could not be kept aside", kind);
    return;
  }
  SaveProgress();
}

void VELMORA_SaveLoad::holdSaves(const std::string& why) {
  hold(why, SaveProblemKind::Unreadable);
  engine::logError("progress file: saves are held in this run: " + why);
}

void VELMORA_SaveLoad::DeleteProgress() {
  if (filePath().empty()) return;
  if (const SavesHeld& h = savesHeld(); h.held) {
    engine::logWarning("progress file: not deleted, " + h.why);
    return;
  }
  std::error_code ec;
  std::filesystem::remove(filePath(), ec);
  if (ec) engine::logError("progress file: cannot delete " + filePath() + ": " + ec.message());
}
