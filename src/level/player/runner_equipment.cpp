/*
 * Turns item ids into what the player view shows in the runner's hand and on the head. An id comes
 * from a signal or from the saved data, is looked up in the weapon or decoration dictionary, and
 * the loaded model's meshes go to the view with the placement from the dictionary entry. The id of
 * the last weapon asked for is kept, so that the blade's rotation can be restored from the same
 * entry later. Opening a shop sets a flag and may move the camera; closing it puts the equipped
 * items back.
 */
#include "level/player/runner_equipment.h"

#include <array>

#include "app/state/in_game_hash.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "level/player/player_view.h"
#include "level/player/run_camera.h"
#include "store/assembly_model.h"
#include "store/store_model.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

namespace H = InGameHash;

// The meshes of an item's model, in the order of its tree. The template is made, read and dropped at once.
std::vector<PlayerView::Look> LooksOf(const Node& model) {
  // Only mesh and material are taken from each renderer. Places and angles inside the model are
  // ignored, so the placement has to come from the dictionary entry.
  std::vector<PlayerView::Look> looks;
  const Ref<Object> made = model.Instantiate();
  made->SetActive(false);
  for (const Ref<MeshRenderer>& renderer : made->GetAllBelow<MeshRenderer>()) {
    looks.push_back({renderer->mesh, renderer->material});
  }
  made->DestroyNow();
  return looks;
}

}  // namespace

void RunnerEquipment::Listen() {
  // Weapons and decorations differ here: a weapon signal goes through SwitchWeapon, which adds a
  // preview attack, while a decoration signal goes straight to the method that dresses the head.
  Owner::Listen(*switchWeapon, &RunnerEquipment::SwitchWeapon);
  Owner::Listen(*equipWeapon, &RunnerEquipment::EquipWeapon);
  Owner::Listen(*selectDecoration, &RunnerEquipment::SwitchHeadDecoration);
  Owner::Listen(*openStore, &RunnerEquipment::OpenStore);
  Owner::Listen(*closeStore, &RunnerEquipment::CloseStore);
}

void RunnerEquipment::ShowEquipped() {
  SwitchWeaponView(usrDataModel->CurrentWeapon);
  // An empty decoration id changes nothing on the head.
  SwitchHeadDecoration(usrDataModel->CurDecoration);
}

void RunnerEquipment::SwitchWeaponView(const std::string& id, Action shown) {
  // Kept before the lookup, so an unknown id replaces the former one too; KeepBladeRotation then
  // finds no entry and leaves the bone alone.
  _currentPreviewWeapon = id;
  Log("qwv SwitchWeaponView {}", id);
  const WeaponPtr* found = storeModel->WeaponDic.Find(id);
  // Two ways to be missing: no entry under the id, or an entry that holds a null pointer.
  if (!found || !*found) {
    // A weapon that this version doesn't know is shown as an empty hand.
    constexpr int kKeepEffect = -1;
    return _view->SwitchWeapon({}, nullptr, false, Vec3(0), kKeepEffect, kKeepEffect, Vec3(0), Vec3(0), Vec3(0),
                               Vec3(0), Vec3(1));
  }
  const WeaponData& weapon = **found;
  const std::shared_ptr<Node> model = Resources::Load<Node>("Model/Weapon/" + id);
  // The effect has a name of its own, not the weapon's id. Without a name nothing is loaded and
  // the view gets null.
  const std::shared_ptr<Node> effect =
      weapon.effect.empty() ? nullptr : Resources::Load<Node>("Model/Weapon/Effect/" + weapon.effect);
  // Without a model, or below without a single mesh, the view is not touched and `shown` does not
  // run.
  if (!model) return;
  const std::vector<PlayerView::Look> looks = LooksOf(*model);
  if (looks.empty()) return;
  // Only the first mesh of the tree becomes the weapon.
  _view->SwitchWeapon(looks.front(), effect.get(), weapon.showScabbard, weapon.rotation, weapon.boomEffect,
                      weapon.slashEffect, weapon.effectPos, weapon.effectRotation, weapon.effectScale, weapon.position,
                      weapon.scale);
  if (shown) shown();
}

void RunnerEquipment::SwitchHeadDecoration(const std::string& id) {
  // An empty id means no change, not bare-headed. Taking a decoration off needs HideDecoration,
  // which is why CloseStore tests for the empty id itself.
  if (id.empty()) return;
  Log("qwv SwitchHeadDecoration {}", id);
  const DecorationPtr* found = assemblyModel->DecorationDic.Find(id);
  // An entry that is not active is treated like an unknown one, and the head is cleared.
  if (!found || !*found || !(*found)->active) return HideDecoration();
  const DecorationData& decoration = **found;
  const std::shared_ptr<Node> model = Resources::Load<Node>("Model/Decoration/" + id);
  const std::shared_ptr<Node> effect =
      decoration.wingsEffectName.empty()
          ? nullptr
          : Resources::Load<Node>("Model/Decoration/Effect/" + decoration.wingsEffectName);
  // The order of the model's tree matters: the first mesh is the head piece, the second the wings,
  // and further ones are ignored. A model that did not load gives an empty list and so hides both.
  const std::vector<PlayerView::Look> looks = model ? LooksOf(*model) : std::vector<PlayerView::Look>{};
  if (looks.empty()) return HideDecoration();
  _view->SwitchHeadDecoration(true, looks[0], decoration.position, decoration.rotation, decoration.scale);
  if (looks.size() > 1) {
    _view->SwitchWingDecoration(true, looks[1], decoration.wingsPos, decoration.wingsRot, decoration.wingsScale);
    _view->SetWingsEffect(effect.get(), decoration.wingsEffectPos, decoration.wingsEffectRot,
                          decoration.wingsEffectScale);
  } else {
    // Wings left from the decoration worn before must come off when the new one has a single mesh.
    _view->SwitchWingDecoration(false);
  }
}

void RunnerEquipment::HideDecoration() {
  _view->SwitchHeadDecoration(false);
  _view->SwitchWingDecoration(false);
}

void RunnerEquipment::KeepBladeRotation() {
  const WeaponPtr* found = storeModel->WeaponDic.Find(_currentPreviewWeapon);
  if (found && *found) _view->UpdateBladeBoneRotation((*found)->rotation);
}

void RunnerEquipment::SwitchWeapon(const std::string& id) {
  // The weapon is changed first, so that the attack picked at random is played with the new one.
  SwitchWeaponView(id);
  _view->PlayAnimationByTrigger(Engine::Get<Random>().Pick(H::TransitionWeaponAttackPreview));
}

void RunnerEquipment::EquipWeapon(const std::string& id, bool fromBuy, bool isFreeWeapon) {
  storeModel->SwitchWeapon(id);
  // The view's weapon is not changed here, only the animation is played; a free weapon is equipped
  // without a flourish.
  if (!isFreeWeapon) _view->PlayAnimationByTrigger(fromBuy ? H::BuyAndEquipWeapon : H::EquipWeapon);
}

void RunnerEquipment::OpenStore(StoreOpenFrom, OpenUi ui) {
  _isInGameWeaponStoreOpen = true;
  // Other pages set the flag but leave the camera where it stands.
  if (ui == OpenUi::WeaponStore || ui == OpenUi::DecorationStore) _camera.ToStorePreviewPose();
}

void RunnerEquipment::CloseStore(StoreOpenFrom, OpenUi ui) {
  _isInGameWeaponStoreOpen = false;
  if (ui == OpenUi::DecorationStore) {
    // With nothing equipped, whatever was tried on comes off.
    usrDataModel->CurDecoration.empty() ? HideDecoration() : SwitchHeadDecoration(usrDataModel->CurDecoration);
  } else if (ui == OpenUi::WeaponStore) {
    // The camera's return is handed over as `shown`, so it starts only after the view has been
    // given the equipped weapon.
    SwitchWeaponView(usrDataModel->CurrentWeapon, Bind([this] { _camera.BackToBornPose(); }));
  }
}

}  // namespace marvolune
