/*
 * Takes a snapshot of what shows on the screen and answers questions about it. The constructor
 * numbers the showing graphics in drawing order, passes each number up to all ancestors, and then
 * walks the scene to list the visible objects. Searches, texts and the printed tree read from
 * these three collections, which hold plain pointers into the scene. Obstacle also casts a ray
 * into the live interface, so the snapshot must belong to the current frame.
 */
#include "drive/screen.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/scene/world.h"
#include "engine/ui/canvases.h"
#include "engine/ui/text.h"

namespace drive {

using namespace engine;

namespace {

// An object without a rectangle is represented by its position alone, so that things in the world
// have a place too.
Rect RectOf(const Object& object) {
  return object.FindRectangle() ? object.FindRectangle()->WorldRect() : Rect{Vec2(object.Position())};
}

// Rectangles that merely touch don't overlap: one that ends at x = 10 and one that starts there
// are apart.
bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(a.min, b.Max()) && glm::lessThan(b.min, a.Max()));
}

// A clear graphic counts if it takes presses: many a button is no more than that.
bool Shows(const Canvases::Shown& shown) {
  const Graphic& graphic = *shown.graphic;
  const Vec3 scale = graphic.object.WorldScale();
  // A tint with no alpha hides even a graphic that takes presses. The product of the scales is 0
  // as soon as one axis is flattened.
  return shown.scope.tint.a > 0 && (graphic.color.a > 0 || graphic.raycastTarget) && scale.x * scale.y != 0 &&
         Overlap(RectOf(graphic.object), shown.scope.clip);
}

// The engine's y grows upwards, so it is negated to sort the top row first, then from left to
// right. Centres (40, 700), (300, 700) and (10, 500) give (-700, 40), (-700, 300) and (-500, 10),
// in that order.
std::pair<int, int> ReadingPlace(const Object* object) {
  const Vec2 centre = Screen::CentreOf(*object);
  return {-RoundToInt(centre.y), RoundToInt(centre.x)};
}

}  // namespace

// Its own inverse: on a screen 1000 high, y = 200 becomes 800, and 800 becomes 200 again.
Vec2 Flipped(Vec2 pixel) { return {pixel.x, ScreenSize().y - pixel.y}; }

Screen::Screen() {
  int place = 0;
  for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
    if (!Shows(shown)) continue;
    _places[shown.graphic] = ++place;
    for (const Object* object = &shown.graphic->object; object; object = object->Parent().Get()) {
      Extent& extent = _extents[object];
      // Places only grow, so the last assignment is the highest: an element above the graphics 3
      // and 7 ends with 7.
      extent.front = place;
      extent.takesPresses |= shown.graphic->raycastTarget;
    }
  }
  // Has to follow the loop above, because Gather decides by the finished extents.
  for (const auto& root : Engine::Get<World>().Roots()) Gather(*root, false);
}

void Screen::Gather(Object& object, bool inInterface) {
  inInterface = inInterface || object.Get<Canvas>();
  // Leaving here skips the whole subtree. In the interface nothing is lost by that, since every
  // ancestor of a showing graphic has an extent.
  if (inInterface ? !_extents.contains(&object) : !object.ActiveInHierarchy()) return;
  _visible.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), inInterface);
}

std::vector<Object*> Screen::Find(std::string_view path) const {
  std::vector<Object*> found;
  for (bool first = true; !path.empty(); first = false) {
    const size_t slash = path.starts_with('@') ? path.npos : path.find('/');  // a text may hold slashes
    // Each step searches below the matches of the step before; the first one, given null, searches
    // everything visible.
    found = Narrow(first ? nullptr : &found, path.substr(0, slash));
    path = slash == path.npos ? "" : path.substr(slash + 1);
  }
  // The partition is stable, so tree order holds within the reachable matches and within the
  // others.
  if (found.size() > 1) std::ranges::stable_partition(found, [&](Object* match) { return Obstacle(*match).empty(); });
  return found;
}

std::vector<Object*> Screen::Narrow(const std::vector<Object*>* above, std::string_view step) const {
  std::optional<int> index;
  if (const size_t open = step.rfind('['); open != step.npos && step.ends_with(']')) {
    // In "Cell[2]" the bracket is at 4 of 7 characters, which leaves 1 character, "2". Brackets
    // without a number stay part of the name or text.
    index = ParseInt(step.substr(open + 1, step.size() - open - 2));
    if (index) step = step.substr(0, open);
  }
  // "Cell#Ember": of that name, and tagged with what it stands for, as a shop's cell is with its item.
  std::optional<std::string_view> tag;
  // The index is already cut off, so "Cell#Ember[1]" gives the tag "Ember". In a text step a '#'
  // is an ordinary character.
  if (const size_t hash = step.find('#'); !step.starts_with('@') && hash != step.npos) {
    tag = step.substr(hash + 1);
    step = step.substr(0, hash);
  }
  const auto matches = [&](const Object& object) {
    if (!step.starts_with('@')) return object.name == step && (!tag || object.tag == *tag);
    const std::string* text = ShownText(object);
    return text && *text == step.substr(1);
  };

  std::vector<Object*> found;
  for (Object* object : _visible) {
    // An object isn't below itself here: "Panel/Panel" wants one Panel inside another.
    const auto holdsIt = [&](const Object* ancestor) { return ancestor != object && object->IsBelow(*ancestor); };
    if (matches(*object) && (!above || std::ranges::any_of(*above, holdsIt))) found.push_back(object);
  }
  if (!index) return found;
  // The index counts across all matches together, so "Row/Cell[2]" is the third cell of all rows,
  // not of each. One out of range gives no match rather than an error.
  if (*index < 0 || *index >= std::ssize(found)) return {};
  std::ranges::stable_sort(found, {}, ReadingPlace);
  return {found[*index]};
}

std::string Screen::Obstacle(const Object& element) const {
  const auto extent = _extents.find(&element);
  if (extent == _extents.end()) return "is no part of the interface";
  const Vec2 centre = CentreOf(element);
  if (!Rect{{0, 0}, ScreenSize()}.Contains(centre)) return "has its centre off the screen";

  const auto hits = Engine::Get<Canvases>().Raycast(centre);
  if (!hits.empty()) {
    const Graphic& hit = *hits.front();
    // A hit on the element or on anything below it counts as reaching it.
    if (hit.object.IsBelow(element)) return {};
    // A hit without a place has been faded out, and may lie anywhere.
    const auto place = _places.find(&hit);
    // With the element's front at 5, a hit at place 8 covers it, while one at 3 lies behind and
    // falls through to the last test.
    if (place == _places.end() || place->second > extent->second.front) return "is covered by " + hit.object.Path();
  }
  // A mere label may be pressed for the sake of what is behind it.
  return extent->second.takesPresses ? "takes no press at its centre" : "";
}

const std::string* Screen::ShownText(const Object& element) const {
  const Ref<Text> text = element.Get<Text>();
  // An object without a text looks up null, which is never a key. The pointer leads into the text
  // component itself and lasts no longer than its string.
  return _places.contains(text.Get()) ? &text->GetText() : nullptr;
}

std::vector<std::string> Screen::TextsOf(const Object& element) const {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : element.GetAllBelow<Text>()) {
    if (_places.contains(text.Get())) texts.push_back(text->GetText());
  }
  return texts;
}

std::string Screen::Tree() const {
  std::string tree;
  for (const Object* element : _visible) {
    if (!_extents.contains(element)) continue;
    // Two blanks for each ancestor, including those of the scene above the canvas.
    for (Ref<Object> above = element->Parent(); above; above = above->Parent()) tree += "  ";
    tree += element->name;
    if (element->FindRectangle()) {
      const Rect rect = RectOf(*element);
      // The top left corner in the engine's terms is the least x with the greatest y.
      const Vec2 corner = Flipped({rect.min.x, rect.Max().y});
      tree += fmt::format(" [{},{} {}x{}]", RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.size.x),
                          RoundToInt(rect.size.y));
    }
    if (const std::string* text = ShownText(*element)) {
      // Written as JSON, a text with line breaks still takes one line, and can be pasted into a
      // script as a quoted TEXT.
      tree += ' ' + Json(*text).Dump();
      if (element->Get<Text>()->Layout().overflows) tree += " (overflows)";
    }
    tree += '\n';
  }
  return tree;
}

Vec2 Screen::CentreOf(const Object& element) { return RectOf(element).Centre(); }

}  // namespace drive
