// The sample's shadow pictures of the battle's soldier figures.
#pragma once

#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The battle's set of five shadow pictures (resource 2): soft dark ovals, each 32 x 16.
std::vector<SContentResource> BuildSoldierShadowResources();

}  // namespace content_builder
