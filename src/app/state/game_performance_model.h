#pragma once

namespace marvolune {

// The judgements and earnings of the current run.
struct IGamePerformanceModel {
  void Reset() { *this = {}; }

  int Perfect = 0, Great = 0, Good = 0, Oops = 0, Bad = 0, Miss = 0, Empty = 0;
  int TotalScore = 0;
  int Combo = 0;
  int Star = 0;  // from 0 to 5
  int Exp = 0, Coin = 0, Diamond = 0;
  int BeatCount = 0;    // beats passed
  int JiuCaiCount = 0;  // targets of the second kind that were cut
};

struct GamePerformanceModel : IGamePerformanceModel {};

}  // namespace marvolune
