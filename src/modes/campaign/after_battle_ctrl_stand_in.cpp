// The least form of the after-battle result dialog: the record's words and lists go to the stand-in
// journal and the dialog returns at once.
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/after_battle_ctrl.h"

void CAfterBattleCtrl::DoCommand(SAfterBattleDlgParam param, ovra::IMemoryAllocator* allocator) {
    g_StandInJournal.Record("CAfterBattleCtrl::DoCommand", allocator != nullptr ? 1 : 0);
    for (int32_t i = 0; i < SAfterBattleDlgParam::kWordNum; i += 3) {
        g_StandInJournal.Record("CAfterBattleCtrl::DoCommand words", i, param.nGetWord(i), param.nGetWord(i + 1),
                                param.nGetWord(i + 2));
    }
    for (int32_t slot = 0; slot < SAfterBattleDlgParam::kListNum; ++slot) {
        const SAfterBattleDlgList& list = param.asList[slot];
        for (int32_t n = 0; list.pePerson != nullptr && n < list.nNum; ++n) {
            g_StandInJournal.Record("CAfterBattleCtrl::DoCommand list", slot, n, list.pePerson[n]);
        }
    }
}
