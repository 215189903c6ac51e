// The sample content's field-object pictures: the colour and depth groups of every battle and versus
// stage the sample draws, whose gates, forts and headquarters the shown battle draws and the pointer
// finds.
#pragma once

#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The archives of the stage groups the program's table names for the field objects.
std::vector<SContentResource> SampleFieldObjectResources();

}  // namespace content_builder
