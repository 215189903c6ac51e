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
