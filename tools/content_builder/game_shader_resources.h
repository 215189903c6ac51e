// The game's six pixel shaders as the resources the pixel-shader manager loads: each packed
// compiled-shader file under its resource id.
#pragma once

#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// Resources 747, 748, 749, 750, 746 and 674: the shaders of E_PIXELSHADER_ID 0-5 in that order.
std::vector<SContentResource> BuildGameShaderResources();

}  // namespace content_builder
