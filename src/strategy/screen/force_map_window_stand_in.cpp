// The force map's window in its least form: the current force map, its open flag and the recorded
// calls.
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/force_map.h"

namespace {
CForceMap* s_pForceMap = nullptr;
}  // namespace

CForceMap::CForceMap()
{
    if (s_pForceMap == nullptr) {
        s_pForceMap = this;
    }
}

CForceMap::~CForceMap()
{
    if (s_pForceMap == this) {
        s_pForceMap = nullptr;
    }
}

void CForceMap::Open()
{
    g_StandInJournal.Record("CForceMap::Open");
    m_bOpen = true;
}

void CForceMap::Close()
{
    g_StandInJournal.Record("CForceMap::Close");
    m_bOpen = false;
}

void CForceMap::Destroy()
{
    g_StandInJournal.Record("CForceMap::Destroy");
    m_bOpen = false;
}

CForceMap* pGetForceMap() { return s_pForceMap; }

void UpdateForceMap(EForce force) { g_StandInJournal.Record("UpdateForceMap", force); }
