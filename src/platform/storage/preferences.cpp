/*
 * Keeps typed values in a map and mirrors changes into one SQLite table. Opening loads every row,
 * so the getters touch only the map; Set and the deletions change the map first, then go through
 * Run. What the file refuses waits as unstored entries, _deleted keys or _cleared, and _refused
 * tells that something waits. StoreRefused replays it after a later write that works, on a timed
 * retry, or at destruction. Inside a transaction the changes are also listed, so that a failed
 * commit can turn them back into refused ones.
 */
#include "platform/storage/preferences.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// With a write-ahead log, NORMAL never waits for the disk on a write, and a power cut costs only the latest changes.
constexpr char kSetUp[] =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // Without a database the statement stays null, which the callers test for.
  if (database) sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

void Bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  // SQLite doesn't copy the text, so the string must outlive the statement's step; the parameters
  // of Run do.
  sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, since fetching the text may convert the value and
  // change its length. NULL reads as empty.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

std::string AddressOf(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const char symbol : std::filesystem::absolute(file).string()) {
    address +=
        symbol == '%' || symbol == '?' || symbol == '#' ? fmt::format("%{:02X}", int{symbol}) : std::string{symbol};
  }
  return address;
}

// The log goes with its file: it holds the latest changes, and must not be replayed into a new one.
void MoveAside(const std::filesystem::path& file) {
  const std::string aside = PathAside(file);
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::rename(file.string() + suffix, aside + suffix, ignored);
  LogError("The preferences are unreadable; they are kept as {}", aside);
}

}  // namespace

Preferences::Preferences() { Open(":memory:"); }

Preferences::Preferences(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "preferences.db";
  _address = AddressOf(file);
  const int result = Open(_address);
  if (result == SQLITE_OK) return;

  // A read-only folder or a full disk leaves no room for the log, but the file itself may be sound.
  _readOnly = true;
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // With immutable=1 SQLite reads the file without locks and without its log.
  if (!damaged && Open(_address + "?immutable=1") == SQLITE_OK) return;

  std::error_code ignored;
  // A busy file is in use by another connection, so it stays where it is.
  if (result != SQLITE_BUSY && std::filesystem::exists(file, ignored)) MoveAside(file);
  if (Open(_address) == SQLITE_OK) {
    _readOnly = false;
  } else {
    LogError("Can't open {}: progress is kept only once it can be written", file.string());
  }
}

Preferences::~Preferences() {
  // The last chance for refused changes, so this doesn't wait for the retry's time.
  if (_refused) {
    if (_readOnly) OpenForWriting();
    StoreRefused();
  }
  Close();
}

int Preferences::Open(const std::string& address) {
  int result = sqlite3_open_v2(address.c_str(), &_database, kOpenFlags, nullptr);
  if (result == SQLITE_OK) result = sqlite3_exec(_database, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) {
    const Statement rows = Prepare(_database, "SELECT key, value FROM preferences");
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
      Value& value = _entries[TextAt(rows.get(), 0)].value;
      // The value column has no declared type, so SQLite keeps the type that was bound, and an int
      // or a float comes back as one.
      switch (sqlite3_column_type(rows.get(), 1)) {
        case SQLITE_INTEGER: value = sqlite3_column_int(rows.get(), 1); break;
        case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
        default: value = TextAt(rows.get(), 1);
      }
    }
    // After the last row this is SQLITE_DONE; a failed prepare or a read that broke off leaves
    // another code.
    result = sqlite3_errcode(_database);
  }
  if (result == SQLITE_DONE) return SQLITE_OK;
  // A failed open can still leave a handle to close. Closing also drops the entries of a half-read
  // table.
  Close();
  return result;
}

// The entries stay as they are: the file holds nothing newer than what was read from it.
void Preferences::OpenForWriting() {
  // The new connection replaces the old one only once it proves writable, so a failed try changes
  // nothing here. SQLite may open a write-protected file for reading alone without an error, hence
  // the last check.
  sqlite3* database = nullptr;
  const bool writable = sqlite3_open_v2(_address.c_str(), &database, kOpenFlags, nullptr) == SQLITE_OK &&
                        sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_db_readonly(database, "main") == 0;
  if (!writable) {
    sqlite3_close(database);
    return;
  }
  sqlite3_close(_database);
  _database = database;
  _readOnly = false;
}

void Preferences::Close() {
  sqlite3_close(_database);
  _database = nullptr;
  _entries.clear();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = _entries.find(key);
  // Null for a missing key as well as for a value of another type.
  return entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second.value);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::map<std::string, std::string> Preferences::Texts() const {
  std::map<std::string, std::string> texts;
  for (const auto& [key, entry] : _entries) {
    texts[key] = std::visit([](const auto& value) { return fmt::format("{}", value); }, entry.value);
  }
  return texts;
}

bool Preferences::Set(std::string_view key, Value value) {
  // A new entry starts as a stored int 0, so without isNew, setting a new key to 0 would look
  // unchanged and not be written.
  const auto [place, isNew] = _entries.try_emplace(std::string(key));
  Entry& entry = place->second;
  if (!isNew && entry.stored && entry.value == value) {
    RetryRefused();
    return true;
  }
  entry.value = std::move(value);
  // A deletion still waiting would later remove the row that is written below.
  if (const auto deleted = _deleted.find(key); deleted != _deleted.end()) _deleted.erase(deleted);
  if (_readOnly) OpenForWriting();
  entry.stored = Write(place->first, entry.value);
  if (!entry.stored) {
    _refused = true;
  } else if (_refused) {
    StoreRefused();
  }
  return entry.stored;
}

bool Preferences::DeleteKey(std::string_view key) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) {
    RetryRefused();
    return true;
  }
  _entries.erase(found);
  if (_readOnly) OpenForWriting();
  if (!Run("DELETE FROM preferences WHERE key = ?", {std::string(key)})) {
    _deleted.emplace(key);
    _refused = true;
    return false;
  }
  // Listed because a commit that fails leaves the row in the file.
  if (_inTransaction) _deletedTogether.emplace(key);
  if (_refused) StoreRefused();
  return true;
}

bool Preferences::DeleteAll() {
  _entries.clear();
  _deleted.clear();
  if (_readOnly) OpenForWriting();
  _cleared = !Run("DELETE FROM preferences");
  if (_cleared) {
    _refused = true;
    return false;
  }
  if (_inTransaction) _clearedTogether = true;
  if (_refused) StoreRefused();
  return true;
}

void Preferences::StoreRefused() {
  _refused = false;
  // A clearing that was refused goes first, and then all that this run holds goes to the emptied file.
  if (_cleared) {
    if (!Run("DELETE FROM preferences")) {
      _refused = true;
      return;
    }
    _cleared = false;
    if (_inTransaction) _clearedTogether = true;
    for (auto& [name, entry] : _entries) entry.stored = false;
  }
  // Deletions go before writes: a key deleted and then set in one failed transaction is due for
  // both, and must end up written.
  for (auto key = _deleted.begin(); key != _deleted.end();) {
    if (Run("DELETE FROM preferences WHERE key = ?", {*key})) {
      if (_inTransaction) _deletedTogether.insert(*key);
      key = _deleted.erase(key);
    } else {
      _refused = true;
      ++key;
    }
  }
  for (auto& [name, entry] : _entries) {
    if (!entry.stored && !(entry.stored = Write(name, entry.value))) _refused = true;
  }
}

void Preferences::RetryRefused() {
  if (!_refused || _now < _nextRetry) return;
  // A try at second 10 puts the next at 12 or later, even if this one fails. The time moves only
  // with Poll, also for retries that come from Set or DeleteKey.
  _nextRetry = _now + kRetrySeconds;
  if (_readOnly) OpenForWriting();
  StoreRefused();
}

void Preferences::Poll(double seconds) {
  _now = seconds;
  RetryRefused();
}

bool Preferences::Write(const std::string& key, const Value& value) {
  const bool written = Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
  if (written && _inTransaction) _writtenTogether.insert(key);
  return written;
}

void Preferences::BeginTogether() {
  // The depth grows even if no transaction starts, so that begins and ends still pair up. A
  // transaction never starts while _readOnly is set, and OpenForWriting is called only while it
  // is, so the connection isn't swapped inside one.
  if (_together++ > 0 || _readOnly || !_database) return;
  _inTransaction = Run("BEGIN");
}

bool Preferences::EndTogether() {
  // Goes on only at the outermost end, and only if BEGIN worked. With two begins, the first end
  // lowers 2 to 1 and returns; the second reaches 0 and commits.
  if (_together == 0 || --_together > 0 || !std::exchange(_inTransaction, false)) return true;
  const auto written = std::exchange(_writtenTogether, {});
  const auto deleted = std::exchange(_deletedTogether, {});
  const bool cleared = std::exchange(_clearedTogether, false);
  if (Run("COMMIT")) return true;
  // Nothing of it is in the file: each value is kept for the next write that works, as a refused one is.
  sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
  if (cleared) _cleared = true;
  for (const std::string& key : deleted) _deleted.insert(key);
  for (const std::string& key : written) {
    // A key written and then deleted has no entry any more; only its deletion is left to repeat.
    if (const auto entry = _entries.find(key); entry != _entries.end()) entry->second.stored = false;
  }
  _refused = true;
  return false;
}

bool Preferences::SetMode(std::string_view mode) {
  // SQLite itself then refuses changes, so a test's failure takes the same path through Run as a
  // real one.
  if (mode == "fail") return Run("PRAGMA query_only = ON");
  return mode == "ok" && Run("PRAGMA query_only = OFF");
}

bool Preferences::Run(const char* sql, std::initializer_list<Value> parameters) {
  if (const Statement statement = Prepare(_database, sql)) {
    int place = 0;
    for (const Value& parameter : parameters) {
      // SQLite counts parameters from 1, hence the increment before use.
      std::visit([&](const auto& value) { Bind(statement.get(), ++place, value); }, parameter);
    }
    if (sqlite3_step(statement.get()) == SQLITE_DONE) {
      if (std::exchange(_failing, false)) Log("The preferences can be written again");
      return true;
    }
  }
  if (_database && !std::exchange(_failing, true)) {
    LogError("Can't write the preferences: {}", sqlite3_errmsg(_database));
  }
  return false;
}

}  // namespace platform
