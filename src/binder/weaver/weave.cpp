#include "binder/weaver/weave.h"

#include <fmt/core.h>

#include "binder/weaver/binder.h"
#include "binder/weaver/emitter.h"
#include "binder/weaver/files.h"
#include "binder/weaver/module_file.h"
#include "binder/weaver/scanner.h"
#include "binder/weaver/type_resolver.h"

namespace binder {
namespace {

using std::filesystem::path;

path WithExtension(path file, const char* extension) { return file.replace_extension(extension); }

ModuleDefinition Injected(const ModuleDefinition& scanned, const path& file) {
  WriteModule(file, scanned);
  std::string progress;
  Binder::Instance().Inject(file, [&](float, const std::string& text) { progress = text; });
  std::optional<ModuleDefinition> module = ReadModule(file);
  if (!module) throw WeaveError(progress);
  return *module;
}

std::string DepfileName(const path& file) {
  std::string name;
  for (char c : file.string()) name += c == ' ' ? "\\ " : std::string(1, c);
  return name;
}

}  // namespace

std::vector<std::string> Weave(const WeaveJob& job) {
  std::optional<std::string> text = ReadFile(job.root / job.header);
  if (!text) throw WeaveError("can't read " + job.header.string());
  path beside = WithExtension(job.header, ".cpp");
  ScanResult scan = Scan({job.header, *text}, {beside, ReadFile(job.root / beside).value_or("")});

  std::filesystem::create_directories(job.output.parent_path());
  ModuleDefinition module = Injected(scan.module, WithExtension(job.output, ".module"));

  TypeResolver resolver;
  for (const path& folder : job.searchFolders) resolver.AddSearchFolder(job.root / folder);
  std::set<std::string> includes = {job.header.lexically_relative(*job.header.begin())};
  // A bound class may move to another header, so the build has to know where each was found.
  std::string depfile = DepfileName(job.output) + ": " + DepfileName(job.root / job.header);
  for (const std::string& name : ReferencedNames(module)) {
    std::vector<const TypeResolver::Header*> headers = resolver.Resolve(name);
    if (headers.empty() && text->find("\nclass " + name + ";") != text->npos) {
      throw WeaveError(fmt::format("{}: error: {} is bound, but no header defines it", job.header.string(), name));
    }
    for (const TypeResolver::Header* header : headers) {
      if (includes.insert(header->include).second) depfile += " " + DepfileName(header->path);
    }
  }

  ReplaceFile(WithExtension(job.output, ".d"), depfile + "\n");
  ReplaceFileIfChanged(job.output, Emit(module, includes));
  return scan.warnings;
}

}  // namespace binder
