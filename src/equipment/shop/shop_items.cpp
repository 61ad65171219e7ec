/*
 * Puts two catalogues, the store model's weapons and the assembly model's decorations, behind the
 * one interface that the shops work with. Each subclass lists, looks up and switches its own
 * items; the ownership test and the guard before equipping stand once in the base, which calls
 * back into the subclass through `Find`, `Kind` and `SwitchTo`. The models are held by reference,
 * so they must outlive the object that a factory hands out.
 */
#include "equipment/shop/shop_items.h"

#include "app/state/data_model.h"
#include "data/save/usr_data_model.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

class Weapons final : public ShopItems {
 public:
  Weapons(IStoreModel& store, IUsrDataModel& usr, IDataModel& data) : ShopItems(data), _store(store), _usr(usr) {}

  PassRewardType Kind() const override { return PassRewardType::Weapon; }
  std::vector<std::shared_ptr<ItemData>> Listed() const override {
    // Listing and lookup read different members of the store, so an id that `Find` knows need not
    // be in this list.
    const std::vector<WeaponPtr> weapons = _store.NonBlockWeapons();
    // A vector of weapon pointers doesn't convert to one of item pointers, but each element does,
    // hence the copy by iterators.
    return {weapons.begin(), weapons.end()};
  }
  std::shared_ptr<ItemData> Find(const std::string& id) const override {
    const WeaponPtr* weapon = _store.WeaponDic.Find(id);
    return weapon ? *weapon : nullptr;
  }
  std::string Equipped() const override { return _usr.CurrentWeapon; }
  bool MarkedOwned(const std::string& id) const override { return _usr.UsrOwnedWeapon.Get(id); }

 private:
  void SwitchTo(const std::string& id) override { _store.SwitchWeapon(id); }

  IStoreModel& _store;
  IUsrDataModel& _usr;
};

class Decorations final : public ShopItems {
 public:
  Decorations(IAssemblyModel& assembly, IUsrDataModel& usr, IDataModel& data)
      : ShopItems(data), _assembly(assembly), _usr(usr) {}

  PassRewardType Kind() const override { return PassRewardType::Decoration; }
  std::vector<std::shared_ptr<ItemData>> Listed() const override {
    return {_assembly.DecorationList.begin(), _assembly.DecorationList.end()};
  }
  std::shared_ptr<ItemData> Find(const std::string& id) const override {
    const DecorationPtr* decoration = _assembly.DecorationDic.Find(id);
    return decoration ? *decoration : nullptr;
  }
  std::string Equipped() const override { return _usr.CurDecoration; }
  bool MarkedOwned(const std::string& id) const override { return _usr.UsrOwnedDecorationDic.Get(id); }

 private:
  void SwitchTo(const std::string& id) override { _assembly.SwitchDecoration(id); }

  IAssemblyModel& _assembly;
  IUsrDataModel& _usr;
};

}  // namespace

// The lookup comes first, so an id that the catalogue doesn't hold counts as not owned, and the
// data model isn't asked about it.
bool ShopItems::Owned(const std::string& id) const { return Find(id) && _data.CheckOwned(Kind(), id); }

bool ShopItems::Equip(const std::string& id) {
  // `SwitchTo` makes no check of its own and relies on this one. The item already on passes too,
  // and the answer is true.
  if (!Owned(id)) return false;
  SwitchTo(id);
  return true;
}

std::unique_ptr<ShopItems> WeaponItems(IStoreModel& store, IUsrDataModel& usr, IDataModel& data) {
  return std::make_unique<Weapons>(store, usr, data);
}

std::unique_ptr<ShopItems> DecorationItems(IAssemblyModel& assembly, IUsrDataModel& usr, IDataModel& data) {
  return std::make_unique<Decorations>(assembly, usr, data);
}

}  // namespace marvolune
