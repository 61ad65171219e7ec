#pragma once

#include <filesystem>

#include "engine/core/host.h"
#include "kit/prelude.h"

namespace marvolune {

// The account services of a desktop game: a backend that keeps its accounts and files in a folder, so that two
// profiles pointed at one folder share their accounts, and sign-ins on plainly labelled sandbox sheets.
// The folder is the flavour's `cloudFolder`: relative to the profile folder, and "cloud" in it when unset.
void InstallLocalAccounts(Host& host, const std::filesystem::path& profileFolder);

}  // namespace marvolune
