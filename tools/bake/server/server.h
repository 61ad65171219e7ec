#pragma once

#include "bake/plan.h"

namespace bake {

// Draws the pictures of content/server, which only a content server offers.
void PlanServerPictures(Plan& plan);

// The files of a content server, by path, that offers everything in a baked package as its revision `revision`.
std::map<std::string, std::string> ServerFiles(const Path& package, int revision);

}  // namespace bake
