// The secret-plan animation on the strategy map: the acting side and the target's guard shown before
// and after the guard is decided.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CTacMainBase;
namespace ovra {
class IMemoryAllocator;
}

// What one scene of the animation shows, in this order.
struct STacHisakuAnimeData {
    EPerson ePerson;        // the executing officer
    EPerson eGuardPerson;   // the guard officer, -1 none
    EHisaku eHisaku;        // the plan
    int32_t nGuardRate;     // the guard's chance in percent
    int32_t bPlayerForce;   // the acting force is the player's
    int32_t bTried;         // the target tried to guard
    int32_t bNotBlocked;    // the plan went through
};

// Least form until the map presentation is built: every call is kept in a journal the tests read
// (the stand-in journal gets "CTacHisakuAnime::Create" and "CTacHisakuAnime::Action": scene, plan,
// guard, rate) and nothing is shown.
class CTacHisakuAnime {
public:
    // One call as it was made: the operation's name, the scene (-1 for the others) and the data.
    struct SCall {
        const char* pszName;
        int32_t nScene;
        STacHisakuAnimeData data;
    };

    CTacHisakuAnime() = default;
    ~CTacHisakuAnime();
    CTacHisakuAnime(const CTacHisakuAnime&) = delete;
    CTacHisakuAnime& operator=(const CTacHisakuAnime&) = delete;

    bool Create(uint32_t flags, CTacMainBase* parent, ovra::IMemoryAllocator* allocator);
    // Plays scene 0 (before the guard) or 1 (its outcome) modally.
    void Action(int32_t scene, const STacHisakuAnimeData* data);
    void Destroy();
    // Shows or hides the animation's view.
    void SetVisible(int32_t visible);
    bool isCreated() const { return m_bCreated; }

    // The journal of every animation's calls since the last clear.
    static uint32_t uiGetCallNum();
    static const SCall* pcGetCall(uint32_t i);
    static void ClearCalls();

private:
    bool m_bCreated = false;
};
