// Least forms of the battle's command-gauge effects and tutorial steps: recorded calls; and the
// sides' technology factors, none until the player's actions exist.
#include "battle/scene/btl_scene_manager.h"

#include "gamedata/stand_in_journal.h"

// Draws nothing: the journal entry with the screen point and depth is the whole effect.
void CBtlSceneManager::CreateSaihaiUpEffect(const CNPOINT& screen, int32_t depth)
{
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiUpEffect", screen.x, screen.y, depth);
}

void CBtlSceneManager::CreateSaihaiDownEffect(const CNPOINT& screen, int32_t depth)
{
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiDownEffect", screen.x, screen.y, depth);
}

bool CBtlSceneManager::isTutorialBattle() const { return m_nTutorial != 0 && m_nTutorialPage != 0 && !isOnlinePvP(0); }

// Step 64 is bit 0 of the second word; a step outside 0 to 127 reads as not run and never reaches
// the array.
bool CBtlSceneManager::isTutorialFlag(int32_t step) const
{
    return step >= 0 && step < 128 && (m_aullTutorialSteps[step >> 6] >> (step & 63) & 1u) != 0;
}

// Returns the step's own number when it runs, or -1 when it is refused.
int32_t CBtlSceneManager::TriggerTutorial(int32_t step, int32_t argument)
{
    if (!isTutorialBattle() || step < 0 || step >= 128 || isTutorialFlag(step)) {
        return -1;
    }
    // Once marked, a repeated call returns -1 and adds no journal entry.
    m_aullTutorialSteps[step >> 6] |= uint64_t{1} << (step & 63);
    g_StandInJournal.Record("CBtlSceneManager::TriggerTutorial", step, argument);
    return step;
}

// Null in every case, as is the player's officer below, so callers have to cope with having
// neither.
const CPerson* CBtlSceneManager::pcGetTutorialAdviser() const { return nullptr; }

const CPerson* CBtlSceneManager::pcGetTutorialPlayer() const { return nullptr; }

// Recorded on each call, with no test for a tutorial battle and no step marked; the three
// sequences below behave alike.
void CBtlSceneManager::TriggerTutorialTactics() { g_StandInJournal.Record("CBtlSceneManager::TriggerTutorialTactics"); }

void CBtlSceneManager::TriggerTutorialGateDestruction(const CNPOINT& position) const
{
    g_StandInJournal.Record("CBtlSceneManager::TriggerTutorialGateDestruction", position.x, position.y);
}

void CBtlSceneManager::TriggerTutorialSenzai(int32_t unit) const
{
    g_StandInJournal.Record("CBtlSceneManager::TriggerTutorialSenzai", unit);
}

void CBtlSceneManager::TriggerTutorialAmbush(int32_t unit) const
{
    g_StandInJournal.Record("CBtlSceneManager::TriggerTutorialAmbush", unit);
}

// The factor is 0 for every side and technology.
int32_t CBtlSceneManager::nGetTechnoFuctor(int32_t /*side*/, int32_t /*technology*/) const { return 0; }

void CBtlSceneManager::SetTutorial(int32_t tutorial, int32_t page, int32_t kind)
{
    m_nTutorial = tutorial;
    m_nTutorialPage = page;
    m_nTutorialKind = kind;
}
