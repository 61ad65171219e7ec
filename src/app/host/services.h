#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/host.h"
#include "kit/prelude.h"

namespace marvolune {

// Gives a host the services that are the same in the window and under test. Without a folder the profile is a
// temporary one, which ends with the host.
void InstallServices(Host& host, const std::optional<std::filesystem::path>& profileFolder);

}  // namespace marvolune
