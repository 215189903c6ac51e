// The full realm's forts: the endurance a castle's forts stand at in battle, held by each city that is
// fought over on a battle stage.
#include <cstdint>

#include "content_builder/full_realm_plan.h"
#include "content_builder/sample_records.h"
#include "gamedata/realm/city.h"

namespace content_builder {

namespace {

// A castle's special fort holds three eighths of its city's gate defence (the most such a fort holds,
// 300, at a force's seat, whose gates hold 800), each strengthening camp an eighth (100 there). A fort
// without endurance (-1) counted as fallen from the battle's start: it could be walked into but not
// attacked, and the battle AI never fought over it.
constexpr int32_t kFortEighths = 3;
constexpr int32_t kCampEighths = 1;

}  // namespace

void FillFortDefences(CScenarioBuilder& builder)
{
    using S = SCitySaveData;
    builder.EditAllRecords<S>(DATA_KIND_CITY, [](S& r, uint32_t /*slot*/) {
        if (r.nGet<S::kStage>() < 0) {
            return;
        }
        const int32_t gate = r.nGetAt<S::kGate>(0);
        r.Set<S::kHeihouJin>(gate * kFortEighths / 8);
        for (uint32_t k = 0; k < S::kKyoukaJin.uiCount; ++k) {
            r.SetAt<S::kKyoukaJin>(k, gate * kCampEighths / 8);
        }
    });
}

}  // namespace content_builder
