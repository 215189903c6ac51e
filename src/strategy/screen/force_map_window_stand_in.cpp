// The force map's window in its least form: the current force map and its recorded life (its other
// operations are the strategy screen base's).
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/force_map.h"

namespace {
// Tracks the current force map through one shared pointer, which the constructor sets, the
// destructor clears and pGetForceMap hands out, so it is null while no map is registered. The
// window operations note themselves first and then pass to CTacMainBase.
CForceMap* s_pForceMap = nullptr;
}  // namespace

CForceMap::CForceMap()
{
    m_nScreenKind = kScreenKindForceMap;
    // The first instance keeps the slot: a second one built meanwhile is not registered, and its
    // destruction leaves the pointer alone.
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
    // The qualified call goes straight to the base, so no "CForceMap::Destroy" entry is recorded
    // here.
    CTacMainBase::Destroy();
}

bool CForceMap::Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator)
{
    const CTrace trace(*this, "CForceMap::Create", m_nScreenKind, city, userTurn);
    // A failure taken from the journal returns false before the base has created anything.
    if (g_StandInJournal.bTakeFailure("CForceMap::Create")) {
        return false;
    }
    return CTacMainBase::Create(city, userTurn, allocator);
}

void CForceMap::Open()
{
    g_StandInJournal.Record("CForceMap::Open", m_nScreenKind);
    CTacMainBase::Open();
}

void CForceMap::Close()
{
    g_StandInJournal.Record("CForceMap::Close", m_nScreenKind);
    CTacMainBase::Close();
}

void CForceMap::Destroy()
{
    g_StandInJournal.Record("CForceMap::Destroy", m_nScreenKind);
    CTacMainBase::Destroy();
}

CForceMap* pGetForceMap() { return s_pForceMap; }

void UpdateForceMap(EForce force) { g_StandInJournal.Record("UpdateForceMap", force); }
