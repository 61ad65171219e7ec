#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;

enum class FetchWay { Local, Remote };

// Decides whether a bundle ("level7", "previewlevel7", "thumb_level7") comes from the package or from the server.
class IABVersionModel {
 public:
  virtual ~IABVersionModel() = default;

  virtual void Mapping() = 0;
  virtual FetchWay fetchWay(const std::string& abKey) const = 0;
  // The version under which the server's copy is cached.
  virtual uint32_t AbVersion(const std::string& abKey) const = 0;
  // Notes that a packaged bundle failed to load.
  virtual void ErrorAndResetVer(const std::string& abKey) = 0;
  // The content's version, as the settings show it.
  virtual std::string HostAbVer() const = 0;

  OrderedMap<std::string, uint32_t> RemoteAbVersionDictionary;
  OrderedMap<std::string, uint32_t> PkgAbVersionDictionary;
};

class ABVersionModel : public IABVersionModel {
 public:
  void Mapping() override;
  FetchWay fetchWay(const std::string& abKey) const override;
  uint32_t AbVersion(const std::string& abKey) const override;
  void ErrorAndResetVer(const std::string& abKey) override;
  std::string HostAbVer() const override;

 private:
  bool IsChanged(const std::string& abKey) const;

  Inject<IConfigModel> configModel;
};

}  // namespace marvolune
