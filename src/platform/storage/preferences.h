#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/service.h"

struct sqlite3;

namespace platform {

// Small values by key, kept in SQLite. Reads come from memory. Every change is written at once and whole, so it
// survives the process being killed. A setter or a deletion answers whether the change reached the disk; if not, the
// file keeps the old value and this run goes on with the new one, which the next write that works stores too. Until
// then what was refused is tried again every few seconds, so that it reaches the disk soon after the disk takes writes
// again, even if nothing changes.
class Preferences : public Service {
 public:
  static constexpr double kRetrySeconds = 2;  // between tries of what the disk refused

  // In memory only.
  Preferences();
  // In the profile's folder. An unreadable file is moved aside and a new one started.
  explicit Preferences(const std::filesystem::path& folder);
  Preferences(const Preferences&) = delete;
  ~Preferences() override;

  // A value of another type reads as the fallback.
  bool HasKey(std::string_view key) const { return _entries.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // Every value as this run holds it, as text, by key: for a test that compares them with the file.
  std::map<std::string, std::string> Texts() const;

  bool SetInt(std::string_view key, int value) { return Set(key, value); }
  bool SetFloat(std::string_view key, float value) { return Set(key, value); }
  bool SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }
  // Gone from memory at once, and from the file if it can be written.
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // The writes from here to `EndTogether` reach the file in one transaction, as it ends: for a step that writes
  // several values, which then cost the disk one commit. Until then a kill loses them all, as it loses the rest of
  // that step. Calls nest; the outermost end commits. A file that can't be written takes each write alone.
  void BeginTogether();
  // Whether what was written together reached the file; if not, the next write that works stores it, as it does a
  // refused write.
  bool EndTogether();

  // Tries what was refused again, once the retry's time has come.
  void Poll(double seconds) override;
  // "fail" refuses all writes, like a full disk.
  bool SetMode(std::string_view mode) override;

 private:
  using Value = std::variant<int, float, std::string>;
  struct Entry {
    Value value;
    bool stored = true;
  };

  int Open(const std::string& address);
  void OpenForWriting();
  void Close();
  bool Set(std::string_view key, Value value);
  bool Write(const std::string& key, const Value& value);
  // After a write that works: what the file was refused since, deletions included.
  void StoreRefused();
  // What was refused, tried again while the disk refuses at most once a retry's time.
  void RetryRefused();
  bool Run(const char* sql, std::initializer_list<Value> parameters = {});
  template <class T>
  const T* Find(std::string_view key) const;

  sqlite3* _database = nullptr;
  std::string _address;  // of the file, for writing
  // Opened for reading alone, or not at all (a read-only folder, a full disk): each write first tries to open it for
  // writing again.
  bool _readOnly = false;
  std::map<std::string, Entry, std::less<>> _entries;
  // Some entry holds a value that the file doesn't, or the file holds a key that was deleted: the next write that works
  // stores them all.
  bool _refused = false;
  std::set<std::string, std::less<>> _deleted;  // refused deletions
  bool _cleared = false;                        // a refused deletion of every key
  // While writes keep failing (a full disk), the log hears of it once, and again when they work.
  bool _failing = false;
  double _now = 0, _nextRetry = 0;  // seconds of the host's steady clock, as the last poll saw it
  // Inside a transaction of writes together: how deep, and what it wrote and deleted, for a commit that fails.
  int _together = 0;
  bool _inTransaction = false;
  std::set<std::string, std::less<>> _writtenTogether, _deletedTogether;
  bool _clearedTogether = false;
};

}  // namespace platform
