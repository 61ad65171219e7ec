/*
 * Keeps the decorations on offer and answers which of them the player owns and wears. `Init`
 * builds the list and the lookup from configuration, while ownership and the worn decoration live
 * in the user's save. The rules themselves come from `OwnedItems`, which is handed the sync signal
 * for changes made by the player.
 */
#include "store/assembly_model.h"

#include "app/rules/item_rules.h"
#include "app/state/data_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/inject/context.h"
#include "store/owned_items.h"

namespace marvolune {
namespace {

class AssemblyModel final : public IAssemblyModel {
 public:
  void Init(const DecorationConfigModel& config) override {
    decorationConfigModel = config;
    DecorationConfVersion = config.version;
    // Cleared first, so that a second `Init` leaves nothing of the earlier configuration behind.
    DecorationList.clear();
    DecorationDic.clear();
    for (const DecorationEntity& entity : config.decoration) {
      if (entity.active) Add(std::make_shared<DecorationData>(entity));
    }
  }

  bool OwnedDecoration(const std::string& id) const override {
    return OwnedItems::Owns(DecorationDic, usrDataModel->UsrOwnedDecorationDic, *dataModel, id, IsVipFreeUnLockHeadDec);
  }

  std::vector<DecorationPtr> GetNotOwnedDecList() const override {
    return OwnedItems::NotOwned(DecorationList, [this](const std::string& id) { return OwnedDecoration(id); });
  }

  void OnPurchasedDecoration(const std::string& id, bool purchased) override {
    OwnedItems::SetOwned(usrDataModel->UsrOwnedDecorationDic, id, purchased, *syncUsrData);
  }

  void SwitchDecoration(const std::string& id) override {
    OwnedItems::Wear(usrDataModel->CurDecoration, id, *syncUsrData);
  }

 private:
  void Add(const DecorationPtr& decoration) {
    const std::string& id = decoration->id;
    if (decoration->unlock == Unlock::Default) {
      // Fills only an empty slot, so a decoration the player has chosen stays on. With several
      // defaults the first one in the configuration is worn.
      if (usrDataModel->CurDecoration.empty()) usrDataModel->CurDecoration = id;
      usrDataModel->UsrOwnedDecorationDic.Add(id, true);
    }
    // Must precede the assignment below, which inserts the id; otherwise the list would stay
    // empty.
    if (!DecorationDic.contains(id)) DecorationList.push_back(decoration);
    DecorationDic[id] = decoration;
  }

  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace

void BindAssemblyModel(Context& context) { context.BindShared<IAssemblyModel, AssemblyModel>(); }

}  // namespace marvolune
