/*
 * Drives the game headless to named moments, so that a test or benchmark can look at a given
 * screen. A table pairs a name and a scene with a Reach, a script built from small pieces such as
 * waits, clicks and glides that act on a StateRun. reachState picks the starting scene, runs the
 * script and checks the scene it ended in. StateRun owns the runner and a throwaway data folder. A
 * step that goes wrong records a failure text in the run instead of throwing; later steps test
 * that text before they act, and the caller has to read it.
 */
#include "tests/support/game_states.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "engine/core/asset.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/sdl_frontend.h"
#include "game/ads/my_ads_manager.h"
#include "game/core/game_manager.h"
#include "game/game_types.h"
#include "game/salon/salon_level_screen.h"
#include "game/salon/treatment_steps.h"
#include "tests/support/accepted_consent.h"

namespace game_states {

namespace fs = std::filesystem;

namespace {

// The process id keeps parallel test processes apart and the counter keeps runs within one process
// apart. A folder left by an earlier process with the same id is cleared first; errors of that
// removal are ignored, while a folder that can't be made throws.
fs::path freshDataDir() {
  static std::atomic<int> runs{0};
  const fs::path dir = fs::temp_directory_path() /
                       ("game-state-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

// ---------------------------------------------------------------- the run

StateRun::StateRun(const std::string& scene, const StateRunOptions& options)
    : dataDir_(freshDataDir()), previousContent_(engine::contentRoot()), drawEvery_(options.drawEvery) {
  // This has to be on disk before the runner starts, since the game takes its answer from the data
  // folder.
  if (options.consented) testing_support::writeAcceptedConsent(dataDir_);
  engine::RunOptions o;
  o.headless = true;
  o.fps = kFps;
  o.seed = 7;  // the contest's opponent search takes the same time each run
  o.scene = scene;  // without it a fresh data folder starts at the consent prompt
  o.dataDir = dataDir_.string();
  // Photos saved during a run land inside the data folder, so the destructor removes them with it.
  o.picturesDir = (dataDir_ / "Pictures").string();
  o.content = options.content;
  o.windowWidth = options.width;
  o.windowHeight = options.height;
  engine::GameSetup setup;
  setup.gameId = "snip-and-style-states";
  setup.registerTypes = registerGameTypes;
  setup.makeFrontend = [](const engine::RunOptions&) { return std::make_unique<engine::SdlFrontend>(); };
  runner_ = std::make_unique<engine::Runner>(o, std::move(setup));
  // A scene that doesn't load leaves a StateRun with its failure set, not an exception, so the
  // script must not be run on it; reachState checks this.
  if (!runner_->start()) fail("the scene " + scene + " did not load");
}

StateRun::~StateRun() {
  // The runner goes first, while the content root and the data folder it was started with are
  // still in place. The content root outlives a run, so the earlier one is put back for whatever
  // the process does next.
  runner_.reset();
  engine::setContentRoot(previousContent_);
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

void StateRun::frames(int n) {
  for (int i = 0; i < n; ++i) {
    // A drawEvery_ of 0 asks for no drawings, and testing it first avoids a modulo by zero. With
    // 3, drawings are asked for before frames 0, 3, 6 and so on, counted by the engine's own frame
    // number.
    if (drawEvery_ > 0 && engine().frame() % drawEvery_ == 0) renderer().requestFrame();
    runner_->frame();
  }
}

engine::GameObject* StateRun::find(const std::string& path) {
  if (engine::GameObject* o = engine().activeScene().find(path)) return o;
  // A bare name such as AdClose gets a second try through the engine's search by name. A path with
  // a slash must match in the active scene.
  return path.find('/') == std::string::npos ? engine().findByName(path) : nullptr;
}

bool StateRun::shown(const std::string& path) {
  engine::GameObject* o = find(path);
  return o && o->activeInHierarchy();
}

// `most` is in seconds of game time, not of the machine's clock. The check comes before each
// frame, so something already shown costs no frame, and once more after the last one, so a change
// made by that frame still counts.
bool StateRun::waitFor(const std::string& path, double most) {
  for (int i = 0; i < most * kFps; ++i) {
    if (shown(path)) return true;
    frames(1);
  }
  return shown(path);
}

// Returns in the very frame the scene changes; what the new scene shows may need a further wait,
// as menuFromSplash does.
bool StateRun::waitForScene(const std::string& scene, double most) {
  for (int i = 0; i < most * kFps && sceneName() != scene; ++i) frames(1);
  return sceneName() == scene;
}

engine::Vec2 StateRun::pointOf(const engine::GameObject& o) { return runner_->pointer().screenPointOf(o); }

void StateRun::press(engine::Vec2 at) {
  runner_->pointer().press(at);
  frames(1);
}

void StateRun::release() {
  // Letting go happens wherever the last press or glide left the pointer, so a drag is press,
  // glide, release.
  runner_->pointer().release(runner_->pointer().screenPosition());
  frames(1);
}

// Moves in four equal parts with a frame after each, so the game sees the pointer pass over what
// lies between. From x = 0 to 100 it stops at 25, 50, 75 and 100.
void StateRun::glide(engine::Vec2 to) {
  const engine::Vec2 from = runner_->pointer().screenPosition();
  for (int i = 1; i <= 4; ++i) {
    runner_->pointer().move(from + (to - from) * (i / 4.0f));
    frames(1);
  }
}

void StateRun::click(const std::string& path) {
  // After a failure clicks do nothing, so a script can list several in a row without a check
  // between them.
  if (!failure.empty()) return;
  engine::GameObject* o = find(path);
  if (!o || !o->activeInHierarchy()) return fail("no " + path + " to press in " + sceneName());
  press(pointOf(*o));
  release();
}

// Skips the wait when the click itself failed; otherwise the run would step for `most` seconds and
// then report the wrong cause.
void StateRun::open(const std::string& button, const std::string& opened, double most) {
  click(button);
  if (failure.empty() && !waitFor(opened, most)) fail(button + " did not open " + opened);
}

// ---------------------------------------------------------------- the ways there

namespace {

using Reach = std::function<void(StateRun&)>;

Reach wait(double s) {
  return [s](StateRun& run) { run.seconds(s); };
}

// Settles in, then opens a panel with a button.
Reach panel(double settle, std::string button, std::string opened, double after = 1) {
  // The arguments are captured by copy because the script runs long after panel() has returned.
  return [=](StateRun& run) {
    run.seconds(settle);
    run.open(button, opened);
    run.seconds(after);
  };
}

// ---- salons

const char* const kPanels = "LevelScreen/Canvas/";

ZEM_GameController* controller(StateRun& run) {
  engine::GameObject* o = run.find("LevelScreen/Controller");
  return o ? o->getComponent<ZEM_GameController>() : nullptr;
}

// Finds the level being played as the first one whose object is active. The result is null before
// a level is switched on, so callers either poll it or check it.
TreatmentSteps* levelSteps(StateRun& run) {
  ZEM_GameController* c = controller(run);
  if (!c) return nullptr;
  for (const auto& l : c->gameplay_Level_Props)
    if (l.gameLevel && l.gameLevel->activeInHierarchy()) return l.gameLevel->getComponent<TreatmentSteps>();
  return nullptr;
}

// The level (0-based) opened, past its instruction, its first tool offered.
void startLevel(StateRun& run, int level) {
  GameManager::Instance().selectedLevel = level;  // as the level selection leaves it
  run.seconds(200.0 / StateRun::kFps);  // the instruction is typed
  // The panel is pressed away only if it is up; an unconditional click would fail the run in a
  // level without one.
  if (run.shown(std::string(kPanels) + "InstructionPanel")) run.click(std::string(kPanels) + "InstructionPanel/Play");
  run.frames(2);
  // Looks the steps up afresh each frame, for at most five seconds, because the level may not be
  // active yet. A currentStep below zero means the treatment hasn't begun.
  for (int i = 0; i < 5 * StateRun::kFps; ++i, run.frames(1))
    if (TreatmentSteps* steps = levelSteps(run); steps && steps->currentStep >= 0) return;
  run.fail("the treatment did not begin");
}

// A step's goal reached at once, as the player's tool would reach it.
void reachGoal(TreatmentStep& s) {
  // Writes the end state straight into the objects the step watches, with no dragging. The step
  // itself still has to notice this in a later frame, which is why passSteps goes on stepping
  // afterwards.
  switch (s.goal) {
    case TreatmentGoal::ImagesShown:
      for (auto& image : s.images)
        if (image) image->setEnabled(true);
      break;
    case TreatmentGoal::TargetsConsumed:
      // Sets the count of triggered targets to its full number, as if each had been touched; the
      // targets themselves are left as they are.
      if (s.drag) s.drag->didTrigger = s.drag->totalTriggers;
      break;
    case TreatmentGoal::HairParameters:
      if (s.hair)
        for (const std::string& p : s.parameters) s.hair->setFloat(p, s.top);
      break;
    case TreatmentGoal::ObjectShown:
      if (s.shown) s.shown->setActive(true);
      break;
    case TreatmentGoal::ImagesTinted:
      for (auto& image : s.images)
        if (image) {
          engine::Color c = image->color();
          // Shifts green by 0.3 towards the side with room, so the colour changes and stays
          // between 0 and 1: 1.0 becomes 0.7, and 0.4 becomes 0.7 as well.
          c.g = c.g > 0.5f ? c.g - 0.3f : c.g + 0.3f;
          image->setColor(c);
        }
      break;
  }
}

// The steps before `step` done; its tool offered.
void passSteps(StateRun& run, int step) {
  TreatmentSteps* steps = levelSteps(run);
  if (!steps) return run.fail("no level is being played");
  // A step equal to the number of steps is allowed and means that all of them are to be done;
  // levelDone asks for that.
  if (step > static_cast<int>(steps->steps.size())) return run.fail("the level has fewer steps");
  // The failure test has to come first: after a start that failed, currentStep can still be below
  // zero and must not be used as an index.
  while (run.failure.empty() && steps->currentStep < step) {
    const int now = steps->currentStep;
    reachGoal(steps->steps[now]);
    // The number is remembered in `now` because the level moves currentStep on by itself once it
    // sees the goal reached. Five seconds without a move count as a failure.
    for (int i = 0; i < 5 * StateRun::kFps && steps->currentStep == now; ++i) run.frames(1);
    if (steps->currentStep == now) run.fail("step " + std::to_string(now) + " did not end");
  }
  // Past the last step there is no tool to wait for. Otherwise the tool may appear some frames
  // after its step begins, and salonStep can press it only once it is active.
  if (step < static_cast<int>(steps->steps.size())) {
    engine::GameObject* tool = steps->steps[step].tool.get();
    for (int i = 0; i < 5 * StateRun::kFps && !(tool && tool->activeInHierarchy()); ++i) run.frames(1);
    if (!(tool && tool->activeInHierarchy())) run.fail("the tool of step " + std::to_string(step) + " is not offered");
  }
}

// Where a step's tool works first: the first of its pictures, the hair.
const engine::GameObject* workPlace(const TreatmentStep& s) {
  // The order matters when a step has several of these. For an object to be shown, its parent is
  // taken, as the object itself may still be hidden. Null means no place is known, and the tool is
  // then held where it was picked up.
  if (!s.images.empty() && s.images.front()) return &s.images.front()->gameObject();
  if (s.hair) return &s.hair->gameObject();
  if (s.shown && s.shown->parent()) return s.shown->parent();
  return nullptr;
}

// Level 3 of a salon at `step`: its tool taken up and held where it works,
// working for a second (the clock held so it never runs out meanwhile).
Reach salonStep(int step) {
  return [step](StateRun& run) {
    startLevel(run, 2);
    passSteps(run, step);
    // Leaving here guards the lines below, which use the level's steps and the tool without a null
    // check; passSteps has found both if there is no failure.
    if (!run.failure.empty()) return;
    if (ZEM_GameController* c = controller(run)) c->timerPaused = true;
    const TreatmentStep& s = levelSteps(run)->steps[step];
    // There is no release after this press, so the tool is still in hand when the state is looked
    // at.
    run.press(run.pointOf(*s.tool));
    const engine::GameObject* place = workPlace(s);
    if (place) run.glide(run.pointOf(*place));
    if (s.goal == TreatmentGoal::TargetsConsumed || s.goal == TreatmentGoal::HairParameters) {
      // These two goals get a sweep as well: 60 to the left and 20 along the other axis, then back
      // to the same point, eight frames in all.
      const engine::Vec2 at = run.runner().pointer().screenPosition();
      run.glide(at + engine::Vec2{-60, 20});  // across the hair
      run.glide(at);
    }
    run.seconds(1);
  };
}

// The last wash-and-dry level in the middle of its shower step: every foam
// spot lathered, one rinsed, the shower held over her head with its water
// running (the busiest frame of the salons).
void reachShower(StateRun& run) {
  const std::string level = "Level3";
  GameManager::Instance().selectedLevel = 2;
  run.seconds(200.0 / StateRun::kFps);
  run.click(std::string(kPanels) + "InstructionPanel/Play");
  // Both points are given in world units and converted to the reference space the pointer works
  // in. `rest` is where each tool lies when it is offered, so the same point picks up the shampoo
  // and later the shower.
  const engine::Vec2 rest = engine::worldToReference({620, -160});
  const engine::Vec2 head = engine::worldToReference({0, 30});
  run.glide(rest);
  run.frames(2);
  run.press(rest);  // the shampoo
  // Visits P1, P2 and so on until a number is missing, so a gap in the numbering would end the
  // lathering early.
  for (int i = 1; run.find(level + "/Foam/P" + std::to_string(i) + "/Soap"); ++i)
    run.glide(run.pointOf(*run.find(level + "/Foam/P" + std::to_string(i) + "/Soap")));
  // The shampoo is carried back to its resting place before it is let go, then a pause lets the
  // level move on to the shower.
  run.glide(rest);
  run.release();
  run.frames(60);
  run.press(rest);  // the shower
  if (engine::GameObject* first = run.find(level + "/Foam/P1/Soap")) run.glide(run.pointOf(*first));
  run.glide(head);
  run.frames(90);  // the water fills the air
  TreatmentSteps* steps = levelSteps(run);
  // Confirms that the drags really finished the first step, since nothing above checks it. The
  // size is tested before steps[1] is read.
  const bool atShower = steps && steps->currentStep == 1 && steps->steps.size() > 1 && steps->steps[1].tool &&
                        steps->steps[1].tool->activeInHierarchy();
  if (!atShower) run.fail("the level is not at its shower step");
  if (ZEM_GameController* c = controller(run)) c->timerPaused = true;
}

// Every step of a level done: its panel.
Reach levelDone(int level, std::string panelName) {
  return [=](StateRun& run) {
    startLevel(run, level);
    // Passing the number of steps as the target finishes the last one too, after which the level
    // should open its panel by itself.
    if (TreatmentSteps* steps = levelSteps(run)) passSteps(run, static_cast<int>(steps->steps.size()));
    if (run.failure.empty() && !run.waitFor(kPanels + panelName, 10)) run.fail(panelName + " did not open");
    run.seconds(1);
  };
}

void levelFailed(StateRun& run) {
  startLevel(run, 2);  // the level whose clock fails it
  ZEM_GameController* c = controller(run);
  if (!c) return run.fail("no level controller");
  // Cuts the clock to one second and lets it run out, so the level fails through its own timer.
  c->totalMinutes = 0;
  c->totalSeconds = 1;
  if (run.failure.empty() && !run.waitFor(std::string(kPanels) + "LevelFailPanel", 10))
    run.fail("the level did not fail");
  run.seconds(1);
}

Reach salonPause(std::string then = {}, std::string opened = {}) {
  return [=](StateRun& run) {
    startLevel(run, 0);
    run.open(std::string(kPanels) + "TopBar/Pause", std::string(kPanels) + "PausePanel");
    run.seconds(0.5);
    // With both arguments empty the pause panel is the final picture; otherwise `then` is a button
    // to press and `opened` what it must bring up, both given below kPanels.
    if (!then.empty()) run.open(kPanels + then, kPanels + opened);
    run.seconds(0.5);
  };
}

// ---- studios

void studioDressed(StateRun& run) {
  // The intro needs time to pass before the category buttons can be pressed.
  run.seconds(3.5);
  run.click("Canvas/Categories/Dress");
  run.click("Canvas/Panels/DressBox/Dresses/Item2");
  run.click("Canvas/Categories/Necklace");
  run.click("Canvas/Panels/JewellerBox/Necklaces/Item2");
  run.seconds(1);
  // A click only proves that its button was there, so the worn necklace is checked too. The dress
  // isn't.
  if (run.failure.empty() && !run.shown("Canvas/Model/Necklace")) run.fail("the necklace is not worn");
}

Reach studioBox(std::string category, std::string box) {
  return [=](StateRun& run) {
    run.seconds(3.5);
    run.open("Canvas/Categories/" + category, "Canvas/Panels/" + box);
    run.seconds(1);
  };
}

void studioPhoto(StateRun& run) {
  studioDressed(run);
  run.open("Canvas/Capture", "Canvas/PhotoPanel");
  run.seconds(0.5);
}

void studioLeaving(StateRun& run) {
  studioDressed(run);
  run.open("Canvas/TopBar/Home", "Canvas/LoadingPanel");
  run.seconds(0.5);
}

// ---- the contest

void contestSearch(StateRun& run) {
  run.seconds(1.5);
  // An avatar is chosen before Ready is pressed, and Ready opens the panel where the opponent is
  // searched for.
  run.click("Canvas/AvtarPanel/Avatar2");
  run.seconds(0.5);
  run.open("Canvas/AvtarPanel/Ready", "Canvas/StartPanel");
  run.seconds(1);
}

void contestFound(StateRun& run) {
  contestSearch(run);
  // The Start button showing is taken as the end of the search. The fixed seed in StateRun keeps
  // this wait the same length from run to run.
  if (run.failure.empty() && !run.waitFor("Canvas/StartPanel/Start", 15)) run.fail("the opponent search did not end");
  run.seconds(0.5);
}

void contestDressing(StateRun& run) {
  contestFound(run);
  // Waits for a category button and not just for the next panel, because the Hair button is
  // pressed right after.
  run.open("Canvas/StartPanel/Start", "Canvas/Dressing/Categories/Hair", 10);
  run.seconds(1);
  run.click("Canvas/Dressing/Categories/Hair");
  run.click("Canvas/Dressing/Rows/HairRow/Item1");
  run.seconds(1);
}

// Something of every category worn: enough for the preview.
void contestDressed(StateRun& run) {
  contestDressing(run);
  // Hair is left out because contestDressing has already put it on. Each name serves for both the
  // button and its row, as in Wing and WingRow, so the odd spellings have to match the scene's
  // objects.
  for (const char* c : {"Dress", "ClosedEyes", "Lips", "Necklace", "Earrings", "Glasses", "Braclets", "Stick",
                        "HairsBanned", "Bag", "Wing"}) {
    run.click(std::string("Canvas/Dressing/Categories/") + c);
    run.click(std::string("Canvas/Dressing/Rows/") + c + "Row/Item1");
  }
  run.seconds(0.5);
}

void contestPreview(StateRun& run) {
  contestDressed(run);
  run.open("Canvas/Dressing/Preview", "Canvas/PreviewPanel");
  run.seconds(1);
}

// Submitted: the countdown, the judges, the results, one after another.
Reach contestSubmitted(std::string shownNext) {
  return [=](StateRun& run) {
    contestPreview(run);
    run.click("Canvas/PreviewPanel/Submit");
    // The wait is counted from the submit and covers all the phases before the wanted one, hence
    // 40 seconds for the results. The script stops at the first frame that shows `shownNext`, then
    // adds one second.
    if (run.failure.empty() && !run.waitFor(shownNext, 40)) run.fail(shownNext + " did not show after the submit");
    run.seconds(1);
  };
}

// ---- ads (from the splash, so they are set up as in play)

// From the splash to the main menu, its banner in.
void menuFromSplash(StateRun& run) {
  if (!run.waitForScene("MyMainMenu", 10)) return run.fail("the main menu did not open");
  // The scene can be current before its menu is up, so the Modes button is awaited as well.
  if (!run.waitFor("Canvas/Menu/Modes", 10)) return run.fail("the main menu did not show");
  run.seconds(1);
}

Reach through(std::vector<std::pair<std::string, std::string>> steps) {
  return [=](StateRun& run) {
    menuFromSplash(run);
    // Each pair is a button and the scene it must lead to; an empty scene skips that wait. For the
    // salon, Play leads to MyLevelSelection, then the first panel's Play to SalonMode1, with 1.5
    // seconds to settle after each.
    for (const auto& [button, scene] : steps) {
      if (!run.failure.empty()) return;
      run.click(button);
      if (!scene.empty() && !run.waitForScene(scene, 15)) return run.fail(button + " did not lead to " + scene);
      run.seconds(1.5);
    }
  };
}

void bannerShown(StateRun& run) {
  if (run.failure.empty() && !run.waitFor("AdBanner", 10)) run.fail("no banner showed");
  run.seconds(0.5);
}

enum class FullAd { Interstitial, Rewarded };

// Asked for as soon as one is ready, then a second into its show.
void fullScreenAd(StateRun& run, FullAd ad) {
  if (!run.failure.empty()) return;
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) return run.fail("the game has no ads here");
  auto ready = [&] { return ad == FullAd::Interstitial ? ads->IsInterstitialAvailable() : ads->IsRewardedAvailable(); };
  // Ads load while the game runs, so up to ten seconds of frames are stepped until the wanted kind
  // is available.
  for (int i = 0; i < 10 * StateRun::kFps && !ready(); ++i) run.frames(1);
  if (!ready()) return run.fail("no ad was ready");
  if (ad == FullAd::Interstitial) ads->ShowInterstitialAds();
  else ads->ShowRewardedVideos();
  if (!run.waitFor("AdFullScreen", 5)) return run.fail("the ad did not open");
  run.seconds(1);
}

Reach adOver(Reach screen, FullAd ad) {
  return [=](StateRun& run) {
    // No check is needed between the two, as fullScreenAd returns at once on a run that has
    // failed.
    screen(run);
    fullScreenAd(run, ad);
  };
}

Reach then(Reach first, Reach second) {
  return [=](StateRun& run) {
    first(run);
    // The second script is skipped after a failure, so it needn't guard its own first lines.
    if (run.failure.empty()) second(run);
  };
}

// The rewarded video of a video-locked dress over the fashion studio,
// its picture zooming, as a player opens it.
void studioVideo(StateRun& run) {
  // Builds the route and runs it on the spot. The video is then opened by pressing the dress, not
  // through the ad manager as in fullScreenAd.
  through({{"Canvas/Menu/Modes", "ModeSelection"}, {"Canvas/ModePanel/Mode0", "FashionStyle"}})(run);
  if (!run.failure.empty()) return;
  run.seconds(2);
  run.click("Canvas/Categories/Dress");
  run.click("Canvas/Panels/DressBox/Dresses/Item4");  // opens by video
  if (run.failure.empty() && !run.waitFor("AdClose", 5)) return run.fail("the video did not open");
  run.seconds(1);  // well into its zoom
}

// Built when the list is first asked for, which may be while other files'
// statics are made (the benchmarks register at start-up): nothing here may
// lean on a static of this file.
std::vector<GameState> makeStates() {
  // The entries that name this as their start boot at the splash and walk to their own scene; the
  // others open their scene directly.
  const std::string splash = "MySplashScreen";
  const Reach kToSalon =
      through({{"Canvas/Menu/Play", "MyLevelSelection"}, {"Canvas/UI/Carousel/Panel0/Play", "SalonMode1"}});
  const Reach kToStudio = through({{"Canvas/Menu/Modes", "ModeSelection"}, {"Canvas/ModePanel/Mode0", "FashionStyle"}});
  const Reach kToContest = through({{"Canvas/Menu/Contest", "UnicornContest"}});
  const Reach kToLevels = through({{"Canvas/Menu/Play", "MyLevelSelection"}});
  const Reach kToModes = through({{"Canvas/Menu/Modes", "ModeSelection"}});
  std::vector<GameState> s = {
      // Scenes as they open.
      {"Splash", "MySplashScreen", wait(1)},  // its bar half full; it leaves at 2 s
      {"Consent", "Consent", wait(2)},
      {"MainMenu", "MyMainMenu", wait(3)},
      {"ModeSelection", "ModeSelection", wait(2)},
      {"PlayerSelection", "MyPlayerSelection", wait(2)},
      {"LevelSelection", "MyLevelSelection", wait(3)},
      {"FashionStudioIntro", "FashionStyle", wait(1)},
      {"ContestAvatars", "UnicornContest", wait(1.5)},
      // Menu panels and confirmations.
      {"MenuDaily", "MyMainMenu", panel(2, "Canvas/Menu/TopBar/Daily", "Canvas/Daily")},
      {"MenuSettings", "MyMainMenu", panel(2, "Canvas/Menu/TopBar/Settings", "Canvas/Settings")},
      {"MenuLegal", "MyMainMenu", panel(2, "Canvas/Menu/Privacy", "Canvas/Document")},
      {"MenuMoreGames", "MyMainMenu", panel(2, "Canvas/Menu/More", "Canvas/MoreGames")},
      {"MenuResetConfirm", "MyMainMenu", panel(2, "Canvas/Menu/Reset", "Canvas/ResetDialog")},
      {"MenuExitConfirm", "MyMainMenu", panel(2, "Canvas/Menu/Exit", "Canvas/ExitDialog")},
      {"MenuLoadingBar", "MyMainMenu", panel(2, "Canvas/Menu/Play", "Canvas/Loading", 1.5)},
      {"ModeSelectionLoadingBar", "ModeSelection", panel(2, "Canvas/ModePanel/Mode0", "Canvas/LoadingPanel", 1)},
      {"PlayerSelectionLoadingBar", "MyPlayerSelection", panel(2, "Canvas/Side/Play", "Canvas/LoadingPanel", 0), "",
       true},
      // The salons: each level's start, each tool of each salon's third level at work.
      {"SalonMode1Start", "SalonMode1", [](StateRun& run) { startLevel(run, 0); run.seconds(1); }},
      {"SalonMode2Start", "SalonMode2", [](StateRun& run) { startLevel(run, 0); run.seconds(1); }},
      {"SalonMode3Start", "SalonMode3", [](StateRun& run) { startLevel(run, 0); run.seconds(1); }},
      {"SalonShower", "SalonMode1", reachShower},
  };
  // The numbers are how many steps each salon's third level has and must follow the scenes. Names
  // count from 1 and steps from 0, so SalonMode1Step1 runs salonStep(0); together they add 18
  // states.
  const std::pair<const char*, int> salons[] = {{"SalonMode1", 5}, {"SalonMode2", 5}, {"SalonMode3", 8}};
  for (const auto& [scene, steps] : salons)
    for (int i = 0; i < steps; ++i) s.push_back({std::string(scene) + "Step" + std::to_string(i + 1), scene, salonStep(i)});
  const std::vector<GameState> more = {
      // Salon panels.
      {"SalonPause", "SalonMode1", salonPause()},
      {"SalonNoVideo", "SalonMode1", salonPause("PausePanel/SkipOffer", "NoVideoNotice")},
      {"SalonLevelComplete", "SalonMode1", levelDone(0, "LevelCompletePanel")},
      {"SalonGameComplete", "SalonMode1", levelDone(2, "GameCompletePanel")},
      {"SalonLevelFail", "SalonMode1", levelFailed},
      {"SalonLeavingBar", "SalonMode1", salonPause("PausePanel/Menu", "LoadingPanel")},
      // The studios.
      {"FashionStudio", "FashionStyle", studioDressed},
      {"FashionStudioDressBox", "FashionStyle", studioBox("Dress", "DressBox")},
      {"FashionStudioJewellery", "FashionStyle", studioBox("Necklace", "JewellerBox")},
      {"FashionStudioBackdrops", "FashionStyle", studioBox("Backdrop", "BackgroundBox")},
      {"FashionStudioPhoto", "FashionStyle", studioPhoto},
      {"FashionStudioLeavingBar", "FashionStyle", studioLeaving},
      {"IndianStudio", "IndianStyle", studioDressed},
      {"IndianStudioDressBox", "IndianStyle", studioBox("Dress", "DressBox")},
      {"RedCarpetStudio", "RedCarpetStyle", studioDressed},
      {"RedCarpetStudioDressBox", "RedCarpetStyle", studioBox("Dress", "DressBox")},
      // The contest, phase by phase.
      {"ContestSearch", "UnicornContest", contestSearch},
      {"ContestFound", "UnicornContest", contestFound},
      {"ContestDressing", "UnicornContest", contestDressing},
      {"ContestNotReady", "UnicornContest",
       [](StateRun& run) {
         contestDressing(run);
         run.open("Canvas/Dressing/Preview", "Canvas/NotReadyPanel");
         run.seconds(0.5);
       }},
      {"ContestPreview", "UnicornContest", contestPreview},
      {"ContestPhoto", "UnicornContest",
       [](StateRun& run) {
         contestPreview(run);
         run.open("Canvas/PreviewPanel/Photo", "Canvas/PhotoPanel");
         run.seconds(0.5);
       }},
      {"ContestCountdown", "UnicornContest", contestSubmitted("Canvas/Countdown/WaitImage")},
      {"ContestJudging", "UnicornContest", contestSubmitted("Canvas/JudgingOverlay")},
      {"ContestResults", "UnicornContest", contestSubmitted("Canvas/Results")},
      // Ads over each screen: the banner where menus show it, an
      // interstitial and a rewarded video over each kind of screen.
      {"MainMenuBanner", "MyMainMenu", then(menuFromSplash, bannerShown), splash},
      {"LevelSelectionBanner", "MyLevelSelection", then(kToLevels, bannerShown), splash},
      {"ModeSelectionBanner", "ModeSelection", then(kToModes, bannerShown), splash},
      {"MainMenuInterstitial", "MyMainMenu", adOver(menuFromSplash, FullAd::Interstitial), splash},
      {"ModeSelectionInterstitial", "ModeSelection", adOver(kToModes, FullAd::Interstitial), splash},
      {"SalonInterstitial", "SalonMode1", adOver(kToSalon, FullAd::Interstitial), splash},
      {"StudioInterstitial", "FashionStyle", adOver(kToStudio, FullAd::Interstitial), splash},
      {"ContestInterstitial", "UnicornContest", adOver(kToContest, FullAd::Interstitial), splash},
      {"MainMenuRewardedVideo", "MyMainMenu", adOver(menuFromSplash, FullAd::Rewarded), splash},
      {"ModeSelectionRewardedVideo", "ModeSelection", adOver(kToModes, FullAd::Rewarded), splash},
      {"SalonRewardedVideo", "SalonMode1", adOver(kToSalon, FullAd::Rewarded), splash},
      {"StudioRewardedVideo", "FashionStyle", studioVideo, splash},
      {"ContestRewardedVideo", "UnicornContest", adOver(kToContest, FullAd::Rewarded), splash},
  };
  s.insert(s.end(), more.begin(), more.end());
  return s;
}

}  // namespace

const std::vector<GameState>& gameStates() {
  // Made on the first call and never changed afterwards, so references handed out by gameState
  // stay valid.
  static const std::vector<GameState> states = makeStates();
  return states;
}

const GameState& gameState(const std::string& name) {
  for (const GameState& s : gameStates())
    if (s.name == name) return s;
  // An unknown name is a mistake in the caller and throws, unlike a script that fails on its way.
  throw std::out_of_range("no game state " + name);
}

std::unique_ptr<StateRun> reachState(const GameState& state, StateRunOptions options) {
  // A run that begins at the splash would be held up by the consent prompt, so consent is forced
  // for it. Otherwise the caller's choice stands.
  options.consented = options.consented || !state.start.empty();
  auto run = std::make_unique<StateRun>(state.start.empty() ? state.scene : state.start, options);
  if (run->failure.empty()) state.reach(*run);
  // Catches a script that overshoots or stops short: MenuLoadingBar must still be in MyMainMenu
  // when its wait ends, and MainMenuBanner, begun at MySplashScreen, must have arrived there.
  if (run->failure.empty() && run->sceneName() != state.scene)
    run->fail("the run is at " + run->sceneName() + ", not " + state.scene);
  // The run is returned even when it failed, still holding its failure text and the screen it
  // stopped at.
  return run;
}

}  // namespace game_states
