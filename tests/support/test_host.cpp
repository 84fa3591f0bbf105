/*
 * Runs the real runner inside a test and moves it by hand, one frame at a time. Time passes only
 * in step(): waits, pointer actions and drawFrame all go through it, so a scene has to be loaded
 * before they have anything to act on. The content root is shared by the whole process, so each
 * host remembers the one it found and puts it back when it ends; hosts that overlap must therefore
 * end in reverse order.
 */
#include "tests/support/test_host.h"

#include <atomic>
#include <fstream>

#include "engine/core/asset.h"
#include "engine/gfx/sdl_frontend.h"
#include <unistd.h>

namespace testing_support {

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path uniqueTempDir(const std::string& tag) {
  // The process id keeps test processes running side by side apart, and the counter keeps hosts
  // within one process apart. A leftover folder of the same name is emptied first.
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("salon-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TestHost::TestHost(std::filesystem::path content, std::function<void()> registerTypes, int fps,
                   std::optional<Screen> draw)
    : dataDir_(uniqueTempDir("host")), previousContent_(engine::contentRoot()) {
  engine::RunOptions o;
  o.headless = true;
  o.fps = fps;
  o.dataDir = dataDir_.string();
  o.picturesDir = (dataDir_ / "Pictures").string();  // never the real home's pictures
  // Engine tests (no content, no game types) get an empty build: the game's
  // first scene must not appear in them because another test in the same
  // process registered the game's types.
  if (content.empty() && !registerTypes) content = std::filesystem::path(SALON_SOURCE_DIR) / "tests/fixtures/empty";
  o.content = content.string();
  engine::GameSetup setup;
  setup.gameId = "snip-and-style-tests";
  setup.registerTypes = std::move(registerTypes);
  if (draw) {
    o.windowWidth = draw->width;
    o.windowHeight = draw->height;
    setup.makeFrontend = [](const engine::RunOptions&) { return std::make_unique<engine::SdlFrontend>(); };
  }
  runner_ = std::make_unique<engine::Runner>(o, std::move(setup));
  runner_->start();  // an empty build is fine: tests load scenes themselves
}

TestHost::~TestHost() {
  // The runner goes first, while its content root and data folder are still in place. The error
  // code keeps a failed removal from throwing out of the destructor.
  runner_.reset();
  engine::setContentRoot(previousContent_);
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

bool TestHost::load(const std::string& scene) {
  auto& scenes = engine().scenes();
  // A scene outside the build list is appended, so the indices of the scenes already listed stay
  // the same.
  if (scenes.buildIndexOf(scene) < 0) {
    std::vector<std::string> list = scenes.buildList();
    list.push_back(scene);
    scenes.setBuildList(list);
  }
  if (!scenes.loadScene(scene)) return false;
  // Applying the switch here makes the scene live on return, without stepping a frame.
  scenes.applyPendingSwitch();
  return true;
}

void TestHost::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (engine::Frontend* f = runner_->frontend()) f->pumpEvents();
    auto* manual = dynamic_cast<engine::ManualClock*>(&engine().clock());
    // The clock moves before the engine steps, so the frame already sees its new time: 1/60 s
    // later at 60 fps.
    manual->advance(1.0 / runner_->options().fps);
    engine().step();
  }
}

void TestHost::stepSeconds(double seconds) {
  // Rounds to the nearest frame: at 60 fps, 0.51 s is 30.6 frames and steps 31, while 0.005 s
  // steps none.
  step(static_cast<int>(seconds * runner_->options().fps + 0.5));
}

bool TestHost::stepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before stepping, so a condition that already holds costs no frame; the check after
    // the loop covers the last frame.
    if (done()) return true;
    step();
  }
  return done();
}

std::shared_ptr<engine::Texture> TestHost::drawFrame() {
  auto* frontend = dynamic_cast<engine::SdlFrontend*>(runner_->frontend());
  if (!frontend) throw std::runtime_error("this host does not draw: pass a Screen");
  std::shared_ptr<engine::Texture> frame;
  // The callback fills a local variable, so the picture has to arrive during the single step
  // below.
  frontend->readNextFrame([&](std::shared_ptr<engine::Texture> drawn) { frame = std::move(drawn); });
  step();
  if (!frame) throw std::runtime_error("the frame could not be read back");
  return frame;
}

engine::GameObject& TestHost::object(const std::string& selector) {
  engine::GameObject* o = selector.rfind("name:", 0) == 0 ? engine().findByName(selector.substr(5))
                                                          : engine().activeScene().find(selector);
  if (!o) throw std::runtime_error("no object '" + selector + "'");
  return *o;
}

engine::Vec2 TestHost::pointOf(const std::string& selector) {
  std::string why;
  auto pt = engine::resolveSelector(engine(), pointer(), nlohmann::json(selector), why);
  if (!pt) throw std::runtime_error(why);
  return *pt;
}

void TestHost::press(const std::string& selector) {
  pointer().press(pointOf(selector));
  step();
}

void TestHost::move(const std::string& selector) {
  pointer().move(pointOf(selector));
  step();
}

void TestHost::release() {
  // Releases where the pointer is now, even if the pressed object has moved since.
  pointer().release(pointer().screenPosition());
  step();
}

void TestHost::click(const std::string& selector) {
  press(selector);
  release();
}

void TestHost::drag(const std::string& from, const std::string& to, double seconds) {
  // Both ends are fixed before the press, so a target that moves during the drag is not followed.
  const engine::Vec2 a = pointOf(from), b = pointOf(to);
  pointer().press(a);
  step();
  // At least one move is made even for 0 seconds. At 60 fps, 0.5 s gives 30 moves, the last one at
  // `b`, and 32 frames with the press and the release.
  const int frames = std::max(1, static_cast<int>(seconds * runner_->options().fps + 0.5));
  for (int i = 1; i <= frames; ++i) {
    pointer().move(a + (b - a) * (static_cast<float>(i) / frames));
    step();
  }
  pointer().release(b);
  step();
}

}  // namespace testing_support
