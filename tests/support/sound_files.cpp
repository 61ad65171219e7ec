/*
 * Builds mono 16-bit sounds in memory, as the bytes of a whole file. Both writers first sample the
 * waveform through Sampled; WavFile then puts a hand-made header before the raw samples, while
 * Mp3File runs them through LAME.
 */
#include "support/sound_files.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

std::vector<int16_t> Sampled(const Waveform& wave, double seconds, int sampleRate) {
  std::vector<int16_t> samples(std::lround(seconds * sampleRate));
  // Full scale is 32767, so a level of 0.5 becomes 16384; a level beyond 1 wouldn't fit.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = std::lround(wave(double(i) / sampleRate) * 32767);
  return samples;
}

template <class... Numbers>
std::string Bytes(Numbers... numbers) {
  // Each number takes the width of its type, hence the int16_t{} in the header.
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

}  // namespace

std::string WavFile(const Waveform& wave, double seconds, int sampleRate) {
  const auto samples = Sampled(wave, seconds, sampleRate);
  const int size = samples.size() * sizeof(int16_t);
  // One second at 44100 Hz gives 88200 bytes of samples, and 88236 here.
  return "RIFF" + Bytes(36 + size) + "WAVEfmt " +
         Bytes(16, int16_t{1}, int16_t{1}, sampleRate, sampleRate * 2, int16_t{2}, int16_t{16}) + "data" + Bytes(size) +
         std::string(reinterpret_cast<const char*>(samples.data()), size);
}

std::string Mp3File(const Waveform& wave, double seconds) {
  const auto samples = Sampled(wave, seconds, 44100);
  std::vector<unsigned char> file(samples.size() * 2 + 16384);
  lame_t encoder = lame_init();
  lame_set_num_channels(encoder, 1);
  lame_init_params(encoder);
  int size = lame_encode_buffer(encoder, samples.data(), nullptr, samples.size(), file.data(), file.size());
  size += lame_encode_flush(encoder, file.data() + size, file.size() - size);
  // Needs the flushed stream and the open encoder, and fills the file's first frame.
  lame_get_lametag_frame(encoder, file.data(), size);
  lame_close(encoder);
  return {file.begin(), file.begin() + size};
}

}  // namespace engine
