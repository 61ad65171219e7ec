#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sample_reader.h"

namespace engine {

// A zip archive of assets, unpacked in memory. It never changes, so any thread may read it.
class Bundle {
 public:
  struct Entry {
    std::string name;  // With its folders and extension.
    std::string bytes;
    // A song stored uncompressed in an archive opened from its file stays there, with no bytes here: it is read from
    // the file as it plays.
    std::optional<FileStretch> onDisk;
  };

  // Null unless the archive is whole and every entry passes its checksum. `file`, if given, is the open file whose
  // bytes `archive` holds.
  static std::shared_ptr<Bundle> Open(std::string_view archive,
                                      std::shared_ptr<const platform::OpenFile> file = nullptr);

  // Finds an asset by its full name, or by its file name with or without the extension, in any letter case. With
  // `extension` (".mp3"), only an entry of that type is found. Null when there is none.
  const std::string* Find(std::string_view name, std::string_view extension = {}) const;
  // The same, with a song left on disk too.
  const Entry* FindEntry(std::string_view name, std::string_view extension = {}) const;

  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
