/*
 * Puts the developers' tools on one screen and wires its controls to them. OnAwake binds the
 * screen, makes the stage as a separate tree whose camera draws into a texture, shows that
 * texture, then adds the preview maker, colour tuner and mail sender as components of the bench's
 * own object. Order matters there: the views and the stage must be bound before they are used, and
 * ShowKind needs the preview maker. Since the stage isn't under the bench's object, OnDestroy has
 * to remove it.
 */
#include "debug/bench/test_bench.h"

#include <fmt/format.h>

#include <filesystem>

#include "debug/bench/bench_parts.h"
#include "debug/bench/debug_model_image.h"
#include "debug/debug_controls.h"
#include "engine/input/application.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "level/scenery/saber_scene_view.h"

namespace marvolune {
namespace {

using namespace kit;
using namespace debug_controls;

// Far below everything else in the scene, so that only the stage's camera sees the stage.
constexpr Vec3 kStagePlace{0, -2000, 0};
constexpr Vec2 kStagePixels{960, 600};
constexpr float kStageViewHeight = 430;
constexpr float kCellSide = 96;
constexpr float kLargePreview = 200;
constexpr int kSpacedChildren = 4;
constexpr int kMeshes = 4;
constexpr float kPieceGap = 1.6f;

// AddCell relies on this shape: it looks for the child named Picture, and for a button on the cell
// itself.
Node PreviewCell() { return Pressable(Node("Cell", {Thumbnail("Picture", kCellSide)}).Size(kCellSide, kCellSide)); }

Node Piece(std::string name, MeshPtr mesh, MaterialPtr material, Vec3 at) {
  return Node(std::move(name))
      .At(at)
      .With<MeshRenderer>([mesh = std::move(mesh), material = std::move(material)](MeshRenderer& renderer) {
        renderer.mesh = mesh;
        renderer.material = material;
      });
}

// A lit stage: a piece for each of the run scene's materials along the top, two fog beams, the children to space
// and the row of meshes to switch, before a camera that draws into the texture the bench shows.
Node StageTemplate(const std::shared_ptr<RenderTexture>& texture) {
  const std::vector<MaterialPtr> materials = DebugSceneColor::AmbientMatArr();
  const MeshPtr box = shapes::Box({1, 1, 1}, 0.12f, 2).Build();
  const MeshPtr ball = shapes::Sphere(0.5f).Build();
  std::vector<Node> pieces;
  // Two rows of the scene's materials across the top.
  const size_t perRow = (materials.size() + 1) / 2;
  // Centres the longer row on x = 0. Ten materials make rows of five, so left = -0.5 × 1.6 × 4 =
  // -3.2 and the fifth piece stands at 3.2. With no materials perRow is 0, and the max keeps the
  // unsigned subtraction from wrapping round.
  const float left = -0.5f * kPieceGap * static_cast<float>(std::max<size_t>(perRow, 1) - 1);
  for (size_t i = 0; i < materials.size(); ++i) {
    const float x = left + kPieceGap * static_cast<float>(i % perRow);
    pieces.push_back(Piece(fmt::format("Piece{}", i), box, materials[i], {x, i < perRow ? 3.4f : 2.0f, 0}));
  }
  std::vector<Node> spaced, meshes;
  const MaterialPtr plain = Material::Lit(Color::Hex(0x8C7BFF));
  for (int i = 0; i < kSpacedChildren; ++i) {
    // The four stand at x -3.6, -1.2, 1.2 and 3.6. They all start at z = 0, so they are spaced in
    // depth only once Do has run.
    spaced.push_back(Piece(fmt::format("Child{}", i), box, plain, {-3.6f + 2.4f * static_cast<float>(i), 0.3f, 0}));
  }
  for (int i = 0; i < kMeshes; ++i) {
    meshes.push_back(Piece(fmt::format("Mesh{}", i), ball, plain, {-3.6f + 2.4f * static_cast<float>(i), -1.7f, 0}));
  }
  Node fogs("Fogs");
  for (const float x : {-6.4f, 6.4f}) {
    // The FogBeam component is what GetFogs searches the world for, so these two take the tint of
    // the fog's entry.
    fogs.Add(Piece("FogBeam", shapes::Cylinder(0.7f, 7).Build(), Material::Beam(kWhite.WithAlpha(0.5f)), {x, 0, 2})
                 .With<FogBeam>());
  }
  Node camera = Node("StageCamera").At({0, 0.8f, -11}).With<Camera>([texture](Camera& eye) {
    eye.target = texture;
    eye.fieldOfView = 50;
    eye.background = Color::Hex(0x120C2E);
  });
  // BenchStage binds to the names Spaced and Meshes, and both tools work on direct children, so
  // each row needs a parent node of its own.
  return Node("Stage", {std::move(camera), Node("Pieces", std::move(pieces)), std::move(fogs),
                        Node("Spaced", std::move(spaced)).With<DebugSetObjOffset>(),
                        Node("Meshes", std::move(meshes)).With<DebugSwitchModel>([box](DebugSwitchModel& model) {
                          // The row starts as balls in the plain material; Switch gives it this
                          // box and a glowing material. Only the renderers' references change, so
                          // the spaced children, which share the plain material, keep their look.
                          model.mesh = box;
                          model.mat = Material::Lit(Color::Hex(0x0B0820), color::kMagenta.Scaled(2));
                        })})
      .At(kStagePlace)
      .With<DebugColorSwitch>();
}

Node ColourRows() {
  std::vector<Node> rows;
  // A row for each material that has a name's place: as many as the scene's colours hold.
  const size_t count = std::min(DebugSceneColor::AmbientMatArr().size(), DebugSceneColor::matNames.size());
  // Rows are made in the order of the materials, because ApplyColours pairs them by index alone.
  for (size_t i = 0; i < count; ++i) {
    const std::string name(DebugSceneColor::matNames[i]);
    rows.push_back(Row(fmt::format("ColorRow{}", i),
                       // The names line up at their start, to read down as a list.
                       {Grow(Label("MatText", Words::Name(fmt::format("{} {}", i, name)), type::kNote.Left())),
                        TextField("ColorField", Words::Name("#RRGGBB")).Width(200),
                        TextField("HdrField", Words::Name("HDR")).Width(130)},
                       {.gap = space::kS}));
  }
  return Column("ColorRows", std::move(rows), {.gap = space::kXs});
}

// "#FF00AA" or "FF00AA"; none for anything else.
std::optional<Color> ReadColour(std::string text) {
  if (!text.empty() && text.front() == '#') text.erase(0, 1);
  // Has to come before stoul, which throws on text without digits and would accept a sign, leading
  // spaces or trailing rubbish. Six digits give FFFFFF at most, which fits 32 bits. "#FFF" is
  // turned down for its length.
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  return Color::Hex(static_cast<uint32_t>(std::stoul(text, nullptr, 16)));
}

}  // namespace

void BenchColourRow::BindParts() { BINDER_PROLOGUE(); }

void BenchStage::BindParts() { BINDER_PROLOGUE(); }

void TestBench::OnAwake() {
  BINDER_PROLOGUE();
  const auto texture =
      std::make_shared<RenderTexture>(static_cast<int>(kStagePixels.x), static_cast<int>(kStagePixels.y));
  _stage.BindTo(StageTemplate(texture).Instantiate());
  _stageView->SetTexture(texture);

  _images = object.Add<DebugModelImage>();
  _images->prefab = PreviewCell;
  _images->parentTF = _imageGrid;
  _images->curImage = _curImage;
  // Called only once a file has been written, so the count holds successes alone.
  _images->saved = [this](const std::string& path) {
    ++_saved;
    const std::string inProfile = std::filesystem::relative(path, Application::Get().ProfileFolder()).string();
    _previewText->SetText(fmt::format("{} saved, the last as {}", _saved, inProfile));
  };

  _colours = object.Add<DebugSceneColor>();
  // Called by hand: it fills colorMats, without which ApplyColours has no entries to write to.
  _colours->OnActive();

  object.Add<SendEmailTest>();

  std::vector<std::string> kinds;
  for (const auto& [caption, weapon] : DebugModelImage::GetBoolValues()) kinds.push_back(caption);
  _kindDropdown->SetOptions(kinds);
  // The kinds are the developers' English, as every caption here.
  _kindDropdown->object.ForEachBelow<Text>([](Text& text) { text.showsName = true; });
  // The options were set in the order of GetBoolValues, so the index leads straight back to the
  // kind: 0 is weapons, 1 decorations.
  Listen(_kindDropdown->onValueChanged,
         [this](int index) { ShowKind(DebugModelImage::GetBoolValues().at(index).second); });
  Listen(_itemDropdown->onValueChanged, [this](int index) {
    const auto& values = _images->GetVectorValues();
    // The options come from this same list, in its order; the test turns away a negative index and
    // one past the end.
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return;
    _images->id = values[index].second;
    _images->SelectChange();
  });
  ShowKind(true);
  ShowOffsets();
}

void TestBench::OnDestroy() {
  if (_stage.object) _stage.object->Destroy();
}

void TestBench::Close() { object.Destroy(); }

void TestBench::ShowKind(bool weapon) {
  // Set first, as GetVectorValues chooses its list by it.
  _images->isWeapon = weapon;
  std::vector<std::string> shown;
  const auto& values = _images->GetVectorValues();
  for (const auto& [caption, itemId] : values) shown.push_back(caption);
  // The first item becomes the chosen one, so loading or saving one item has an id before anybody
  // picks; with no items the id is empty. Cells already in the grid are left alone.
  _images->id = values.empty() ? std::string() : values.front().second;
  _itemDropdown->SetOptions(shown);
}

void TestBench::LoadAll() { _images->LoadAllImage(); }
void TestBench::LoadOne() { _images->LoadOneImage(); }
void TestBench::LoadFromPictures() { _images->LoadAllImageFromTexture(); }
void TestBench::SaveAll() { _images->SavaAllImage(); }
void TestBench::SaveOne() { _images->SavaOneImage(); }
void TestBench::ClearAll() {
  _images->ClearAll();
  // The item lists were emptied too; this builds the current kind's list again and returns the
  // choice to its first item.
  ShowKind(_images->isWeapon);
}

// Each row's typed colour and brightness; a row left empty, or typed wrongly, keeps what it had.
void TestBench::ApplyColours() {
  // The rows stand in the order of the materials; a material past the names' list has none.
  const std::vector<Ref<Object>> rows = _colourRows->Children();
  for (size_t i = 0; i < std::min(_colours->colorMats.size(), rows.size()); ++i) {
    BenchColourRow row;
    row.BindTo(rows[i]);
    ColorMat& entry = _colours->colorMats[i];
    if (const auto colour = ReadColour(row.colour->GetText())) entry.color = *colour;
    const std::string stops = row.hdr->GetText();
    char* end = nullptr;
    const float hdr = std::strtof(stops.c_str(), &end);
    // strtof stops at the first character it can't use, so the number counts only if `end` has
    // reached the end of the text: "1.5" is taken, "1.5x" is not. An empty text would pass that
    // test as 0, hence the check before it.
    if (!stops.empty() && end == stops.c_str() + stops.size()) entry.hdr = hdr;
  }
  _colours->OnChanged();
}

void TestBench::Space() {
  _stage.spacing->Do();
  ShowOffsets();
}

// Reads the places back from the objects: "z: 0, 0, 0, 0" at first, then "z: 0, 2, 4, 6" after Do
// with its default move of 2.
void TestBench::ShowOffsets() {
  std::string offsets;
  for (const Ref<Object>& child : _stage.spacing->object.Children()) {
    offsets += (offsets.empty() ? "" : ", ") + fmt::format("{:g}", child->LocalPosition().z);
  }
  _offsetText->SetText("z: " + offsets);
}

void TestBench::SwitchMeshes() { _stage.meshes->Switch(); }

// The names here are what the header's fields and click handlers bind to, so both sides must
// change together. SendEmailTest sits on the same object and finds inputField and btn_Send in the
// mail section.
Node TestBenchTemplate() {
  Node previews = Column(
      "Previews",
      {Header("PreviewSection", "Item previews"), Tools({Grow(Chooser("KindDropdown")), Grow(Chooser("ItemDropdown"))}),
       Tools({Tool("LoadAllImageBtn", "Load all"), Tool("LoadOneImageBtn", "Load one"),
              Tool("LoadFromTextureBtn", "From pictures")}),
       Tools({Tool("SaveAllImageBtn", "Save all"), Tool("SaveOneImageBtn", "Save one"),
              Tool("ClearAllImageBtn", "Clear all")}),
       Tools({Thumbnail("CurImage", kLargePreview), Grow(Grid("ImageGrid", 3, {kCellSide, kCellSide}, {}, space::kS))}),
       Line("PreviewText", "Nothing saved yet")},
      {.gap = space::kS});
  Node stage = Column("StageSection",
                      {Header("ColourSection", "Run scene colours"), Picture("StageView").Height(kStageViewHeight),
                       Tools({Tool("ApplyColorsBtn", "Apply colours"), Tool("SpaceChildrenBtn", "Space children"),
                              Tool("SwitchMeshBtn", "Switch meshes")}),
                       Line("OffsetText"), ColourRows()},
                      {.gap = space::kS});
  Node mail = Column("inputFieldSection",
                     {Header("MailSection", "Mail test"),
                      Tools({Grow(TextField("inputField", Words::Name("Message"))), Tool("btn_Send", "Send")})},
                     {.gap = space::kS});
  Node pages = ScrollColumn("Scroll View", {previews, stage, mail}, space::kL);
  constexpr float kConsoleRow = 96;
  return Screen("TestBench",
                {Backdrop().Stretch(),
                 Column("Column", {Tools({Tool("BenchBackBtn", "Back")}), GrowDown(std::move(pages))},
                        {.gap = space::kS, .padding = {space::kMargin, kConsoleRow, space::kMargin, space::kMargin}})
                     .Stretch()},
                order::kPopup)
      .With<TestBench>();
}

}  // namespace marvolune
