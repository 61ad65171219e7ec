#pragma once

#include <vector>

#include "engine/scene/node.h"

// Sample screens that show every part of the kit. Their words are fixed, so that one picture shows several scripts.
namespace gallery {

std::vector<engine::Node> Pages();

// A lit piece of track with its camera, for the pages to lie over.
engine::Node Stage();

}  // namespace gallery
