/*
 * Gives the host a profile first, then storage, network, mail, haptics and the local services. The
 * profile leads because its folder is handed to the services that are installed with one.
 */
#include "app/host/services.h"

#include "data/cloud/local_accounts.h"
#include "engine/assets/package.h"
#include "platform/haptics.h"
#include "platform/net/mail.h"
#include "platform/net/network_time.h"
#include "platform/net/web.h"
#include "platform/storage/key_store.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "services/local/local_services.h"

namespace marvolune {

void InstallServices(Host& host, const std::optional<std::filesystem::path>& profileFolder) {
  using namespace platform;
  // Refers to the path inside the Profile that the host now holds, so it is good only as long as
  // that Profile.
  const auto& folder = (profileFolder ? host.Emplace<Profile>(*profileFolder) : host.Emplace<Profile>()).folder;

  host.Emplace<Preferences>(folder);
  host.Emplace<KeyStore>(folder);
  host.Emplace<Package>();
  host.Provide<Web>(MakeWeb());
  host.Provide<Mailer>(MakeMailer());
  host.Emplace<NetworkTime>();
  host.Emplace<Haptics>();
  InstallLocalReports(host, folder);
  InstallPlaceholderAds(host);
  InstallSandboxBilling(host, folder);
  InstallLocalRating(host);
  InstallLocalAccounts(host, folder);
}

}  // namespace marvolune
