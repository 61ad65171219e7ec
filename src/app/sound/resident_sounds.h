#pragma once

#include "app/util/singleton.h"

namespace marvolune {

class ButtonSound : public DontDestroySingleton<ButtonSound> {};

// Hands the system's audio session to a full-screen ad and takes it back. This platform has none to hand over.
class NativeSoundTool : public DontDestroySingleton<NativeSoundTool> {
 public:
  void DisableAVAudio() {}
  void EnableAVAudio() {}
};

}  // namespace marvolune
