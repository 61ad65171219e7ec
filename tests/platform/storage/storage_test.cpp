#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/storage/key_store.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/single_instance.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs the work in a child process, whose exit status says whether it answered true.
template <class Work>
pid_t Fork(Work work) {
  const pid_t child = fork();
  if (child == 0) _exit(work() ? 0 : 1);
  return child;
}

bool Succeeds(pid_t child) {
  int status = -1;
  return waitpid(child, &status, 0) == child && status == 0;
}

TEST(Preferences, KeepTypedValuesAcrossRuns) {
  const TempFolder temp;
  const Profile profile(temp / "odd ?#% name");
  const std::string text("it's\0; DROP", 11);
  {
    Preferences prefs(profile.folder);
    prefs.SetInt("zero", 0);
    prefs.SetFloat("volume", 1);
    prefs.SetString(text, text);
  }
  Preferences prefs(profile.folder);
  EXPECT_TRUE(fs::exists(profile.folder / "preferences.db"));
  EXPECT_EQ(prefs.GetInt("zero", 9), 0);
  EXPECT_EQ(prefs.GetFloat("volume"), 1);
  EXPECT_EQ(prefs.GetInt("volume", 9), 9);
  EXPECT_EQ(prefs.GetString(text), text);
  EXPECT_FALSE(prefs.HasKey("never"));
}

TEST(Preferences, DeletedKeysStayGoneAcrossRuns) {
  const TempFolder folder;
  {
    Preferences prefs(folder.path);
    prefs.SetInt("enable_debug", 1);
    prefs.SetString("_usr_data", "{}");
    prefs.SetInt("kept", 2);
    EXPECT_TRUE(prefs.DeleteKey("_usr_data"));
    EXPECT_TRUE(prefs.DeleteKey("never there"));
    EXPECT_FALSE(prefs.HasKey("_usr_data"));
  }
  {
    Preferences prefs(folder.path);
    EXPECT_FALSE(prefs.HasKey("_usr_data"));
    EXPECT_EQ(prefs.GetInt("kept"), 2);
    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("enable_debug"));
    prefs.SetInt("new", 3);
  }
  Preferences prefs(folder.path);
  EXPECT_FALSE(prefs.HasKey("enable_debug"));
  EXPECT_FALSE(prefs.HasKey("kept"));
  EXPECT_EQ(prefs.GetInt("new"), 3);
}

TEST(Preferences, SurviveAKillAtAnyMoment) {
  const TempFolder folder;
  constexpr size_t kSize = 50'000;
  Preferences(folder.path).SetString("save", std::string(kSize, 'a'));
  for (int round = 0; round < 12; ++round) {
    const pid_t writer = Fork([&] {
      Preferences prefs(folder.path);
      for (int i = 0; prefs.SetString("save", std::string(kSize, 'a' + i % 26));) ++i;
      return false;
    });
    usleep(round * 2500);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::string save = Preferences(folder.path).GetString("save");
    ASSERT_TRUE(save == std::string(kSize, save[0])) << "round " << round;
  }
}

TEST(Preferences, AFullDiskIsReportedAndTheOldValueStays) {
  for (const bool fullFromTheStart : {false, true}) {
    const TempFolder folder;
    Preferences(folder.path).SetString("save", "old");
    EXPECT_TRUE(Succeeds(Fork([&] {
      const rlimit noRoom{0, 0};
      std::signal(SIGXFSZ, SIG_IGN);
      if (fullFromTheStart) setrlimit(RLIMIT_FSIZE, &noRoom);
      Preferences prefs(folder.path);
      setrlimit(RLIMIT_FSIZE, &noRoom);
      return prefs.GetString("save") == "old" && !prefs.SetString("save", "new") && !prefs.SetString("save", "new");
    }))) << fullFromTheStart;
    EXPECT_EQ(Preferences(folder.path).GetString("save"), "old");
  }
}

// Writes together reach the file in one commit at their end: a kill before it loses them all, and none alone.
TEST(Preferences, WritesTogetherReachTheFileAllAtOnceOrNotAtAll) {
  const TempFolder folder;
  Preferences(folder.path).SetInt("coins", 1);
  EXPECT_TRUE(Succeeds(Fork([&] {
    Preferences prefs(folder.path);
    prefs.BeginTogether();
    const bool set = prefs.SetInt("coins", 2) && prefs.SetString("save", "new") && prefs.DeleteKey("coins");
    const bool unseen = Preferences(folder.path).GetInt("coins") == 1 && !Preferences(folder.path).HasKey("save");
    _exit(set && unseen ? 0 : 1);  // as a kill would end it: nothing after runs
    return false;
  })));
  {
    Preferences prefs(folder.path);
    EXPECT_EQ(prefs.GetInt("coins"), 1);
    EXPECT_FALSE(prefs.HasKey("save"));

    prefs.BeginTogether();
    prefs.BeginTogether();
    prefs.SetInt("coins", 3);
    prefs.SetString("save", "new");
    EXPECT_TRUE(prefs.EndTogether());
    EXPECT_FALSE(Preferences(folder.path).HasKey("save"));  // the outermost end commits
    EXPECT_TRUE(prefs.EndTogether());
  }
  const Preferences prefs(folder.path);
  EXPECT_EQ(prefs.GetInt("coins"), 3);
  EXPECT_EQ(prefs.GetString("save"), "new");
}

// A commit that the disk refuses keeps what was written together for the next write that works.
TEST(Preferences, WritesTogetherThatTheDiskRefusesAreStoredByTheNextWriteThatWorks) {
  const TempFolder folder;
  Preferences(folder.path).SetString("save", "old");
  EXPECT_TRUE(Succeeds(Fork([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    Preferences prefs(folder.path);
    prefs.BeginTogether();
    prefs.SetString("save", "new");
    prefs.SetInt("coins", 5);
    const rlimit noRoom{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &noRoom);
    const bool refused = !prefs.EndTogether();
    const bool oldInTheFile = Preferences(folder.path).GetString("save") == "old";
    setrlimit(RLIMIT_FSIZE, &room);
    return refused && oldInTheFile && prefs.GetString("save") == "new" && prefs.SetInt("launches", 2);
  })));
  const Preferences prefs(folder.path);
  EXPECT_EQ(prefs.GetString("save"), "new");
  EXPECT_EQ(prefs.GetInt("coins"), 5);
  EXPECT_EQ(prefs.GetInt("launches"), 2);
}

// A long spell of refused writes says so once, and once more when writing works again.
TEST(Preferences, ASpellOfFailedWritesIsLoggedOnce) {
  const TempFolder folder;
  Preferences prefs(folder.path);
  std::vector<std::string> said;
  const LogSink earlier = SetLogSink([&](LogLevel, std::string_view line) { said.emplace_back(line); });
  ASSERT_TRUE(prefs.SetMode("fail"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(prefs.SetInt("coins", i));
  ASSERT_TRUE(prefs.SetMode("ok"));
  EXPECT_TRUE(prefs.SetInt("coins", 7));
  ASSERT_TRUE(prefs.SetMode("fail"));
  EXPECT_FALSE(prefs.SetInt("coins", 8));
  SetLogSink(earlier);

  ASSERT_EQ(said.size(), 3u);
  EXPECT_TRUE(said[0].starts_with("Can't write the preferences"));
  EXPECT_EQ(said[1], "The preferences can be written again");
  EXPECT_TRUE(said[2].starts_with("Can't write the preferences"));
  EXPECT_EQ(Preferences(folder.path).GetInt("coins"), 7);
}

// What was refused stays in memory alone until a write works again; that one takes it all to the disk.
TEST(Preferences, TheFirstWriteThatWorksStoresWhatWasRefused) {
  const TempFolder folder;
  {
    Preferences prefs(folder.path);
    prefs.SetInt("volume", 3);
    ASSERT_TRUE(prefs.SetMode("fail"));
    EXPECT_FALSE(prefs.SetInt("coins", 7));
    EXPECT_FALSE(prefs.SetString("name", "Ana"));
    EXPECT_FALSE(prefs.SetInt("volume", 4));
    ASSERT_TRUE(prefs.SetMode("ok"));
    EXPECT_TRUE(prefs.SetInt("launches", 2));
  }
  const Preferences prefs(folder.path);
  EXPECT_EQ(prefs.GetInt("coins"), 7);
  EXPECT_EQ(prefs.GetString("name"), "Ana");
  EXPECT_EQ(prefs.GetInt("volume"), 4);
  EXPECT_EQ(prefs.GetInt("launches"), 2);
}

// What was refused needs no change of its own to reach the disk once it takes writes again: a value set as the file
// already holds it takes it along, and so does the retry every few seconds when nothing is set at all. While the disk
// refuses, the retry waits its time between tries, and the spell is logged once.
TEST(Preferences, WhatWasRefusedReachesTheDiskOnceItTakesWritesAgain) {
  for (const bool setUnchanged : {true, false}) {
    SCOPED_TRACE(setUnchanged ? "an unchanged value set" : "nothing set");
    const TempFolder folder;
    Preferences prefs(folder.path);
    ASSERT_TRUE(prefs.SetInt("volume", 3));
    ASSERT_TRUE(prefs.SetMode("fail"));
    std::vector<std::string> said;
    const LogSink earlier = SetLogSink([&](LogLevel, std::string_view line) { said.emplace_back(line); });
    EXPECT_FALSE(prefs.SetString("language", "Russian"));
    if (setUnchanged) {
      ASSERT_TRUE(prefs.SetMode("ok"));
      EXPECT_TRUE(prefs.SetInt("volume", 3));
    } else {
      // A frame every quarter of the retry's time: the last try comes at the last of these.
      constexpr double kRetry = Preferences::kRetrySeconds, kLastTry = 10 + 3 * kRetry;
      for (double seconds = 10; seconds <= kLastTry; seconds += kRetry / 4) prefs.Poll(seconds);
      ASSERT_TRUE(prefs.SetMode("ok"));
      prefs.Poll(kLastTry + kRetry * 3 / 4);
      EXPECT_EQ(Preferences(folder.path).GetString("language"), "") << "tried again before its time";
      prefs.Poll(kLastTry + kRetry);
    }
    SetLogSink(earlier);
    EXPECT_EQ(Preferences(folder.path).GetString("language"), "Russian");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_TRUE(said[0].starts_with("Can't write the preferences"));
    EXPECT_EQ(said[1], "The preferences can be written again");
  }
}

// A deletion that was refused is stored by the first write that works as well, and a refused clearing of every key
// goes before all that was set since.
TEST(Preferences, TheFirstWriteThatWorksStoresARefusedDeletion) {
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "every key" : "one key");
    const TempFolder folder;
    {
      Preferences prefs(folder.path);
      prefs.SetInt("gone", 1);
      prefs.SetInt("kept", 2);
      ASSERT_TRUE(prefs.SetMode("fail"));
      EXPECT_FALSE(all ? prefs.DeleteAll() : prefs.DeleteKey("gone"));
      EXPECT_FALSE(prefs.SetInt("refused", 3));
      ASSERT_TRUE(prefs.SetMode("ok"));
      EXPECT_TRUE(prefs.SetInt("launches", 4));
    }
    const Preferences prefs(folder.path);
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.HasKey("kept"), !all);
    EXPECT_EQ(prefs.GetInt("refused"), 3);
    EXPECT_EQ(prefs.GetInt("launches"), 4);
  }
}

TEST(Preferences, EveryUnreadableFileIsKeptAside) {
  const TempFolder folder;
  for (const char* aside : {"preferences.db.damaged", "preferences.db.damaged-2"}) {
    ASSERT_TRUE(WriteFile(folder / "preferences.db", aside));
    EXPECT_TRUE(Preferences(folder.path).SetInt("coins", 5));
    EXPECT_EQ(Preferences(folder.path).GetInt("coins"), 5);
    EXPECT_EQ(ReadFile(folder / aside), aside);
  }
}

// A full disk that takes none, a part of a line, or the first of two lines: the file stays as it was, with no half
// line for a reader, and takes lines again once there is room.
TEST(AppendLines, AFullDiskTakesAllOrNothing) {
  const std::string before = "one\ntwo\n", added = "three and more\nfour\n";
  for (const rlim_t room : {0, 1, 6, 15}) {
    const TempFolder folder;
    const fs::path file = folder / "journal";
    ASSERT_TRUE(AppendLines(file, before));
    EXPECT_TRUE(Succeeds(Fork([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit full{before.size() + room, RLIM_INFINITY};
      return setrlimit(RLIMIT_FSIZE, &full) == 0 && !AppendLines(file, added);
    }))) << room;
    EXPECT_EQ(ReadFile(file), before) << room;
    ASSERT_TRUE(AppendLines(file, added));
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"one", "two", "three and more", "four"}));
  }
}

// What a kill leaves torn at the end is no line to a reader, and the next append cuts it off.
TEST(AppendLines, ATornLastLineIsCutOff) {
  struct Case {
    std::string left, after;
  };
  const std::string longTorn(10'000, 'x');  // reaches back further than one read
  for (const Case& c :
       {Case{"one\ntw", "one\nend\n"}, Case{"torn", "end\n"}, Case{"", "end\n"}, Case{"one\n" + longTorn, "one\nend\n"},
        Case{"one\n" + longTorn + "\ntw", "one\n" + longTorn + "\nend\n"}}) {
    const TempFolder folder;
    const fs::path file = folder / "journal";
    ASSERT_TRUE(WriteFile(file, c.left));
    EXPECT_EQ(ReadLines(file).size(), std::ranges::count(c.left, '\n')) << c.left.substr(0, 8);
    ASSERT_TRUE(AppendLines(file, "end\n"));
    EXPECT_EQ(ReadFile(file), c.after) << c.left.substr(0, 8);
  }
  const TempFolder folder;
  EXPECT_FALSE(AppendLines(folder / "journal", "no line break"));
  EXPECT_FALSE(fs::exists(folder / "journal"));
}

TEST(AppendLines, AKillAtAnyMomentLeavesOnlyWholeLines) {
  const TempFolder folder;
  const fs::path file = folder / "journal";
  constexpr size_t kLength = 50'000;  // many pages, which a kill can part
  for (int round = 0; round < 12; ++round) {
    const pid_t writer = Fork([&] {
      for (int i = 0; AppendLines(file, std::string(kLength, static_cast<char>('a' + i % 26)) + '\n');) ++i;
      return false;
    });
    usleep(round * 2500);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(AppendLines(file, "end\n"));
    for (const std::string& line : ReadLines(file)) {
      ASSERT_TRUE(line == "end" || line == std::string(kLength, line[0])) << "round " << round;
    }
    fs::remove(file);
  }
}

TEST(KeyStore, OnlyThisInstallOpensItsSecrets) {
  const TempFolder folder;
  std::string sealed = KeyStore(folder.path).Seal("token");
  EXPECT_EQ(fs::status(folder / "install.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  KeyStore keys(folder.path);
  EXPECT_EQ(keys.Unseal(sealed), "token");
  EXPECT_NE(keys.Seal("token").substr(0, 32), keys.Seal("other").substr(0, 32));
  EXPECT_FALSE(KeyStore().Unseal(sealed));
  sealed[40] = sealed[40] == 'A' ? 'B' : 'A';
  for (const std::string& text : {sealed, std::string("plain token"), std::string("AAAA")})
    EXPECT_FALSE(keys.Unseal(text));
}

TEST(SingleInstance, ALaterStartHandsItsLinkToTheFirst) {
  const TempFolder temp;
  const Profile profile(temp / std::string(150, 'p'));
  {
    const SingleInstance first(profile.folder);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_FALSE(first.TakeUrl());
    EXPECT_EQ(fs::status(profile.folder / "links.socket").permissions() & fs::perms::others_all, fs::perms::none);
    for (const char* url : {"marvolune://Rolling", "marvolune://JumpLevel-3"}) {
      const SingleInstance later(profile.folder);
      EXPECT_FALSE(later.IsFirst());
      EXPECT_TRUE(later.HandOver(url));
      EXPECT_EQ(first.TakeUrl(), url);
    }
  }
  EXPECT_TRUE(SingleInstance(profile.folder).IsFirst());
}

}  // namespace
}  // namespace platform
