/*
 * Shows the notices as a row of pages and settles what each one leaves behind when it is closed.
 * The mediator filters the notices and hands them to the view, which builds a page for each and
 * signals by notice id what it needs; pictures and song counts come back by the same id. The
 * view's page list, its bulb list and the row share one index, so a page must enter or leave all
 * three together. The mediator has to listen before the view builds, because building a page
 * already sends requests. The node template at the end supplies the names that the view binds to.
 */
#include "popups/notice/notice_pop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "catalogue/item_signals.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/asset_loader.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/locale/lang.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "platform/window/desktop.h"
#include "popups/notice/notice_page_row.h"
#include "popups/redeem/redeem_model.h"

namespace marvolune {
namespace {

constexpr Color kLitBulb{1, 1, 1, 1}, kDarkBulb{0.5f, 0.5f, 0.5f, 1};

// "Text" wins over "Image": an entry named "TextImage1" counts as words. An entry with neither
// word is neither kind and gets no object on its page.
bool IsText(const std::string& entry) { return entry.find("Text") != std::string::npos; }
bool IsImage(const std::string& entry) { return !IsText(entry) && entry.find("Image") != std::string::npos; }

constexpr float kMinCardHeight = 320;  // canvas units: a card never shrinks to a strip

// A card is as tall as what it says needs, up to a whole page; anything longer scrolls.
void FitToContent(const NoticePopView::Page& page) {
  // Works by measuring a full-size card and taking off the unused height. The size is reset and
  // laid out first because a page can be fitted again when another picture arrives, and a card
  // that is already short would give the wrong spare height. With a viewport of 900 and content of
  // 500, 400 is spare, so the card ends 400 below the reference height, or at 320 if that is
  // taller.
  Object& card = *page.object;
  RectTransform& rectangle = card.Rectangle();
  rectangle.SetSizeDelta({kit::kReferenceSize.x, kit::kReferenceSize.y});
  LayOutNow();
  float spare = 0;
  if (page.viewport) {
    spare = page.viewport->Rectangle().Size().y - page.content->Rectangle().Size().y;
  } else {
    // A warning page is its words alone, with no scrolling column: the card's own column says what they need.
    spare = rectangle.Size().y - card.Get<VerticalLayout>()->Preferred(kVertical);
  }
  // Content that fills the viewport or overflows it keeps the full size set above.
  if (spare <= 0) return;
  rectangle.SetSizeDelta({kit::kReferenceSize.x, std::max(kMinCardHeight, kit::kReferenceSize.y - spare)});
}

}  // namespace

// Shared by every board. OnDrag sets it from the distance to the press point, and OnImageTap opens
// no link while it is set.
bool NoticePopView::isDraging = false;

void NoticePageParts::BindParts() { BINDER_PROLOGUE(); }
void NoticeSongSections::BindParts() { BINDER_PROLOGUE(); }
void NoticePictureEntry::BindParts() { BINDER_PROLOGUE(); }

// May run more than once for a page: a normal page comes here for each picture that arrives, and
// is fitted anew each time. The title is switched on before the fitting so that its height is
// counted.
void NoticePopView::Page::SetLoadComplete() {
  loaded = true;
  if (loadingObj) loadingObj->SetActive(false);
  SetText();
  // An image page is its picture, as large as it comes.
  if (noticeData->type != NoticeType::image) FitToContent(*this);
}

// The template's title starts inactive, so a notice without a title term shows no title at all.
void NoticePopView::Page::SetText() {
  if (!titleText || noticeData->titleTerm.empty()) return;
  titleText->SetTerm(noticeData->titleTerm);
  titleText->object.SetActive(true);
}

// Needs to run before InitPage: it finds the row and empties it along with both lists, so that the
// shared index starts from zero in all three.
void NoticePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  _pageList.clear();
  _bulbList.clear();
  _row = PageParent->Get<NoticePageRow>();
  _row->Clear();
  // Turning to another page ends in this signal, which brings the bulbs, toggle and button label
  // in line with the row's current page.
  Listen(_row->settledSignal, &NoticePopView::SwitchPageThing);
  Listen(_toggle->onValueChanged, &NoticePopView::ToggleSet);
  Listen(CloseBtn->Get<Button>()->onClick, [this] { Close(); });
  const Ref<DragTrigger> drag = object.Get<DragTrigger>();  // the board's own, which turns its pages
  Listen(drag->onDrag, &NoticePopView::OnDrag);
  Listen(drag->onEndDrag, [this](const PointerEvent&) { OnDragEnd(); });
}

// The row is arranged once, after all its pages are in. The first page is then set up by a direct
// call, since nobody has turned to it.
void NoticePopView::InitPage(const std::vector<std::shared_ptr<NoticeData>>& notices) {
  for (const auto& notice : notices) BuildPage(notice);
  _row->Arrange();
  if (PageCount() > 0) SwitchPageThing();
}

// Adds the page, its bulb and its place in the row together. A notice that gets no page returns
// before any of the three is touched, which keeps their indices equal.
void NoticePopView::BuildPage(const std::shared_ptr<NoticeData>& notice) {
  Ref<Object> pageObject;
  switch (notice->type) {
    case NoticeType::normal: pageObject = normalPageObj->Clone(PageParent); break;
    case NoticeType::weekSong: pageObject = songPageOriObj->Clone(PageParent); break;
    case NoticeType::image: pageObject = imagePageObj->Clone(PageParent); break;
    case NoticeType::warning:
      // One warning object serves the board, so a second warning notice has no page.
      if (warningPageObj->Parent() == PageParent) {
        LogWarning("qwv a second warning notice {} is not shown", notice->id);
        return;
      }
      pageObject = warningPageObj;
      pageObject->SetParent(PageParent);
      break;
    default: LogWarning("qwv unknown notice type of {}", notice->id); return;
  }
  pageObject->SetActive(true);
  const Ref<Object> bulbCopy = bulb->Clone(BulbParent);
  bulbCopy->SetActive(true);
  // Its position here must equal the page's position in _pageList: Close and SwitchPageThing use
  // one index for both.
  _bulbList.push_back(bulbCopy);

  // A page is made for each notice as it arrives, of the template that its kind asks for.
  NoticePageParts parts;
  parts.BindTo(pageObject);
  Page page{.object = pageObject,
            .titleText = parts.title,
            .contentImg = parts.picture,
            .loadingObj = parts.loading,
            .viewport = parts.viewport,
            .content = parts.content,
            .noticeData = notice};
  pageObject->Rectangle().SetSizeDelta({kit::kReferenceSize.x, kit::kReferenceSize.y});
  _row->AddPage(pageObject);
  if (notice->type == NoticeType::image && page.contentImg) {
    const auto button = page.contentImg->object.Get<Button>();
    button->onClick.RemoveAllListeners();
    // The lambda holds its own share of the notice, so the tap doesn't depend on the page entry,
    // which moves when the list grows or shrinks.
    Listen(button->onClick, [this, notice] { OnImageTap(*notice); });
  }
  // `page` is moved from here on, so the code below reaches it through _pageList.back(). That
  // reference holds only until the list changes.
  _pageList.push_back(std::move(page));
  // Signals go out last, because the answers look the page up by id in _pageList and would be
  // dropped if it weren't there yet.
  switch (notice->type) {
    case NoticeType::weekSong: initSongPageSignal.Dispatch(notice->id); break;
    case NoticeType::image: initImagePageSignal.Dispatch(notice->id); break;
    case NoticeType::normal:
      // Must come before the signal: it makes the picture places that the loaded sprites go into,
      // and a sprite whose index has no place is ignored.
      SetNormalPage(_pageList.back());
      initNormalPageSignal.Dispatch(notice->id);
      break;
    case NoticeType::warning: _pageList.back().SetLoadComplete(); break;
  }
}

// Adds one slot and one picture place for every entry, null ones included, so that a position in
// contentList works as an index here. For "Text1", "Image1", "Other" the pictures are null,
// Image1's, null, and the mediator delivers the sprite with index 1.
void NoticePopView::SetNormalPage(Page& page) {
  bool hasPicture = false;
  for (const std::string& entry : page.noticeData->contentList) {
    Ref<Object> slot;
    Ref<Image> picture;
    if (IsText(entry)) {
      slot = textObj->Clone(page.content);
      // A copy of the words' template, made for the entry: it is its words.
      slot->Get<LocalizedText>()->SetTerm(entry);
    } else if (IsImage(entry)) {
      slot = imageObj->Clone(page.content);
      NoticePictureEntry parts;
      parts.BindTo(slot);
      picture = parts.picture;
      hasPicture = true;
    }
    if (slot) slot->SetActive(true);
    page.entrySlots.push_back(slot);
    page.entryPictures.push_back(picture);
  }
  // Nothing to wait for: the words are there at once.
  if (!hasPicture) page.SetLoadComplete();
}

// Only the numbers of songs matter here: counts of 3, 0 and 1 give three items in the first
// section, hide the second and put one in the third. Items are added to what the section holds, so
// a page should be filled once.
void NoticePopView::SetSongPage(int id, int newLevelCount, int resumeCount, int diffChangeCount) {
  Page* page = FindPage(id);
  if (!page) return;
  NoticeSongSections sections;
  sections.BindTo(page->object);
  const auto fill = [&](const Ref<Object>& section, int count) {
    section->SetActive(count > 0);
    for (int i = 0; i < count; ++i) levelItemObj->Clone(section)->SetActive(true);
  };
  fill(sections.added, newLevelCount);
  fill(sections.resumed, resumeCount);
  fill(sections.changed, diffChangeCount);
  // Comes after the filling, since it measures the column to set the card's height.
  page->SetLoadComplete();
}

void NoticePopView::SetPageContent(int id, SpritePtr sprite) {
  Page* page = FindPage(id);
  // A picture can arrive after its page was closed; the id then finds nothing and the sprite is
  // dropped.
  if (!page || !page->contentImg) return;
  page->contentImg->sprite = std::move(sprite);
  page->contentImg->object.SetActive(true);
  page->SetLoadComplete();
}

void NoticePopView::SetPageContent(int id, int index, SpritePtr sprite) {
  Page* page = FindPage(id);
  // The pictures are bound with the page, one place for each of its entries: only an image entry's holds one.
  if (!page || index < 0 || index >= static_cast<int>(page->entryPictures.size()) || !page->entryPictures[index])
    return;
  page->entryPictures[index]->sprite = std::move(sprite);
  // The first picture to arrive already takes the spinner away; later ones only make the card fit
  // again.
  page->SetLoadComplete();
}

// Silent, because this shows a stored choice. An ordinary change would reach ToggleSet and be sent
// back as if the player had made it.
void NoticePopView::SetToggle(bool on) { _toggle->SetOnSilently(on); }

// Brings everything outside the page in line with the row's current index. Only an intoPage notice
// offers the toggle; its value is set apart from this, through SetToggle.
void NoticePopView::SwitchPageThing() {
  const Page* page = CurrentPage();
  if (!page) return;
  _closeLabel->SetTerm(page->noticeData->closeTerm);
  _toggle->object.SetActive(page->noticeData->popTimesType == PopTimesType::intoPage);
  for (int i = 0; i < static_cast<int>(_bulbList.size()); ++i) {
    if (const auto image = _bulbList[i]->Get<Image>()) image->color = i == _row->Current() ? kLitBulb : kDarkBulb;
  }
}

// The threshold compares raw pixels, while the row moves in canvas units: 30 pixels at a scale of
// 1.5 move it by 20. Distance is taken from the press point, so a pointer that comes back within 4
// pixels of it counts as a tap again.
void NoticePopView::OnDrag(const PointerEvent& event) {
  const Ref<Canvas> canvas = object.GetAbove<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  isDraging = glm::distance(event.pressPosition, event.position) > kDragThreshold;
  OnDragPage(event.delta.x / scale);
}

void NoticePopView::OnDragPage(float deltaX) { _row->OnDragPage(deltaX); }

void NoticePopView::OnDragEnd() {
  isDraging = false;
  _row->OnDragEnd();
}

// Closes the current page alone, and does nothing while the row is settling. The index is read
// before RemovePage, since the row's current index may stand for another page afterwards.
void NoticePopView::Close() {
  if (_pageList.empty() || _row->Settling()) return;
  const int closed = _row->Current();
  // A copy, so that the page's object and notice outlive the erase below.
  const Page page = _pageList[closed];
  _bulbList[closed]->SetActive(false);
  _bulbList.erase(_bulbList.begin() + closed);
  _row->RemovePage();
  // At this point the row has lost the page but _pageList still holds it, so a listener should
  // rely on the id it is given and not on CurrentPage().
  closePageSignal.Dispatch(page.noticeData->id);
  page.object->SetActive(false);
  _pageList.erase(_pageList.begin() + closed);
  if (_pageList.empty()) return CloseAll();
  // The row's index is read anew, now that the row and both lists have the same length again.
  setNextPageSignal.Dispatch(_pageList[_row->Current()].noticeData->id);
  SwitchPageThing();
}

void NoticePopView::ToggleSet(bool on) {
  if (const Page* page = CurrentPage()) toggleSetSignal.Dispatch(page->noticeData->id, on);
}

void NoticePopView::OnImageTap(const NoticeData& notice) {
  if (!isDraging && !notice.jumpUrl.empty()) GetService<platform::Desktop>().OpenWebUrl(notice.jumpUrl);
  isDraging = false;
}

// Ends the board whatever pages are left, without a closePageSignal for them, so their pop state
// and rewards stay untouched. It calls PopView::Close by name because this class's own Close would
// close a single page.
void NoticePopView::CloseAll() {
  closeAllSignal.Dispatch();
  PopView::Close();
}

// Runs each frame because the card's height changes as pictures load and pages turn. If the popup
// is 1600 pixels tall for 800 units, the scale is 2; a card bottom 400 pixels up is then 200
// units, and controls 120 tall land at 80 less the kM gap.
void NoticePopView::LateUpdate() {
  const Page* page = CurrentPage();
  if (!page || !page->object || !_controls) return;
  const Rect popup = object.Rectangle().WorldRect(), card = page->object->Rectangle().WorldRect();
  RectTransform& controls = _controls->Rectangle();
  const float scale = popup.size.y / std::max(1.0f, object.Rectangle().Size().y);  // pixels for a unit
  // World y points up: the controls' bottom lies their height and a gap below the card's bottom, and never nearer to
  // the screen's bottom than the margin.
  const float bottom = (card.min.y - popup.min.y) / scale - kit::space::kM - controls.Size().y;
  const float y = std::max(bottom, kit::space::kL);
  // Differences of up to half a unit are left alone, so rounding doesn't move the controls every
  // frame.
  if (std::abs(controls.AnchoredPosition().y - y) > 0.5f) controls.SetAnchoredPosition({0, y});
}

// Null when no page is left. The pointer leads into _pageList, so it must not be kept across a
// build or a close.
const NoticePopView::Page* NoticePopView::CurrentPage() const {
  return _pageList.empty() ? nullptr : &_pageList[_row->Current()];
}

NoticePopView::Page* NoticePopView::FindPage(int id) {
  const auto found = std::ranges::find_if(_pageList, [id](const Page& page) { return page.noticeData->id == id; });
  return found == _pageList.end() ? nullptr : &*found;
}

// Listeners come first: InitPage sends its load requests while it builds, and nobody would answer
// them otherwise.
void NoticePopMediator::OnRegister() {
  Listen(view->initNormalPageSignal, &NoticePopMediator::LoadNormalPage);
  Listen(view->initImagePageSignal, &NoticePopMediator::LoadImagePage);
  Listen(view->initSongPageSignal, &NoticePopMediator::InitSongPage);
  Listen(view->closePageSignal, &NoticePopMediator::ClosePage);
  Listen(view->setNextPageSignal, &NoticePopMediator::SetPage);
  Listen(view->toggleSetSignal, &NoticePopMediator::ToggleSet);
  Listen(*noticeClose, &NoticePopMediator::WeekSongClose);
  view->Init();
  // A copy of the list, so the filter below leaves the config model's own list whole, and Find
  // still knows a notice after RemoveNotice.
  _notices = noticeConfigModel->NoticeList;
  std::erase_if(_notices, [page = dataModel->CurPage](const auto& notice) { return notice->showPage != page; });
  view->InitPage(_notices);
}

std::shared_ptr<NoticeData> NoticePopMediator::Find(int id) const {
  const auto found = std::ranges::find_if(_notices, [id](const auto& notice) { return notice->id == id; });
  return found == _notices.end() ? nullptr : *found;
}

// Each picture is a folder with one file per language: a folder "a/Image1" and a language named
// "xx" give "a/Image1/xx.jpg". The first entry of kLanguages is the fallback. If that fails too,
// the failure is logged and `loaded` isn't called.
void NoticePopMediator::LoadPicture(const std::string& folder, std::function<void(SpritePtr)> loaded) {
  const auto pathIn = [folder](std::string_view lang) { return fmt::format("{0}/{1}{2}", folder, lang, ".jpg"); };
  const std::string path = pathIn(kLanguages[static_cast<int>(dataModel->CurLang())].name);
  const std::string english = pathIn(kLanguages[0].name);
  Log("qwv path  {}", path);
  assetLoader->LoadSprite(*this, path, {}, loaded, [this, path, english, loaded] {
    LogError("no Notice Content Image  {}", path);
    // The failed file was the fallback itself, so there is nothing else to try.
    if (english == path) return;
    assetLoader->LoadSprite(*this, english, {}, loaded,
                            [english] { LogError("no Notice Content Image  {}", english); });
  });
}

// `p` counts every entry, words included, to match the places made by SetNormalPage. The callback
// carries the id and position instead of a page pointer, as the page may move or be closed before
// the sprite arrives.
void NoticePopMediator::LoadNormalPage(int id) {
  const auto notice = Find(id);
  if (!notice) return;
  for (int p = 0; p < static_cast<int>(notice->contentList.size()); ++p) {
    const std::string& entry = notice->contentList[p];
    if (!IsImage(entry)) continue;
    LoadPicture(fmt::format("{0}/{1}", notice->loadPath, entry),
                [this, id, p](SpritePtr sprite) { view->SetPageContent(id, p, std::move(sprite)); });
  }
}

void NoticePopMediator::LoadImagePage(int id) {
  const auto notice = Find(id);
  if (!notice) return;
  LoadPicture(notice->coverImagePath, [this, id](SpritePtr sprite) { view->SetPageContent(id, std::move(sprite)); });
}

// The view takes three plain numbers, so their order is all that tells them apart: new, resumed,
// changed difficulty.
void NoticePopMediator::InitSongPage(int id) {
  view->SetSongPage(id, static_cast<int>(levelConfigModel->NewLevelList.size()),
                    static_cast<int>(configModel->ResumeSongList.size()),
                    static_cast<int>(configModel->DiffChangeSongList.size()));
}

void NoticePopMediator::ClosePage(int id) {
  const auto notice = Find(id);
  if (!notice) return;
  SetPopShow(*notice);
  PopReward(*notice);
}

// Both once kinds leave the list as soon as they are closed, with or without a saved record. An
// intoPage notice leaves it only if its record says the player ticked the toggle; without a record
// it stays.
void NoticePopMediator::SetPopShow(const NoticeData& notice) {
  UsrPopShow* state = usrDataModel->NoticePopDic.Find(notice.id);
  switch (notice.popTimesType) {
    case PopTimesType::dayOnce:
    case PopTimesType::once:
      if (state) state->notPop = true;
      noticeConfigModel->RemoveNotice(notice.id);
      break;
    case PopTimesType::intoPage:
      if (state && state->notPop) noticeConfigModel->RemoveNotice(notice.id);
      break;
  }
}

// A notice without a code, or with one that can't be redeemed now, closes without a reward. The
// check comes before GetRedeem, whose result is dereferenced.
void NoticePopMediator::PopReward(const NoticeData& notice) {
  if (notice.rewardCode.empty() || !redeemModel->IsCanRedeem(notice.rewardCode)) return;
  redeemModel->ShowPopAndGetReward({*redeemModel->GetRedeem(notice.rewardCode)});
}

void NoticePopMediator::SetPage(int id) {
  const auto notice = Find(id);
  if (!notice || notice->popTimesType != PopTimesType::intoPage) return;
  if (const UsrPopShow* state = usrDataModel->NoticePopDic.Find(id)) view->SetToggle(state->notPop);
}

// Only records the choice. The notice is removed in SetPopShow when its page closes, so the player
// can change the toggle until then.
void NoticePopMediator::ToggleSet(int id, bool notPop) {
  if (UsrPopShow* state = usrDataModel->NoticePopDic.Find(id)) state->notPop = notPop;
}

void NoticePopMediator::WeekSongClose() {
  Log("qwv  WeekSongClose");
  view->CloseAll();
}

// Node names here are the strings that the view's BIND_VIEW fields look for, so a name must change
// in both places.
Node NoticePopTemplate() {
  using namespace kit;
  // Each title and text has a term of its own once it is shown.
  const auto page = [](std::string name, std::vector<Node> children, const char* title = "Notice/WelcomeTitle") {
    // Goes first so that the title stands above the page's own children, and stays hidden until
    // SetText gives it a term.
    children.insert(children.begin(), Title("TitleText", Term(title)).Inactive());
    children.push_back(Floating(Spinner("Loading")).Anchor(anchor::kCentre));
    return On(surface::kPopup, Column(std::move(name), std::move(children), {.padding = Insets::All(space::kM)}))
        .Size(kReferenceSize.x, kReferenceSize.y)
        .Anchor(anchor::kCentre)
        .Inactive();
  };
  const auto column = [] { return GrowDown(ScrollColumn("AdapterContext", {}, space::kM)); };
  const auto section = [](const char* name, const char* term) {
    return Column(name, {Section("Title", Term(term))}, {.gap = space::kS}).Inactive();
  };
  Node songPage =
      page("songPageOriObj",
           {GrowDown(ScrollColumn("AdapterContext",
                                  {section("NewSong", "Notice/JustAdded"), section("ResumeSong", "Notice/ResumedSongs"),
                                   section("DiffChangeSong", "Notice/DiffChangedSongs")},
                                  space::kM))});
  // A song of the page is the catalogue's item.
  Node levelItem = *Resources::Load<Node>(PrefabsPaths::NoticeLevelItem);
  // The loaded node was copied into levelItem, so the new name and the inactive state don't reach
  // the shared prefab.
  levelItem.Named("levelItemObj").Inactive();
  // Originals that stay hidden: BuildPage and the page fillers clone them and activate the copies.
  // The warning page is the exception, being moved out of here itself.
  Node templates =
      Layer("Templates",
            {page("normalPageObj", {column()}),
             page("imagePageObj", {GrowDown(Pressable(Picture("Content")).Inactive())}), songPage,
             page("warningPageObj", {Body("WarningText", Term("Notice/WarningText"))}, "Notice/WarningTitle"),
             levelItem, Body("textObj", Term("Notice/WelcomeText1")).Inactive(),
             Column("imageObj", {Picture("Picture").Height(420)}).Inactive(),
             Shape("bulb", surface::Flat(color::kCyan)).Size(18, 18).Inactive()})
          .Inactive();
  // Starts at the kL margin, the lowest place that LateUpdate allows, and is raised from there to
  // sit under the card.
  Node controls = Column("Controls",
                         {Row("BulbParent", {}, {.gap = space::kS}).Height(24),
                          Checkbox("Toggle", Term("Notice/NotToday")), PrimaryButton("CloseBtn", Term("Notice/Close"))},
                         {.gap = space::kS})
                      .Anchor(anchor::kBottom, {0, space::kL});
  // The drag trigger belongs on the root beside the view, because Init asks the view's own object
  // for it.
  return Scrim(
             "NoticePop",
             {templates,
              // The row stays within a phone's width: on a wider screen the neighbours would show half their words.
              Layer("PageClip", {Layer("PageParent").Size(0, 0).Anchor(anchor::kCentre, {0, 90}).With<NoticePageRow>()})
                  .Size(kReferenceSize.x, kReferenceSize.y)
                  .Anchor(anchor::kCentre)
                  .With<Mask>(),
              Floating(controls)})
      .With<DragTrigger>()
      .With<NoticePopView>();
}

}  // namespace marvolune
