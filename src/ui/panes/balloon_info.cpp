// The information balloon's least form: its shown flag and its manager's made flag.
#include "ui/panes/balloon_info.h"

#include "gamedata/stand_in_journal.h"

namespace {
CBalloonInfo s_BalloonInfo;
bool s_bBalloonInfoCreated = false;
}  // namespace

void CBalloonInfo::Hide()
{
    g_StandInJournal.Record("CBalloonInfo::Hide");
    m_bVisible = false;
}

void CBalloonInfo::UpdateData() { g_StandInJournal.Record("CBalloonInfo::UpdateData", m_nType); }

void CBalloonInfo::BringToTop() { g_StandInJournal.Record("CBalloonInfo::BringToTop"); }

bool CBalloonInfoManager::Create(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CBalloonInfoManager::Create");
    static_cast<void>(allocator);
    s_bBalloonInfoCreated = true;
    return true;
}

void CBalloonInfoManager::Destroy()
{
    g_StandInJournal.Record("CBalloonInfoManager::Destroy");
    if (s_bBalloonInfoCreated) {
        s_BalloonInfo.Hide();
        s_bBalloonInfoCreated = false;
    }
}

bool CBalloonInfoManager::isCreated() { return s_bBalloonInfoCreated; }

CBalloonInfo* pGetBalloonInfo() { return &s_BalloonInfo; }
