#include "app/lifecycle/deep_link_service.h"

#include "app/state/run_model.h"
#include "data/cloud/discord_login.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/input/application.h"
#include "menu/view/menu_view.h"

namespace marvolune {

void DeepLinkService::InitDeepLink() {
  Application& application = Application::Get();
  Listen(application.linkOpened, &DeepLinkService::OnDeepLinkActivated);
  if (!application.LaunchUrl().empty()) OnDeepLinkActivated(application.LaunchUrl());
  Log("- Init DeepLink");
}

void DeepLinkService::OnDeepLinkActivated(const std::string& url) {
  // The query or the fragment may hold a login's code.
  Log("DeepLink {}", url.substr(0, url.find_first_of("?#")));
  if (Contains(url, "discord_auth")) {
    if (const Ref<DiscordBehaviour> login = DiscordBehaviour::Instance()) login->ParseDeepLink(url);
  } else if (Contains(url, "Rolling")) {
    OpenRolling();
  } else if (Contains(url, "JumpLevel")) {
    JumpToLevel(url);
  } else if (Contains(url, "SwitchTo")) {
    SwitchPage(url);
  } else if (Contains(url, "fanart_pencil") && !Contains(url, "discord_auth")) {
    if (runModel->CurScene() != GameScene::Menu) return;
    // The Gear page comes in first, and its weapons select the pencil once they have had a moment to show.
    if (const Ref<MenuView> menu = MenuView::Instance()) menu->SwitchMenuTabPage(MenuTabPage::Equipment, false);
    showWeapon->Dispatch("Pencil");
  }
}

void DeepLinkService::OpenRolling() {
  Log("TryToSwitch");
  usr->DeepLinkOpenRolling = true;  // for a menu that doesn't exist yet
  if (usr->PassBeginnerGuide && usr->PassMusicStyleChoose) rolling->Dispatch();
}

// As in marvolune://JumpLevel-57; what follows a further "-" or "." is ignored.
void DeepLinkService::JumpToLevel(std::string_view url) {
  const size_t dash = url.find('-');
  const std::string_view rest = dash == url.npos ? "" : url.substr(dash + 1);
  const std::optional<int> level = ParseInt(rest.substr(0, rest.find_first_of("-.")));
  if (!level) return LogWarning("The link names no level");
  Log("DeepLinkLevel  {}", *level);
  usr->LastPlayLevel = *level;
  jumpToLevel->Dispatch(*level);
}

void DeepLinkService::SwitchPage(std::string_view url) {
  constexpr std::pair<std::string_view, ListPage> kPages[] = {
      {"BattlePass", ListPage::BattlePass}, {"Story", ListPage::Story}, {"MainMenu", ListPage::MainMenu}};
  for (const auto& [word, page] : kPages) {
    if (Contains(url, word)) return switchToListPage->Dispatch(page);
  }
}

}  // namespace marvolune
