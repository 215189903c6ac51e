// Least body of the duel screen: records each call and ends each duel with the scripted code and result.
#include "battle/presentation/btl_single_combat.h"

#include "gamedata/stand_in_journal.h"

namespace {

// Plays no duel and draws nothing: two file-wide values hold the scripted outcome, and the methods
// hand it back. SetScriptedDuel fills them, DoBattle returns the code and GetResult copies out the
// result, so the script has to be set before those two are called. The other methods leave the
// outcome alone and, apart from Init also resetting the cards and choices, do little more than
// write to the journal.
constinit int32_t s_nCode = CBtlSingleCombatUI::kCodeFinished;
constinit CSingleCombatResult s_Result{{-1, -1, 0, 0}};

}  // namespace

void CBtlSingleCombatUI::Init()
{
    for (CSingleCombatCardUnit& card : m_aCardUnits) {
        card.init();
    }
    for (CSingleCombatChoice& choice : m_aChoices) {
        choice.init();
    }
    g_StandInJournal.Record("CBtlSingleCombatUI::Init");
}

bool CBtlSingleCombatUI::Create(const CUnitSrc* first, const CUnitSrc* second, ovra::IMemoryAllocator* /*allocator*/,
                                int32_t firstSide, int32_t againstPlayer, int32_t autoPlay, int32_t noPresentation,
                                CUnitFormation* /*firstUnit*/, CUnitFormation* /*secondUnit*/)
{
    g_StandInJournal.Record("CBtlSingleCombatUI::Create", firstSide, againstPlayer, autoPlay, noPresentation);
    // Both units are required; a null one makes this return false, though the call has already
    // been journalled.
    return first != nullptr && second != nullptr;
}

int32_t CBtlSingleCombatUI::DoBattle(const CUnitSrc* /*first*/, const CUnitSrc* /*second*/)
{
    g_StandInJournal.Record("CBtlSingleCombatUI::DoBattle", s_nCode);
    return s_nCode;
}

void CBtlSingleCombatUI::Destroy() { g_StandInJournal.Record("CBtlSingleCombatUI::Destroy"); }

void CBtlSingleCombatUI::GetResult(CSingleCombatResult& result) const { result = s_Result; }

void CBtlSingleCombatUI::ShowDirectionSimpleSingleCombat(CUnitFormation* const /*units*/[2],
                                                         const CSingleCombatResult& /*result*/, int32_t first,
                                                         int32_t second, ovra::IMemoryAllocator* /*allocator*/,
                                                         int32_t code, const CSingleCombatCardUnit* /*cards0*/,
                                                         const CSingleCombatCardUnit* /*cards1*/)
{
    g_StandInJournal.Record("CBtlSingleCombatUI::ShowDirectionSimpleSingleCombat", first, second, code);
}

// The values are shared by every instance and outlast Destroy and Init, so a script stays in force
// until the next call here.
void CBtlSingleCombatUI::SetScriptedDuel(int32_t code, const CSingleCombatResult& result)
{
    s_nCode = code;
    s_Result = result;
}
