// Plays the real game in processes of their own and does to them what players' machines do: kills it while it
// saves, fills its disk, and lets a monkey loose on it. Each run prints what it did and fails on the first fault.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "data/save/save_services.h"
#include "data/save/usr_data.h"
#include "engine/core/json.h"
#include "engine/core/record.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "soak/game_process.h"
#include "support/temp_folder.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using marvolune::UsrData;

constexpr char kSaveKey[] = "_usr_data";
// A player who has finished the first song and chosen a style, so that the menu is the first screen.
constexpr char kPastTheStart[] =
    "seconds 3\n"
    R"(restart-with {"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true, "power": 100000})"
    "\nwait-scene MenuScene\n";

// What a player does in a few seconds: leaves and comes back, changes settings, finishes a run and collects its
// rewards. Each of these stores the save. No two stores of a life are alike (the run lies between the settings that
// would undo each other), so that a save found after a kill tells which store it was.
constexpr char kSavingLife[] = R"(wait-scene MenuScene 30
back-to-menu 60
focus off
focus on
tap SetBtn
wait-ready SettingPop/CloseBtn
tap LowGrayBtn
tap VibrationOffGrayBtn
tap SettingPop/CloseBtn
back-to-menu 60
tap LevelListScrollView/PlayBtn
wait-scene GameScene
wait-gone GameLoding 120
play perfect
wait-ready NxtStepBtn 60
focus off
focus on
tap NxtStepBtn
back-to-menu 60
tap SetBtn
wait-ready SettingPop/CloseBtn
tap UltraGrayBtn
tap VibrationOnGrayBtn
tap SettingPop/CloseBtn
back-to-menu 60
focus off
focus on
)";

struct Fault : std::runtime_error {
  using runtime_error::runtime_error;
};

// The save as the next start will find it. A copy is read, so that nothing here mends or changes the profile's files.
std::string StoredSave(const fs::path& profile) {
  const TempFolder copy;
  std::error_code ignored;
  for (const char* suffix : {"", "-wal"}) {
    fs::copy_file(profile / fmt::format("preferences.db{}", suffix),
                  copy.path / fmt::format("preferences.db{}", suffix), ignored);
  }
  return platform::Preferences(copy.path).GetString(kSaveKey);
}

// Every key of the preferences that the next start will find, with its value as text, read from a copy.
std::map<std::string, std::string> StoredPreferences(const fs::path& profile) {
  const TempFolder copy;
  std::error_code ignored;
  for (const char* suffix : {"", "-wal"}) {
    fs::copy_file(profile / fmt::format("preferences.db{}", suffix),
                  copy.path / fmt::format("preferences.db{}", suffix), ignored);
  }
  std::map<std::string, std::string> entries;
  sqlite3* database = nullptr;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_open((copy.path / "preferences.db").c_str(), &database) == SQLITE_OK &&
      sqlite3_prepare_v2(database, "SELECT key, value FROM preferences", -1, &rows, nullptr) == SQLITE_OK) {
    // As the game's preferences write their values as text.
    const auto text = [&](int column) {
      switch (sqlite3_column_type(rows, column)) {
        case SQLITE_INTEGER: return fmt::format("{}", sqlite3_column_int(rows, column));
        case SQLITE_FLOAT: return fmt::format("{}", static_cast<float>(sqlite3_column_double(rows, column)));
        default:
          const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
          return bytes ? std::string(bytes, sqlite3_column_bytes(rows, column)) : std::string();
      }
    };
    while (sqlite3_step(rows) == SQLITE_ROW) entries[text(0)] = text(1);
  }
  const bool whole = sqlite3_errcode(database) == SQLITE_DONE || sqlite3_errcode(database) == SQLITE_OK;
  sqlite3_finalize(rows);
  sqlite3_close(database);
  if (!whole || !entries.contains(kSaveKey)) throw Fault("the stored preferences can't be read, or hold no save");
  return entries;
}

// The lines of the report that were written whole.
std::vector<std::string> ReportedStores(const fs::path& report) {
  std::vector<std::string> lines;
  std::string text = platform::ReadFile(report).value_or("");
  for (size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  return lines;
}

// The names of the members that two saves hold differently.
std::string Differences(const std::string& one, const std::string& other) {
  const engine::Json a = engine::Json::Parse(one), b = engine::Json::Parse(other);
  std::vector<std::string> names;
  for (const std::string& key : a.Keys()) {
    if (!b.Find(key) || *b.Find(key) != a[key])
      names.push_back(
          fmt::format("{} ({} against {})", key, a[key].Dump(), b.Find(key) ? b.Find(key)->Dump() : "none"));
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

// Every preference that the game holds is on the disk as it holds it, and none that it deleted is left there: each
// write that was refused has been stored by a later one that worked.
void ExpectStoredAsHeld(GameProcess& game, const fs::path& profile, std::string_view when) {
  game.Send("preferences\n");
  const engine::Json held = engine::Json::Parse(game.ReadLine());
  const std::map<std::string, std::string> stored = StoredPreferences(profile);
  for (size_t i = 0; i < held.Keys().size(); ++i) {
    const std::string& key = held.Keys()[i];
    if (!stored.contains(key) || stored.at(key) != held[i].AsString())
      throw Fault(fmt::format("{}, the disk did not get {} ({:.80})", when, key, held[i].AsString()));
  }
  for (const auto& [key, value] : stored) {
    if (!held.Find(key)) throw Fault(fmt::format("{}, the disk still holds {}, which the game deleted", when, key));
  }
}

int CoinsIn(const std::string& save) { return engine::TryFromJson<UsrData>(save).value_or(UsrData{}).Coin; }

// Whether the screen shows an element of that name now.
bool Shows(GameProcess& game, std::string_view name) {
  game.Send("tree\nsave\n");
  bool shown = false;
  for (std::string line; !(line = game.ReadLine()).starts_with('{');) {
    shown |= line.substr(line.find_first_not_of(' ')).starts_with(fmt::format("{} ", name));
  }
  return shown;
}

void ExpectNothingDamaged(const fs::path& profile) {
  for (const fs::directory_entry& entry : fs::directory_iterator(profile)) {
    if (entry.path().string().find(".damaged") != std::string::npos)
      throw Fault(fmt::format("the game found a damaged file and kept it as {}", entry.path().string()));
  }
}

// The reports' journals hold whole lines only, each a JSON object: a line that a kill tore is no line to a reader,
// and the next start cuts it off before it writes. How many lines they hold.
size_t ExpectJournalsWhole(const fs::path& profile, int kill) {
  size_t lines = 0;
  for (const char* name : {"events.jsonl", "ad_revenue.jsonl", "attribution.jsonl"}) {
    for (const std::string& line : platform::ReadLines(profile / name)) {
      ++lines;
      const std::optional<engine::Json> json = engine::Json::TryParse(line);
      if (!json || !json->IsObject())
        throw Fault(fmt::format("after kill {}, {} holds a torn line: {:.120}", kill, name, line));
    }
  }
  return lines;
}

std::vector<std::string> DriveArguments(const fs::path& profile, uint64_t seed) {
  return {"--profile=" + profile.string(), fmt::format("--seed={}", seed)};
}

void Play(const fs::path& drive, const fs::path& profile, std::string_view script) {
  GameProcess game(drive, DriveArguments(profile, 1));
  game.Send(script);
  if (const int status = game.Finish(); status != 0)
    throw Fault(fmt::format("the game {}:\n{}", DescribeStatus(status), game.Errors()));
}

// Kills the game at a random moment of a life spent saving, again and again on one profile. After each kill the save
// must load, and be the last one that the game reported as stored or one that it was storing when it died; and the
// reports' journals must hold whole lines only.
void Kills(const fs::path& drive, int count, uint64_t seed) {
  const TempFolder work;
  const fs::path profile = work.path / "profile", report = work.path / "stores.txt";
  const std::string life = fmt::format("stores {}\n{}", report.string(), kSavingLife);
  Play(drive, profile, kPastTheStart);

  // One life to its end tells how long a life lasts.
  const auto start = std::chrono::steady_clock::now();
  Play(drive, profile, life);
  const std::chrono::duration<double> lifetime = std::chrono::steady_clock::now() - start;
  std::string last = StoredSave(profile);
  if (last != ReportedStores(report).back()) throw Fault("a life that ended well did not leave its last store");

  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> moment(0, lifetime.count());
  int killed = 0, whileStoring = 0, reports = 0;
  size_t journalLines = 0;
  for (int i = 0; i < count; ++i) {
    fs::remove(report);
    {
      GameProcess game(drive, DriveArguments(profile, seed + i));
      game.Send(life);
      std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
      const int status = game.Kill();
      if (WIFSIGNALED(status)) {
        ++killed;
      } else if (status != 0) {
        throw Fault(fmt::format("life {}: the game {}:\n{}", i, DescribeStatus(status), game.Errors()));
      }
    }

    const std::vector<std::string> stores = ReportedStores(report);
    reports += static_cast<int>(stores.size());
    const std::string& expected = stores.empty() ? last : stores.back();
    const std::string found = StoredSave(profile);
    const std::optional<UsrData> save = engine::TryFromJson<UsrData>(found);
    if (!save) throw Fault(fmt::format("after kill {} the save doesn't load: {:.200}", i, found));
    ExpectNothingDamaged(profile);
    journalLines = ExpectJournalsWhole(profile, i);
    if (found != expected) {
      // Killed between the write and its report: newer than what was reported, and from this very life.
      const bool unreported = std::ranges::find(stores, found) == stores.end();
      const auto launches = [](const std::string& text) { return engine::TryFromJson<UsrData>(text)->LaunchCount; };
      if (!unreported || save->LaunchCount < launches(expected)) {
        const auto place = std::ranges::find(stores, found) - stores.begin();
        throw Fault(fmt::format(
            "after kill {} the save is older than the last one reported as stored: it is store {} "
            "of {} in this life, from launch {} against {}; they differ in {}",
            i, place + 1, stores.size(), save->LaunchCount, launches(expected), Differences(found, expected)));
      }
      ++whileStoring;
    }
    last = found;
  }

  // And the game still starts as a player would find it.
  Play(drive, profile, "wait-scene MenuScene 30\nback-to-menu 60\n");
  ExpectNothingDamaged(profile);
  fmt::print(
      "{} lives, {} killed ({} between a store and its report), {} stores reported, a life lasting {:.2f} s: "
      "every save loaded and none was older than reported; the reports' journals held only whole lines ({} at the "
      "end)\n",
      count, killed, whileStoring, reports, lifetime.count(), journalLines);
}

// A mount namespace of our own, where a small disk can be mounted without touching the machine's.
bool EnterOwnMounts() {
  if (unshare(CLONE_NEWNS) != 0) {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto write = [](const char* file, const std::string& text) { std::ofstream(file) << text; };
    write("/proc/self/setgroups", "deny");
    write("/proc/self/uid_map", fmt::format("0 {} 1", user));
    write("/proc/self/gid_map", fmt::format("0 {} 1", group));
  }
  return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Fills the disk to its last byte.
void Fill(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const std::string block(65536, 'x');
  for (size_t size = block.size(); size > 0; size /= 2) {
    while (write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  close(descriptor);
}

// The profile on a small disk that fills up while the game plays many lives, each of which stores the save again and
// again, and is then freed for a few more. Nothing stored before the disk filled may go, the save on the disk is
// always the last one reported and loads, the game goes on, and once there is room again it stores without being
// asked twice. Where no disk can be mounted (no mount namespace for this user), the preferences refuse their writes
// instead, as a full disk would make them.
void FullDisk(const fs::path& drive) {
  constexpr int kLivesWhileFull = 4, kLivesOnceFreed = 3;
  // Past the retry of a refused store.
  const std::string settle = fmt::format("seconds {}\n", marvolune::SyncUsrDataService::kRetrySeconds + 1);
  const TempFolder work;
  const fs::path disk = work.path / "disk", profile = disk / "profile", report = work.path / "stores.txt";
  fs::create_directories(disk);
  const bool mounted = EnterOwnMounts() && mount("soak", disk.c_str(), "tmpfs", 0, "size=8m") == 0;
  if (!mounted) fmt::print("No small disk can be mounted here: the preferences refuse their writes instead.\n");
  const auto fill = [&] { return mounted ? (Fill(disk / "filler"), "") : "service preferences fail\n"; };
  const auto free = [&] { return mounted ? (fs::remove(disk / "filler"), "") : "service preferences ok\n"; };

  GameProcess game(drive, DriveArguments(profile, 3));
  const auto sync = [&] {
    game.Send("save\n");
    return game.ReadLine();
  };
  game.Send(fmt::format("{}stores {}\nback-to-menu 60\nfocus off\nfocus on\n", kPastTheStart, report.string()));
  sync();
  const size_t before = ReportedStores(report).size();
  const std::map<std::string, std::string> stored = StoredPreferences(profile);
  if (before == 0 || stored.at(kSaveKey) != ReportedStores(report).back())
    throw Fault("the save on disk is not the one reported");

  game.Send(fill());
  // The first store that the disk refuses tells the player, once, and the way back leaves the hint.
  constexpr int kStoresToBeRefused = 20;
  bool told = false;
  for (int store = 0; store < kStoresToBeRefused && !told; ++store) {
    game.Send("focus off\nfocus on\nseconds 1\n");
    told = Shows(game, "HintPop");
  }
  if (!told) throw Fault("the full disk refused no store, or the player was not told");
  game.Send("back-to-menu 60\n");
  int refused = 0;
  for (int life = 0; life < kLivesWhileFull; ++life) {
    game.Send(kSavingLife + settle);
    const std::string wanted = sync();
    const std::map<std::string, std::string> found = StoredPreferences(profile);
    for (const auto& [key, value] : stored) {
      if (!found.contains(key)) throw Fault(fmt::format("with the disk full, life {} lost {}", life, key));
    }
    if (found.at(kSaveKey) != ReportedStores(report).back())
      throw Fault(fmt::format("with the disk full, life {} left a stored save that is not the last reported", life));
    if (!engine::TryFromJson<UsrData>(found.at(kSaveKey)))
      throw Fault(fmt::format("with the disk full, life {} left a save that doesn't load", life));
    if (found.at(kSaveKey) != wanted) ++refused;
    ExpectNothingDamaged(profile);
  }
  if (game.Errors().find("Can't write the preferences") == std::string::npos || refused == 0)
    throw Fault("the full disk refused no store, so this proves nothing");
  const size_t whileFull = ReportedStores(report).size();

  // The first store that works takes all that the game holds to the disk.
  game.Send(free() + settle);
  ExpectStoredAsHeld(game, profile, "once there was room again");
  std::string last;
  for (int life = 0; life < kLivesOnceFreed; ++life) {
    const size_t reported = ReportedStores(report).size();
    game.Send(settle + kSavingLife + settle);
    last = sync();
    if (ReportedStores(report).size() == reported)
      throw Fault(fmt::format("once there was room again, life {} stored nothing", life));
    if (StoredSave(profile) != last)
      throw Fault(fmt::format("once there was room again, life {} left a stored save that is not the game's", life));
  }
  if (const int status = game.Finish(); status != 0)
    throw Fault(fmt::format("the game {}:\n{}", DescribeStatus(status), game.Errors()));

  // The next start finds all of it.
  Play(drive, profile, "wait-scene MenuScene 30\nback-to-menu 60\n");
  const std::map<std::string, std::string> next = StoredPreferences(profile);
  for (const auto& [key, value] : stored) {
    if (!next.contains(key)) throw Fault(fmt::format("the next start lost {}", key));
  }
  if (CoinsIn(next.at(kSaveKey)) != CoinsIn(last))
    throw Fault(fmt::format("the next start finds {} coins, not {}", CoinsIn(next.at(kSaveKey)), CoinsIn(last)));
  ExpectNothingDamaged(profile);
  fmt::print(
      "a full disk: {} stores before it filled; {} lives while full, {} of them refused their last store, {} stores "
      "got through; {} lives once freed, {} stores; nothing stored was lost\n",
      before, kLivesWhileFull, refused, whileFull - before, kLivesOnceFreed, ReportedStores(report).size() - whileFull);
}

// A profile on a disk that lets the game read but not write, as a folder gone read-only does. The game plays on,
// tells the player once, in their language, that progress isn't being saved, and keeps trying: once the disk takes
// writes again, the save that the next start finds holds what was earned meanwhile. Where no disk can be mounted, the
// profile's folder is made read-only instead, which stops all but the machine's administrator.
void ReadOnly(const fs::path& drive) {
  constexpr char kNotSaved[] =
      "Dein Fortschritt wird nicht gespeichert: Das Spiel kann auf diesem Gerät nicht schreiben. Es versucht es "
      "weiter, aber wenn du es vorher schließt, verlierst du, was du verdienst.";
  const TempFolder work;
  const fs::path disk = work.path / "disk", profile = disk / "profile";
  fs::create_directories(disk);
  const bool mounted = EnterOwnMounts() && mount("soak", disk.c_str(), "tmpfs", 0, "size=64m") == 0;
  if (!mounted) fmt::print("No disk can be mounted here: the profile's folder is made read-only instead.\n");
  const auto writable = [&](bool yes) {
    if (!mounted) {
      const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec;
      return fs::permissions(profile, yes ? readable | fs::perms::owner_write : readable);
    }
    if (mount("soak", disk.c_str(), nullptr, MS_REMOUNT | (yes ? 0 : MS_RDONLY), nullptr) != 0)
      throw Fault(fmt::format("can't make the disk {}", yes ? "writable" : "read-only"));
  };
  const std::vector<std::string> arguments{"--profile=" + profile.string(), "--seed=4", "--language=de"};

  {
    GameProcess game(drive, arguments);
    game.Send(kPastTheStart);
    if (const int status = game.Finish(); status != 0)
      throw Fault(fmt::format("the game {}:\n{}", DescribeStatus(status), game.Errors()));
  }
  const std::string before = StoredSave(profile);
  writable(false);

  GameProcess game(drive, arguments);
  const auto sync = [&] {
    game.Send("save\n");
    return game.ReadLine();
  };
  // Told on the way to the menu; a run and its result, which store again, say nothing more.
  game.Send(fmt::format(
      "wait-scene MenuScene 30\nwait HintPop 30\nexpect-text HintPop/ContentText \"{}\"\nback-to-menu 60\n"
      "wait-gone HintPop 0\ntap LevelListScrollView/PlayBtn\nwait-scene GameScene\nwait-gone GameLoding 120\n"
      "play perfect\nwait-ready NxtStepBtn 60\ntap NxtStepBtn\nseconds 12\nwait-gone HintPop 0\nback-to-menu 60\n"
      "seconds 12\nwait-gone HintPop 0\n",
      kNotSaved));
  const std::string played = sync();
  if (StoredSave(profile) != before) throw Fault("the read-only profile took a write, so this proves nothing");
  if (CoinsIn(played) <= CoinsIn(before)) throw Fault("the run paid no coins, so this proves nothing");

  writable(true);
  game.Send("seconds 20\n");
  const std::string kept = sync();
  if (StoredSave(profile) != kept) throw Fault("once the disk took writes again, the game did not store its save");
  ExpectStoredAsHeld(game, profile, "once the disk took writes again");
  if (const int status = game.Finish(); status != 0)
    throw Fault(fmt::format("the game {}:\n{}", DescribeStatus(status), game.Errors()));
  if (CoinsIn(StoredSave(profile)) != CoinsIn(played))
    throw Fault(fmt::format("the next start finds {} coins where the run left {}", CoinsIn(StoredSave(profile)),
                            CoinsIn(played)));
  ExpectNothingDamaged(profile);
  fmt::print(
      "a read-only profile: the player was told once, and the {} coins of a run were kept once it could be "
      "written\n",
      CoinsIn(played) - CoinsIn(before));
}

// Where a monkey plays: on a device of a language and a screen, from a new player's first start or from the menu of
// one past the first song; silent, or with a sound card that takes all the sound the game makes, every clock leap's
// worth of it too, so that the mixer and the decoding of the music play along.
struct Device {
  std::string language = "en", size = "540x960";
  bool fresh = false, sound = false;
};

// Random presses, drags, wheel turns, keys, focus changes, clock leaps and failing services. After every few hundred
// events the way back to the menu must work from wherever the monkey stopped, and once the monkey's services work
// again and the retries have had their time, the disk must hold every preference as the game does: nothing that the
// failing preferences refused is lost. At the end a song must start.
void Monkey(const fs::path& drive, uint64_t seed, int events, const Device& device) {
  const TempFolder home;
  // A shared picture or a downloaded file lands in a home of its own.
  setenv("HOME", home.path.c_str(), 1);
  setenv("XDG_PICTURES_DIR", (home.path / "Pictures").c_str(), 1);
  constexpr int kEventsAtATime = 500;  // so that a failure names where it happened
  std::vector<std::string> arguments = DriveArguments(home.path / "profile", seed);
  arguments.push_back("--language=" + device.language);
  arguments.push_back("--size=" + device.size);
  if (device.sound) arguments.push_back("--sound");
  // Past the retries of what the disk refused: the save's and the other preferences'.
  const std::string settle = fmt::format(
      "seconds {}\n", std::max(marvolune::SyncUsrDataService::kRetrySeconds, platform::Preferences::kRetrySeconds) + 1);
  GameProcess game(drive, arguments);
  // A new player meets the warning and the choice of styles first, which the way back leaves as a player would.
  game.Send(device.fresh ? "seconds 5\n" : kPastTheStart);
  for (int done = 0; done < events; done += kEventsAtATime) {
    const int count = std::min(kEventsAtATime, events - done);
    game.Send(fmt::format("monkey {} {}\nback-to-menu 120\n{}", count, seed * 1'000'003 + done, settle));
    ExpectStoredAsHeld(game, home.path / "profile",
                       fmt::format("seed {}, back at the menu after {} events", seed, done + count));
  }
  // A store that hung while the monkey bought may show its sheet only once it answers, during the settling above: the
  // way back closes it, as a player would, before the song.
  game.Send("back-to-menu 120\ntap LevelListScrollView/PlayBtn\nwait-scene GameScene 60\nwait-gone GameLoding 120\n");
  if (const int status = game.Finish(); status != 0)
    throw Fault(fmt::format("seed {}: the game {}:\n{}", seed, DescribeStatus(status), game.Errors()));
  fmt::print(
      "seed {} ({}, {}, {}, {}): {} monkey events, back to the menu after every {} with every preference on the disk, "
      "then into a song\n",
      seed, device.language, device.size, device.fresh ? "a new player" : "past the first song",
      device.sound ? "with sound" : "silent", events, kEventsAtATime);
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  std::filesystem::path drive = std::filesystem::path(argv[0]).parent_path() / "marvolune-drive";
  int count = 30;
  uint64_t seed = 1;

  CLI::App app("Kills the game while it saves, fills its disk, and lets a monkey loose on it.", "marvolune-soak");
  app.add_option("--drive", drive, "The driver to play the game with (the one beside this program)");
  app.require_subcommand(1);
  auto* kills = app.add_subcommand("kills", "Kills the game at random moments while it saves");
  kills->add_option("COUNT", count, "How many times (30)");
  kills->add_option("--seed", seed, "Seed of the moments (1)");
  auto* fullDisk = app.add_subcommand("full-disk", "Fills the profile's disk while the game plays");
  auto* readOnly = app.add_subcommand("read-only", "Plays on a profile that can't be written, and then can");
  soak::Device device;
  auto* monkey = app.add_subcommand("monkey", "Random events from the menu, then back to it");
  monkey->add_option("SEED", seed)->required();
  monkey->add_option("COUNT", count, "How many events")->required();
  monkey->add_option("--language", device.language, "The device's language (en), as the driver takes it");
  monkey->add_option("--size", device.size, "The screen (540x960)");
  monkey->add_flag("--fresh", device.fresh, "From a new player's first start, not from the menu");
  monkey->add_flag("--sound", device.sound, "With the game's sound mixed, as a sound card takes it");
  CLI11_PARSE(app, argc, argv);

  platform::SetLogSink([](platform::LogLevel, std::string_view) {});
  try {
    if (*kills) soak::Kills(drive, count, seed);
    if (*fullDisk) soak::FullDisk(drive);
    if (*readOnly) soak::ReadOnly(drive);
    if (*monkey) soak::Monkey(drive, seed, count, device);
  } catch (const std::exception& error) {
    fmt::print(stderr, "FAULT: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
