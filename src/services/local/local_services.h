#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/core/host.h"
#include "kit/prelude.h"

// The outside services as a desktop game has them. Nothing leaves the machine, and no money changes hands.
namespace marvolune {

// A journal of reports starts afresh at this size, and keeps one file of older lines.
inline constexpr uintmax_t kJournalBytes = 512 * 1024;
// What a full disk refused waits, at most this much of it, the newest; and is tried again this often.
inline constexpr size_t kJournalWaitingBytes = 64 * 1024;
inline constexpr double kJournalRetrySeconds = 2;

// Analytics, attribution and the remote configuration.
void InstallLocalReports(Host& host, const std::filesystem::path& profileFolder);
void InstallPlaceholderAds(Host& host);
void InstallSandboxBilling(Host& host, const std::filesystem::path& profileFolder);
void InstallLocalRating(Host& host);

}  // namespace marvolune
