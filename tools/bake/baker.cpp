/*
 * Brings a package up to date by running only the jobs whose results are missing or outdated. Each
 * step is planned into tasks with a key hashed from all that shapes their result; the ledger
 * beside the package tells which keys the last bake made and how their files looked. Outdated
 * tasks run on several threads, then files that no task made are removed and the ledger is written
 * anew. Planning, comparing, running and cleaning must keep this order, since each fills in the
 * tasks for the next. Errors are gathered in the report instead of ending the bake.
 */
#include "bake/baker.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>

#include "bake/files.h"
#include "bake/job_cache.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Gives 32 hex digits without spaces, so that the ledger can read a key back as one word.
std::string Hash(std::string_view bytes) {
  std::array<unsigned char, crypto_generichash_BYTES_MIN> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

// Names are taken relative to `root`, so that two checkouts agree.
std::string HashFiles(const std::vector<Path>& files, const Path& root) {
  std::string hashes;
  for (const Path& file : files) hashes += file.lexically_relative(root).string() + Hash(ReadFile(file));
  return Hash(hashes);
}

std::string HashCode(const Step& step, const Path& root) {
  std::string hashes;
  for (const std::string_view part : step.code) {
    const std::vector<Path> files = FilesBelow(root / part);
    // Without this check, a part that was moved or misspelt would drop out of the key, and changes
    // to it would no longer cause a new bake.
    if (files.empty()) throw Error(root / part, fmt::format("is missing, but the {} step names it", step.name));
    hashes += HashFiles(files, root);
  }
  return hashes;
}

// Tells whether a file is still the one that was written, without reading it.
std::string StampOf(const Path& file) {
  // The error code keeps a missing file from throwing: it gets a size and time that match no
  // written file, and so counts as changed.
  std::error_code error;
  return fmt::format("{}@{}", fs::file_size(file, error), fs::last_write_time(file, error).time_since_epoch().count());
}

using Stamps = std::map<std::string, std::string>;  // By path in the package.
using Ledger = std::map<std::string, Stamps>;       // What the last bake made, by job key.

// Reads a key and a count, then that many quoted paths with their stamps. A missing file gives an
// empty ledger, so every job runs.
Ledger ReadLedger(const Path& file) {
  Ledger ledger;
  std::ifstream stream(file);
  std::string key;
  for (size_t count = 0; stream >> key >> count;) {
    Stamps& stamps = ledger[key];
    for (std::string path; count > 0 && stream >> std::quoted(path); --count) stream >> stamps[path];
  }
  return ledger;
}

struct Task {
  std::string title;
  std::string key;
  Job job;
  // Filled from the ledger if the task is up to date, or else by RunTask.
  Stamps outputs;
  bool done = false;
};

class Baker {
 public:
  explicit Baker(const Options& options) : _options(options), _ledgerFile(options.package.string() + ".ledger") {}

  Report Run(const std::vector<Step>& steps) {
    // No task is planned yet, so this writes an empty ledger.
    if (!fs::exists(_ledgerFile)) WriteLedger();  // Marks the package as ours, even if this bake is interrupted.
    for (const Step& step : steps) Guard(std::string(step.name), [&] { PlanStep(step); });
    RunAll(OutdatedTasks());
    // This must come before the check for errors, as it reports files that two tasks made.
    const auto makers = MakersOfOutputs();
    // After an error the list of makers may lack files of the failed job or step that an earlier
    // bake made, so nothing is removed.
    if (_report.errors.empty()) RemoveAllBut(makers);
    WriteLedger();
    // Threads report in any order; sorting makes the result repeatable and brings equal errors
    // together for unique to drop.
    std::sort(_report.errors.begin(), _report.errors.end());
    _report.errors.erase(std::unique(_report.errors.begin(), _report.errors.end()), _report.errors.end());
    return _report;
  }

 private:
  // Turns an exception into an entry of the report, under the lock because jobs fail on several
  // threads. The title is added only where the message doesn't name a file itself.
  void Guard(const std::string& title, const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      const bool namesItsFile = dynamic_cast<const Error*>(&error) != nullptr;
      const std::lock_guard lock(_mutex);
      _report.errors.push_back(namesItsFile ? error.what() : title + ": " + error.what());
    }
  }

  void PlanStep(const Step& step) {
    const std::string code = HashCode(step, _options.code);
    Plan plan{_options.content};
    step.plan(plan);
    for (Job& job : plan.jobs) {
      std::string title = fmt::format("{}: {}", step.name, job.name);
      // A change to the title, the step's code, an input's name or content, or the parameters
      // gives a new key, which the ledger doesn't know. Whatever else a job depends on must go
      // into its parameters.
      std::string key = Hash(title + code + HashFiles(job.inputs, _options.content) + job.parameters);
      _tasks.push_back({std::move(title), std::move(key), std::move(job)});
    }
  }

  // The pointers lead into _tasks, so no task may be added after this.
  std::vector<Task*> OutdatedTasks() {
    const Ledger ledger = ReadLedger(_ledgerFile);
    const auto intact = [&](const auto& output) { return StampOf(_options.package / output.first) == output.second; };
    std::vector<Task*> outdated;
    for (Task& task : _tasks) {
      const auto last = ledger.find(task.key);
      // A job that made no files is up to date as soon as its key is in the ledger.
      task.done = last != ledger.end() && std::all_of(last->second.begin(), last->second.end(), intact);
      if (task.done) {
        task.outputs = last->second;
      } else {
        outdated.push_back(&task);
      }
    }
    return outdated;
  }

  void RunAll(const std::vector<Task*>& tasks) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
      // The atomic counter hands each index to one thread only, so a task needs no lock of its
      // own.
      for (size_t index = next++; index < tasks.size(); index = next++) {
        Task& task = *tasks[index];
        Guard(task.title, [&] { RunTask(task); });
        // Taken only after Guard has let go of the same mutex, which can't be locked twice. It
        // also keeps calls to the progress function from overlapping. Failed jobs are counted too.
        const std::lock_guard lock(_mutex);
        ++_report.jobsRun;
        if (_options.progress) _options.progress(_report.jobsRun, tasks.size(), task.title);
      }
    };
    // Declared last, so that the threads are joined before the counter and the function they use
    // are gone.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<size_t>(_options.threads, tasks.size())) helpers.emplace_back(work);
    // This thread works too: 8 threads and 3 tasks make 2 helpers, and with 0 or 1 threads it does
    // everything alone.
    work();
  }

  void RunTask(Task& task) const {
    for (const auto& [path, bytes] : RunCached(task.job, task.key, _options.cache).files) {
      WriteFile(_options.package / path, bytes);
      task.outputs[path] = StampOf(_options.package / path);
    }
    // Set only once every file is written, so a job that fails halfway stays out of the ledger.
    task.done = true;
  }

  std::map<Path, const Task*> MakersOfOutputs() {
    std::map<Path, const Task*> makers;
    for (const Task& task : _tasks) {
      for (const auto& [path, stamp] : task.outputs) {
        const auto [first, isNew] = makers.emplace(_options.package / path, &task);
        if (isNew) continue;
        _report.errors.push_back(fmt::format("{}: made by both '{}' and '{}'", path, first->second->title, task.title));
      }
    }
    return makers;
  }

  // The items' grid pictures, which the game draws from their models into the package once it is built: the bake
  // can't draw them, and leaves them be.
  bool DrawnByTheGame(const Path& file) const {
    // Keeps "art/items/a.png" but not "art/a.png": the first two parts of the path decide.
    const Path relative = file.lexically_relative(_options.package);
    return relative.begin() != relative.end() && relative.begin()->string() == "art" &&
           std::next(relative.begin()) != relative.end() && std::next(relative.begin())->string() == "items";
  }

  void RemoveAllBut(const std::map<Path, const Task*>& wanted) const {
    for (const Path& file : FilesBelow(_options.package)) {
      if (!wanted.contains(file) && !DrawnByTheGame(file)) fs::remove(file);
    }
  }

  void WriteLedger() const {
    std::ostringstream text;
    // Covers the tasks that were up to date as well as those just run. Keys that are no longer
    // planned drop out.
    for (const Task& task : _tasks) {
      if (!task.done) continue;
      text << task.key << ' ' << task.outputs.size() << '\n';
      for (const auto& [path, stamp] : task.outputs) text << "  " << std::quoted(path) << ' ' << stamp << '\n';
    }
    WriteFile(_ledgerFile, text.str());
  }

  // Only a reference, so the options must outlive the baker.
  const Options& _options;
  const Path _ledgerFile;
  std::vector<Task> _tasks;
  std::mutex _mutex;  // Guards the report while the jobs run.
  Report _report;
};

}  // namespace

Report Bake(const std::vector<Step>& steps, const Options& options) {
  // Must come before the first hash. Starting again gives 1, which is no error, so Bake can be
  // called repeatedly.
  if (sodium_init() < 0) return {.errors = {"libsodium could not start"}};
  return Baker(options).Run(steps);
}

}  // namespace bake
