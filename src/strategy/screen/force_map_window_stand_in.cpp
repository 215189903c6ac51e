// The force map's window in its least form: the current force map and its recorded deletion (its
// other operations are the strategy screen base's).
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/force_map.h"

namespace {
CForceMap* s_pForceMap = nullptr;
}  // namespace

CForceMap::CForceMap()
{
    m_nScreenKind = kScreenKindForceMap;
    if (s_pForceMap == nullptr) {
        s_pForceMap = this;
    }
}

CForceMap::~CForceMap()
{
    g_StandInJournal.Record("CForceMap::~CForceMap");
    if (s_pForceMap == this) {
        s_pForceMap = nullptr;
    }
}

CForceMap* pGetForceMap() { return s_pForceMap; }

void UpdateForceMap(EForce force) { g_StandInJournal.Record("UpdateForceMap", force); }
