/*
 * Sets up the stage once, then lays each gallery page over it in turn, runs the engine in virtual
 * time and saves the screen as a PNG named after the page.
 */
#include <fmt/format.h>

#include <cstdio>
#include <fstream>

#include "drive/virtual_host.h"
#include "engine/render/renderer.h"
#include "gallery/gallery.h"

int main(int argc, char** argv) {
  drive::VirtualHost::Options options;
  // "800x600" fills both fields; "800" fills one and gets the usage text.
  if (argc < 2 || (argc > 2 && std::sscanf(argv[2], "%dx%d", &options.size.width, &options.size.height) != 2)) {
    fmt::print(stderr, "Writes a picture of each page of the look kit.\nUsage: marvolune-gallery FOLDER [WxH]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  drive::VirtualHost host(options);
  engine::Engine engine(host);
  gallery::Stage().Instantiate();
  for (const engine::Node& page : gallery::Pages()) {
    const engine::Ref<engine::Object> shown = page.Instantiate();
    for (int frame = 0; frame < 10; ++frame) {
      host.Advance(0.1);
      engine.Step();
    }
    std::ofstream file(folder / (page.Name() + ".png"), std::ios::binary);
    if (!(file << engine::CaptureScreen().EncodePng())) {
      fmt::print(stderr, "Can't write into {}\n", folder.string());
      return 1;
    }
    // Gone before the next page is instantiated, so that pictures don't overlap.
    shown->DestroyNow();
  }
}
