#pragma once

#include "data/config/data_assets.h"
#include "store/item_data.h"

namespace engine {
class Context;
}

namespace marvolune {

// The catalogue of head decorations.
class IAssemblyModel {
 public:
  virtual ~IAssemblyModel() = default;

  virtual void Init(const DecorationConfigModel& config) = 0;
  virtual bool OwnedDecoration(const std::string& id) const = 0;
  virtual std::vector<DecorationPtr> GetNotOwnedDecList() const = 0;
  // These two save. Equipping doesn't ask whether the decoration is owned.
  virtual void OnPurchasedDecoration(const std::string& id, bool purchased) = 0;
  virtual void SwitchDecoration(const std::string& id) = 0;

  DecorationConfigModel decorationConfigModel;
  std::string DecorationConfVersion;
  // The active ones, in grid order. Of a repeated id the list has the first entry and the map the last.
  std::vector<DecorationPtr> DecorationList;
  OrderedMap<std::string, DecorationPtr> DecorationDic;
};

void BindAssemblyModel(Context& context);

}  // namespace marvolune
