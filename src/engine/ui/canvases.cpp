/*
 * Flattens the trees of all root canvases into one list, sorted from back to front. `Paint` draws
 * it in that order and `Raycast` reads it backwards, so what is seen on top is also hit first. The
 * list is built anew for each call and shares its storage, `_shown`.
 */
#include "engine/ui/canvases.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/text/face.h"
#include "engine/ui/graphic.h"

namespace engine {

Canvases::Canvases() : System({Phase::Loading}), _screenSize(ScreenSize()) {
  Engine::Get<Renderer>().overlay = [](DrawList& list) { Engine::Get<Canvases>().Paint(list); };
}

void Canvases::Add(Canvas& canvas) {
  // Canvases that are gone leave null references, cleared only here, so every loop over the list
  // has to check for them.
  std::erase(_canvases, nullptr);
  _canvases.emplace_back(canvas);
}

void Canvases::Step(Phase) {
  if (ScreenSize() == std::exchange(_screenSize, ScreenSize())) return;
  // Walks a copy, so that a canvas added meanwhile doesn't disturb the loop.
  for (const Ref<Canvas>& canvas : std::vector(_canvases)) {
    if (canvas) canvas->CoverScreen();
  }
}

std::span<const Canvases::Shown> Canvases::Collect() {
  _shown.clear();
  const Rect screen{{0, 0}, ScreenSize()};
  for (const Ref<Canvas>& canvas : _canvases) {
    // Nested canvases are reached through their parents; starting from them as well would show
    // their graphics twice.
    if (canvas && canvas->IsRoot()) Collect(canvas->object, {.childClip = screen}, canvas->ScaleFactor());
  }
  auto behind = [](const Shown& a, const Shown& b) {
    // Places are unique, so equal orders keep the order of the tree: order 5 at place 1 comes
    // after order 0 at place 2.
    return std::pair(a.scope.order, a.place) < std::pair(b.scope.order, b.place);
  };
  if (!std::is_sorted(_shown.begin(), _shown.end(), behind)) std::sort(_shown.begin(), _shown.end(), behind);
  return _shown;
}

// The scope is passed by value, so what an object changes reaches its children but not its
// siblings.
void Canvases::Collect(const Object& object, CanvasScope scope, float scaleFactor) {
  if (!object.ActiveInHierarchy()) return;
  // An object's own graphics take the clip from above; its mask changes only `childClip`, for
  // those below.
  scope.clip = scope.childClip;
  scope.fade = scope.childFade;
  const size_t first = _shown.size();
  // By index: a modifier that asks for the rectangle may be the one to add it.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    const auto& component = object.Components()[i];
    if (component.get() == object.FindRectangle()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->Enabled()) _shown.push_back({graphic, {}, scaleFactor, static_cast<int>(_shown.size())});
    } else if (auto* modifier = dynamic_cast<CanvasModifier*>(component.get())) {
      modifier->Modify(scope);
    }
  }
  // Returns before the children, so a nested canvas is hidden too, even with a sorting order of
  // its own.
  if (!scope.visible) return _shown.resize(first);
  // Filled in only now, since a modifier may come after the graphic among the components.
  for (Shown& own : std::span(_shown).subspan(first)) own.scope = scope;
  for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), scope, scaleFactor);
}

std::vector<Ref<Graphic>> Canvases::Raycast(Vec2 pixel) {
  std::vector<Ref<Graphic>> hits;
  for (const Shown& shown : Collect()) {
    if (shown.graphic->raycastTarget && shown.scope.blocksRaycasts && shown.scope.clip.Contains(pixel) &&
        shown.graphic->Covers(pixel)) {
      hits.emplace_back(shown.graphic);
    }
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

void Canvases::Paint(DrawList& list) {
  glyphs.Trim();
  // What a closed face read lies among other blocks of the heap, which keeps it from the system until trimmed.
  if (Face::LetGoOfIdle(Time::Real()) > 0) Engine::Get<Workers>().GiveBackMemory();
  for (const auto& [graphic, scope, scaleFactor, place] : Collect()) {
    // What is fully clear isn't drawn, though `Raycast` can still hit it.
    if (scope.tint.a * graphic->color.a <= 0) continue;
    list.PushClip(scope.clip);
    // `point * zoom + shift` as a matrix: at a zoom of 2 and a shift of -50, an origin at 100
    // lands on 150.
    Mat4 toScreen = graphic->object.WorldMatrix() * scope.zoom;
    toScreen[3] += Vec4(scope.shift, 0, 0);
    list.SetTransform(toScreen);
    list.SetTint(scope.tint);
    list.SetAdditive(graphic->additive);
    list.SetFade(scope.fade);
    Contain([&] { graphic->Draw({list, scope.tint, scaleFactor}); });
    list.PopClip();
  }
}

}  // namespace engine
