/*
 * Checks that listeners, routines and delayed calls belong to an Owner and end with it. Each
 * Scribe appends to one shared page, so the final string records what ran and in which order.
 * Tests advance time with Frames or RunFor and then compare the page.
 */
#include "engine/core/owner.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Scribe : Owner {
  explicit Scribe(std::string& page) : page(page) {}
  Scribe(std::string& page, Owner& parent) : Owner(parent), page(page) {}

  void Write(const std::string& text) { page += text; }
  void Dot() { page += '.'; }
  // The opening mark is written as soon as the routine starts and the closing one after the wait,
  // so a lone "<" means still waiting or ended early.
  Routine WriteAround(double seconds) {
    Write("<");
    co_await Seconds(seconds);
    Write(">");
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  // The exception from Fail passes through the co_await into this routine and ends it before the
  // last line.
  Routine Nest() {
    co_await WriteAround(0);
    co_await Fail();
    Write("never");
  }
  // The caller has to store the routine's handle before the next frame, since the loop stops
  // itself through it. The single dot shows that the loop doesn't come round again.
  Routine StopItself() {
    for (;;) {
      co_await NextFrame();
      Dot();
      handle.Stop();
    }
  }

  std::string& page;
  RoutineHandle handle;
};

struct OwnerTest : EngineTest {
  std::string page;
  std::unique_ptr<Scribe> scribe = std::make_unique<Scribe>(page);
};

TEST_F(OwnerTest, ASignalIgnoresARepeatedMethodAndAnEventKeepsIt) {
  Signal<std::string> signal;
  Event<std::string> event;
  for (int i = 0; i < 2; ++i) {
    scribe->Listen(signal, &Scribe::Write);
    scribe->Listen(signal, &Scribe::Dot);
    scribe->Listen(event, &Scribe::Write);
  }
  // The signal holds each method once and gives "s.", the event holds Write twice and gives "ee",
  // and after Unlisten the signal's Dot alone adds the last ".".
  signal.Dispatch("s");
  event.Dispatch("e");
  scribe->Unlisten(signal, &Scribe::Write);
  signal.Dispatch("s");
  EXPECT_EQ(page, "s.ee.");
}

TEST_F(OwnerTest, ADispatchNestsAndWalksASnapshotButSkipsTheDead) {
  Signal<std::string> signal;
  auto doomed = std::make_unique<Scribe>(page);
  // This listener runs first. The nested dispatch already reaches the new Dot and writes "inner.";
  // the outer one then goes on with its own snapshot, skips the destroyed Scribe and the new Dot,
  // and writes "outer".
  scribe->ListenOnce(signal, [&] {
    doomed.reset();
    scribe->Listen(signal, &Scribe::Dot);
    signal.Dispatch("inner");
  });
  doomed->Listen(signal, &Scribe::Write);
  scribe->Listen(signal, &Scribe::Write);
  signal.Dispatch("outer");
  EXPECT_EQ(page, "inner.outer");
}

TEST_F(OwnerTest, EverythingEndsWithItsOwnerAndACollaboratorWithItsParent) {
  Scribe collaborator(page, *scribe);
  const Ref<Scribe> ref = scribe.get();
  const Action callback = collaborator.Bind(&Scribe::Write, std::string("called"));
  callback();
  scribe->StartRoutine(scribe->WriteAround(0));
  collaborator.CallAfter(0, &Scribe::Dot);

  scribe.reset();
  // The bound callback outlives its owner and has to do nothing now, even though the collaborator
  // object itself still exists.
  callback();
  Frames(2);
  EXPECT_EQ(page, "called<");
  EXPECT_TRUE(!ref && ref.WasSet());
  EXPECT_THROW(ref->Dot(), std::logic_error);
}

TEST_F(OwnerTest, WaitsEndOnTimeHoweverLong) {
  scribe->StartRoutine(scribe->WriteAround(1));
  Frames(59);
  EXPECT_EQ(page, "<");
  Frames(1);
  EXPECT_EQ(page, "<>");

  constexpr int kWeek = 7 * 24 * 3600;
  // Three frames of 0.25 s at a scale of four weeks pass exactly three weeks. Of the remaining
  // 0.25 s, 14 frames of 1/60 s cover about 0.233 and the 15th completes it. At 1814400 s a float
  // moves in steps of 0.125, too coarse for such frames.
  scribe->StartRoutine(scribe->WriteAround(3 * kWeek + 0.25));
  Time::SetScale(4 * kWeek);
  Frames(3, 0.25);
  Time::SetScale(1);
  Frames(14);
  EXPECT_EQ(page, "<><");
  Frames(1);
  EXPECT_EQ(page, "<><>");
}

TEST_F(OwnerTest, AnExceptionOrAStopEndsOnlyThatRoutine) {
  scribe->StartRoutine(scribe->Nest());
  scribe->handle = scribe->StartRoutine(scribe->StopItself());
  scribe->StartRoutine(scribe->WriteAround(0.1));
  Frames(10);
  // Both waiting routines open with "<<". The next frame brings ">" from Nest and "." from
  // StopItself, and the 0.1 s wait closes later with ">".
  EXPECT_EQ(page, "<<>.>");
  EXPECT_EQ(log.TakeExceptions(), std::vector<std::string>{"broken"});
}

TEST_F(OwnerTest, RepeatedCallsDoNotDriftAndCanBeCancelled) {
  // 0.11 s is 6.6 frames. Counting each interval from the frame that ran the last call would
  // stretch it to 7 frames and give about 94 calls in 11 s instead of 100.
  scribe->CallEvery(0.11, 0.11, &Scribe::Dot);
  RunFor(11);
  scribe->CancelCalls();
  RunFor(1);
  EXPECT_EQ(page.size(), 100);
}

}  // namespace
}  // namespace engine
