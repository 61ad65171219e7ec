#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A zip archive of assets, unpacked in memory. It never changes, so any thread may read it.
class Bundle {
 public:
  struct Entry {
    std::string name;  // With its folders and extension.
    std::string bytes;
  };

  // Null unless the archive is whole and every entry passes its checksum.
  static std::shared_ptr<Bundle> Open(std::string_view archive);

  // Finds an asset by its full name, or by its file name with or without the extension, in any letter case. With
  // `extension` (".mp3"), only an entry of that type is found. Null when there is none.
  const std::string* Find(std::string_view name, std::string_view extension = {}) const;

  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
