/*
 * Checks the arguments and the target, then weaves one header. Warnings go to stderr and leave the
 * exit code at 0; a wrong call gives 2, a refused target or an exception 1.
 */
#include <fmt/core.h>

#include "binder/weaver/binder_settings.h"
#include "binder/weaver/weave.h"

// Run by the build, once for each header that declares bindings: see cmake/weave.cmake.
int main(int argc, char** argv) {
  if (argc < 5) {
    fmt::print(stderr, "usage: marvolune-weave TARGET ROOT HEADER OUTPUT [SEARCH_FOLDER...]\n");
    return 2;
  }
  if (!binder::BinderSettings::IsEnabled(argv[1])) {
    fmt::print(stderr, "{}: error: bindings are not woven into the target {}\n", argv[3], argv[1]);
    return 1;
  }
  try {
    // When `argc` is 5 the last range is empty, so there are no search folders.
    for (const std::string& warning : binder::Weave({argv[2], argv[3], argv[4], {argv + 5, argv + argc}})) {
      fmt::print(stderr, "{}\n", warning);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
