#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"
#include "kit/prelude.h"

namespace marvolune {

// Scrolls a title that is wider than its box, the way its language reads: leftwards, or rightwards in a language read
// from the right. It sits on the text, whose parent is the mask. Positions are those of the text's starting edge (its
// left, or its right), measured inwards from the parent's, so any anchors and pivot will do.
class SongTextMove : public Component {
 public:
  static constexpr bool kCopied = false;

  // `width` is that of the whole title on one line.
  void Init(std::string content, float width);
  void StartMove();
  void StopMove();

  // Switching this directly pauses or resumes the scroll, and leaves the text as it is.
  bool isStartMove = false;
  float speed = 1;       // units a frame
  float preOffset = 30;  // the margin at both ends
  // While it scrolls, the text runs past its box at its own size, as a title behind a mask does, rather than being
  // shrunk or cut short by best fit; it takes its own format back when it stops.
  bool spills = false;

 private:
  void Update() override;
  float StartEdge() const;
  void SetStartEdge(float x);
  void RestoreBox();
  std::string Doubled() const { return _content + "\t" + _content; }

  std::optional<TextFormat> _restingFormat;
  std::string _content;
  float _width = 0, _endPosition = 0;
  Vec2 _oriSize{0}, _oriPos{0};
  bool _isInitComplete = false, _isDisplaced = false;
};

}  // namespace marvolune
