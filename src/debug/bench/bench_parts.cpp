/*
 * Holds small developer tools that act on scene objects when told to. In the colour tuner,
 * OnActive makes an entry for each shared material, a caller edits colorMats, and OnChanged writes
 * them to the materials, taking the glowing or the plain path by index, then passes the fog's
 * entry to the beams. The materials are shared, so a change shows wherever they are used.
 */
#include "debug/bench/bench_parts.h"

#include "app/util/color_tool.h"
#include "app/util/res_finder.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "level/scenery/saber_scene_view.h"
#include "popups/feedback/send_email_server.h"

namespace marvolune {
namespace {

// The two materials that take their colour plainly: the lasers' shafts and the spectrum bars.
constexpr int kPlainBeams = 3, kPlainBars = 7;
// Has to match the fog's place in matNames, index 5.
constexpr int kFogEntry = 5;

}  // namespace

// Places are set, not added to, so a second run changes nothing unless `move` does: with move = 2,
// four children stand at z 0, 2, 4 and 6.
void DebugSetObjOffset::Do() {
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    const Vec3 at = child.LocalPosition();
    child.SetLocalPosition({at.x, at.y, move * static_cast<float>(i)});
  }
  Log("qwv  move");
}

void DebugSwitchModel::Switch() {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Ref<MeshRenderer> renderer = object.Child(i).Get<MeshRenderer>();
    if (!renderer) continue;
    renderer->material = mat;
    renderer->mesh = mesh;
  }
}

bool ColorMat::IsHdrMat() const { return DebugSceneColor::IsHdrMat(id); }

const std::array<std::string_view, DebugSceneColor::kMaxMaterials> DebugSceneColor::matNames = {
    "发光带子", "", "小人", "Cube外-无Hdr", "", "雾", "刺球内", "", "", "刺球尖,激光"};

std::vector<MaterialPtr> DebugSceneColor::AmbientMatArr() {
  const std::shared_ptr<AmbientMatUsing> materials = ResFinder::ambientMatUsing();
  return materials ? materials->AmbientMatArr : std::vector<MaterialPtr>{};
}

bool DebugSceneColor::IsHdrMat(int id) { return id != kPlainBeams && id != kPlainBars; }

// Starts afresh: entries tuned before are lost. With no materials the list is empty, and OnChanged
// writes nothing.
void DebugSceneColor::OnActive() {
  colorMats.assign(AmbientMatArr().size(), {});
  ReFresh();
}

void DebugSceneColor::ReFresh() {
  for (size_t i = 0; i < colorMats.size() && i < matNames.size(); ++i) {
    colorMats[i].id = static_cast<int>(i);
    colorMats[i].matName = std::string(matNames[i]);
    colorMats[i].color.a = 1;
  }
}

void DebugSceneColor::OnChanged() {
  const std::vector<MaterialPtr> materials = AmbientMatArr();
  // The materials are fetched again here, so their number is checked too; stopping at the shorter
  // list keeps at() in the setters within range.
  for (size_t i = 0; i < colorMats.size() && i < materials.size(); ++i) {
    if (IsHdrMat(static_cast<int>(i))) {
      SetColorHdr(static_cast<int>(i));
    } else {
      SetColor(static_cast<int>(i));
    }
  }
  if (colorMats.size() > kFogEntry) CheckFogColor(colorMats[kFogEntry].color, colorMats[kFogEntry].hdr);
}

void DebugSceneColor::SetColorHdr(int i) {
  const ColorMat& entry = colorMats.at(i);
  AmbientMatArr().at(i)->SetColor("_EmissionColor", ColorUtility::EmissionColor2(entry.color, entry.hdr));
}

void DebugSceneColor::SetColor(int i) { AmbientMatArr().at(i)->SetColor("_Color", colorMats.at(i).color); }

void DebugSceneColor::CheckFogColor(Color color, float hdr) {
  // The beams are looked up once and kept; GetFogs must run again to take in beams added since.
  // While none are found, each call searches anew.
  if (_volumetricFogArr.empty()) GetFogs();
  Color fog = ColorUtility::EmissionColor2(color, hdr);
  fog.a = 1;
  for (const Ref<FogBeam>& beam : _volumetricFogArr) {
    if (!beam) continue;
    beam->color = fog;
    beam->UpdateAfterPropertyChange();
  }
}

void DebugSceneColor::GetFogs() {
  _volumetricFogArr.clear();
  for (FogBeam* beam : Engine::Get<World>().All<FogBeam>()) {
    _volumetricFogArr.emplace_back(*beam);
    Log("qwv {}", beam->object.name);
  }
}

void SendEmailTest::OnAwake() { BINDER_PROLOGUE(); }

void SendEmailTest::OnSend() { SendEmailServer::Instance().StartSend(_field->GetText(), ""); }

}  // namespace marvolune
