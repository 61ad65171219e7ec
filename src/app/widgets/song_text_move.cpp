#include "app/widgets/song_text_move.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace marvolune {
namespace {

// The room for the tab between the two copies of the title.
constexpr float kGap = 50;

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
  object.Get<Text>()->SetText(Doubled());
  Rectangle().SetWidth(2 * _width + kGap);
  SetLeftEdge(preOffset);
}

void SongTextMove::StopMove() {
  if (!isStartMove || !_isInitComplete) return;
  isStartMove = false;
  RestoreBox();
  // A cell that was given another song in the meantime keeps its new title.
  const Ref<Text> text = object.Get<Text>();
  if (text->GetText() == Doubled()) text->SetText(_content);
}

void SongTextMove::Update() {
  if (!isStartMove || !_isInitComplete) return;
  const float x = LeftEdge() - speed;
  SetLeftEdge(x < _endPosition ? preOffset : x);
}

float SongTextMove::LeftEdge() const {
  return object.LocalPosition().x + Rectangle().LocalRect().min.x - object.Parent()->Rectangle().LocalRect().min.x;
}

void SongTextMove::SetLeftEdge(float x) {
  Rectangle().SetAnchoredPosition(Rectangle().AnchoredPosition() + Vec2(x - LeftEdge(), 0));
  _isDisplaced = true;
}

void SongTextMove::RestoreBox() {
  if (!std::exchange(_isDisplaced, false)) return;
  Rectangle().SetSizeDelta(_oriSize);
  Rectangle().SetAnchoredPosition(_oriPos);
}

}  // namespace marvolune
