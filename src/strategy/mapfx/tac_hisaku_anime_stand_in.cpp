// Least body of the secret-plan animation: its calls are kept for the tests, nothing is drawn.
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "strategy/mapfx/tac_hisaku_anime.h"

namespace {

// One list serves all objects and the static readers; it is built on first use, so it does not
// depend on the order in which static objects are set up.
std::vector<CTacHisakuAnime::SCall>& Calls() {
    static std::vector<CTacHisakuAnime::SCall> calls;
    return calls;
}

constexpr STacHisakuAnimeData kNoData{static_cast<EPerson>(-1), static_cast<EPerson>(-1), static_cast<EHisaku>(-1),
                                      0, 0, 0, 0};

void Keep(const char* name, int32_t scene, const STacHisakuAnimeData& data) {
    // The journal stays small: a run that never clears it keeps its first calls only.
    constexpr size_t kCallMax = 4096;
    // With 4096 entries kept, later calls are dropped silently and uiGetCallNum stays at 4096
    // until ClearCalls.
    if (Calls().size() < kCallMax) {
        Calls().push_back(CTacHisakuAnime::SCall{name, scene, data});
    }
}

}  // namespace

CTacHisakuAnime::~CTacHisakuAnime() { Destroy(); }

bool CTacHisakuAnime::Create(uint32_t flags, CTacMainBase* /*parent*/, ovra::IMemoryAllocator* /*allocator*/) {
    // Only Create and Action also reach the shared journal; Destroy and SetVisible are found in
    // the kept calls alone.
    g_StandInJournal.Record("CTacHisakuAnime::Create", static_cast<int32_t>(flags));
    Keep("Create", -1, kNoData);
    m_bCreated = true;
    return true;
}

void CTacHisakuAnime::Action(int32_t scene, const STacHisakuAnimeData* data) {
    if (!m_bCreated || data == nullptr) {
        return;
    }
    g_StandInJournal.Record("CTacHisakuAnime::Action", scene, data->eHisaku, data->eGuardPerson, data->nGuardRate);
    Keep("Action", scene, *data);
}

// The flag makes a repeated call do nothing, so an explicit Destroy followed by the destructor
// keeps one entry.
void CTacHisakuAnime::Destroy() {
    if (m_bCreated) {
        Keep("Destroy", -1, kNoData);
        m_bCreated = false;
    }
}

void CTacHisakuAnime::SetVisible(int32_t visible) {
    if (m_bCreated) {
        Keep(visible != 0 ? "Show" : "Hide", -1, kNoData);
    }
}

uint32_t CTacHisakuAnime::uiGetCallNum() { return static_cast<uint32_t>(Calls().size()); }

// The pointer goes into the vector: the next kept call may move the entries, and ClearCalls ends
// them.
const CTacHisakuAnime::SCall* CTacHisakuAnime::pcGetCall(uint32_t i) {
    return i < Calls().size() ? &Calls()[i] : nullptr;
}

void CTacHisakuAnime::ClearCalls() { Calls().clear(); }
