// The sample formation definitions: the cell file (resource 667) and the count file (resource 668) of
// the battle units' formations, shapes drawn by rule: a block of columns and rows centred on the centre
// line for each size, the commander in the middle of its front row, a siege machine's cell in the
// middle of its back row, and a column three wide for the column type.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// A formation table in the files' order: [type][kind][size][row][column] cells and [kind][size]
// counts.
struct SFormationTables {
    std::vector<int32_t> cells;
    std::vector<int32_t> counts;
};

// The sample shapes.
SFormationTables MakeSampleFormations();
// The two files of the tables, big-endian words.
Bytes BuildFormationCellFile(const SFormationTables& tables);
Bytes BuildFormationCountFile(const SFormationTables& tables);
// Both files as resources 667 and 668.
std::vector<SContentResource> BuildSampleFormationResources();

}  // namespace content_builder
