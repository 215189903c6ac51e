// The sound manager's stops of slot ranges: a range stop leaves every slot and every bank sound the
// library issued as stopping the range's slots one at a time the plain way does (an empty slot's
// handle 0 asked of the library), over slots idle, playing, paused, ended and fading, bank sounds and
// voices, 2-D and 3-D; the sound call log holds the range call alone.
#include "sound/sound_manager_fixture.h"

#include "gamedata/stand_in_journal.h"
#include "sound/engine/sound_resources.h"
#include "sound/mela/mela_ims_player.h"
#include "sound/mela/mela_se_manager.h"

#include <algorithm>
#include <cstdio>

namespace sound_test {

namespace {

CMelaSeManager* pBankLibrary(CSoundManager* sound) { return sound->pGetSEManager()->pGetManager(); }

CMelaImsPlayer* pVoiceLibrary(CSoundManager* sound) { return sound->pGetStreamPlayer()->pGetPlayer(); }

// Stops the range's slots one at a time through the library as a slot's stop did before it passed
// over empty slots: a bank slot's handle stopped at once and given back (handle 0 too, which the
// library refuses), a held voice's stopped with the fade and the device stepped. The slots are left
// holding the bank handles, which the snapshots do not compare.
void StopPlainly(CSoundManager* sound, int32_t first, int32_t end, unsigned fade)
{
    for (int32_t slot = first; slot < end; ++slot) {
        const int32_t handle = sound->nGetSlotHandle(slot);
        if (sound->isSlotBank(slot)) {
            pBankLibrary(sound)->Stop(handle, 0, 0);
            if (handle != 0) {
                pBankLibrary(sound)->ReleaseHandle(handle);
            }
        } else if (handle != 0) {
            pVoiceLibrary(sound)->Stop(static_cast<uint32_t>(handle), fade, 0);
            ovra::CSoundDevice::pGetSoundDevice()->Present();
        }
    }
}

struct SRangeCase {
    const char* pszName;
    void (*pfnStop)(uint32_t fade);
    int32_t nFirst;
    int32_t nEnd;
    uint32_t uiFade;
    bool bFilled;  // the slots hold the table's sounds; otherwise every slot is idle
};

class CSoundStopTest : public CSoundManagerTest {
protected:
    // A fresh manager on a fresh clock with the same handles issued as the last one.
    CSoundManager* pRestart()
    {
        DiscardSNDMGR();
        WaitAudioTermThread();
        plat::SteppedClockStop();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        CMelaSeManagerCore::SetHandleCounter(0);
        plat::AxJournalTake();
        CSoundManager* sound = pStart();
        if (sound != nullptr) {
            sound->SetMinDistance(4000.0f, 0);
            sound->SetMaxDistance(8000.0f, 0);
            EXPECT_TRUE(sound->Set3DListenerSetDistanceFactor(1.0f, 0));
            EXPECT_TRUE(sound->Set3DListenerPosition(0, 0, 0, 0));
            UpdateSNDMGR();
        }
        return sound;
    }

    // Every state a slot can be found in by a range stop.
    static void Fill(CSoundManager* sound)
    {
        // 2-D: 0 playing, 1 paused, 2 ended (its handle still held), 3 idle.
        ASSERT_EQ(sound->PlaySE(Se(1), 0), 0);
        ASSERT_EQ(sound->PlaySE(Se(6), 0), 1);
        ASSERT_EQ(sound->PlaySE(Se(1), 0), 2);
        pBankLibrary(sound)->Pause(sound->nGetSlotHandle(1));
        pBankLibrary(sound)->Stop(sound->nGetSlotHandle(2), 0, 0);
        // Event 2-D: 4 playing, 5 stopped (its handle given back), 6 idle.
        for (int32_t slot : {4, 5}) {
            ASSERT_TRUE(sound->ReadSE(slot, Se(12)));
            ASSERT_TRUE(sound->PlaySE(slot, 0, 0, 0));
        }
        ASSERT_TRUE(sound->StopSE(5, 0));
        // Voices: 7 replaced by 8 (ended, its handle kept), 8 paused, 9 fading out, 10 idle.
        ASSERT_EQ(sound->PlaySE(Se(727), 0), 7);
        ASSERT_EQ(sound->PlaySE(Se(728), 0), 8);
        ASSERT_EQ(sound->PlaySE(Se(959), 0), 9);
        pVoiceLibrary(sound)->SetPause(static_cast<uint32_t>(sound->nGetSlotHandle(8)), 1, 0);
        // 3-D: 12 and 63 playing at a position, 20 paused, 30 ended, 40 a voice playing, the rest idle.
        ASSERT_EQ(sound->PlaySE(Se(153), 100, 0, 0, 0), 12);
        for (int32_t slot : {20, 30}) {
            ASSERT_TRUE(sound->ReadSE(slot, Se(160)));
            ASSERT_TRUE(sound->PlaySE_3D(slot, 0, 0, 0));
        }
        ASSERT_TRUE(sound->ReadSE(63, Se(160)));
        ASSERT_TRUE(sound->PlaySE_3D(63, 0, 0, 0));
        pBankLibrary(sound)->Pause(sound->nGetSlotHandle(20));
        pBankLibrary(sound)->Stop(sound->nGetSlotHandle(30), 0, 0);
        ASSERT_TRUE(sound->ReadSE(40, Se(1002)));
        ASSERT_TRUE(sound->PlaySE(40, 0, 0, 0));
        UpdateSNDMGR();
        ASSERT_TRUE(sound->StopSE(9, 300));
        plat::SteppedClockAdvance(OSMillisecondsToTicks(100));
        UpdateSNDMGR();
    }

    // What the slots and the bank library hold, now and after the next frame. A voice slot shows only
    // whether it kept its handle: the voices' play and fade states move with the stream reads of the
    // player's threads.
    static std::vector<std::string> Look(CSoundManager* sound, const std::vector<int32_t>& before)
    {
        std::vector<std::string> lines;
        char text[128];
        const auto look = [&] {
            for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
                // A bank slot's handle is checked apart: the plain stop cannot clear it.
                const bool bank = sound->isSlotBank(slot);
                const int32_t handle = sound->nGetSlotHandle(slot);
                const char* held = bank ? "-" : (handle == 0 ? "none" : (handle == before[slot] ? "kept" : "new"));
                std::snprintf(text, sizeof(text), "slot %d handle %s bank %d se %d playing %d", slot, held,
                              bank ? 1 : 0, sound->GetSE(slot), bank && sound->IsSEPlaying(slot) ? 1 : 0);
                lines.push_back(text);
                if (bank && before[slot] != 0) {
                    uint32_t status = 0;
                    const int32_t found = pBankLibrary(sound)->GetHandleStatus(before[slot], &status);
                    std::snprintf(text, sizeof(text), "slot %d's sound %d/%u", slot, found, status);
                    lines.push_back(text);
                }
            }
        };
        look();
        UpdateSNDMGR();
        lines.push_back("after a frame");
        look();
        return lines;
    }

    static std::vector<int32_t> Handles(CSoundManager* sound)
    {
        std::vector<int32_t> handles(kSoundSlotCount);
        for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
            handles[slot] = sound->nGetSlotHandle(slot);
        }
        return handles;
    }
};

TEST_F(CSoundStopTest, ARangeStopLeavesWhatStoppingItsSlotsOneByOneLeaves)
{
    WriteBanks();
    WriteVoices({727, 728, 959, 1002});
    const SRangeCase cases[] = {
        {"every slot", &sndmgrStopAllSE, 0, kSoundSlotCount, 0, true},
        {"every slot with a fade", &sndmgrStopAllSE, 0, kSoundSlotCount, 300, true},
        {"2-D", &sndmgrStopAll2DSE, kSlot2DFirst, kSlot2DEnd, 0, true},
        {"event 2-D", &sndmgrStopAllEV2DSE, kSlotEv2DFirst, kSlotEv2DEnd, 0, true},
        {"voices", &sndmgrStopAllVoiceSE, kSlotVoiceFirst, kSlotVoiceEnd, 200, true},
        {"3-D", &sndmgrStopAll3DSE, SE_CHANNEL_3D, kSoundSlotCount, 0, true},
        {"3-D with a fade", &sndmgrStopAll3DSE, SE_CHANNEL_3D, kSoundSlotCount, 200, true},
        {"every slot idle", &sndmgrStopAllSE, 0, kSoundSlotCount, 0, false},
        {"3-D idle", &sndmgrStopAll3DSE, SE_CHANNEL_3D, kSoundSlotCount, 200, false},
    };
    for (const SRangeCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<std::string> seen[2];
        for (int32_t plain = 0; plain < 2; ++plain) {
            CSoundManager* sound = pRestart();
            ASSERT_NE(sound, nullptr);
            if (c.bFilled) {
                Fill(sound);
                if (HasFatalFailure()) {
                    return;
                }
            }
            const std::vector<int32_t> handles = Handles(sound);
            g_StandInJournal.Clear();
            if (plain != 0) {
                StopPlainly(sound, c.nFirst, c.nEnd, c.uiFade);
            } else {
                c.pfnStop(c.uiFade);
                ASSERT_EQ(g_StandInJournal.uiGetCount(), 1u);
                EXPECT_EQ(g_StandInJournal.pGetCall(0)->anArg[0], static_cast<int32_t>(c.uiFade));
                // The range's bank slots gave their handles back, whether their sounds played or not;
                // a voice slot keeps its handle (the voice fades out); the other slots are untouched.
                for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
                    const bool given = slot >= c.nFirst && slot < c.nEnd && sound->isSlotBank(slot);
                    EXPECT_EQ(sound->nGetSlotHandle(slot), given ? 0 : handles[slot]) << slot;
                }
            }
            seen[plain] = Look(sound, handles);
        }
        const auto [atFast, atPlain] = std::mismatch(seen[0].begin(), seen[0].end(), seen[1].begin(), seen[1].end());
        EXPECT_TRUE(atFast == seen[0].end() && atPlain == seen[1].end())
            << "line " << (atFast - seen[0].begin()) << " of " << seen[0].size()
            << "\nrange stop: " << (atFast == seen[0].end() ? "(end)" : *atFast)
            << "\none by one: " << (atPlain == seen[1].end() ? "(end)" : *atPlain);
    }
    // An empty slot's own stop succeeds; a slot beyond the 64 is refused.
    CSoundManager* sound = pRestart();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->StopSE(3, 0));
    EXPECT_TRUE(sound->StopSE(kSoundSlotCount - 1, 100));
    EXPECT_FALSE(sound->StopSE(kSoundSlotCount, 0));
}

}  // namespace

}  // namespace sound_test
