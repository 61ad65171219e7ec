#include "bake/levels/designer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace bake {
namespace {

using Kind = Entity::Kind;

struct Tier {
  double tuneGap;    // the least time between two cubes, in seconds
  double drumGap;    // a drum stroke gets a cube when it is this far from all others
  double dragSpeed;  // lanes per second
  int verseWidth;    // lanes either side of the middle; drops use the whole track
  int stingBeats;    // between rows of stings in a drop, twice that in a verse; 0 for none
  int rowSize;       // the most stings in a row
  int clearance;     // lanes between a sting and the runner's line
};

constexpr Tier kTiers[] = {{0.44, 1.1, 2.4, 1, 0, 0, 0},
                           {0.29, 0.8, 3.8, 1, 8, 1, 2},
                           {0.19, 0.44, 5.8, 2, 4, 2, 2},
                           {0.135, 0.2, 8, 2, 2, 3, 2},
                           {0.1, 0.1, 10.5, 2, 2, 4, 1}};

constexpr double kLeadInSeconds = 3.2;  // of empty track
constexpr double kBonusGap = 0.11;      // seconds between the targets of a trail
constexpr double kStingMargin = 0.28;   // seconds either way in which a sting keeps clear of the line
constexpr double kRiseSeconds = 1.7;    // an object has risen this long before the runner comes
constexpr double kFakeRideUnits = 22;   // ahead of the runner
constexpr double kFakeRideBeats = 6;
constexpr double kUnitsPerVolume = 1.5;  // for each second of a beat
constexpr double kFinishBeats = 2;       // from the last chord to the end marker
constexpr double kPhraseBeats = 4 * kBeatsPerBar;

// Long notes and notes on strong beats carry a tune; they are the ones that an easy level keeps.
double Weight(const Note& note) {
  const auto isOn = [&](double beats) { return std::fmod(note.beat, beats) == 0 ? 1.0 : 0.0; };
  return std::min(note.beats, 2.0) + 0.5 * isOn(kBeatsPerBar) + 0.2 * isOn(2) + 0.5 * isOn(1) + 0.25 * isOn(0.5);
}

bool IsStroke(const Note& note) { return IsDrum(note.part) && note.velocity >= 0.55f; }
bool IsBackbone(const Note& note) { return IsStroke(note) && (note.part <= Part::Clap || note.part == Part::Tom); }
bool IsQuiet(const Section& section) {
  return section.kind == SectionKind::Intro || section.kind == SectionKind::Bridge ||
         section.kind == SectionKind::Ending;
}

class Designer {
 public:
  Designer(const Score& score, const Arrangement& arrangement, Difficulty difficulty)
      : _score(score),
        _notes(arrangement.notes),
        _difficulty(difficulty),
        _tier(kTiers[static_cast<int>(difficulty)]) {}

  std::vector<Entity> Run() {
    ChooseNotes();
    for (const Section& section : _score.sections) PlaceCubes(section);
    if (_difficulty >= Difficulty::Normal) PlaceBonusTrails();
    for (const Section& section : _score.sections) PlaceStings(section);
    for (const Section& section : _score.sections) Stage(section);
    AddMarker(_score.FinalBeat() + kFinishBeats, "endentity");
    std::ranges::stable_sort(_entities, {}, &Entity::beat);
    return std::move(_entities);
  }

 private:
  double Beats(double seconds) const { return seconds / _score.Seconds(1); }

  void ChooseNotes() {
    std::vector<Note> byWeight = _notes;
    std::ranges::stable_sort(byWeight, std::greater(), Weight);
    for (const Note& note : byWeight) {
      if (IsTune(note.part)) Choose(note, _tier.tuneGap);
    }
    for (const Note& note : byWeight) {
      const Section& section =
          *std::ranges::find_if(_score.sections, [&](const Section& s) { return s.Covers(note.beat); });
      // The last two beats of every phrase are for breathing.
      const bool breath = std::fmod(note.beat - section.beat, kPhraseBeats) >= kPhraseBeats - 2;
      const bool drives =
          section.kind == SectionKind::Drop && _difficulty == Difficulty::Insane ? IsStroke(note) : IsBackbone(note);
      if (drives && !breath && !IsQuiet(section)) Choose(note, _tier.drumGap);
    }
  }

  void Choose(const Note& note, double gapSeconds) {
    if (_score.Seconds(note.beat) < kLeadInSeconds) return;
    const auto near = _chosen.upper_bound(note.beat - Beats(gapSeconds));
    if (near == _chosen.end() || near->first >= note.beat + Beats(gapSeconds)) _chosen[note.beat] = note;
  }

  void PlaceCubes(const Section& section) {
    const auto [lowest, highest] = std::ranges::minmax(section.tune, {}, &Tone::pitch);
    const int width = section.kind == SectionKind::Drop ? kOuterLane : _tier.verseWidth;
    // A section that comes again is mirrored.
    const int side = section.repeat % 2 == 0 ? 1 : -1;
    for (const auto& [beat, note] : _chosen) {
      if (!section.Covers(beat)) continue;
      const double height = (note.pitch - lowest.pitch) / std::max(1.0, 1.0 * highest.pitch - lowest.pitch);
      const int wanted =
          IsTune(note.part) ? FollowTune(note, side * std::lround((2 * height - 1) * width), side) : Sway();
      const double seconds = _score.Seconds(beat - (_line.empty() ? 0 : _line.back().beat));
      const int reach = static_cast<int>(seconds * _tier.dragSpeed);
      const int lane = std::clamp(std::clamp(wanted, -width, width), LastLane() - reach, LastLane() + reach);
      if (lane != LastLane()) _heading = lane > LastLane() ? 1 : -1;
      _inOneLane = lane == LastLane() ? _inOneLane + 1 : 1;
      _line.push_back({Kind::Cube, beat, lane, "cube"});
      _entities.push_back(_line.back());
    }
  }

  // Even a small step of the tune moves the cube, and a note that keeps repeating starts to sway.
  int FollowTune(const Note& note, int lane, int side) {
    const int step = note.pitch - std::exchange(_lastPitch, note.pitch);
    if (lane != LastLane()) return lane;
    if (_inOneLane >= 3) return Sway();
    return _inOneLane == 1 && _difficulty < Difficulty::Hard ? lane : lane + side * ((step > 0) - (step < 0));
  }

  // Keeps going the way the line was heading, and turns at the edge.
  int Sway() const {
    const bool atEdge = std::abs(LastLane() + _heading) > _tier.verseWidth;
    return LastLane() + (atEdge ? (LastLane() > 0 ? -1 : 1) : _heading);
  }

  int LastLane() const { return _line.empty() ? 0 : _line.back().lane; }

  // Under a held note, targets on the beats of the accompaniment lead on to the next cube.
  void PlaceBonusTrails() {
    const double gap = Beats(std::max(kBonusGap, _tier.tuneGap / 2));
    for (size_t index = 0; index + 1 < _line.size(); ++index) {
      const Entity &from = _line[index], &to = _line[index + 1];
      const Note& held = _chosen.at(from.beat);
      if (!IsTune(held.part) || held.beats < 1) continue;
      double last = from.beat;
      for (const Note& note : _notes) {
        if (note.beat < last + gap || !(IsDrum(note.part) || note.part == Part::Arp)) continue;
        if (note.beat > std::min(from.beat + held.beats, to.beat - gap)) break;
        const double share = (note.beat - from.beat) / (to.beat - from.beat);
        _entities.push_back(
            {Kind::Bonus, note.beat, static_cast<int>(std::lround(std::lerp(from.lane, to.lane, share))), "jiucai"});
        last = note.beat;
      }
    }
  }

  void PlaceStings(const Section& section) {
    const bool isDrop = section.kind == SectionKind::Drop;
    if (_tier.stingBeats == 0 || IsQuiet(section) || (!isDrop && _difficulty < Difficulty::Hard)) return;
    double next = section.beat + 1;
    for (const Note& note : _notes) {
      if (!section.Covers(note.beat) || note.beat < next || !IsBackbone(note)) continue;
      if (PlaceStingRow(note.beat, isDrop ? _tier.clearance : kOuterLane))
        next = note.beat + _tier.stingBeats * (isDrop ? 1 : 2);
    }
  }

  // Fills the row from the edges inwards, clear of every lane that the runner passes through at about that time.
  bool PlaceStingRow(double beat, int clearance) {
    auto first = std::ranges::upper_bound(_line, beat - Beats(kStingMargin), {}, &Entity::beat);
    auto last = std::ranges::lower_bound(_line, beat + Beats(kStingMargin), {}, &Entity::beat);
    if (first == _line.begin() || last == _line.end()) return false;
    const auto [left, right] = std::ranges::minmax_element(first - 1, last + 1, {}, &Entity::lane);
    int placed = 0;
    for (const int lane : {-2, 2, -1, 1, 0}) {
      if (placed == _tier.rowSize || (lane > left->lane - clearance && lane < right->lane + clearance)) continue;
      _entities.push_back({Kind::Sting, beat, lane, "sting"});
      ++placed;
    }
    return placed > 0;
  }

  // Neighbouring stretches take the two rise channels in turn: a marker of one would close the other early.
  void Stage(const Section& section) {
    if (section.kind == SectionKind::Build && _difficulty >= Difficulty::Normal) {
      Raise("", section.beat, section.EndBeat(), true);
    }
    if (section.kind == SectionKind::Drop && _difficulty >= Difficulty::Hard) {
      // The first drop opens with one bar springing up together; later ones rise in a wave throughout.
      const bool wave = section.repeat > 0;
      const bool followsDrop = wave && (&section - 1)->kind == SectionKind::Drop;
      Raise(followsDrop ? "" : "2", section.beat, wave ? section.EndBeat() : section.beat + kBeatsPerBar, wave);
    }
    if (section.kind == SectionKind::Bridge && _difficulty >= Difficulty::Hard)
      Foreshadow(Kind::Cube, section.beat + kFakeRideBeats);
    if (section.kind == SectionKind::Build && _difficulty >= Difficulty::Expert)
      Foreshadow(Kind::Sting, section.EndBeat());
  }

  void Raise(std::string_view channel, double begin, double end, bool wave) {
    bool targets = false, stings = false;
    for (Entity& entity : _entities) {
      if (entity.kind == Kind::Marker || entity.beat < begin || entity.beat >= end) continue;
      entity.label += fmt::format("{}-rise", channel);
      (entity.kind == Kind::Sting ? stings : targets) = true;
    }
    // Under a wave, the time from its marker to the start marker is each object's lead. Without one, all rise as
    // the runner passes the start marker.
    constexpr double kJustBefore = 1.0 / 64;
    const double lead = Beats(kRiseSeconds);
    for (const auto& [family, used] : {std::pair("cube", targets), std::pair("sting", stings)}) {
      if (!used) continue;
      if (wave) AddMarker(begin - kJustBefore - lead, fmt::format("{}{}-rise-wave", family, channel));
      AddMarker(begin - (wave ? kJustBefore : lead), fmt::format("{}{}-rise-start", family, channel));
      AddMarker(end - kJustBefore / 2, fmt::format("{}{}-rise-end", family, channel));
    }
  }

  // A ghost of the next such object rides ahead of the runner, and vanishes as it reaches the real one.
  void Foreshadow(Kind kind, double after) {
    const auto real =
        std::ranges::find_if(_entities, [&](const Entity& e) { return e.kind == kind && e.beat >= after; });
    if (real == _entities.end()) return;
    const double unitsPerVolume = kUnitsPerVolume * _score.Seconds(1);
    const int volume = static_cast<int>(std::lround(kFakeRideUnits / unitsPerVolume));
    const double end = real->beat - Beats(volume * unitsPerVolume / kRunSpeed);
    const int lane = real->lane;
    AddMarker(end - kFakeRideBeats, kind == Kind::Cube ? "cube-fake-start" : "sting-fake-start", lane, volume);
    AddMarker(end, "fake-end", lane, volume);
  }

  void AddMarker(double beat, std::string label, int lane = 0, int volume = 0) {
    _entities.push_back({Kind::Marker, beat, lane, std::move(label), volume});
  }

  const Score& _score;
  const std::vector<Note>& _notes;
  Difficulty _difficulty;
  Tier _tier;
  std::map<double, Note> _chosen;  // by beat
  std::vector<Entity> _line;       // the cubes alone: the line that the runner follows
  std::vector<Entity> _entities;
  int _lastPitch = 0;
  int _heading = 1;
  int _inOneLane = 0;  // cubes in a row in the last lane
};

}  // namespace

double DragSpeed(Difficulty difficulty) { return kTiers[static_cast<int>(difficulty)].dragSpeed; }

std::vector<Entity> DesignTrack(const Score& score, const Arrangement& arrangement, Difficulty difficulty) {
  return Designer(score, arrangement, difficulty).Run();
}

}  // namespace bake
