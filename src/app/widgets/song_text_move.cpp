#include "app/widgets/song_text_move.h"

#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace marvolune {
namespace {

// The room for the tab between the two copies of the title.
constexpr float kGap = 50;

// 1 where lines start at the left, -1 where they start at the right.
float Forward() { return Locale::Get().Current().rightToLeft ? -1 : 1; }

}  // namespace

void SongTextMove::Init(std::string content, float width) {
  // A recycled cell may still stand where its last title was paused.
  RestoreBox();
  _content = std::move(content);
  _width = width;
  _oriSize = Rectangle().SizeDelta();
  _oriPos = Rectangle().AnchoredPosition();
  _endPosition = object.Parent()->Rectangle().Size().x - width - preOffset;
  _isInitComplete = true;
}

void SongTextMove::StartMove() {
  if (isStartMove || !_isInitComplete) return;
  isStartMove = true;
  const Ref<Text> text = object.Get<Text>();
  if (spills) {
    _restingFormat = text->GetFormat();
    text->SetOverflowing(_restingFormat->size);
  }
  text->SetText(Doubled());
  Rectangle().SetWidth(2 * _width + kGap);
  SetStartEdge(preOffset);
}

void SongTextMove::StopMove() {
  if (!isStartMove || !_isInitComplete) return;
  isStartMove = false;
  RestoreBox();
  // A cell that was given another song in the meantime keeps its new title.
  const Ref<Text> text = object.Get<Text>();
  if (_restingFormat) text->SetFormat(*std::exchange(_restingFormat, std::nullopt));
  if (text->GetText() == Doubled()) text->SetText(_content);
}

void SongTextMove::Update() {
  if (!isStartMove || !_isInitComplete) return;
  const float x = StartEdge() - speed;
  SetStartEdge(x < _endPosition ? preOffset : x);
}

float SongTextMove::StartEdge() const {
  const Rect own = Rectangle().LocalRect(), parent = object.Parent()->Rectangle().LocalRect();
  const float x = object.LocalPosition().x;
  return Forward() > 0 ? x + own.min.x - parent.min.x : parent.Max().x - (x + own.Max().x);
}

void SongTextMove::SetStartEdge(float x) {
  Rectangle().SetAnchoredPosition(Rectangle().AnchoredPosition() + Vec2(Forward() * (x - StartEdge()), 0));
  _isDisplaced = true;
}

void SongTextMove::RestoreBox() {
  if (!std::exchange(_isDisplaced, false)) return;
  Rectangle().SetSizeDelta(_oriSize);
  Rectangle().SetAnchoredPosition(_oriPos);
}

}  // namespace marvolune
