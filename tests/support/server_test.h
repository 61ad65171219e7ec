#pragma once

#include <unistd.h>

#include "platform/storage/files.h"
#include "support/game_test.h"
#include "support/http_server.h"

namespace marvolune {

// The game with a content server on loopback.
class ServerTest : public GameTest {
 protected:
  void SetFlavor(const std::string& json) { ASSERT_TRUE(platform::WriteFile(profile / "flavor.json", json)); }

  // Like `RunUntil`, but by the real clock, since that is what the network goes by.
  bool Await(const std::function<bool()>& condition) {
    constexpr int kPatienceMilliseconds = 20'000;
    for (int waited = 0; waited < kPatienceMilliseconds && !condition(); ++waited) {
      usleep(1000);
      Frames(1);
    }
    return condition();
  }

  HttpServer server;
};

}  // namespace marvolune
