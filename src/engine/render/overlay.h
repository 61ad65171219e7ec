#pragma once

namespace engine {

class DrawList;

// Paints the interface over what the cameras have drawn. It is called only for frames that are really drawn,
// with a fresh list that covers the screen.
using OverlayPainter = void (*)(DrawList&);

inline OverlayPainter overlayPainter = nullptr;

}  // namespace engine
