// The promoted officer's life after his promotion: the promotion realm with a promoted officer (record
// 0, officer 750 serving the player in city 0 with face 1900, type 0, no training yet) and the
// trainings, expedition events, skills and secret plans as the tests lay them out.
#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/lowlib/raw_field.h"
#include "gamedata/batteki_expedition.h"
#include "gamedata/batteki_training.h"
#include "modes/promotion/batteki_city_info.h"
#include "modes/promotion/batteki_notes.h"
#include "modes/promotion/batteki_util.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "promotion_fixture.h"

namespace promotion_test {

// The active sprite screen's darkening (its first screen effect): its priority, the level it heads
// for and how many begins hold it.
struct SDarkening {
    uint32_t uiPriority = 0;
    int32_t nTarget = -1;
    int32_t nNest = -1;
};
inline SDarkening Darkening() {
    const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    const CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect() : nullptr;
    return effect != nullptr ? SDarkening{effect->uiGetPriority(), effect->nGetTargetLevel(), effect->nGetNestCount()}
                             : SDarkening{};
}

// What the information window installed for the dialogs' shortcut saw: the runs, the city it was
// opened on, whether the focus had been taken from the dialog then and the darkening behind it.
struct SCityInfoSeen {
    int32_t nRuns = 0;
    int32_t nCity = -2;
    bool bFocusTaken = false;
    SDarkening darkening;
};
inline SCityInfoSeen g_CityInfoSeen;
inline void RecordCityInfo(ovra::IMemoryAllocator* /*allocator*/, ovra::CMemoryAllocator* /*listHeap*/, ECity city) {
    ++g_CityInfoSeen.nRuns;
    g_CityInfoSeen.nCity = static_cast<int32_t>(city);
    g_CityInfoSeen.bFocusTaken = g_WindowSystem.pGetFocusView() == nullptr;
    g_CityInfoSeen.darkening = Darkening();
}

// The shortcut's darkening over an open promotion dialog (priority 0x50000): it nests in the dialog's
// fog, which keeps its place under the dialog and its level, so the window opens over the dialog as
// the dialog stands; when the window is gone the dialog's fog is still held, at its level.
inline void ExpectTheDialogsFogHeldAroundTheWindow(const SDarkening& after) {
    constexpr uint32_t kDialogFog = 0x50000 - 1;
    constexpr int32_t kFogLevel = 178;
    EXPECT_EQ(g_CityInfoSeen.darkening.nNest, 2);
    EXPECT_EQ(g_CityInfoSeen.darkening.uiPriority, kDialogFog);
    EXPECT_EQ(g_CityInfoSeen.darkening.nTarget, kFogLevel);
    EXPECT_EQ(after.nNest, 1);
    EXPECT_EQ(after.uiPriority, kDialogFog);
    EXPECT_EQ(after.nTarget, kFogLevel);
}

// A frame pumped by a fade's wait outside a scripted run: 33 ms on the stepped clock, the screen drawn
// so that the effect's level moves.
inline void PumpFadeFrame(void* /*context*/) {
    plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
    g_WindowSystem.ManagedUpdateOffScreen();
}
// Runs the dialog's ZL with the recording window installed and the fades' frames pumped.
template <class TDialog>
int32_t nPressZl(TDialog& dialog) {
    g_CityInfoSeen = SCityInfoSeen{};
    batteki::InstallCityInfo(&RecordCityInfo);
    SetRenderSceneHook(&PumpFadeFrame, nullptr);
    const int32_t result = dialog.on_l2_up(nullptr);
    SetRenderSceneHook(nullptr, nullptr);
    batteki::InstallCityInfo(nullptr);
    return result;
}

// The promoted officer's chronicle lines heard while it lives.
class CNotesHeard {
public:
    CNotesHeard() { batteki::SetNoteListener(&Hear, this); }
    ~CNotesHeard() { batteki::SetNoteListener(nullptr, nullptr); }
    CNotesHeard(const CNotesHeard&) = delete;
    CNotesHeard& operator=(const CNotesHeard&) = delete;
    std::vector<std::string> m_Lines;

private:
    static void Hear(void* context, const char* line) { static_cast<CNotesHeard*>(context)->m_Lines.push_back(line); }
};

inline constexpr int32_t kOfficer = 750;
inline constexpr int32_t kFace = 1900;

// One training entry: kind (0 leadership, 1 war, 2 politics, 3 intelligence, 4 skill, -1 none), bonus,
// skill and success rate.
struct STrainingEntry {
    int32_t nKind;
    int32_t nBonus;
    int32_t nSkill;
    int32_t nRate;
};

// An expedition event: type, provinces allowed (bit p: province p), base rises (leadership, war,
// intelligence, politics; -1 none), skills, tactics, plans and troop arm (-1 none).
struct SEventSpec {
    int32_t nType = 0;
    int32_t nProvinces = 0x3F;
    std::array<int32_t, 4> anRise = {-1, -1, -1, -1};
    std::array<int32_t, 2> anSkill = {-1, -1};
    std::array<int32_t, 5> anTactics = {-1, -1, -1, -1, -1};
    std::array<int32_t, 3> anHisaku = {-1, -1, -1};
    int32_t nHeika = -1;
};

class CBattekiLifeTest : public CPromotionTest {
protected:
    void SetUp() override {
        CPromotionTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetBattekiTrainingElement()->Bind();
        gd.cGetBattekiExpeditionElement()->Bind();
        gd.cGetSkillElement()->Bind();
        gd.cGetPersonBiographyElement()->Bind();
        for (int32_t t = 0; t < 50; ++t) {
            PutTraining(t, -1, {});
        }
        for (int32_t e = 0; e < 50; ++e) {
            PutEvent(e, SEventSpec{.nProvinces = 0});
        }
        Officer(kOfficer, 0, kCity).Abilities(50, 50, 50, 50).Put<SPersonSaveData::kFace>(kFace);
        Rebuild();
        g_GameData.SetCurrentTurn(20);
        CBattekiPerson* record = pcRecord(0);
        record->SetActive(true);
        record->SetPerson(kOfficer);
        record->SetType(0);
        for (uint32_t i = 0; i < 4; ++i) {
            record->SetRecordedParam(i, 50);
        }
        for (uint32_t k = 0; k < 3; ++k) {
            record->SetEvent(k, -1);
        }
        for (uint32_t k = 0; k < 5; ++k) {
            record->SetTactics(k, -1);
        }
        for (uint32_t s = 0; s < 20; ++s) {
            record->SetSkills(s, 0);
        }
        record->SetHouseKind(2);
        record->SetForeignerHeikaBits(0);
        for (uint32_t k = 0; k < 5; ++k) {
            pcPerson(kOfficer)->SetHisaku(k, static_cast<EHisaku>(-1));
        }
    }

    static CBattekiPerson* pcLife() { return pcRecord(0); }
    static CPerson* pcOfficer() { return pcPerson(kOfficer); }

    // Training t of grade (-1: offered at no stage) with up to four entries; the others empty.
    static void PutTraining(int32_t t, int32_t grade, std::initializer_list<STrainingEntry> entries) {
        using S = SBattekiTrainingSaveData;
        SBattekiTrainingSaveData* r = g_GameData.cGetBattekiTrainingElement()->pGetRecord(static_cast<uint32_t>(t));
        std::memset(r->aby, 0, sizeof(r->aby));
        r->Set<S::kNumber>(t);
        const char name[] = {'T', static_cast<char>('0' + t / 10), static_cast<char>('0' + t % 10), 0};
        std::memcpy(r->pbyGet<S::kName>(), name, sizeof(name));
        r->Set<S::kCategory>(grade);
        uint32_t k = 0;
        for (const STrainingEntry& e : entries) {
            SetRawField(r->aby, S::kKind[k], e.nKind);
            SetRawField(r->aby, S::kBonus[k], e.nBonus);
            SetRawField(r->aby, S::kSkill[k], e.nSkill);
            SetRawField(r->aby, S::kRate[k], e.nRate);
            ++k;
        }
        for (; k < 4; ++k) {
            SetRawField(r->aby, S::kKind[k], -1);
            SetRawField(r->aby, S::kSkill[k], -1);
        }
    }

    static void PutEvent(int32_t e, const SEventSpec& spec) {
        using S = SBattekiExpeditionSaveData;
        SBattekiExpeditionSaveData* r = g_GameData.cGetBattekiExpeditionElement()->pGetRecord(static_cast<uint32_t>(e));
        std::memset(r->aby, 0, sizeof(r->aby));
        r->Set<S::kNumber>(e);
        r->Set<S::kType>(spec.nType);
        for (uint32_t p = 0; p < 6; ++p) {
            r->SetAt<S::kProvince>(p, (spec.nProvinces >> p) & 1);
        }
        r->Set<S::kTousotsuUp>(spec.anRise[0]);
        r->Set<S::kBuryokuUp>(spec.anRise[1]);
        r->Set<S::kChiryokuUp>(spec.anRise[2]);
        r->Set<S::kSeijiUp>(spec.anRise[3]);
        for (uint32_t i = 0; i < 2; ++i) {
            r->SetAt<S::kSkill>(i, spec.anSkill[i]);
        }
        for (uint32_t i = 0; i < 5; ++i) {
            r->SetAt<S::kTactics>(i, spec.anTactics[i]);
        }
        for (uint32_t i = 0; i < 3; ++i) {
            r->SetAt<S::kHisaku>(i, spec.anHisaku[i]);
        }
        r->Set<S::kHeika>(spec.nHeika & 0xFF);
    }

    // Secret plan h of kind (0, 1 or 2) and base point.
    static void PutPlan(int32_t h, int32_t kind, int32_t point) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kType>(kind);
        r->Set<SHisakuSaveData::kPoint>(point);
    }

    // The expedition started turns ago (the current turn stays).
    static void StartedAgo(int32_t turns) { pcLife()->SetStartTurn(g_GameData.nGetCurrentTurn() - turns); }
    // The number of times message msg was shown since the transcript was cleared.
    static int32_t nShown(int32_t msg) {
        int32_t n = 0;
        for (const int32_t m : Messages()) {
            n += m == msg ? 1 : 0;
        }
        return n;
    }
};

}  // namespace promotion_test
