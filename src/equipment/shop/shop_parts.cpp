/*
 * Builds and places the small parts that the shops share: the limited words, the flying coins and
 * the search for a panel's button. The words are first laid out for an empty offer name, and
 * `PlaceLimitedWords` must be called again when that changes.
 */
#include "equipment/shop/shop_parts.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/localized_text.h"
#include "equipment/shop/shop_layout.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

constexpr float kLimitedHeight = 72;

}  // namespace

Ref<Button> PressedBy(Object& panel) {
  if (const Ref<Button> own = panel.Get<Button>()) return own;
  // Any of the layouts' panels is handed in, each with its button at its own depth, or none.
  return panel.GetBelow<Button>();
}

Node LimitedWords(bool inGame) {
  using namespace kit;
  Node lines =
      Column("Lines", {Label("Limited", Term("Gear/Limited")), Note("GiftNameText").With<LocalizedText>()}, {.gap = 0})
          .Anchors({0, 0.5f}, {1, 0.5f})
          .Height(kLimitedHeight);
  const ShopLayout::LimitedPlace place = ShopLayout::PlaceLimitedText(inGame, true);
  // The edges become a height and a middle: in a run, 27.1 and 41.1 make 14 high at 34.1.
  return Node("LimitedText", {lines})
      .Anchors({0, 0.5f}, {1, 0.5f})
      .Height(place.top - place.bottom)
      .Offset(0, (place.top + place.bottom) / 2);
}

void PlaceLimitedWords(Object& limitedText, bool inGame, bool nameEmpty) {
  const ShopLayout::LimitedPlace place = ShopLayout::PlaceLimitedText(inGame, nameEmpty);
  RectTransform& rect = limitedText.Rectangle();
  // `SetOffsets` takes all four edges, so the present left and right are worked out and handed
  // back: a size delta of 200 with pivot 0.5 at x 10 gives -90 and 110.
  const Vec2 size = rect.SizeDelta(), pivot = rect.Pivot(), at = rect.AnchoredPosition();
  const Vec2 min = at - size * pivot, max = at + size * (Vec2(1) - pivot);
  rect.SetOffsets({min.x, place.bottom}, {max.x, place.top});
}

void FlyCoins(Ref<Object> layer, Vec3 from, Vec3 to) {
  constexpr int kCoins = 6;
  constexpr float kFlightSeconds = 0.6f, kStagger = 0.05f;
  if (!layer) return;
  const Node coin = kit::Icon("FlyingCoin", marvolune::Icon::Coin, kit::size::kIconM);
  for (int i = 0; i < kCoins; ++i) {
    const Ref<Object> made = coin.Instantiate(layer);
    // The factor runs from -3 to 2, so the coins start apart on a slant and close in on one point.
    const float spread = (i - kCoins / 2) * kit::space::kS;
    made->SetPosition(from + Vec3(spread, spread * 0.5f, 0));
    // The last coin waits 5 * 0.05 = 0.25 s and lands at 0.85 s. The reference is tested at the
    // end because the coin may be gone by then.
    tween::Move(*made, to, kFlightSeconds).Delayed(i * kStagger).OnComplete([made] {
      if (made) made->Destroy();
    });
  }
}

}  // namespace marvolune
