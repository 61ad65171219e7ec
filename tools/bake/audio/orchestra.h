#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "bake/audio/layer.h"

namespace bake {

// Plays single notes on named instruments. Each different note is made once, so a song costs little more than its
// mix. One thread uses one orchestra.
class Orchestra {
 public:
  explicit Orchestra(const Sheet& instruments);
  ~Orchestra();

  // Every block of the sheet is an instrument, and every line of it a layer.
  void Add(const Sheet& instruments);

  // `line` names the instrument in its first word. The sound begins on the first frame.
  const Audio& Play(const Sheet::Line& line, int pitch, double seconds);

 private:
  class SoundFont;

  Audio PlayLayer(const Layer& layer, int pitch, double seconds);

  std::map<std::string, std::vector<Layer>> _instruments;
  std::map<std::tuple<std::string, int, size_t>, Audio> _notes;
  std::unique_ptr<SoundFont> _soundFont;
};

}  // namespace bake
