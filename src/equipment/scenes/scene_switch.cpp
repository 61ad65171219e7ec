/*
 * Fills a list with one cell a scene and keeps the cells in step with the purchases, the offers
 * and the chosen scene. Init makes and binds the cells, and has to run before their locks are
 * worked out; CheckUnlcok then settles locks and order anew, when the tab shows or the mediator's
 * signal fires. A choice goes to the run model first and then to the cells. A cell keeps its index
 * in `_cells`, while its object moves among its siblings.
 */
#include "equipment/scenes/scene_switch.h"

#include "app/rules/item_rules.h"
#include "app/rules/theme_rules.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "data/config/prefabs_paths.h"
#include "data/config/theme_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "equipment/scenes/scene_choice.h"
#include "kit/kit.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

// A 16 to 9 frame; the picture stretches to it, so the sprite's own size does not change the
// cell's layout.
constexpr float kPictureWidth = 256, kPictureHeight = 144;  // canvas units

}  // namespace

// A cell.

void SceneSwitchCell::BindParts() { BINDER_PROLOGUE(); }

void SceneSwitchCell::SetScene(int id) {
  sceneIndex = id;
  sceneNameLoc->SetTerm(SceneConfig::GetSceneNameKey(id));
  const std::string path = SceneConfig::GetSceneImagePath(id);
  // With no sprite to load, the image keeps what it showed before, and the path is logged.
  if (const SpritePtr picture = Sprite::Load(path)) {
    sceneImg->sprite = picture;
  } else {
    LogError("qwv no sprite: {0}", path);
  }
}

void SceneSwitchCell::SetAcitve(bool unlocked) {
  isAcitve = unlocked;
  acitveObj->SetActive(unlocked);
  disAcitveObj->SetActive(!unlocked);
}

// Just one of the two parts shows: an offer still in time whose art is missing, (false, false),
// gets the time-out part and no button.
void SceneSwitchCell::SetTimeOut(bool timedOut, bool offerShows) {
  timeOutObj->SetActive(timedOut || !offerShows);
  getBtn->SetActive(!timedOut && offerShows);
}

void SceneSwitchCell::SetSelected(bool selected) {
  selectObj->SetActive(selected);
  selectBtn->SetActive(!selected);
}

// The page.

void SceneSwitchContentView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  const std::vector<int>& ids = themeModel->themeConfigModel.CurSceneSwitchList();
  // Children already there are reused, and only the shortfall is made: with 2 there and 5 scenes,
  // 3 are added.
  while (_cellParent->Children().size() < ids.size())
    Resources::Instantiate(PrefabsPaths::SceneSwitchCell, _cellParent);
  const std::vector<Ref<Object>> children = _cellParent->Children();
  for (size_t i = 0; i < ids.size(); ++i) {
    SceneSwitchCell& cell = _cells.emplace_back();
    cell.BindTo(children[i]);  // the cells made above, one a scene, in the list's order
    cell.selectObj->SetActive(false);
    cell.SetScene(ids[i]);
    cell.gift = SceneChoice::OfferOf(ids[i], giftModel->FullGiftDic);
    if (!cell.gift && !IsDefaultTheme(Theme{ids[i]}) && ids[i] != 0) LogError("qwv unFinded Scene {0}", ids[i]);
    // The listeners take the gift and the id by value, since the loop's locals are gone by the
    // time of a click.
    const GiftPtr gift = cell.gift;
    const int id = ids[i];
    Listen(cell.getBtn->onClick, [this, gift] { OpenGiftPop(gift); });
    Listen(cell.selectBtn->onClick, [this, id] {
      runModel->SetSelectScene(id);
      SetSelected(id);
    });
  }
  _isInit = true;
  SetSelected(runModel->SelectScene());
}

void SceneSwitchContentView::TabShow() {
  // The locks are worked out again on each showing, so a purchase made while the page was hidden
  // is taken in.
  SetActive(true);
  CheckUnlcok();
}

void SceneSwitchContentView::TabClose() { SetActive(false); }

void SceneSwitchContentView::SetSelected(int id) {
  const int selected = SceneChoice::Selected(id);
  for (SceneSwitchCell& cell : _cells) cell.SetSelected(cell.sceneIndex == selected);
}

void SceneSwitchContentView::CheckUnlcok() {
  if (!_isInit) {
    LogError("Please Init It First!");
    Init();
  }
  // A VIP has every cell unlocked, whatever was bought.
  const bool vip = iapModel->IsVip();
  const std::vector<int> bought = SceneChoice::BoughtScenes(usrDataModel->UsrGiftPurchasedDict, giftModel->FullGiftDic);
  std::vector<SceneChoice::Cell> states;
  for (SceneSwitchCell& cell : _cells) {
    const bool unlocked = vip || SceneChoice::IsUnlocked(cell.sceneIndex, bought);
    cell.SetAcitve(unlocked);
    // Cleared first, so that a cell unlocked since the last check does not keep its old sale
    // state.
    cell.isOnTime = false;
    if (!unlocked && cell.gift) {
      cell.isOnTime = !IsGiftTimeOut(*cell.gift);
      cell.SetTimeOut(!cell.isOnTime, GiftPaths::HasArt(cell.gift->theme));
    } else if (!unlocked) {
      cell.SetTimeOut(true, false);
      LogError("qwv gift is null; scene :{0}", cell.sceneIndex);
    }
    // One entry for each cell, in the order of `_cells`, so that an index from Order picks the
    // right cell. The sibling places are read here, before any object is moved below.
    states.push_back({unlocked, !unlocked && cell.isOnTime, cell.object->SiblingIndex()});
  }
  const std::vector<int> order = SceneChoice::Order(states);
  // Places are filled from 0 up, so each move takes a cell from behind those already set. With
  // order 0, 2, 1, the third cell goes to place 1 and the second ends at 2.
  for (int place = 0; place < static_cast<int>(order.size()); ++place)
    _cells[order[place]].object->SetSiblingIndex(place);
}

// Above the menu's bottom bar, which covers the Gear page's own canvas.
void SceneSwitchContentView::OpenGiftPop(const GiftPtr& gift) {
  // A cell without an offer has its listener too; a click on it ends here.
  if (!gift) return;
  const Ref<Canvas> top = runModel->MenuTopCanvas ? runModel->MenuTopCanvas : object.GetAbove<Canvas>();
  giftModel->OpenGiftPop(gift, false, top);
}

void SceneSwitchContentMediator::OnRegister() {
  Listen(*checkUnlock, [this] { view->CheckUnlcok(); });
  view->Init();
}

// The templates.

Node SceneSwitchCellTemplate() {
  using namespace kit;
  Node name = Column("SceneNameBg", {Heading("SceneNameText").With<LocalizedText>()});
  // Both select parts lie under `Active`, so hiding it hides them, whichever of the two the
  // selection has switched on.
  Node active = Column("Active",
                       {PrimaryButton("SelectBtn", Term("Scene/Select"), {.scale = Scale::Small}),
                        Row("SelectedObj",
                            {kit::Icon(marvolune::Icon::Check, size::kIconS, color::kCyan),
                             Label("SelectedText", Term("Scene/Selected"))},
                            {.gap = space::kXs})},
                       {.gap = space::kXs});
  Node locked = Column("DisActive",
                       {TextButton("GetBtn", Term("Scene/Get"), Tone::Accent, {.scale = Scale::Small}),
                        Row("TimeOutObj",
                            {kit::Icon(marvolune::Icon::Lock, size::kIconS, color::kMuted),
                             Label("TimeOutText", Term("Scene/Unavailable"))},
                            {.gap = space::kXs})},
                       {.gap = space::kXs});
  Node picture =
      On(surface::kWell, Node("Frame", {Picture("SceneImage").Stretch()})).Size(kPictureWidth, kPictureHeight);
  return On(surface::kCard, Row("SceneSwitchCell", {picture, Grow(Column({name, active, locked}, {.gap = space::kXs}))},
                                {.gap = space::kM, .padding = Insets::All(space::kS)}));
}

Node SceneSwitchPageTemplate() {
  using namespace kit;
  // The scroll column starts empty, as the number of cells comes from the theme configuration when
  // the page is set up.
  return Layer("ScenePage", {ScrollColumn("CellScrollView", {}, space::kS).Stretch()}).With<SceneSwitchContentView>();
}

}  // namespace marvolune
