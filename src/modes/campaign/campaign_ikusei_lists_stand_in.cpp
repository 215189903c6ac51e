// Least bodies of the campaign training's lists until they exist: each records its call in the stand-in
// journal (the list's name and the row count) and is closed at once: the list run ends with no choice
// (list command 1).
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_ikusei_lists.h"
#include "ui/lists/list_manager.h"

namespace {

int32_t nLeastList(const char* name, uint32_t count)
{
    g_StandInJournal.Record(name, static_cast<int32_t>(count));
    CListManager::bSetListCtrlCmd(LISTCMD_CANCEL);
    return -1;
}

}  // namespace

int32_t nSelectCampaignIkuseiSkill(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, LIST_TAB_PARAM*,
                                   uint32_t, ECancel, ovra::IMemoryAllocator*)
{
    return nLeastList("nSelectCampaignIkuseiSkill", count);
}

int32_t nSelectCampaignIkuseiHisaku(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, LIST_TAB_PARAM*,
                                    uint32_t, ECancel, ovra::IMemoryAllocator*)
{
    return nLeastList("nSelectCampaignIkuseiHisaku", count);
}

int32_t nSelectCampaignIkuseiTactics(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, LIST_TAB_PARAM*,
                                     uint32_t, ECancel, ovra::IMemoryAllocator*)
{
    return nLeastList("nSelectCampaignIkuseiTactics", count);
}

int32_t nSelectCampaignIkuseiKizuna(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, LIST_TAB_PARAM*,
                                    uint32_t, ECancel, ovra::IMemoryAllocator*)
{
    return nLeastList("nSelectCampaignIkuseiKizuna", count);
}
