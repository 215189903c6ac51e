// The sample's tuning values of a force founded in the new game's registry: the soldiers each of its
// cities starts with, and the gold and food of its sovereign district, which grow with the number of
// cities it starts with up to a cap. A force of one city starts with 5,000 soldiers, 4,000 gold and
// 12,000 food, a small house beside the sample's old forces (about 15,000 soldiers a city).
#include <span>

#include "content_builder/sample_content.h"

namespace content_builder {

namespace {

constexpr SAdjustParamValue kSampleNewForceParams[] = {
    {510, 5000},   // soldiers of each city whose force a registered officer leads
    {511, 10000},  // most gold a new force starts with
    {512, 3000},   // a new force's gold before its cities are counted
    {513, 1000},   // gold a new force gets for each city it starts with
    {514, 30000},  // most food a new force starts with
    {515, 8000},   // a new force's food before its cities are counted
    {516, 4000},   // food a new force gets for each city it starts with
};

}  // namespace

std::span<const SAdjustParamValue> GetSampleNewForceAdjustParamTable() { return kSampleNewForceParams; }

}  // namespace content_builder
