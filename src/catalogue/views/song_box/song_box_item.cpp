/*
 * Fills one card of the song box from the store model: the style's picture, border colour, title
 * and price, its preview discs, and the mask over a box that has no song left. The popup calls
 * Init at each refresh; the discs and the mask are redone every time, while the listeners and the
 * style's look are set on the first call only. A press records the style as the current box in the
 * store model and opens the detail panel through the mediator's view.
 */
#include "catalogue/views/song_box/song_box_item.h"

#include "app/util/color_tool.h"
#include "app/util/res_finder.h"
#include "catalogue/views/song_box/music_cell.h"
#include "catalogue/views/song_box/song_box_pop.h"
#include "catalogue/views/song_box/song_box_show_panel.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "kit/kit.h"

namespace marvolune {

void SongBoxItem::OnAwake() { BINDER_PROLOGUE(); }

void SongBoxItem::Init(MusicStyle boxStyle, SongBoxPopMediator& mediator) {
  style = boxStyle;
  _mediator = &mediator;
  // Both are read before UpdateLevelItems, which works from them. A style without data leaves the
  // previews empty and Price() at 0, so its discs are all hidden.
  styleData = mediator.storeModel->GetStyleData(style);
  levelStateList = mediator.storeModel->GetStyleStateList(style);
  UpdateLevelItems();
  // A second round of listeners would handle each press twice. The look is skipped too, so a card
  // must keep the style of its first Init.
  if (std::exchange(isInited, true)) return;
  const auto show = [this] {
    _mediator->storeModel->CurSongBoxStyle = style;
    if (!_mediator->usrDataModel->IsPassSongBoxGuider()) _mediator->usrDataModel->SongBoxGuiderStep = 2;
    _mediator->view->showPanel->Show(style);
  };
  Listen(buyBtn->onClick, show);
  Listen(showBtn2->onClick, show);
  UpdateStyleUI();
}

void SongBoxItem::UpdateLevelItems() {
  std::vector<Ref<MusicCell>> discs = ChildCells(contentTF);
  const std::vector<int> previews = styleData ? styleData->previewList : std::vector<int>{};
  // Disc i needs both a level state and a preview at i. With 2 states and 3 previews, discs 0 and
  // 1 show and disc 2 gets level 0.
  for (int i = 0; i < maxImgCount && i < std::ssize(discs); ++i) {
    // A disc without a song to show is hidden.
    const bool shows = i < std::ssize(levelStateList) && i < std::ssize(previews);
    discs[i]->Init(shows ? previews[i] : 0, false, false, true);
  }
  noSongMask->SetActive(!_mediator->storeModel->IsBoxHasSong(style));
}

void SongBoxItem::UpdateStyleUI() {
  if (const auto sprites = ResFinder::spriteUsing()) {
    boxImage->sprite = sprites->SongBoxStyleUsing.GetStyleSprite(style, false, 0);
  }
  borderImage->color = ColorTool::GetMusicStyleColor(style);
  BuyBtnText->SetText(Grouped(Price()));
  if (const auto title = BoxTitleText->object.Get<LocalizedText>()) {
    title->SetTerm(LocalizedStrs::GetStyleBoxName(style));
  }
}

Node SongBoxItemTemplate() {
  using namespace kit;
  // The banner takes the card's rounded shape.
  Node banner = Shape("BoxImg", surface::Flat(color::kPanel, radius::kL)).Stretch().With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
  });
  // The negative gap lets each disc overlap the one before it.
  Node discs = Row("Discs",
                   {MusicDiscTemplate(SongBoxItem::kDiscSide), MusicDiscTemplate(SongBoxItem::kDiscSide),
                    MusicDiscTemplate(SongBoxItem::kDiscSide)},
                   {.gap = -space::kM, .justify = Justify::Start});
  Node words = Column({Label("BoxTitleText", Term("SongBox/Title"), type::kHeading.Sized(30).Left().Shadowed()), discs},
                      {.gap = space::kXs});
  Node buy = PriceButton("BuyBtn", marvolune::Icon::Diamond, "BuyBtnText", Scale::Small).Width(150);
  Node row = Row({Grow(words), buy}, {.gap = space::kS, .padding = {space::kM, space::kS, space::kM, space::kS}});
  Node mask = Surface("NoSongMask", surface::Flat(color::kNight.WithAlpha(0.72f), radius::kL),
                      {Label("NoSongText", Term("SongBox/HadGotAll"), type::kLabel.Tinted(color::kGold))})
                  .Stretch()
                  .Inactive();
  // The whole card is a button that shows the box's songs, as its price does.
  Node card = Pressable(Surface("ShowBtn", surface::kCard,
                                {banner, Shape("BorderImg", surface::Neon(kWhite)).Stretch(), row.Stretch(), mask}));
  return Node("SongBoxItem", {card.Stretch()}).Height(168).With<SongBoxItem>();
}

}  // namespace marvolune
