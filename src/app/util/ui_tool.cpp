#include "app/util/ui_tool.h"

#include "app/widgets/song_text_move.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kit/motion.h"

namespace marvolune {
namespace {

// Tints a button as a whole, so that its parts keep their colours. Those of the kit grey themselves.
class GrayVeil : public CanvasModifier {
 public:
  static constexpr bool kCopied = false;

  void Modify(CanvasScope& scope) const override { scope.tint = scope.tint * kGray; }

 private:
  static constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace

void UiTool::BeGray(Button& btn, bool isGray) {
  btn.SetInteractable(!isGray);
  if (!btn.object.Get<kit::PressFeedback>()) btn.object.GetOrAdd<GrayVeil>()->SetEnabled(isGray);
}

void UiTool::SetRedPoint(Button& btn, int num, bool beGray) {
  // The button is the caller's, of whichever screen: it is asked for its badge by name.
  const Ref<Object> redPoint = btn.object.Find("RedPoint");
  if (!redPoint) return;
  if (num <= 0) {
    redPoint->SetActive(false);
    if (beGray) BeGray(btn, true);
    return;
  }
  for (const Ref<Text>& text : redPoint->GetAllBelow<Text>()) {
    if (text->object.ActiveInHierarchy()) return text->SetText(Grouped(num));
  }
}

// The mask is the caller's, of whichever list's cell: its title is asked for by name.
void UiTool::CheckCurTextToMove(Object& mask) { MoveTextIfTooWide(*mask.Find<Text>("LevelText")); }

void UiTool::MoveTextIfTooWide(Text& title) {
  // A running marquee has doubled the words and widened the box.
  StopTextMove(title);
  const float width = TextAdvance(title.GetText(), title.GetFormat().font, title.GetFormat().size);
  if (width <= title.Rectangle().Size().x) return;

  title.object.Parent()->GetOrAdd<Mask>()->SetEnabled(true);
  const Ref<SongTextMove> marquee = title.object.GetOrAdd<SongTextMove>();
  marquee->spills = true;
  marquee->Init(title.GetText(), width);
  marquee->StartMove();
}

void UiTool::StopTextMove(Text& songNameText) {
  if (const Ref<SongTextMove> marquee = songNameText.object.Get<SongTextMove>()) marquee->StopMove();
}

}  // namespace marvolune
