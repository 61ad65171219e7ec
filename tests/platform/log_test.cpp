/*
 * Table-driven check of what a log call puts on standard error: each row sets the terminal
 * threshold, writes one message under capture and compares the captured text exactly.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::string Terminal(LogLevel lowest, LogLevel level, std::string_view message) {
  SetTerminalLevel(lowest);
  testing::internal::CaptureStderr();
  WriteLog(level, message);
  // The threshold outlives the call, so it goes back to Info for whatever runs next in this
  // process.
  SetTerminalLevel(LogLevel::Info);
  return testing::internal::GetCapturedStderr();
}

TEST(TerminalLog, AboveInfoLeavesOutTheRunningCommentaryButNotTrouble) {
  struct Case {
    LogLevel lowest, level;
    std::string_view message, shown;
  };
  // Level alone doesn't decide: with the threshold at Warning, the ProcessState warning vanishes
  // while "No audio device", at the same level, is still shown.
  for (const Case& c : std::initializer_list<Case>{
           {LogLevel::Info, LogLevel::Info, "loaded", "loaded\n"},
           {LogLevel::Info, LogLevel::Warning, "qwv  ProcessState Zygote", "warning: qwv  ProcessState Zygote\n"},
           {LogLevel::Warning, LogLevel::Info, "loaded", ""},
           {LogLevel::Warning, LogLevel::Warning, "qwv  ProcessState Zygote", ""},
           {LogLevel::Warning, LogLevel::Warning, "No audio device", "warning: No audio device\n"},
           {LogLevel::Warning, LogLevel::Error, "qwv load error", "error: qwv load error\n"},
           // Each line of a message of several keeps the level's mark.
           {LogLevel::Info, LogLevel::Error, "Callback Failed. \nMethod: ThumbCacheModel:LoadAssetBundle, key = 7",
            "error: Callback Failed. \nerror: Method: ThumbCacheModel:LoadAssetBundle, key = 7\n"},
       }) {
    EXPECT_EQ(Terminal(c.lowest, c.level, c.message), c.shown) << c.message;
  }
}

}  // namespace
}  // namespace platform
