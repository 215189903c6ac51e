// What the battle's cut-ins ask of the scene: the end of a cut-in and of the opening, the short army
// name, and the least forms of the balloon, the tutorial's end step and the scripted event's end,
// which later issues of the battle UI, tutorial and events replace.
#include <cstdio>
#include <cstring>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

void CBtlSceneManager::EndOpening()
{
    SetVisibleForGungi(1);
    m_uiStateFlags &= ~kStateOpening;
    m_nCouncilView = 0;
    m_nBattleInputOpen = 1;
}


void CBtlSceneManager::TriggerTutorialBattleEnd() { g_StandInJournal.Record("CBtlSceneManager::TriggerTutorialBattleEnd"); }

void CBtlSceneManager::ExecBtlEndEvent()
{
    if (m_nBtlEvent != 0) {
        g_StandInJournal.Record("CBtlEvent::ExecBtlEndEvent");
    }
}

void CBtlSceneManager::GetShortGunzeiName(char* out, uint32_t size, const char* format, const char* name, int32_t max)
{
    if (out == nullptr || size == 0) {
        return;
    }
    char cut[64];
    std::snprintf(cut, sizeof(cut), "%s", name != nullptr ? name : "");
    const size_t limit = max > 0 ? static_cast<size_t>(max) : 0;
    if (std::strlen(cut) > limit && limit >= 3) {
        // Cut on a whole character (Shift-JIS lead bytes take two), then the ellipsis.
        size_t end = 0;
        while (end < limit - 2) {
            const auto lead = static_cast<unsigned char>(cut[end]);
            const size_t step = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
            if (end + step > limit - 2) {
                break;
            }
            end += step;
        }
        cut[end] = '\x81';
        cut[end + 1] = '\x63';
        cut[end + 2] = '\0';
    }
    std::snprintf(out, size, format, cut);
}
