/*
 * Keeps a job's outputs in a folder named by its key, and reads them back instead of running the
 * job again. A lock file per key makes bakes take turns, and the final rename publishes the folder
 * once it is complete.
 */
#include "bake/job_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class FileLock {
 public:
  // Close-on-exec keeps programs started meanwhile from inheriting the descriptor, which would
  // hold the lock after this object has gone.
  explicit FileLock(const Path& file) : _descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (_descriptor < 0) throw Error(file, "can't be written");
    flock(_descriptor, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(_descriptor); }

 private:
  int _descriptor;
};

Outputs Run(const Job& job) {
  Outputs outputs;
  job.run(outputs);
  return outputs;
}

}  // namespace

Outputs RunCached(const Job& job, const std::string& key, const Path& cache) {
  if (cache.empty()) return Run(job);

  fs::create_directories(cache);
  // Taken before looking for the entry, so that a bake which had to wait finds the other's result.
  const FileLock lock(cache / (key + ".lock"));
  const Path entry = cache / key;
  if (fs::exists(entry)) {
    Outputs outputs;
    for (const Path& file : FilesBelow(entry)) outputs.Add(file.lexically_relative(entry), ReadFile(file));
    return outputs;
  }

  Outputs outputs = Run(job);
  const Path draft = cache / (key + ".part");
  // Made even for a job without outputs, so that the rename has a folder to move.
  fs::create_directories(draft);
  for (const auto& [path, bytes] : outputs.files) WriteFile(draft / path, bytes);
  fs::rename(draft, entry);
  return outputs;
}

}  // namespace bake
