/*
 * Records the arrangement channel by channel and sums the channels into one song. Each channel is
 * played dry, filtered, pumped and measured, then added at its target loudness to the song and to
 * the inputs of the shared echo and reverb. Those two effects join once all channels are in, and
 * mastering brings the whole to its final loudness.
 */
#include "bake/music/mixer.h"

#include <algorithm>

#include "bake/audio/effects.h"

namespace bake {
namespace {

// Each channel is measured and brought to its loudness, so that any instrument can take any part.
struct Channel {
  // A channel takes all parts from `first` to `last` in the order of Part, which is how one
  // channel holds all drums.
  Part first, last;
  double loudness;  // LUFS while it plays
  double highpass;  // Hz
  double pan;
  float reverb, echo;
  float pump;  // its share of the style's pumping
};

// The rows together cover every part once. A part added to the enum needs a place here, or its
// notes are never recorded.
constexpr Channel kChannels[] = {{Part::Kick, Part::Crash, -19.5, 30, 0, 0.07f, 0, 0},
                                 {Part::Bass, Part::Bass, -21.5, 32, 0, 0, 0, 1},
                                 {Part::Keys, Part::Keys, -25, 130, -0.2, 0.25f, 0, 0.5f},
                                 {Part::Stab, Part::Stab, -23, 110, 0, 0.2f, 0, 1},
                                 {Part::Pad, Part::Pad, -28, 170, 0, 0.4f, 0, 1},
                                 {Part::Arp, Part::Arp, -28, 250, 0.35, 0.3f, 0.3f, 0.5f},
                                 {Part::Voice, Part::Voice, -20.5, 150, 0, 0.22f, 0.14f, 0},
                                 {Part::Lead, Part::Lead, -18.5, 170, 0, 0.26f, 0.18f, 0},
                                 {Part::Bell, Part::Bell, -21, 200, 0, 0.36f, 0.2f, 0},
                                 {Part::Harmony, Part::Harmony, -26.5, 200, -0.4, 0.35f, 0, 0},
                                 {Part::Riser, Part::Riser, -30, 250, 0, 0.4f, 0, 0}};

constexpr double kTailSeconds = 0.8;
constexpr double kFadeSeconds = 1.5;
constexpr double kReverbSeconds = 1.7;
constexpr double kEchoBeats = 0.75;
constexpr double kPumpBeats = 0.7;
constexpr double kCeiling = -2.2;  // dB; the MP3's peaks come out higher

// How far the harmony is pushed down at each frame: fully just after a kick, then less and less.
std::vector<float> PumpCurve(const Score& score, const Arrangement& arrangement, size_t frames) {
  const size_t length = FrameCount(score.Seconds(kPumpBeats));
  // A rise over 4 ms instead of a jump, which would be heard as a click.
  const float attack = FrameCount(0.004);
  std::vector<float> curve(frames);
  for (const Note& note : arrangement.notes) {
    if (note.part != Part::Kick) continue;
    const size_t start = FrameCount(score.Seconds(note.beat));
    for (size_t index = 0; index < length && start + index < frames; ++index) {
      const float left = 1 - static_cast<float>(index) / length;
      // The fall is squared: halfway through, a quarter of the push is left. Where two kicks
      // overlap the stronger push counts, not their sum, so the curve never exceeds the style's
      // pump.
      curve[start + index] = std::max(curve[start + index], arrangement.pump * std::min(index / attack, left * left));
    }
  }
  return curve;
}

void Record(Audio& track, const Channel& channel, const Score& score, const Arrangement& arrangement,
            Orchestra& orchestra) {
  // The same buffer serves all channels, so the one before must be wiped out.
  std::ranges::fill(track, Frame(0));
  for (const Note& note : arrangement.notes) {
    if (note.part < channel.first || note.part > channel.last) continue;
    const Sheet::Line& seat = arrangement.band[static_cast<size_t>(note.part)];
    // The seat's "octave" option moves an instrument to another register without a change to the
    // score.
    const int pitch = note.pitch + kOctave * static_cast<int>(seat.Option("octave", 0));
    MixInto(track, orchestra.Play(seat, pitch, score.Seconds(note.beats)), Frame(note.velocity),
            FrameCount(score.Seconds(note.beat)));
  }
  HighPass(track, channel.highpass);
}

void Master(Audio& song) {
  // Limiting takes a little loudness away, which the second round puts back.
  for (int round = 0; round < 2; ++round) {
    Amplify(song, Gain(kSongLoudness - Loudness(song)));
    Limit(song, Gain(kCeiling));
  }
  // The fade follows the measuring, so the quiet end does not affect the gain.
  Fade(song, 0, kFadeSeconds);
}

}  // namespace

Audio Mix(const Score& score, const Arrangement& arrangement, Orchestra& orchestra) {
  const FlushToZero flushToZero;
  const size_t frames = FrameCount(score.Seconds(score.sections.back().EndBeat()) + kTailSeconds);
  const std::vector<float> pump = PumpCurve(score, arrangement, frames);
  Audio song(frames, Frame(0)), toReverb = song, toEcho = song, track = song;
  for (const Channel& channel : kChannels) {
    Record(track, channel, score, arrangement, orchestra);
    if (channel.pump > 0) {
      // With a pump of 0.6 and a channel's share of 0.5, the track falls to 0.7 of its level at
      // the deepest point.
      for (size_t index = 0; index < frames; ++index) track[index] *= 1 - channel.pump * pump[index];
    }
    // The trim in decibels comes from the seat of the channel's first part, so for all drums it is
    // the kick's.
    const double trim = arrangement.band[static_cast<size_t>(channel.first)].Option("level", 0);
    // Measured after the pumping, so that a pumped channel still reaches its loudness. A bass
    // measured at -30 with a trim of 2 gets -21.5 + 2 + 30 = 10.5 dB.
    const Frame gain = PanGains(channel.pan) * Gain(channel.loudness + trim - Loudness(track));
    MixInto(song, track, gain);
    // The effects receive the channel with its final gain and pan, so they follow its balance in
    // the mix.
    if (channel.reverb > 0) MixInto(toReverb, track, gain * channel.reverb);
    if (channel.echo > 0) MixInto(toEcho, track, gain * channel.echo);
  }
  MixInto(song, Echo(toEcho, score.Seconds(kEchoBeats)), Frame(1));
  MixInto(song, Reverb(toReverb, kReverbSeconds), Frame(1));
  Master(song);
  return song;
}

}  // namespace bake
