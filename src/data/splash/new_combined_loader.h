#pragma once

#include "data/config/file_kinds.h"
#include "data/loading/load_batch.h"

namespace marvolune {

// Downloads configuration files side by side. One that arrives unreadable counts as failed, and leaves nothing behind.
class NewCombinedLoader : public LoadBatch {
 public:
  using LoadBatch::LoadBatch;

  void InjectLoadJson(ConfigFileType kind, TextAction success, Action failure);
  // Unpacks the archive into the kind's folder of the profile, without its sub-folders.
  void InjectLoadZip(ConfigFileType kind, Action success, Action failure = {});
};

}  // namespace marvolune
