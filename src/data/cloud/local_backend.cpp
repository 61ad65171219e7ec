/*
 * Plays the account server on the local disk. Login turns a provider's credential into a lasting
 * player id kept in the account book, and that id then names the folder that the player's uploads
 * go to and fetches read from. The work of a call runs inside Later, where the failure modes are
 * looked at, so a mode set in between still counts.
 */
#include <map>

#include "data/cloud/local_accounts.h"
#include "data/cloud/sandbox_sign_in.h"
#include "data/config/flavor.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "platform/accounts/accounts.h"
#include "platform/accounts/strong_random.h"
#include "platform/storage/files.h"
#include "services/local/stand_in.h"

namespace marvolune {
namespace {

using namespace platform;
using Path = std::filesystem::path;

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr size_t kPlayerIdLength = 16;

struct Account {
  std::string playerId;
  FIELDS(playerId)
};

// Accounts by "provider:credential".
struct AccountBook {
  std::map<std::string, Account> accounts;
  FIELDS(accounts)
};

// The error of making the folders is dropped on purpose: if they are missing, WriteFile fails and
// its result tells the caller.
bool WriteMaking(const Path& file, std::string_view text) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return WriteFile(file, text);
}

// A file name that stays inside the player's folder.
bool IsPlainName(const std::string& name) {
  // The search for separators refuses "../x". The bare "." and ".." hold none and need their own
  // comparisons.
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// A backend in a folder: "accounts.json" and a folder of files for each player. Every call reads the folder afresh,
// so that another game on the same folder is seen at once. "fail" makes every call fail as a lost network does,
// "fail-files" only the uploads and downloads, and "hang" holds every answer back.
class LocalBackend final : public StandIn<CloudBackend> {
 public:
  explicit LocalBackend(Path profileFolder) : _profileFolder(std::move(profileFolder)) {}

  void Login(std::string provider, std::string credential, std::function<void(LoginAnswer)> done) override {
    Later([this, provider, credential, done] {
      if (!Works()) return done({.error = "The backend can't be reached"});
      if (credential.empty()) return done({.error = "No credential"});
      AccountBook book = Book();
      // The index makes an empty account for a key not seen before, and the empty player id marks
      // it as new. "apple:sandbox-credential-sandbox-a" gets 16 random hex digits at its first
      // login and the same ones at each later login, while the same credential under "facebook" is
      // another account.
      Account& account = book.accounts[provider + ":" + credential];
      if (account.playerId.empty()) {
        account.playerId = StrongRandomText(kPlayerIdLength, kHexDigits);
        // The id must be on disk before it is handed out, or the next login with this credential
        // would draw a different one.
        if (!WriteMaking(Folder() / "accounts.json", ToJson(book))) return done({.error = "The backend can't write"});
      }
      _loggedIn = true;
      done({.login = BackendLogin{account.playerId, account.playerId, "title_player_account"}});
    });
  }

  bool SetMode(std::string_view name) override {
    // Any other mode name clears the file failure. "fail-files" itself isn't passed to the base
    // class, whose mode stays as it was, so logins go on as before.
    _filesFail = name == "fail-files";
    return _filesFail || StandIn::SetMode(name);
  }

  bool IsLoggedIn() const override { return _loggedIn; }
  void ForgetAllCredentials() override { _loggedIn = false; }

  void UploadFile(BackendLogin login, std::string name, std::string text, std::function<void(bool)> done) override {
    Later([this, login, name, text, done] {
      // Both names become parts of a path, so both are checked. Files also need a login in this
      // session, which ForgetAllCredentials ends.
      if (!FilesWork() || !IsPlainName(name) || !IsPlainName(login.entityId)) return done(false);
      done(WriteMaking(Folder() / "files" / login.entityId / name, text));
    });
  }

  void FetchFile(BackendLogin login, std::string name, std::function<void(FetchAnswer)> done) override {
    Later([this, login, name, done] {
      if (!FilesWork()) return done({FileFetch::Failed, "The backend can't be reached"});
      if (!IsPlainName(name) || !IsPlainName(login.entityId)) return done({FileFetch::Failed, "No such entity"});
      const Path file = Folder() / "files" / login.entityId / name;
      std::error_code error;
      // Missing is kept apart from Failed so that the caller can tell a player who has uploaded
      // nothing from a fetch that went wrong.
      if (!std::filesystem::exists(file, error)) return done({FileFetch::Missing, "Remote no such data!"});
      if (const auto text = ReadFile(file)) return done({FileFetch::Found, *text});
      done({FileFetch::Failed, "The file can't be read"});
    });
  }

 private:
  bool FilesWork() const { return Works() && !_filesFail && _loggedIn; }

  Path Folder() const {
    const std::string& setting = FlavorConfig::Instance().CurFlavor().cloudFolder;
    // An absolute setting replaces the profile folder altogether, as the path operator does.
    return setting.empty() ? _profileFolder / "cloud" : _profileFolder / setting;
  }

  AccountBook Book() const {
    AccountBook book;
    // No file yet means an empty book, as before the first login.
    if (const auto text = ReadFile(Folder() / "accounts.json")) {
      try {
        FromJsonOverwrite(*text, book);
      } catch (const std::exception& error) {
        LogError("The sandbox backend's accounts can't be read: {}", error.what());
      }
    }
    return book;
  }

  Path _profileFolder;
  bool _loggedIn = false;
  bool _filesFail = false;
};

}  // namespace

// The two belong together: the credentials that the sandbox sheets hand out are taken by this
// backend without any proof from a real provider.
void InstallLocalAccounts(Host& host, const Path& profileFolder) {
  host.Emplace<CloudBackend, LocalBackend>(profileFolder);
  host.Emplace<Identities, SandboxIdentities>();
}

}  // namespace marvolune
