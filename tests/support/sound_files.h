#pragma once

#include <functional>
#include <string>

namespace engine {

// The level of a mono sound, from -1 to 1, at a time in seconds.
using Waveform = std::function<double(double)>;

std::string WavFile(const Waveform& wave, double seconds, int sampleRate = 44100);
std::string Mp3File(const Waveform& wave, double seconds);

}  // namespace engine
