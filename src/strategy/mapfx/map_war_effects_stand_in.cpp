// The least map-war clash: its officers checked, its updates counted, nothing drawn.
#include "strategy/mapfx/map_war_effects.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"

bool CMapWarEffects::bCreate(EPerson commander0, int32_t /*strength0*/, int32_t /*reserved0*/, EPerson commander1,
                             int32_t /*strength1*/, int32_t /*reserved1*/, int32_t stage, int32_t side,
                             CField* /*parent*/, int32_t /*priority*/, ovra::IMemoryAllocator* /*allocator*/)
{
    g_StandInJournal.Record("CMapWarEffects::bCreate", commander0, commander1, stage, side);
    m_uiUpdates = 0;
    nEndReason = -1;
    // The clash takes over from the black screen that led into the battle: the asynchronous reading
    // that screen switched on ends.
    SetAsyncRead(0);
    m_bCreated = pcBound(cGetPersonElement()->pcGetPerson(commander0)) != nullptr &&
                 pcBound(cGetPersonElement()->pcGetPerson(commander1)) != nullptr;
    return m_bCreated;
}

bool CMapWarEffects::bUpdate(int32_t winner, int32_t /*side0Even*/, int32_t /*side0Odd*/, int32_t /*side1Even*/,
                             int32_t /*side1Odd*/)
{
    ++m_uiUpdates;
    return winner == -1;
}

void CMapWarEffects::Destroy()
{
    g_StandInJournal.Record("CMapWarEffects::Destroy", static_cast<int32_t>(m_uiUpdates));
    m_bCreated = false;
}
