/*
 * Puts the bench's components on fresh scene objects, triggers them by hand and reads back what
 * they did to children, materials and the log. A test first fills in the component's public
 * fields, such as a mesh or a picture's id, and then calls the one method that acts on them. The
 * colour test also needs the scene pieces added before its tuner wakes, because it tunes the
 * materials they share.
 */
#include <gmock/gmock.h>

#include "app/util/color_tool.h"
#include "debug/bench/bench_parts.h"
#include "debug/bench/debug_model_image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "level/scenery/saber_scene_view.h"
#include "level/scenery/scene_pieces.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

using BenchTest = engine::EngineTest;

// The new renderer's mesh and material stay null until something assigns them, which is how a test
// recognises one that was left alone.
Ref<MeshRenderer> Renderer(const Ref<Object>& parent, std::string name) {
  return Object::Create(std::move(name), parent)->Add<MeshRenderer>();
}

// The step is the component's default of 2 and only z is replaced: child 3, counted from zero,
// goes from (4.5, 0.25, 9) to (4.5, 0.25, 6).
TEST_F(BenchTest, SpacingPutsChildIAtMoveTimesIAlongTheTrackKeepingTheRest) {
  const Ref<Object> row = Object::Create("Row");
  for (int i = 0; i < 4; ++i) Object::Create("Child", row)->SetLocalPosition({1.5f * i, 0.25f, 9});
  const Ref<DebugSetObjOffset> offset = row->Add<DebugSetObjOffset>();
  offset->Do();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(row->Child(i).LocalPosition(), (Vec3{1.5f * i, 0.25f, 2.0f * i})) << i;
  }
  EXPECT_TRUE(log.Contains("qwv  move"));
  const Ref<Object> lonely = Object::Create("Lonely");
  lonely->Add<DebugSetObjOffset>()->Do();  // nothing to space, and nothing breaks
}

// A preview's picture is named by its catalogue id: one that isn't a plain file name is never written.
TEST_F(BenchTest, APreviewWhoseIdIsNoFileNameIsNotSaved) {
  const Ref<DebugModelImage> bench = Object::Create("Bench")->Add<DebugModelImage>();
  std::vector<std::string> written;
  bench->saved = [&](const std::string& path) { written.push_back(path); };
  // A path that climbs out of its folder, one that names a subfolder, and no name at all. Each id
  // gets a cell with a texture, so that the name is what stops the save and not a missing picture.
  for (const char* id : {"../Escape", "a/b", ""}) {
    const Ref<Image> cell = Object::Create("Cell")->Add<Image>();
    cell->SetTexture(std::make_shared<RenderTexture>(4, 4));
    bench->imageDic[id] = cell;
    bench->id = id;
    bench->SavaOneImage();
    EXPECT_TRUE(log.Contains(fmt::format("qwv  the preview name {} is not a file name", id))) << id;
  }
  EXPECT_THAT(written, testing::IsEmpty());
}

TEST_F(BenchTest, SwitchingGivesEveryDirectChildTheMeshAndMaterialAndNoGrandchild) {
  const Ref<Object> row = Object::Create("Row");
  const Ref<MeshRenderer> first = Renderer(row, "First");
  const Ref<MeshRenderer> second = Renderer(row, "Second");
  const Ref<MeshRenderer> grandchild = Renderer(first->object, "Grandchild");
  // A child without a renderer: the switch has to pass over it without failing.
  Object::Create("Bare", row);
  const Ref<DebugSwitchModel> model = row->Add<DebugSwitchModel>();
  model->mesh = shapes::Box({1, 1, 1}).Build();
  model->mat = Material::Unlit(Color{1, 0, 0, 1});
  model->Switch();
  for (const Ref<MeshRenderer>& renderer : {first, second}) {
    EXPECT_EQ(renderer->mesh, model->mesh);
    EXPECT_EQ(renderer->material, model->mat);
  }
  EXPECT_EQ(grandchild->mesh, nullptr);
  EXPECT_EQ(grandchild->material, nullptr);
}

TEST_F(BenchTest, ColoursGoPlainToTheBeamsAndBarsAndGlowOnEveryOtherMaterial) {
  scenery::AddScenePieces();  // the run scene's shared materials
  const Ref<DebugSceneColor> tuner = Object::Create("Tuner")->Add<DebugSceneColor>();
  tuner->OnActive();
  const std::vector<MaterialPtr> materials = DebugSceneColor::AmbientMatArr();
  ASSERT_EQ(tuner->colorMats.size(), 14u);
  ASSERT_EQ(materials.size(), 14u);
  EXPECT_EQ(tuner->colorMats[5].matName, "雾");
  EXPECT_EQ(tuner->colorMats[9].id, 9);
  // The materials already hold colours of their own, so both are noted before OnChanged. The
  // colour that an entry must leave alone is compared with these.
  std::vector<Color> glowBefore, plainBefore;
  for (const MaterialPtr& material : materials) {
    glowBefore.push_back(material->GetColor("_EmissionColor"));
    plainBefore.push_back(material->GetColor("_Color"));
  }
  // Made after OnActive, so the tint checked below shows that OnChanged also reaches beams that
  // weren't there when the tuner woke.
  const Ref<FogBeam> beam = Object::Create("Fog")->Add<FogBeam>();
  const Ref<MeshRenderer> shaft = Renderer(beam->object, "Shaft");
  for (ColorMat& entry : tuner->colorMats) {
    entry.color = {0.25f, 0.5f, 0.75f, 1};
    entry.hdr = 1;
  }
  tuner->OnChanged();
  const Color tuned{0.25f, 0.5f, 0.75f, 1};
  const Color glowing = ColorUtility::EmissionColor2({0.25f, 0.5f, 0.75f, 1}, 1);
  for (size_t i = 0; i < materials.size(); ++i) {
    // Entries 3 and 7, counted from zero, don't glow: they write _Color as it is and leave
    // _EmissionColor. The other twelve do the reverse, with the colour passed through
    // EmissionColor2.
    const bool plain = i == 3 || i == 7;
    EXPECT_EQ(plain, !tuner->colorMats[i].IsHdrMat()) << i;
    EXPECT_EQ(materials[i]->GetColor("_Color"), plain ? tuned : plainBefore[i]) << i;
    EXPECT_EQ(materials[i]->GetColor("_EmissionColor"), plain ? glowBefore[i] : glowing) << i;
  }
  EXPECT_EQ(shaft->tint, glowing.WithAlpha(1)) << "the fog's entry tints the fog beams";
  EXPECT_TRUE(log.Contains("qwv Fog"));
}

}  // namespace
}  // namespace marvolune
