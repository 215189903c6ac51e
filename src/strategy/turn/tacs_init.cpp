// The strategy screens' start-up initialisation: the city view's depth bias from city map 54.
#include "strategy/turn/tacs_init.h"

#include <cstdint>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "core/lowlib/census.h"

namespace {

// The city map whose depths the city view measures its buildings against.
constexpr uint32_t kTacsInitCityMap = 54;

}  // namespace

void TacsInit() {
    census::Made("TacsInit");
    // A missing file leaves the table and the arrangement empty; start-up goes on either way.
    static_cast<void>(CBtlMapManager::LoadCellDepth(kTacsInitCityMap, 0));
    CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr) {
        return;
    }
    static_cast<void>(objects->ReadArrData(kTacsInitCityMap, 1, 0));
    int32_t x = 0;
    int32_t y = 0;
    if (const SBtlArrData* first = objects->pcGetArrData(0)) {
        x = first->nGet<SBtlArrData::kSquareX>();
        y = first->nGet<SBtlArrData::kSquareY>();
    }
    objects->SetCityDepthBias(CBtlMapManager::nGetCellDepth(x, y));
    objects->DestroyBtlObj();
}
