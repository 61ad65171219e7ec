#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/host.h"
#include "engine/core/owner.h"

namespace drive {

// Appends the save to a file each time the game reports it stored, one line each, for a test that kills the game and
// then checks what the next start finds. A line is written whole or not at all, and only after the store.
std::unique_ptr<engine::Owner> ReportStores(engine::ManualHost& host, const std::filesystem::path& file);

}  // namespace drive
