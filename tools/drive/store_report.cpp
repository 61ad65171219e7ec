/*
 * On each signal that user data was synced, reads the save string from the host's preferences and
 * appends it to the file as a line. The signal comes from the root context, so the game must have
 * started before a report is made.
 */
#include "drive/store_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "data/save/save_signals.h"
#include "drive/driver.h"
#include "engine/inject/context.h"
#include "platform/storage/preferences.h"

namespace drive {
namespace {

class StoreReport : public engine::Owner {
 public:
  StoreReport(engine::ManualHost& host, const std::filesystem::path& file)
      : _file(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {
    if (_file < 0) throw DriveError(fmt::format("can't write {}: {}", file.string(), std::strerror(errno)));
    const engine::Ref<engine::Context> root = engine::Context::Root();
    if (!root) throw DriveError("the game has not started");
    Listen(root->Get<marvolune::SyncUsrDataSuccessSignal>(), [this, &host] {
      const std::string line = host.Get<platform::Preferences>().GetString(kSaveKey) + '\n';
      // A single unbuffered write hands the line to the kernel, which keeps it even if the process
      // is then killed.
      if (write(_file, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw DriveError("can't report a store");
    });
  }
  // A copy would close the same descriptor twice.
  StoreReport(const StoreReport&) = delete;
  ~StoreReport() override { close(_file); }

 private:
  int _file;
};

}  // namespace

std::unique_ptr<engine::Owner> ReportStores(engine::ManualHost& host, const std::filesystem::path& file) {
  return std::make_unique<StoreReport>(host, file);
}

}  // namespace drive
