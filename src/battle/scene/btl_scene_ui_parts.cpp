// The UI-part groups a battle holds while it runs: loaded in order at its creation, stopping at the
// first that cannot be had, and given back in reverse order at its teardown, exactly those it took.
#include "battle/scene/btl_scene_manager.h"

#include <iterator>

#include "ui/framework/parts_mgr.h"

namespace {

// Every battle's groups, then those a battle with display adds.
constexpr int32_t kUIPartGroups[] = {135, 286, 261, 78, 59, 46, 37, 38};
constexpr int32_t kAlwaysGroupNum = 3;

}  // namespace

bool CBtlSceneManager::bLoadUIPartGroups(int32_t display)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr) {
        return true;
    }
    const int32_t count = display != 0 ? static_cast<int32_t>(std::size(kUIPartGroups)) : kAlwaysGroupNum;
    for (int32_t i = m_nUIPartGroupsTaken; i < count; ++i) {
        if (!parts->Load(static_cast<EG1T>(kUIPartGroups[i]), -1, nullptr)) {
            return false;
        }
        m_nUIPartGroupsTaken = i + 1;
    }
    return true;
}

void CBtlSceneManager::UnloadUIPartGroups()
{
    CPartsMgr* parts = pGetPartsMgr();
    while (m_nUIPartGroupsTaken > 0) {
        --m_nUIPartGroupsTaken;
        if (parts != nullptr) {
            parts->UnLoad(static_cast<EG1T>(kUIPartGroups[m_nUIPartGroupsTaken]), -1, nullptr);
        }
    }
}

namespace {

// The arms icons: the sheets, their cells, and the row of each side colour and column of each arms.
constexpr int32_t kPartArmsLarge = 5043;
constexpr int32_t kPartArmsSmall = 5044;
constexpr int32_t kArmsLarge = 20;
constexpr int32_t kArmsSmall = 16;
constexpr int32_t kColourRow[4] = {0, 2, 1, 3};
constexpr int32_t kArmsColumn[18] = {0, 2, 1, 3, 4, 5, 7, 6, 10, 11, 8, 9, 15, 17, 14, 16, 13, 12};

}  // namespace

CQuorSurface* CBtlSceneManager::eGetHeikaPartsIndexAndRegion(CREGION* region, EBTL_COLOR colour, EHeika arms, int32_t large)
{
    CREGION sheet;
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* surface =
        parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(large != 0 ? kPartArmsLarge : kPartArmsSmall), &sheet)
                         : nullptr;
    const int32_t size = large != 0 ? kArmsLarge : kArmsSmall;
    const int32_t c = static_cast<int32_t>(colour);
    const int32_t a = static_cast<int32_t>(arms);
    const int32_t row = c >= 0 && c < 4 ? kColourRow[c] : 0;
    const int32_t column = a >= 0 && a < 18 ? kArmsColumn[a] : 0;
    if (region != nullptr) {
        *region = CREGION(sheet.x + column * size, sheet.y + row * size, size, size);
    }
    return surface;
}
