#pragma once

#include <string>

#include "engine/core/signal.h"
#include "kit/prelude.h"
#include "platform/accounts/accounts.h"

namespace marvolune {

// Who answered: the backend itself, or one of the identities it accepts. Stored in the save as its number.
enum class SyncSDK { None = 0, PlayFab = 1, Facebook = 2, Apple = 3, Google = 4, Discord = 5 };

using platform::FileFetch;

// Starts the cloud sync at start-up: renews a social-network login.
struct InjectSyncSignal : Signal<> {};
// An identity's login and, after it, the backend's.
struct LoginSignal : Signal<SyncSDK, bool> {};
// The player closed the login chooser.
struct LoginCancelSignal : Signal<> {};
// The player chose between the cloud's save and this one; what shows the save reads it again.
struct InjectSyncDataSignal : Signal<> {};
struct SyncToRemoteSignal : Signal<SyncSDK, bool> {};
// The file's text when found, else the error.
struct FetchFromRemoteSignal : Signal<SyncSDK, FileFetch, std::string> {};

}  // namespace marvolune
