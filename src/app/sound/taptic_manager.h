#pragma once

namespace marvolune {

// The value is the vibration's length in milliseconds.
enum class ImpactFeedback { Light = 30, Medium = 45, Heavy = 100 };

namespace TapticManager {
void Impact(ImpactFeedback feedback);
}

}  // namespace marvolune
