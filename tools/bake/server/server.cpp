/*
 * Turns SVG sources into JPEGs at bake time, and lays out a finished package as the map from path
 * to bytes that a content server offers. `ServerFiles` reads the package's folders from disk, so
 * the package must have been written first. Config texts go out loose or zipped, depending on
 * which name list holds them.
 */
#include "bake/server/server.h"

#include <fmt/format.h>

#include "bake/files.h"
#include "bake/picture.h"

namespace bake {
namespace {

using Files = std::map<std::string, std::string>;

constexpr const char* kPlainFiles[] = {"config.json", "level_conf_android_a.json", "hotLevelConfig.json"};
constexpr const char* kZippedFiles[] = {"store.json",
                                        "theme.json",
                                        "redeem.json",
                                        "LanguagesDelta.json",
                                        "DecorationConfig.json",
                                        "SlotGiftConfig.json",
                                        "TabConfig_Android.json",
                                        "BattlePassConfig.json"};

// Keys are paths relative to `folder` behind the prefix, which must bring its own closing slash.
Files ReadFolder(const Path& folder, const std::string& prefix = {}) {
  Files files;
  for (const Path& file : FilesBelow(folder)) files[prefix + file.lexically_relative(folder).string()] = ReadFile(file);
  return files;
}

}  // namespace

void PlanServerPictures(Plan& plan) {
  for (const Path& source : plan.Files("server", ".svg")) {
    const std::string name = Path(plan.NameOf(source)).replace_extension(".jpg");
    const auto draw = [=](Outputs& outputs) { outputs.Add(name, EncodeJpeg(RasteriseSvg(ReadFile(source), source))); };
    plan.Add({.name = name, .inputs = {source}, .run = draw});
  }
}

Files ServerFiles(const Path& package, int revision) {
  Files config = ReadFolder(package / "config");
  // A config that the package lacks is offered as an empty JSON object, so the listed names are
  // present in any case.
  const auto textOf = [&](const char* name) { return config.contains(name) ? config[name] : "{}"; };

  Files files = ReadFolder(package / "server", "Android/");
  // `merge` keeps the entry already there when a path is in both, while the assignments below
  // replace it.
  files.merge(ReadFolder(package / "bundles", "ab/Android/"));
  for (const char* name : kPlainFiles) files[fmt::format("Android/{}", name)] = textOf(name);
  Files zipped;
  for (const char* name : kZippedFiles) zipped[name] = textOf(name);
  files["Android/Config.zip"] = Zip(zipped);
  files["Android/Thumb.zip"] = Zip(ReadFolder(package / "thumbs"));
  // Doubled braces print as single ones, and {0} puts the same revision in each field.
  files["Android/configVersion.json"] = fmt::format(
      R"({{"LevelConfVer":{0},"ConfigVer":{0},"ZipConfigVer":{0},"ZipThumbVer":{0},"NoticeVer":{0},"HotLevelVer":{0}}})",
      revision);
  return files;
}

}  // namespace bake
