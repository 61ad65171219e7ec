#include "engine/core/log.h"
#include "platform/analytics/rating_prompt.h"
#include "services/local/local_services.h"
#include "services/local/stand_in.h"

namespace marvolune {
namespace {

// A desktop game has no store to be rated in: the prompt is due after a few runs, and showing it only says so.
class LocalRating final : public StandIn<platform::RatingPrompt> {
 public:
  void CountEvent() override { ++_events; }
  bool IsDue() const override { return Works() && _events >= kRunsBeforeDue && !_shown; }
  void Show() override {
    _shown = true;
    Log("The store would ask for a rating now");
  }

 private:
  static constexpr int kRunsBeforeDue = 3;
  int _events = 0;
  bool _shown = false;
};

}  // namespace

void InstallLocalRating(Host& host) { host.Emplace<platform::RatingPrompt, LocalRating>(); }

}  // namespace marvolune
