/*
 * Collects log lines and draws them, with the debug buttons, anew at each drawing signal.
 * `OnAwake` subscribes to the log feed and to the drawing; from then on `OnGui` draws the quick
 * buttons and, while `visible` is on, the window, and a pressed button acts at once, in the middle
 * of that drawing. The checks have no display of their own and answer through the log. `searchKey`
 * has two uses: it filters the list, and it tells `LogUsrData` which field to print. The style of
 * `Gui` is shared state, so the order in which the parts are drawn matters.
 */
#include "debug/console/test_console.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "app/clock/time_tool.h"
#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/util/player_prefs.h"
#include "app/util/string_tool.h"
#include "data/config/flavor.h"
#include "data/config/pass_reward_type.h"
#include "data/config/prefs_keys.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "debug/console/convert_json.h"
#include "debug/panel/panel_actions.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/inject/inject.h"
#include "engine/input/application.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/gui.h"
#include "level/player/player_mediator.h"
#include "platform/ads/ad_mediation.h"
#include "platform/window/device.h"
#include "popups/framework/extra_data.h"

namespace marvolune {
namespace {

// Units of a screen 1080 wide.
constexpr float kMargin = 10;
constexpr float kQuickTop = 20;
constexpr float kQuickGap = 15;
constexpr Vec2 kQuickButton{100, 50};
constexpr float kQuickFontSize = 20;
constexpr float kWindowFontSize = 14;
constexpr float kEntryFontSize = 25;
constexpr float kWindowTop = 70;
constexpr float kWindowShare = 0.7f;  // of the screen's height
constexpr float kTitleStrip = 20;
constexpr float kToolbarHeight = 35;
constexpr float kToggleWidth = 80;
constexpr float kScrollBarWidth = 25;
constexpr int kWindowId = 123456;
constexpr int kCiqiuGrant = 100;
constexpr size_t kDumpLine = 110;  // characters of a value's JSON to a line
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kErrorTrace{0.6f, 0, 0, 1};
constexpr Color kGreyTrace{0.5f, 0.5f, 0.5f, 1};

// An info line leaves the switch and takes the white below it, as would a level that has no case
// here.
Color ColourOf(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
    case LogLevel::Exception: return {1, 0, 0, 1};
    case LogLevel::Warning: return kYellow;
    case LogLevel::Info: break;
  }
  return kWhite;
}

// Exceptions count as errors for the trace's colour and for the choice of the flag that hides it,
// in step with `ColourOf`.
bool IsError(LogLevel level) { return level == LogLevel::Error || level == LogLevel::Exception; }

// A type of its own, so that `Engine::Get` can keep the one console under it.
struct ConsoleHolder {
  Ref<TestConsole> console;
};

}  // namespace

TestConsole& TestConsole::Instance() {
  Ref<TestConsole>& console = Engine::Get<ConsoleHolder>().console;
  if (!console) {
    const Ref<Object> object = Object::Create("TestConsole");
    object->KeepAcrossScenes();
    console = object->Add<TestConsole>();
  }
  return *console;
}

std::string TestConsole::LogFilePath() {
  return (std::filesystem::path(Application::Get().ProfileFolder()) / "output.log").string();
}

void TestConsole::OnAwake() {
  _version = fmt::format("v_{}", FlavorConfig::Instance().BuildVerson);
  const Vec2 screen = Gui::Get().ScreenSize();
  // On a screen of 1080 by 1920 this gives a window 1060 wide and 1344 high, 10 from the left and
  // 70 from the top, just where the quick buttons end (20 + 50).
  _windowRect = {{kMargin, kWindowTop}, {screen.x - 2 * kMargin, screen.y * kWindowShare}};
  // Lines are collected while the console is hidden too, since only the drawing looks at `isHide`.
  Listen(LogFeed::Get().lineWritten, [this](const LogLine& line) { log.Add(line); });
  Listen(Gui::Get().drawing, &TestConsole::OnGui);
}

void TestConsole::Update() {
  const Vec3 acceleration = Engine::Current().host.acceleration;
  // The squared length saves a square root: the default of 5 is passed at about 2.24 g, while a
  // device at rest measures about 1 g, whose square is 1.
  if (shakeToOpen && glm::dot(acceleration, acceleration) > shakeAcceleration) isHide = !isHide;
}

void TestConsole::OnGui() {
  Gui& gui = Gui::Get();
  // The developers' own captions, in English and Chinese, and the log's lines stay as written in every language.
  gui.style.showsNames = true;
  // Comes before the test of `isHide`, so that a pre-release build shows its mark even with the
  // console hidden.
  if (FlavorConfig::IsPreRelease()) {
    const Vec2 screen = gui.ScreenSize();
    gui.Label({{screen.x - 80, screen.y - 30}, {80, 50}}, "PreRelease");
  }
  if (isHide) return;
  DrawQuickButtons();
  // The window hands back its rectangle, moved if it was dragged; without storing it the window
  // would return to its old place at the next drawing.
  if (visible) _windowRect = gui.Window(kWindowId, _windowRect, "Console", [this] { DrawConsoleWindow(); });
}

void TestConsole::DrawQuickButtons() {
  Gui& gui = Gui::Get();
  gui.style.buttonFontSize = kQuickFontSize;
  // 100 wide, or as wide as a caption needs at this size: "广告debug" and a long version would be cut.
  auto next = [&gui, x = 0.0f](std::string_view caption) mutable {
    // `x` lives on in the lambda from call to call, so the calls must follow the order on screen.
    // The first button spans 15 to 115 if its caption fits 100, and the second starts at 130.
    x += kQuickGap;
    const Rect rect{{x, kQuickTop}, {std::max(kQuickButton.x, gui.ButtonWidth(caption)), kQuickButton.y}};
    x = rect.Max().x;
    return rect;
  };
  if (gui.Button(next("Log"), "Log")) visible = !visible;
  if (gui.Button(next("PassLv"), "PassLv")) PassLevel();
  // The version is also the button's caption, which is why its width is measured like the others.
  if (gui.Button(next(_version), _version)) OpenDebugScene();
  if (gui.Button(next("添加刺球"), "添加刺球")) AddCiqiu();
  if (gui.Button(next("广告debug"), "广告debug")) {
    // Without an ad service on the host the button does nothing.
    if (auto* ads = Engine::Current().host.Find<platform::AdMediation>()) ads->ShowDebugger();
  }
  // The window is drawn next and sets no button size itself, so its buttons rely on this one.
  gui.style.buttonFontSize = kWindowFontSize;
}

void TestConsole::DrawConsoleWindow() {
  Gui& gui = Gui::Get();
  // The checks that have no control elsewhere, in a row of their own above the log.
  gui.BeginHorizontal({.height = kToolbarHeight});
  if (gui.Button("Test")) Test();
  if (gui.Button("UnLoadAll")) UnLoadAll();
  if (gui.Button("CheckAllCam")) CheckAllCam();
  if (gui.Button("CheckLightSetting")) CheckLightSetting();
  if (gui.Button("ClearDaily")) ClearDaily();
  if (gui.Button("LogUsrData")) LogUsrData();
  gui.EndHorizontal();
  // The title strip and three rows of 35 are kept free of the list: a window 1344 high leaves it
  // 1219.
  DrawLogsList(_windowRect.size.y - kTitleStrip - 3 * kToolbarHeight);
  DrawToolbar();
  // Only the top 20 units move the window; 10000 just has to be wider than any window here.
  gui.DragWindow({{0, 0}, {10000, kTitleStrip}});
}

void TestConsole::DrawLogsList(float height) {
  Gui& gui = Gui::Get();
  // The loop changes the label size and the text colour for its lines. The whole style is put back
  // at the end, or the toolbar drawn next would take the last line's colour.
  const GuiStyle before = gui.style;
  gui.style.scrollBarWidth = gui.style.scrollThumbWidth = kScrollBarWidth;
  _scrollPosition = gui.BeginScrollView(_scrollPosition, {.height = height});
  // These are pointers to lines, not copies: a line added to the log in this loop could drop the
  // oldest one while it is still to be drawn.
  for (const LogLine* line : log.Shown(collapse)) {
    gui.style.labelFontSize = kEntryFontSize;
    gui.style.textColor = ColourOf(line->level);
    DrawLabel(line->message);
    // True hides, for both flags. With the defaults an error shows its trace, while a warning or
    // an info line shows its message alone.
    const bool hideTrace = IsError(line->level) ? isErrorDetail : isNorLogDetail;
    if (!hideTrace && !line->stackTrace.empty()) {
      gui.style.textColor = IsError(line->level) ? kErrorTrace : kGreyTrace;
      DrawLabel(line->stackTrace);
    }
  }
  gui.EndScrollView();
  gui.style = before;
}

void TestConsole::DrawLabel(const std::string& text) {
  // The message and the trace are searched separately, so a trace that holds the text can show
  // without its message, and the other way round.
  if (ConsoleLog::Passes(text, searchKey)) Gui::Get().Label(text);
}

void TestConsole::DrawToolbar() {
  Gui& gui = Gui::Get();
  gui.BeginHorizontal({.height = kToolbarHeight});
  if (gui.Button("Clear", {60, kToolbarHeight})) log.Clear();
  gui.Space(20);
  // 80 wide, or as wide as a caption needs at this size, so that it doesn't run under the next toggle's box.
  const auto toggle = [&gui](bool on, std::string_view caption) {
    return gui.Toggle(on, caption, {.width = std::max(kToggleWidth, gui.ToggleWidth(caption))});
  };
  // Each toggle returns its new state, which goes straight back into the member. `collapse` acts
  // on the list and on the saved file alike.
  collapse = toggle(collapse, "Collapse  ");
  isErrorDetail = toggle(isErrorDetail, "ErrorShow  ");
  isNorLogDetail = toggle(isNorLogDetail, "NorShow  ");
  if (gui.Button("SaveLog", {80, kToolbarHeight})) CopyLog();
  gui.Space(5);
  // The text typed here filters the list from the next drawing on, and is also what `LogUsrData`
  // reads.
  searchKey = gui.TextField(searchKey);
  gui.EndHorizontal();
}

void TestConsole::PassLevel() {
  // In a scene without a player the button does nothing.
  if (const Ref<PlayerMediator> player = Object::GetInScene<PlayerMediator>()) player->PassLevel();
}

void TestConsole::OpenDebugScene() {
  Log("qwv  OpenDebugScene");
  // The name must match the scene that `AddDebugTemplates` registers.
  Inject<LoadSceneSignal>()->Dispatch("DebugScene");
}

void TestConsole::AddCiqiu() {
  Inject<IDataModel>()->GetReward(PassRewardType::ScProp, kCiqiuGrant, true);
  Log("qwv Get ScProp {}", kCiqiuGrant);
}

void TestConsole::CopyLog() {
  // The search isn't passed on, so the file gets lines that the list filters out. The text is put
  // together before `WriteLogToFile` logs its path, so that line isn't in this save.
  WriteLogToFile(log.SavedText(TimeTool::CurTime().ToString("yyyyMMdd hh:mm:ss"), collapse));
}

void TestConsole::WriteLogToFile(const std::string& text) {
  if (text.empty()) return;
  const std::string path = LogFilePath();
  Log("read to:  {}", path);
  // Appending keeps the earlier saves and creates the file if there is none. The stream is a
  // temporary, so the file is flushed and closed when the statement ends.
  std::ofstream(path, std::ios::app) << text << '\n';
}

// The device's language, by the name the game knows it by (else as its locale), and its clock.
void TestConsole::Test() {
  const auto* device = Engine::Current().host.Find<platform::Device>();
  const std::string locale = device ? device->language : "";
  const engine::Language* language = PanelActions::LanguageOfLocale(locale);
  Log("qwv {}", language ? std::string(language->name) : locale);
  Log("{}", TimeTool::DeviceTime().ToString("h:mm:ss.fff"));
}

// Logs how many textures are alive, or 0 if the type isn't registered; it releases none of them.
void TestConsole::UnLoadAll() {
  const InspectedType* textures = TypeRegistry::Get().Find(TypeOf<Texture>());
  StringTool::LogStr(std::to_string(textures ? textures->Live().size() : 0), "Log");
}

void TestConsole::CheckAllCam() {
  const InspectedType* cameras = TypeRegistry::Get().Find(TypeOf<Camera>());
  if (!cameras) return;
  // Fetched before the loop switches the cameras off, so that the choice of the main one can't
  // depend on that.
  const Ref<Camera> main = Camera::Main();
  const std::vector<void*> all = cameras->Live();
  Log("qwv  {}", all.size());
  for (void* camera : all) static_cast<Camera*>(camera)->SetEnabled(false);
  // Only the main camera is switched on again; the others stay off after the check.
  if (main) main->SetEnabled(true);
}

// Each camera's lighting: whether the light bounced up from below is on, then whether the sky's from above is.
void TestConsole::CheckLightSetting() {
  const InspectedType* cameras = TypeRegistry::Get().Find(TypeOf<Camera>());
  if (!cameras) return;
  for (void* live : cameras->Live()) Log("{}", LightLine(*static_cast<const Camera*>(live)));
}

std::string TestConsole::LightLine(const engine::Camera& camera) {
  // One channel above 0 is enough and alpha is ignored: {0, 0, 0, 1} counts as off, {0, 0.1, 0, 1}
  // as on.
  const auto lit = [](const Color& colour) { return colour.r > 0 || colour.g > 0 || colour.b > 0; };
  return fmt::format("LightName: {} isOn: {} {}", camera.object.name, lit(camera.lighting.fromBelow),
                     lit(camera.lighting.fromAbove));
}

void TestConsole::ClearDaily() {
  PanelActions::ForceDailyReset(*Inject<CheckUsrDataSignal>());
  if (PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::SkipDiaAdToggle)) {
    Inject<IUsrDataModel>()->AddAdRecommendTime(static_cast<int>(AdRecommendType::Diamond));
  }
}

// The stored save, a field at a time: with the search empty, the names of its fields by number; with a number, that
// field, whose name then stands in the search; with a name, that field.
void TestConsole::LogUsrData() {
  // Reads the stored text, not the live model, so a change that isn't saved yet doesn't show. A
  // text that isn't a JSON object ends the check without a line.
  const std::string stored = PlayerPrefs().GetString("_usr_data");
  const std::optional<Json> json = Json::TryParse(stored);
  if (!json || !json->IsObject()) return;
  UsrData record;
  ReadValue(*json, record);
  const std::vector<Field> fields = FieldsOf(record);
  if (searchKey.empty()) {
    for (size_t i = 0; i < fields.size(); ++i) Log("{} {}", i, fields[i].Member());
    return;
  }
  constexpr size_t kLongestIndex = 6;
  // The search can't be empty here, having returned above; otherwise `all_of` would hold for it
  // and `stoul` would throw.
  if (std::ranges::all_of(searchKey, [](unsigned char c) { return std::isdigit(c); })) {
    // Six digits reach 999999 at most, which `stoul` can always hold; a longer number is ignored,
    // as is an index past the last field.
    if (searchKey.size() > kLongestIndex) return;
    const size_t index = std::stoul(searchKey);
    if (index >= fields.size()) return;
    // From here a number and a name take the same path. If field 3 was asked for, its name now
    // stands in the search, so the next press prints it again and the list is filtered by it.
    searchKey = std::string(fields[index].Member());
  }
  const Field* field = FindField(fields, searchKey);
  if (!field) return Log("null");
  // The login tokens are as secret in the stored save as in the live one.
  const InspectedType* model = TypeRegistry::Get().Find(TypeOf<IUsrDataModel>());
  // The names to keep out are registered for the model's type in `RegisterInspectedTypes`, so that
  // type is asked about the field of the stored record.
  if (model && model->KeepsOut(*field)) return Log("{} is kept out", field->Member());
  Log("{}", FieldLine(*field));
}

// The JSON is cut at 110 characters: 250 of them become lines of 110, 110 and 30, while up to 110
// stay on one line with no line break added.
std::string TestConsole::FieldLine(const Field& field) {
  const TypeRegistry& types = TypeRegistry::Get();
  return fmt::format("{} {}", types.TextOf(field),
                     ConvertJson::GetAutoLineString(types.Shown(field.Get()).Dump(), kDumpLine));
}

}  // namespace marvolune
