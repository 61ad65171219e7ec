/*
 * Keeps the energy in the user data and brings it back by the clock. The time of the next point is
 * stored beside the balance, so each tick only compares it with the current time, and one tick can
 * settle a long absence. _powerRestoring tells whether the ticking runs.
 */
#include "store/power_model.h"

#include <climits>

#include "app/clock/time_tool.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/inject/context.h"

namespace marvolune {
namespace {

constexpr double kTickSeconds = 1;

// Sums are made in 64 bits and then clamped, so they stop at the ends of the int range instead of
// overflowing.
int Saturated(int64_t value) { return std::clamp<int64_t>(value, INT_MIN, INT_MAX); }

class PowerModel final : public IPowerModel, public Owner {
 public:
  void Init() override {
    if (!std::exchange(usrDataModel->PowerInit, true)) usrDataModel->Power = configModel->InitPower;
    CheckRestoreRuntime();
  }

  int CurPower() const override { return usrDataModel->Power; }
  int MaxPower() const override { return configModel->MaxPower; }

  void SetCurPower(int value) override {
    usrDataModel->Power = value;
    powerUpdate->Dispatch();
    syncUsrData->Dispatch();
    if (IsFull()) StopRestore();
  }

  void AddPower(int count) override { SetCurPower(Saturated(int64_t{CurPower()} + count)); }

  void ConsumePower() override {
    usrDataModel->Power = Saturated(int64_t{CurPower()} - configModel->LevelPower);
    powerUpdate->Dispatch();
    // While the ticking runs, the next point keeps its time, so a second run does not push it
    // back.
    if (_powerRestoring || IsFull()) return;
    // Set before the call below, which ticks at once and would take a time long past as points
    // already earned.
    usrDataModel->PowerRestoreTime = TimeTool::CurTime().AddSeconds(PowerCost());
    CheckRestoreRuntime();
  }

  void CheckRestoreRuntime() override {
    if (IsFull()) return StopRestore();
    if (std::exchange(_powerRestoring, true)) return;
    CallEvery(kTickSeconds, kTickSeconds, &PowerModel::RestorePower);
    RestorePower();
  }

 private:
  bool IsFull() const { return CurPower() >= MaxPower(); }

  // Seconds for one point.
  int64_t PowerCost() const {
    // At least 1, because RestorePower divides by it.
    return static_cast<int64_t>(std::clamp<double>(configModel->GetPowerTime * 60, 1, INT_MAX));
  }

  void StopRestore() {
    _powerRestoring = false;
    CancelCalls();
  }

  // One tick. The first after a start also grants what was earned while the game was closed.
  void RestorePower() {
    const DateTime now = TimeTool::CurTime();
    // Rounding up makes a point due slightly early: 0.4 s before its time gives 0.
    const auto overdueSeconds = static_cast<int64_t>(std::ceil((now - usrDataModel->PowerRestoreTime).TotalSeconds()));
    if (overdueSeconds >= 0) {
      const int64_t cost = PowerCost();
      const int64_t room = std::max<int64_t>(int64_t{MaxPower()} - CurPower(), 0);
      // With a cost of 300 s and 700 s overdue, 700 / 300 + 1 = 3 points are due, and the next
      // comes in 300 - 100 = 200 s.
      const int gained = Saturated(std::min(overdueSeconds / cost + 1, room));
      usrDataModel->Power += gained;
      usrDataModel->PowerRestoreTime = now.AddSeconds(cost - overdueSeconds % cost);
      restored->Dispatch(gained);
    }
    if (IsFull()) StopRestore();
    restoring->Dispatch(!IsFull(), TimeSpan::FromSeconds(-overdueSeconds));
  }

  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<PowerRestoredSignal> restored;
  Inject<PowerRestoringSignal> restoring;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrPowerUpdateSignal> powerUpdate;

  bool _powerRestoring = false;
};

}  // namespace

void BindPowerModel(Context& context) {
  context.BindShared<IPowerModel, PowerModel>();
  context.BindSharedSignals<PowerRestoredSignal, PowerRestoringSignal>();
}

}  // namespace marvolune
