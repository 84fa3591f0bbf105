#include "game/core/velmora_save_load.h"

#include <filesystem>

#include <openssl/evp.h>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/serial/json_reader.h"
#include "engine/serial/json_writer.h"
#include "game/core/save_data.h"

namespace {

constexpr int kIndent = 2;
// Deeper than any record of the game; a deeper file is damaged, and
// refusing it before parsing keeps a hostile file from exhausting the stack.
constexpr int kMaxNesting = 32;

struct SaveFilePath {
  std::string value;
};

std::string serialise(SaveData& record) { return engine::writeRecord(record).dump(kIndent); }

int nestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

// Keeps a damaged progress file for a person to look at; never overwrites
// an earlier one.
void keepDamagedCopy(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".damaged";
  for (int n = 1; std::filesystem::exists(aside); ++n) {
    aside = file;
    aside += ".damaged." + std::to_string(n);
  }
  std::error_code ec;
  std::filesystem::copy_file(file, aside, ec);
  if (ec) engine::logError("progress file: cannot keep the damaged file as " + aside.string() + ": " + ec.message());
  else engine::logError("progress file: the damaged file is kept as " + aside.string());
}

// Reads the whole document into a copy of the record: the live record only
// takes it when every member is right. Returns the reason when it is not.
std::string readIntoCopy(const std::string& text, SaveData& copy) {
  if (nestingDepth(text) > kMaxNesting) return "it is nested too deeply";
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return "it is not JSON";
  if (!doc.is_object()) return "it is not a JSON object";
  std::vector<std::string> errors = engine::readRecord(doc, copy, /*ignoreUnknownKeys=*/true);
  std::string joined;
  for (const auto& e : errors) {
    if (!joined.empty()) joined += "; ";
    joined += e;
  }
  return joined;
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
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(saveContent.data(), saveContent.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    engine::logError("progress file: SHA-256 is not available");
    return {};
  }
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0f];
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
  SaveData& live = SaveData::Instance();
  SaveData progressOnly(live.LevelsUnlocked, live.Coins, live.Players, live.UniCornMode2Items,
                        live.SalonDressUpMode1Items, live.SalonDressUpMode2Items, live.SalonDressUpItems);
  const std::string previousHash = live.hashOfSaveData;
  live.hashOfSaveData = HashGenerator(serialise(progressOnly));
  const std::string text = serialise(live);
  std::string error;
  if (!engine::writeFileAtomically(filePath(), text, &error)) {
    // The file still holds the last good save; the next save tries again.
    live.hashOfSaveData = previousHash;
    engine::logError("progress file: cannot save: " + error);
  }
}

void VELMORA_SaveLoad::LoadProgress() {
  if (!haveFile()) return;
  const std::string path = filePath();
  if (!std::filesystem::exists(path)) {
    SaveProgress();
    return;
  }
  std::string error;
  std::optional<std::string> text = engine::readWholeFile(path, &error);
  SaveData& live = SaveData::Instance();
  SaveData copy = live;
  const std::string problem = text ? readIntoCopy(*text, copy) : error;
  if (!problem.empty()) {
    engine::logError("progress file " + path + " cannot be used (" + problem + "); keeping the progress held");
    if (text) keepDamagedCopy(path);
    SaveProgress();
    return;
  }
  live = std::move(copy);
  engine::logInfo("progress file: " + path);
}

void VELMORA_SaveLoad::DeleteProgress() {
  if (filePath().empty()) return;
  std::error_code ec;
  std::filesystem::remove(filePath(), ec);
  if (ec) engine::logError("progress file: cannot delete " + filePath() + ": " + ec.message());
}
