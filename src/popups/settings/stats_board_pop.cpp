/*
 * Fills the board of lifetime results and pays the weekly share reward. The mediator sets up the
 * view, then pushes in totals added up from the user data. A choice in the dropdown travels
 * through SwitchDifBoardSignal to the mediator, which hands the counts of that difficulty back to
 * the view. Sharing runs as a routine that saves a picture and ends in ShareCallBack, where the
 * busy flag is cleared and the reward is given.
 */
#include "popups/settings/stats_board_pop.h"

#include <fmt/format.h>

#include <cmath>

#include "app/state/data_model.h"
#include "app/state/debug_mode.h"
#include "app/state/level_config_model.h"
#include "app/util/color_tool.h"
#include "app/util/player_prefs.h"
#include "app/util/screen_picture.h"
#include "data/config/config_model.h"
#include "data/config/prefs_keys.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

// Difficulties run from 0 to 4; the dropdown's entries stand in that order, so an entry's index is
// the difficulty itself.
constexpr int kDifficulties = 5;
constexpr const char* kShareMsg1 =
    "Check out my scores in this trending music game!🎵\nAddictive, exciting and challenging.🔥\nDownload now and play "
    "with me!\n👉Marvolune: Quiltrove👈\n#marvolune #marvolunequiltrove #musicgame #rhythmgame";

}  // namespace

std::string NumFtr(int64_t n) {
  // In tenths of the unit; 999,999 rounds to a thousand K, which is written 1.0M.
  const auto tenths = [n](double unit) { return std::round(static_cast<double>(n) / unit * 10) / 10; };
  // Larger units are tried first, so a count that rounds up to the next unit never prints in the
  // smaller one: 999,960,000 rounds to 1000.0 millions and reads 1.0B, while 999,900,000 stays
  // 999.9M.
  if (n >= 1'000'000'000 || tenths(1e6) >= 1000) return Decimal(tenths(1e9), 1) + "B";
  if (n >= 1'000'000 || tenths(1e3) >= 1000) return Decimal(tenths(1e6), 1) + "M";
  if (n >= 1000) return Decimal(tenths(1e3), 1) + "K";
  // Negative counts end here too, whatever their size, since no test above can hold for them.
  return Grouped(n);
}

// The two helpers at the end use bound fields, so they follow the prologue and the base Init.
void StatsBoardPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  UpadateShareText();
  InitDropDown();
}

void StatsBoardPopView::SetTotalFullComboText(int fcNum, int allNum) {
  _totalFullCombo->SetText(Fraction(fcNum, allNum));
}

void StatsBoardPopView::SetAveHitRate(float rate) {
  if (std::isnan(rate)) rate = 0;  // nothing counted yet
  // The rate is a share, not a percent: 0.875 is handed on as 87.5, with two decimals.
  _averageHitRate->SetText(Percent(rate * 100, 2));
}

void StatsBoardPopView::SetTotalBestScore(int64_t score) { _totalBestScore->SetText(Grouped(score)); }

void StatsBoardPopView::RefreshDifBoard(int fcNum, int passNum, int allNum, int deathCount) {
  _fullCombo->SetText(Fraction(fcNum, allNum));
  _passed->SetText(Fraction(passNum, allNum));
  _deathCount->SetText(Grouped(deathCount));
}

void StatsBoardPopView::SetCutGradeNum(int64_t cube, int64_t jiucai, int64_t sting) {
  _cubeCut->SetText(NumFtr(cube));
  _jiucaiCut->SetText(NumFtr(jiucai));
  _stingCut->SetText(NumFtr(sting));
}

// The first entry is set silently and before the listener is attached, so opening the board
// dispatches nothing. The label's colour is therefore set by hand at the end, and the mediator
// loads difficulty 0 itself.
void StatsBoardPopView::InitDropDown() {
  std::vector<std::string> options;
  for (int d = 0; d < kDifficulties; ++d) options.push_back(Translate(DifficaltTool::DifTerm(d)));
  _dropdown->SetOptions(options);
  _dropdown->SetValueSilently(0);
  Listen(_dropdown->onValueChanged, [this](int d) {
    // Keeps an index outside 0 to 4 from reaching the mediator and the colour lookup.
    if (d < 0 || d >= kDifficulties) return;
    SwitchDifBoardSignal.Dispatch(d);
    if (_dropdown->label) _dropdown->label->color = DifficaltTool::DifColor(d);
  });
  if (_dropdown->label) _dropdown->label->color = DifficaltTool::DifColor(0);
}

// ShareCallBack sets this flag when it pays; nothing in this class clears it.
bool StatsBoardPopView::WeeklyRewardTaken() {
  return PlayerPrefsTool::CheckIntKeyBool(PlayerPrefsKey::IsWeekShareReward_Data);
}

void StatsBoardPopView::UpadateShareText() {
  const IConfigModel& config = *Inject<IConfigModel>();
  // The badge needs both an unpaid reward and the reward switched on in the config. The amount is
  // written either way, so it is right whenever the badge shows.
  _shareTextBg->SetActive(!WeeklyRewardTaken() && config.OpenShareReward);
  _numText->SetText(Times(config.DataShareReward));
}

void StatsBoardPopView::HideShareText() { _shareTextBg->SetActive(false); }

void StatsBoardPopView::ShareFaceBook() {
  DebugMode::ShowConsole();
  // The flag stays set until ShareCallBack runs, so pressing again meanwhile starts no second
  // routine.
  if (isShareing) return;
  isShareing = true;
  StartRoutine(Share());
}

// The board is drawn first, so that the picture shows it. The picture kept in the player's pictures stands for the
// share sheet: one that was kept counts as shared.
Routine StatsBoardPopView::Share() {
  co_await EndOfFrame();
  const std::filesystem::path path = SharedPicturePath();
  const bool kept = KeepScreenPicture(path);
  Log("share file {}", path.string());
  // Called after a failed save as well, because this call is what clears isShareing; without it
  // the button would stay dead.
  ShareCallBack(kept, "Pictures");
}

void StatsBoardPopView::ShareCallBack(bool shared, const std::string& shareTarget) {
  // Cleared before the early return below, so a share that fails or pays nothing still lets the
  // player try again.
  isShareing = false;
  Log("Share result: {}, selected app: {}", shared ? 1 : 0, shareTarget);
  const IConfigModel& config = *Inject<IConfigModel>();
  // The same conditions that show the badge decide the payment, so a second share under the same
  // flag pays nothing.
  if (!shared || WeeklyRewardTaken() || !config.OpenShareReward) return;
  HideShareText();
  // Written before the dispatch, so that a listener which reads the flag again finds it set.
  PlayerPrefsTool::SetIntKeyBool(PlayerPrefsKey::IsWeekShareReward_Data, true);
  _reCheckShareRD->Dispatch();
  IDataModel& data = *Inject<IDataModel>();
  data.GetReward(PassRewardType::Diamond, config.DataShareReward, true);
  // The amount shown is the one just given; both come from the same config field.
  data.PopRewardPop({{PassRewardType::Diamond, config.DataShareReward}}, popCache->PopCanvas);
}

void StatsBoardPopMediator::OnRegister() {
  levelConfigModel->InitDiffcultFcSongsDic();
  Listen(view->SwitchDifBoardSignal, &StatsBoardPopMediator::SwitchDifBoard);
  view->Init();
  IUsrDataModel& usr = *usrDataModel;
  // The headline adds up the difficulties: 3 of 10 and 2 of 8 read as 5 of 18. A song counted
  // under two difficulties counts twice.
  int fullCombos = 0, songs = 0;
  for (const auto& [difficulty, data] : usr.DifDataDictionary) {
    fullCombos += data.fullComboNums;
    songs += data.allSongs;
  }
  view->SetTotalFullComboText(fullCombos, songs);
  view->SetAveHitRate(usr.AveHitRate);
  int64_t best = 0;
  for (const auto& [level, record] : usr.usrLevelData) best += static_cast<int64_t>(record.bestScore);
  // The total is worked out afresh from the level records and stored back, so the old value in the
  // model plays no part.
  usr.TotalBestScore = best;
  view->SetTotalBestScore(best);
  // The dropdown started silently on entry 0, so its board has to be loaded by this direct call.
  SwitchDifBoard(0);
  view->SetCutGradeNum(usr.CutCubeNums, usr.CutJiuCaiNums, usr.CutStingNums);
}

// A difficulty without counts leaves the board as it was.
void StatsBoardPopMediator::SwitchDifBoard(int difficulty) {
  const DifData* found = usrDataModel->DifDataDictionary.Find(difficulty);
  if (!found) return;
  const DifData& data = *found;
  view->RefreshDifBoard(data.fullComboNums, data.passedNums, data.allSongs, data.deathCount);
}

// The names here are what the view's BIND_VIEW paths look for. "Number" occurs in each group, so
// the group's name is what tells the figures apart; renaming a group breaks its binding. The zeros
// are placeholders that OnRegister writes over.
Node StatsBoardPopTemplate() {
  using namespace kit;
  const auto figure = [](const std::string& name, marvolune::Icon icon, const char* term, Color tint) {
    return On(surface::kCard,
              Row(name,
                  {kit::Icon(icon, size::kIconM, tint), Grow(Label("Label", Term(term), type::kLabel.Left())),
                   Label("Number", "0", type::kNumber.Tinted(tint).Right())},
                  {.padding = Insets::Sides(space::kM, space::kS)}));
  };
  const auto small = [](const std::string& name, const char* term) {
    return Grow(On(surface::kWell, Column(name, {Note("Label", Term(term)), Label("Number", "0", type::kNumber)},
                                          {.gap = space::kXs, .padding = Insets::Sides(space::kS, space::kS)})));
  };
  Node fullCombo = On(
      surface::kFeatured,
      Column("TotalFullCombo",
             {Label("Label", Term("Stats/FullCombos"), type::kLabel.Tinted(color::kMuted)),
              Label("Number", "0/0", type::kHero.Sized(72)), Note("TotalFullComboTips", Term("Stats/FullCombosTip"))},
             {.gap = space::kXs, .padding = Insets::Sides(space::kM, space::kM)}));
  Node details = Column(
      "GradeDetails",
      {Row({Label("Title", Term("Stats/ByDifficulty"), type::kLabel.Left()), Spacer(), Chooser("Dropdown").Width(260)}),
       Row({small("FullCombo", "Stats/FullCombo"), small("Passed", "Stats/Passed"),
            small("DeathCount", "Stats/Deaths")},
           {.gap = space::kXs})});
  Node cuts = Column(
      "CutGrade",
      {Section("CutSection", Term("Stats/Cut")),
       Row({small("CubeCut", "Stats/Cubes"), small("JiucaiCut", "Stats/Targets"), small("StingCut", "Stats/Stings")},
           {.gap = space::kXs})});
  Node page =
      ScrollColumn("ScrollView",
                   {fullCombo, figure("AverageHitRate", marvolune::Icon::Star, "Stats/HitRate", color::kCyan),
                    figure("TotalBestScore", marvolune::Icon::Trophy, "Stats/BestScores", color::kGold), details, cuts},
                   space::kS)
          .Height(820);
  // The badge hangs on the button's corner and starts inactive, so it stays hidden until
  // UpadateShareText decides to show it.
  Node share = PrimaryButton("ShareBtn", Term("Stats/Share"), {.icon = marvolune::Icon::Share})
                   .Add(Floating(On(surface::kReward,
                                    Row("ShareTextBg",
                                        {Row("ShareText", {Label("NumText", Times(0), type::kTag.Tinted(color::kInk))}),
                                         kit::Icon(marvolune::Icon::Diamond, size::kIconS)},
                                        {.gap = space::kXs, .padding = Insets::Sides(space::kS, 4)})))
                            .Anchor({1, 1}, {-16, 8})
                            .Inactive());
  return Popup("StatsBoardPop", Term("Stats/Title"), {page, share}).With<StatsBoardPopView>();
}

}  // namespace marvolune
