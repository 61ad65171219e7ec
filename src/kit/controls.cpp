#include "kit/controls.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "kit/buttons.h"
#include "kit/layout.h"
#include "kit/motion.h"
#include "kit/pictures.h"

namespace marvolune::kit {
namespace {

using Id = marvolune::Icon;

constexpr BoxStyle kTrack = surface::Rounded(surface::kWell, radius::kRound);
constexpr float kToggleHeight = 56;  // a checkbox, and the slider's touch area
constexpr float kKnobSide = 44;
constexpr float kScrollbarWidth = 6;

// Unlike `Pressable`, it leaves the choice of control to the caller.
Node Touchable(Node node) {
  return node.With<PressFeedback>().With<Image>([](Image& image) {
    if (!image.shape) image.color = kClear;
    image.raycastTarget = true;
  });
}

Node AsToggle(Node node, bool on, void (*show)(ToggleFace&, float)) {
  return Touchable(node.With<Toggle>([on](Toggle& toggle) { toggle.SetOnSilently(on); }))
      .With<ToggleFace>([show](ToggleFace& face) { face.show = show; });
}

Node LitFace(Corners corners) {
  return Floating(Shape("Lit", surface::Rounded(surface::kPrimary, corners))).Stretch().With<CanvasGroup>();
}

void ShowLitFace(ToggleFace& face, float on) { face.lit->alpha = on; }

void ShowItem(ToggleFace& face, float on) {
  ShowLitFace(face, on);
  face.text->color = Mix(color::kMuted, color::kInk, on);
}

void ShowChip(ToggleFace& face, float on) {
  ShowLitFace(face, on);
  face.text->color = Mix(color::kMuted, kWhite, on);
}

Node Scrolling(std::string name, Axis axis, Node content) {
  const bool vertical = axis == kVertical;
  content.Named("Content")
      .Anchors(vertical ? anchor::kTopLeft : anchor::kBottomLeft, vertical ? anchor::kTopRight : anchor::kTopLeft)
      .Pivot(anchor::kTopLeft);
  // Glows and badges may stand out across the direction of travel.
  Node viewport = Layer("Viewport", {content}).With<Mask>([vertical](Mask& mask) {
    mask.insets = vertical ? Insets::Sides(-space::kM, 0) : Insets::Sides(0, -space::kM);
  });
  Node view = Surface(std::move(name), {}, {viewport});
  if (vertical) {
    Node handle = Shape("Handle", surface::Flat(color::kFaint)).Stretch();
    view.Add(Node("Scrollbar Vertical", {handle})
                 .Anchors(anchor::kBottomRight, anchor::kTopRight)
                 .Size(kScrollbarWidth, -2 * space::kS)
                 .Offset(12, 0)
                 // Too narrow for a finger: it only shows where the view stands, and the view itself is dragged.
                 .With<Image>([](Image& track) {
                   track.color = kClear;
                   track.raycastTarget = false;
                 })
                 // The engine's bar can't bind its parts: the kit hands over the handle it has just made.
                 .With<Scrollbar>([](Scrollbar& bar) { bar.handle = bar.object.Find<RectTransform>("Handle"); }));
  }
  return view.Setup([axis](Object& object) {
    ScrollView& scroller = *object.Get<ScrollView>();
    scroller.axis = axis;
    if (axis == kHorizontal) scroller.fadeEdges = size::kEdgeFade;
    // The engine's view can't bind its parts: the kit hands them over from the template it has just made.
    scroller.content = object.Find<RectTransform>("Viewport/Content");
    scroller.scrollbar = object.Find<Scrollbar>("Scrollbar Vertical");
  });
}

// Keeps the first and last cells' rims and badges clear of the mask.
Insets EndPadding(Axis axis) { return axis == kVertical ? Insets::Sides(0, space::kS) : Insets::Sides(space::kS, 0); }

Node ChoiceList() {
  Node item = Row("Item", {LitFace(radius::kM), Grow(Label("Text", {}, type::kLabel.Left()))},
                  {.padding = Insets::Sides(space::kS, 0)});
  Node items = Column({AsToggle(item.Height(size::kControlS), false, ShowItem).Inactive()},
                      {.gap = 0, .padding = Insets::Sides(space::kXs, 0)});
  BoxStyle sheet = surface::kSecondary;
  sheet.fill = color::kRaised;
  return Floating(On(sheet, Scrolling("List", kVertical, items))).With<ScrollView>().Inactive().Setup([](Object& list) {
    // The viewport is made by `Scrolling`, for every scrolling view alike; this list's rows pass inside its rim.
    list.Find<RectTransform>("Viewport")->Stretch(Insets::Sides(0, space::kXs));
  });
}

}  // namespace

Node Checkbox(std::string name, const Words& words, bool on) {
  Node box = Shape("Box", {radius::kS, surface::kWell.fill, color::kFaint, size::kHairline})
                 .Add(LitFace(radius::kS).Add(Icon(Id::Check, size::kIconS, color::kInk)))
                 .Size(kKnobSide, kKnobSide);
  Node row = Row(std::move(name), {box, Label("Text", words, type::kLabel.Left())}, {.justify = Justify::Start});
  return AsToggle(row.Height(kToggleHeight), on, ShowLitFace);
}

Node Chip(std::string name, const Words& words, bool on) {
  const BoxStyle lit{radius::kM, color::kCyan.WithAlpha(0.16f), color::kCyan.WithAlpha(0.8f), size::kHairline};
  Node chip =
      Row(std::move(name),
          {Floating(Shape("Lit", lit)).Stretch().With<CanvasGroup>(), Label("Text", words, type::kLabel.Sized(24))},
          {.padding = Insets::Sides(space::kXs, 0)});
  return AsToggle(Grow(On(surface::kWell, chip).Height(size::kControlS)), on, ShowChip)
      .With<LayoutElement>([](LayoutElement& element) { element.atLeastContent = true; })
      .With<ShrinkTogether>();
}

Node SliderBar(std::string name, float value) {
  constexpr float kRim = (kToggleHeight - space::kS) / 2;
  Node track = Shape("Track", kTrack).Add(Shape("Fill", surface::kProgress).Stretch()).Stretch(Insets::Sides(0, kRim));
  Node travel = Node("Travel", {Shape("Handle", surface::kKnob).Size(kKnobSide, kKnobSide)})
                    .Stretch(Insets::Sides(kKnobSide / 2, 0));
  Node slider = Node(std::move(name), {track, travel}).Height(kToggleHeight).With<Slider>([value](Slider& control) {
    // The engine's slider can't bind its parts: the kit hands them over from the template it has just made.
    control.fill = control.object.Find<RectTransform>("Track/Fill");
    control.handle = control.object.Find<RectTransform>("Travel/Handle");
    control.SetValueSilently(value);
  });
  return Touchable(slider).With<PressFeedback>([](PressFeedback& feedback) { feedback.dips = false; });
}

Node TextField(std::string name, const Words& placeholder, std::optional<Id> icon) {
  constexpr float kCaretWidth = 3;
  const TextStyle style = type::kLabel.Left();
  Node caret = Shape("Caret", surface::Flat(color::kCyan)).Width(kCaretWidth);
  Node entry = Label("Text", {}, style).Add(caret).Stretch().With<Text>([](Text& text) {
    text.SetOverflowing(type::kLabel.size);
  });
  Node area = Node("Area", {Label("Placeholder", placeholder, style.Tinted(color::kFaint)).Stretch(), entry})
                  .With<Mask>([](Mask& mask) { mask.insets = Insets::Sides(-kCaretWidth, 0); });

  Node field = Row(std::move(name), {}, {.padding = Insets::Sides(space::kM, 0)});
  if (icon) field.Add(Icon(*icon, size::kIconS, color::kMuted));
  field.Add(Grow(area)).Add(Floating(Shape("Focus", surface::Neon(color::kCyan, radius::kL))).Stretch().Inactive());
  return On(surface::Rounded(surface::kWell, radius::kL), field.Height(size::kControlM))
      .With<InputField>([](InputField& input) {
        // The engine's field can't bind its parts: the kit hands them over from the template it has just made.
        input.label = input.object.Find<Text>("Area/Text");
        input.placeholder = input.object.Find("Area/Placeholder");
        input.caret = input.object.Find("Area/Text/Caret");
      })
      .With<FocusRing>();
}

Node Chooser(std::string name) {
  Node chooser =
      Row(std::move(name),
          {Grow(Label("Text", {}, type::kLabel.Left())), Icon(Id::Down, space::kM, color::kCyan), ChoiceList()},
          {.padding = Insets::Sides(space::kM, 0)});
  return Touchable(On(surface::kWell, chooser.Height(size::kControlS)))
      .With<PressFeedback>([](PressFeedback& feedback) { feedback.dips = false; })
      .With<Dropdown>([](Dropdown& dropdown) {
        // The engine's dropdown can't bind its parts: the kit hands them over as its template is made.
        dropdown.label = dropdown.object.Find<Text>("Text");
        dropdown.list = dropdown.object.Find("List");
        dropdown.item = dropdown.object.FindBelow("Item");
      });
}

Node ScrollColumn(std::string name, std::vector<Node> children, float gap) {
  return Scrolling(std::move(name), kVertical, Column(std::move(children), {gap, EndPadding(kVertical)}))
      .With<ScrollView>();
}

Node ScrollRow(std::string name, std::vector<Node> children, float gap) {
  return Scrolling(std::move(name), kHorizontal, Row(std::move(children), {gap, EndPadding(kHorizontal)}))
      .With<ScrollView>();
}

Node List(std::string name, Axis axis, float gap) {
  return Scrolling(std::move(name), axis, Node("Content")).With<RecyclingList>([axis, gap](RecyclingList& list) {
    list.spacing = gap;
    list.padding = EndPadding(axis);
  });
}

}  // namespace marvolune::kit
