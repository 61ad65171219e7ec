// Draws the picture that a shop's grid shows for each weapon and head decoration, from the item's own model, into the
// package: "art/items/weapon/<id>.png" and "art/items/decoration/<id>.png". The game runs in virtual time on a
// profile of its own until its catalogues are read, and each item is drawn by the preview camera that the game's
// small pictures use, so a cell looks as a live preview of it would.
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/start/game.h"
#include "app/util/res_finder.h"
#include "drive/driver.h"
#include "drive/virtual_host.h"
#include "engine/core/engine.h"
#include "engine/inject/context.h"
#include "engine/input/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "platform/window/offscreen_display.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace fs = std::filesystem;
using namespace marvolune;

namespace {

// A model loads within a few frames; one that never does is missing from the game.
constexpr double kModelPatienceSeconds = 5;
constexpr double kCataloguePatienceSeconds = 60;

void Draw(drive::Driver& driver, const CameraData& item, const fs::path& file) {
  const std::shared_ptr<ModelCamera> preview =
      LoadMono::Instance()->GetGoAndTexture(item, {ModelImgeUsing::kPictureSide, ModelImgeUsing::kPictureSide});
  driver.WaitUntil([&] { return preview->IsLoadFinished; }, fmt::format("the model of {}", item.id),
                   kModelPatienceSeconds);
  // A camera draws into its texture only while the interface shows that texture.
  const Ref<Object> screen =
      kit::Screen("ItemPicture",
                  {kit::Picture("Picture").Size(ModelImgeUsing::kPictureSide, ModelImgeUsing::kPictureSide)})
          .Instantiate();
  screen->GetBelow<engine::Image>("Picture")->SetTexture(preview->Item3());
  driver.Frames(1);
  const std::string png = engine::CaptureTexture(*preview->Item3()).EncodePng();
  screen->Destroy();
  LoadMono::RemoveOne(item.id, LoadMono::CameraLoadType::GridView);
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary | std::ios::trunc) << png << std::flush)) {
    throw std::runtime_error(fmt::format("can't write {}", file.string()));
  }
}

int Run(const fs::path& package) {
  const fs::path profile = fs::temp_directory_path() / fmt::format("marvolune-pictures-{}", getpid());
  fs::create_directories(profile);
  int drawn = 0;
  {
    drive::VirtualHost host({.profile = profile});
    host.Emplace<platform::Display, platform::OffscreenDisplay>(platform::kDefaultScreenSize);
    engine::Engine engine(host);
    drive::Driver driver(host);
    StartGame();
    const auto ready = [] {
      const Ref<Context> root = Context::Root();
      return root && LoadMono::Instance() && !root->Get<IStoreModel>().WeaponDic.empty() &&
             !root->Get<IAssemblyModel>().DecorationList.empty();
    };
    driver.WaitUntil(ready, "the catalogues", kCataloguePatienceSeconds);
    const fs::path folder = package / "art" / ModelImgeUsing::kPictureFolder;
    for (const auto& [id, weapon] : Context::Root()->Get<IStoreModel>().WeaponDic) {
      Draw(driver, *weapon, folder / ModelImgeUsing::kWeaponPictures / (id + ".png"));
      ++drawn;
    }
    for (const DecorationPtr& decoration : Context::Root()->Get<IAssemblyModel>().DecorationList) {
      if (decoration->id == DecorationData::kNone) continue;  // the bare head has nothing to draw
      Draw(driver, *decoration, folder / ModelImgeUsing::kDecorationPictures / (decoration->id + ".png"));
      ++drawn;
    }
    engine::Application::Get().End();
    driver.Frames(1);
  }
  fs::remove_all(profile);
  fmt::print("drew {} item pictures\n", drawn);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // A lone option ("--help") is no package: it would be made as a folder of that name.
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: marvolune-pictures PACKAGE\n");
    return EXIT_FAILURE;
  }
  try {
    return Run(fs::absolute(argv[1]));
  } catch (const std::exception& e) {
    fmt::print(stderr, "error: {}\n", e.what());
    return EXIT_FAILURE;
  }
}
