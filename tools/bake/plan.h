#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

// A fault in a source, shown as "file:line: reason". It fails the bake.
class Error : public std::runtime_error {
 public:
  Error(const Path& file, std::string_view reason);
  Error(const Path& file, int line, std::string_view reason);
};

// The files that one job makes, by their path in the package.
struct Outputs {
  void Add(std::string path, std::string bytes) { files[std::move(path)] = std::move(bytes); }

  std::map<std::string, std::string> files;
};

// One unit of work. It runs again only when its name, an input, its parameters or its step's code has changed, so
// its outputs must depend on nothing else. Jobs run side by side, in no fixed order.
struct Job {
  std::string name;  // Unique within the step.
  std::vector<Path> inputs;
  std::string parameters;
  std::function<void(Outputs&)> run;
};

// What a step is handed to list its jobs. Planning happens at every build, so it leaves all real work to the jobs.
struct Plan {
  // The files below content/<folder>, sorted; only those with the extension (".svg") if one is given.
  std::vector<Path> Files(std::string_view folder, std::string_view extension = {}) const;

  // A source's path below content/, such as "art/icons/coin.svg".
  std::string NameOf(const Path& source) const;

  void Add(Job job) { jobs.push_back(std::move(job)); }

  Path content;
  std::vector<Job> jobs;
};

struct Step {
  std::string_view name;
  void (*plan)(Plan&);
  // The files and folders, relative to tools/bake, whose code decides what the step's jobs make.
  std::vector<std::string_view> code;
};

std::vector<Step> AllSteps();

}  // namespace bake
