#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IAssemblyModel;
class IStoreModel;
class IUsrDataModel;
class PlayerView;
class RunCamera;
enum class OpenUi;
enum class StoreOpenFrom;
struct CloseStoreSignal;
struct EquipWeaponSignal;
struct OpenStoreSignal;
struct SelcetDecorationSignal;
struct SwitchWeaponSignal;

// What the runner holds and wears: the equipped weapon and head decoration, the items tried on in the run's shops,
// and the flourishes of equipping.
class RunnerEquipment : public Owner {
 public:
  RunnerEquipment(Owner& parent, Ref<PlayerView> view, RunCamera& camera)
      : Owner(parent), _view(std::move(view)), _camera(camera) {}

  void Listen();
  void ShowEquipped();
  // Runs `shown` once the weapon is in the hand. An id that the catalogue lacks leaves the hand as it is.
  void SwitchWeaponView(const std::string& id, Action shown = {});
  void SwitchHeadDecoration(const std::string& id);
  // The animation turns the weapon's bone each frame; this turns it back.
  void KeepBladeRotation();

  bool IsStoreOpen() const { return _isInGameWeaponStoreOpen; }

  std::string _currentPreviewWeapon;
  bool _isInGameWeaponStoreOpen = false;

 private:
  void SwitchWeapon(const std::string& id);
  void EquipWeapon(const std::string& id, bool fromBuy, bool isFreeWeapon);
  void OpenStore(StoreOpenFrom from, OpenUi ui);
  void CloseStore(StoreOpenFrom from, OpenUi ui);
  void HideDecoration();

  Ref<PlayerView> _view;
  RunCamera& _camera;
  Inject<IStoreModel> storeModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SwitchWeaponSignal> switchWeapon;
  Inject<EquipWeaponSignal> equipWeapon;
  Inject<SelcetDecorationSignal> selectDecoration;
  Inject<OpenStoreSignal> openStore;
  Inject<CloseStoreSignal> closeStore;
};

}  // namespace marvolune
