// In the browser a replaced file is either in the data folder (an IndexedDB
// mount: flushed now, one flush at a time, a save during a flush flushed
// again after it) or a photo (handed to the player through the Web Share API
// where the browser can share files, else as a download).
//
// A flush writes every changed file of the mount in one IndexedDB
// transaction, which lands whole or not at all: a tab closed or killed during
// it keeps the save before. The file itself was already replaced whole in
// memory (writeFileAtomically), so a flush never sees half a file.
#include <emscripten.h>

#include "engine/core/process_context.h"
#include "engine/platform/file_replaced.h"
#include "engine/platform/pictures_folder.h"

namespace engine {

namespace {

// Flushes when `file` is on the IndexedDB mount; else hands it out as a
// photo when `photo` is set.
EM_JS(void, flushOrOffer, (const char* file, int photo), {
  var path = UTF8ToString(file);
  var node;
  try { node = FS.lookupPath(path).node; } catch (e) { return; }
  if (node.mount.type === IDBFS) {
    var state = Module.salonFlush || (Module.salonFlush = {running: false, again: false});
    if (state.running) { state.again = true; return; }
    state.running = true;
    var done = function(err) {
      if (err) console.error('data folder: flush to IndexedDB failed: ' + err);
      else if (Module.onDataFlushed) Module.onDataFlushed();
      if (state.again) { state.again = false; FS.syncfs(false, done); return; }
      state.running = false;
    };
    FS.syncfs(false, done);
    return;
  }
  if (!photo || typeof document === 'undefined') return;
  var name = path.substring(path.lastIndexOf('/') + 1);
  var blob = new Blob([FS.readFile(path)], {type: 'image/png'});
  var download = function() {
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
  };
  var shared = typeof File !== 'undefined' ? new File([blob], name, {type: 'image/png'}) : null;
  if (shared && navigator.canShare && navigator.canShare({files: [shared]})) {
    navigator.share({files: [shared], title: name}).catch(function(e) {
      if (!e || e.name !== 'AbortError') download();  // the player closing the sheet is an answer
    });
  } else {
    download();
  }
  if (Module.onPhoto) Module.onPhoto(name);
});

// A photo is a PNG in the pictures folder; other files (a script's
// screenshot, a dump) stay in the page's memory.
bool isPhoto(const std::filesystem::path& file) {
  const std::filesystem::path& pictures = ProcessContext::current().single<PicturesFolder>().path;
  return !pictures.empty() && file.parent_path() == pictures && file.extension() == ".png";
}

}  // namespace

void fileReplaced(const std::filesystem::path& file) { flushOrOffer(file.c_str(), isPhoto(file) ? 1 : 0); }

bool photosHandedOver() { return true; }

}  // namespace engine
