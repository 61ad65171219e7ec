/*
 * Builds the debug panel as a tree of nodes: a grid of buttons at the top and, below it, three
 * pages of tools in one scrolling column. It describes layout only and ties no action to a
 * control; each control carries a name by which other code can find it. `AddDebugTemplates`
 * registers `DebugCanvasTemplate` for the panel's path, and `DebugStartCommand` creates the panel
 * from it and adds the view.
 */
#include "debug/panel/debug_canvas.h"

#include "debug/debug_controls.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

using namespace kit;
using namespace debug_controls;

// The first text is the control's name in the tree, the second what the developer reads, which
// `Words::Name` keeps in English like the captions in `debug_controls`.
Node Switch(std::string name, std::string caption) {
  return Checkbox(std::move(name), Words::Name(std::move(caption)));
}
// Makes a text box; it is not the `Field` of a record that the console and the type registry work
// with. The hint shows only while the box is empty.
Node Field(std::string name, std::string hint) { return TextField(std::move(name), Words::Name(std::move(hint))); }
// A field with the tool that takes its text.
Node Entry(Node field, Node tool) { return Tools({Grow(std::move(field)), std::move(tool)}); }

// A control's name and its caption can say different things: "RewardAdBtn" reads "Grant all
// weapons" and "LiveModeBtn" reads "Show new gift again". A caption can change freely, but a name
// only together with the code that looks it up.
Node Page1() {
  // `Tools` sets its nodes side by side, and `Grow` gives one of them the width the others leave.
  // In a row with a label and a chooser the label therefore keeps its own width and the chooser
  // takes the rest.
  return Column(
      "Page1",
      {Header("GrantSection", "Grants"),
       Tools({Tool("AddCoinButton", "Add coins"), Tool("AddDiamondButton", "Add diamonds"),
              Tool("ADDPropsBtn", "Add sting props")}),
       Tools({Tool("UnlockWeaponBtn", "Unlock all items"), Tool("UnlockAllGift", "Own all gifts"),
              Tool("RewardAdBtn", "Grant all weapons")}),
       Tools({Tool("InterstitialAdBtn", "Grant test weapons"), Tool("LiveModeBtn", "Show new gift again")}),
       Entry(Field("LevelField", "Level or item id"), Tool("AddSongBtn", "Add song")),
       Tools({Tool("AddWeaponBtn", "Add item")}), Header("SwitchSection", "Switches"),
       Switch("SkipAdToggle", "Skip ads"), Switch("SkipDiaAdToggle", "Skip the diamond ad offer today"),
       Switch("SkipSlotAnimToggle", "Skip the slot machine's spin"), Switch("FPSToggle", "Show frame rate"),
       Switch("InvertPlatformToggle", "Other platform's scenes"), Switch("FullCombolToggle", "Full combo"),
       Switch("OnTestLowRes", "Lowest resolution"), Switch("TestStoryRes", "Story from the test server"),
       Tools({Note("RQLabel", Words::Name("Render quality")), Grow(Chooser("RQDropdown"))}),
       Tools({Note("ThemeLabel", Words::Name("Run scene")), Grow(Chooser("ThemeDropdown"))}),
       Header("DesignSection", "Design level"), Switch("DesignModelToggle", "Play design levels"),
       Field("DesignIPInputField", "Design server"), Field("DesignLevelInputField", "Level"),
       Tools({Tool("StartDesignGameBtn", "Play design level", Tone::Primary)}), Header("TuningSection", "Tuning"),
       // Labelled beside their fields: these show their values, and the hint is gone once there is one.
       Tools({Note("DelayLabel", Words::Name("Audio delay")), Grow(Field("DelayTimeInputField", "Audio delay")),
              Tool("SubmitDelayBtn", "Set delay")}),
       Tools({Note("DragOffsetLabel", Words::Name("Weapon drag offset")),
              Grow(Field("LaserShakeInputField", "Weapon drag offset"))}),
       Tools({Tool("PerformanceRunBtn", "Benchmark"), Line("PerformanceScoreText")})},
      {.gap = space::kS});
}

// The inspector's box also takes "Type.member", where the types go by the names given in
// `RegisterInspectedTypes`, such as "DebugModel".
Node Page2() {
  // "NoAdBtnText" is a child of the button "NoAdBtn", not its neighbour in the row, so moving or
  // hiding the button takes the text with it. Only the button that deletes the preferences has the
  // danger tone on this page.
  return Column("Page2",
                {Header("InspectorSection", "Inspector"),
                 // One to a row: the members' captions are long, and a list is as wide as its chooser.
                 Tools({Grow(Chooser("GetValueDropdown"))}), Tools({Grow(Chooser("FieldDropdown"))}),
                 Field("GetValueField", "Member, key, path or Type.member"), Field("ModifyField", "New value"),
                 Tools({Tool("GetValueBtn", "Get"), Tool("ClearValueBtn", "Clear"), Tool("ModifyValueBtn", "Modify")}),
                 Header("RecordSection", "Recent plays"), Field("StyleTimesField", "By style"),
                 Field("DiffTimesField", "By difficulty"), Tools({Tool("ModifyRecordLevelBtn", "Write plays")}),
                 Line("ShowNextRecommedText"), Header("ClearSection", "Clears"),
                 Tools({Tool("ClearAllSongBtn", "Clear songs"), Tool("ClearAllWeaponsBtn", "Clear items"),
                        Tool("ClearSongBoxBtn", "Clear song box")}),
                 Tools({Tool("ClearBeginnerBtn", "Clear beginner pack"), Tool("ClearRedeemDataBtn", "Clear redeems"),
                        Tool("ReSetAdCDTimeBtn", "Ad pause 8 s")}),
                 Tools({Tool("ClearDataBtn", "Delete preferences", Tone::Danger), Tool("ClearABBtn", "Clear bundles")}),
                 Tools({Tool("NoAdBtn", "No ads").Add(Line("NoAdBtnText")), Tool("ChangeAdsFeatureBtn", "Ads rules")})},
                {.gap = space::kS});
}

// "InputField" lies inside "UnlockStoryBtn", which grows over the whole row, whereas `Entry` sets
// a field and its button side by side. A lookup has to follow that nesting.
Node Page3() {
  // `Tools` makes rows without a name. "UnUseTest" and "BenchRow" are built with `Column` and
  // `Row` directly because they carry names of their own.
  return Column(
      "Page3",
      {Header("StorySection", "Story"),
       Tools({Tool("ClearStoryBtn", "Clear story"), Tool("UnlockAllStoryBtn", "Unlock all story")}),
       Tools({Grow(Tool("UnlockStoryBtn", "Unlock chapter").Add(Field("InputField", "1-2").Width(160)))}),
       Header("AccountSection", "Account"),
       Tools({Tool("VIPButton", "Subscribe VIP"), Tool("RestoreIAPButton", "Restore"),
              Tool("VIPResfeshButton", "Check VIP")}),
       Tools({Line("VipText"), Line("VipPriceText")}),
       Tools({Tool("FBLoginBtn", "Log in or upload"), Tool("FetchRemoteDataBtn", "Download"),
              Tool("ResetRemoteBtn", "Blank the cloud")}),
       Line("SyncIdText"), Line("RemoteDataText"),
       Entry(Field("FetchFromRemoteField", "Cloud save address"), Tool("FetchFromRemoteBtn", "Fetch")),
       Tools({Tool("LogUsrIdBtn", "Log ids"), Tool("SetTestUsrIDBtn", "Test id"), Tool("LogDevNameBtn", "Device")}),
       Entry(Field("UrlInputField", "https://"), Tool("OpenUrlBtn", "Open")), Tools({Tool("FollowBtn", "Follow us")}),
       Column("UnUseTest",
              {Field("SongLevelInputField", "Bundle key"), Field("VersionInputField", "Cache version"),
               Tool("LoadABBtn", "Load bundle"), Tool("UnLoadAllABBtn", "Unload bundles")},
              {.gap = space::kS}),
       Header("ToolsSection", "More"), Row("BenchRow", {Tool("TestBenchBtn", "Test bench")}, {.gap = space::kS})},
      {.gap = space::kS});
}

}  // namespace

Node DebugCanvasTemplate() {
  Node back = Tool("BackBtn", "Back", Tone::Primary);
  // The panel adds its captioned buttons beside the back button, copies of it.
  constexpr float kColumns = 3;
  // Three columns have two gaps between them: a page 1000 wide with gaps of 20 would give cells of
  // (1000 - 40) / 3 = 320. The count is a float for this division and is cast back for the grid.
  constexpr Vec2 kCell{(size::kPageWidth - (kColumns - 1) * space::kS) / kColumns, 56};
  // The back button takes the first cell, so two more buttons fill the first row and the next one
  // starts a second.
  Node bar = Grid("BtnParent", static_cast<int>(kColumns), kCell, {std::move(back)}, space::kS);
  // The pages aren't tabs: they follow one another in a single scroll, set apart by the gap `kL`,
  // while `kS` separates the rows inside each.
  Node pages = ScrollColumn("Scroll View", {Page1(), Page2(), Page3()}, space::kL);
  // The console's quick buttons stand over the top of every scene: the panel starts below them.
  constexpr float kConsoleRow = 96;
  // The panel's own object lays out its rows, so that the scroll view is its direct child, as the view expects.
  Node column = Column("DebugCanvas", {Backdrop(), bar, GrowDown(std::move(pages))},
                       {.gap = space::kS, .padding = {space::kMargin, kConsoleRow, space::kMargin, space::kMargin}});
  // The column is stretched over the canvas, and `GrowDown` gives the scroll view the height that
  // the bar leaves, so a second row of buttons in the bar shortens the pages' view instead of
  // pushing it off the screen.
  return Mirrored(Floating(std::move(column)).Stretch()).With<Canvas>([](Canvas& canvas) {
    canvas.SetReferenceSize(kReferenceSize);
  });
}

}  // namespace marvolune
