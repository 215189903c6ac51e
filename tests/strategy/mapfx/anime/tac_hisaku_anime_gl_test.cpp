// The secret-plan animation on the gl backend over the sample content's pictures and officers: the state machine of both scenes by data (sounds, states, lengths on the stepped clock),
// the tap in every state, the calls that do nothing, the surfaces that cannot be made, the teardown,
// the content (banner rows, result labels, missing plan and officers), and pictures of the execution,
// versus and result frames at named frames.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "strategy/mapfx/tac_hisaku_anime.h"
#include "strategy/screen/sample_scenario_load.h"
#include "support/refusing_heap.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

namespace tac_hisaku_anime_gl_test {
namespace {

using widget_parts_fixture::SOwnGroup;

constexpr int32_t kPlan = 0;
constexpr int32_t kNoOfficer = -1;

std::vector<content_builder::SIdCodedPartSize> Sizes(int32_t first, int32_t last)
{
    std::vector<content_builder::SIdCodedPartSize> sizes;
    for (int32_t part = first; part <= last; ++part) {
        sizes.push_back(content_builder::SIdCodedPartSize{32, 32});
    }
    return sizes;
}

// The sound effects played and stopped since the journal was last cleared, in order ("s<n>" for a
// stop of a handle).
std::vector<int32_t> Sounds()
{
    std::vector<int32_t> sounds;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == "sndmgrPlaySE") {
            sounds.push_back(call->anArg[0]);
        } else if (std::string(call->pszName) == "sndmgrStopSE") {
            sounds.push_back(-call->anArg[1]);
        }
    }
    return sounds;
}

class TacHisakuAnimeGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The sample's drawn pictures of the animation, and a panel frame of larger cells.
        const std::vector<SOwnGroup> own = {{69, 1853, 676, 684, Sizes(676, 684)}};
        StartScreenWithFaces({321, 322, 323}, own);
        ASSERT_TRUE(sample_scenario_load::bLoadSampleScenario(m_Folders.Content().string(), &m_Heap));
        g_GameData.Initialize();
        m_pMemory.reset(new uint8_t[kAnimeHeap]);
        ASSERT_TRUE(m_AnimeHeap.Init(m_pMemory.get(), kAnimeHeap, 4, 4, 16));
        // Two officers of the sample with faces, and plan 0 named.
        for (int32_t n = 0; n < 1500 && m_aeOfficer[1] == -1; ++n) {
            if (pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) != nullptr) {
                m_aeOfficer[m_aeOfficer[0] == -1 ? 0 : 1] = n;
            }
        }
        ASSERT_NE(m_aeOfficer[1], -1);
        SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(kPlan));
        plan->Set<SHisakuSaveData::kNumber>(kPlan);
        std::memcpy(plan->pbyGet<SHisakuSaveData::kName>(), "\x8C\x76", 3);
        g_StandInJournal.Clear();
        s_pSelf = this;
        SetRenderSceneHook(&OnFrame, nullptr);
    }
    void TearDown() override
    {
        ResetFramePump();
        s_pSelf = nullptr;
        g_pFileLayerAllocator = nullptr;
        WidgetGlFixture::TearDown();
    }

    STacHisakuAnimeData Data(bool user, int32_t guard, bool guarded, bool success) const
    {
        return STacHisakuAnimeData{static_cast<EPerson>(user ? m_aeOfficer[0] : m_aeOfficer[1]),
                                   static_cast<EPerson>(guard), static_cast<EHisaku>(kPlan), 35, user ? 1 : 0,
                                   guarded ? 1 : 0, success ? 1 : 0};
    }
    EPerson eOfficer(int32_t i) const { return static_cast<EPerson>(m_aeOfficer[i]); }

    // Each pumped frame: the state seen (a new one appended), the tap when one is asked for in that
    // state, the picture when asked for at that state and frame.
    static void OnFrame(void*)
    {
        // A frame moves the clock on by the step (ten of the animation's frames unless a picture is
        // wanted, one while it is).
        TacHisakuAnimeGl* self = s_pSelf;
        if (self == nullptr) {
            return;
        }
        const bool picturing = self->m_pAnime != nullptr && self->m_pAnime->eGetState() == self->m_nPictureState &&
                               !self->m_bPictured;
        // The result plays its sounds in its first frames and at frame 34: two frames a step there.
        const bool result = self->m_pAnime != nullptr && self->m_pAnime->eGetState() == 5;
        plat::SteppedClockAdvance(OSMillisecondsToTicks(picturing ? 33 : (result ? 66 : kStepMs)));
        if (self->m_pAnime == nullptr) {
            return;
        }
        CTacHisakuAnime& anime = *self->m_pAnime;
        const int32_t state = anime.eGetState();
        ++self->m_nFrames;
        if (self->m_States.empty() || self->m_States.back() != state) {
            self->m_States.push_back(state);
        }
        if (state == self->m_nPictureState && anime.uiGetFrame() >= self->m_uiPictureFrame && !self->m_bPictured) {
            self->m_Picture = HalfSize(Frame());
            self->m_bPictured = true;
        }
        if (state == self->m_nTapState && anime.uiGetFrame() >= self->m_uiTapFrame) {
            self->m_nTapState = -2;
            self->m_uiTapFrameSeen = anime.uiGetFrame();
            anime.OnMouseLeftUp(nullptr);
            self->m_uiAfterTap = anime.uiGetFrame();
            self->m_nAfterTapState = anime.eGetState();
            if (self->m_States.back() != self->m_nAfterTapState) {
                self->m_States.push_back(self->m_nAfterTapState);
            }
        }
    }

    static constexpr uint32_t kAnimeHeap = 48u << 20;
    static constexpr uint32_t kStepMs = 330;
    static inline TacHisakuAnimeGl* s_pSelf = nullptr;
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_AnimeHeap;
    int32_t m_aeOfficer[2] = {-1, -1};
    CTacHisakuAnime* m_pAnime = nullptr;
    std::vector<int32_t> m_States;
    int32_t m_nFrames = 0;
    int32_t m_nTapState = -2;
    uint32_t m_uiTapFrame = 0;
    uint32_t m_uiTapFrameSeen = 0;
    uint32_t m_uiAfterTap = 0;
    int32_t m_nAfterTapState = -2;
    int32_t m_nPictureState = -2;
    uint32_t m_uiPictureFrame = 0;
    bool m_bPictured = false;
    plat::SGx2Frame m_Picture;
};

// Both scenes by their data: the states played, the sounds, and that each state lasts its frames on
// the clock (81 x 33 ms for an announcement, 91 for a guard, 131 for the versus, 81 for the result).
TEST_F(TacHisakuAnimeGl, TheScenesPlayTheirStatesWithTheirSounds)
{
    struct SCase {
        const char* name;
        int32_t scene;
        bool user;
        int32_t guard;  // 0 or 1: that officer; otherwise the number itself
        bool guarded;
        bool success;
        std::vector<int32_t> states;
        std::vector<int32_t> sounds;
        uint32_t ms;  // the scene's length on the clock
    };
    const std::vector<SCase> cases = {
        {"scene 0, the player's plan", 0, true, kNoOfficer, false, false, {0, -1}, {133}, 81 * 33},
        {"scene 0, a computer's plan", 0, false, kNoOfficer, false, false, {1, -1}, {133}, 81 * 33},
        {"the player guards", 1, false, 0, true, false, {2, 4, 5, -1}, {147, 44, 134, 43, -200, 45, 11}, 303 * 33},
        {"the computer guards", 1, true, 1, true, true, {3, 4, 5, -1}, {147, 44, 134, 43, -200, 45, 11}, 303 * 33},
        {"no guard", 1, true, 1, false, true, {5, -1}, {147, 11}, 81 * 33},
        {"a guard officer of 1,500", 1, false, 1500, true, true, {5, -1}, {147, 84}, 81 * 33},
        {"a guard officer of -1", 1, false, -1, true, true, {5, -1}, {147, 84}, 81 * 33},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTacHisakuAnime anime;
        ASSERT_TRUE(anime.Create(0x80000, nullptr, &m_AnimeHeap));
        m_pAnime = &anime;
        m_States.clear();
        g_StandInJournal.Clear();
        const int32_t guard = c.guard == 0 || c.guard == 1 ? m_aeOfficer[c.guard] : c.guard;
        const STacHisakuAnimeData data = Data(c.user, guard, c.guarded, c.success);
        const uint32_t start = CWindowSystem::uiGetClockMs();
        anime.Action(c.scene, &data);
        const uint32_t took = CWindowSystem::uiGetClockMs() - start;
        EXPECT_EQ(m_States, c.states);
        // The guard sound's stop is told by its fade.
        std::vector<int32_t> sounds = Sounds();
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_GE(took, c.ms);
        EXPECT_LE(took, c.ms + 4 * kStepMs);
        EXPECT_EQ(anime.eGetState(), -1);
        m_pAnime = nullptr;
        anime.Destroy();
    }
}

// A tap ends an announcement at once without a sound, takes the guard and the versus straight to
// the result at its frame 0 without a sound, and changes nothing in the result.
TEST_F(TacHisakuAnimeGl, ATapSkipsEveryStateButTheResult)
{
    struct SCase {
        int32_t scene;
        bool user;
        int32_t tapState;
        int32_t after;
        std::vector<int32_t> states;
    };
    const std::vector<SCase> cases = {
        {0, true, 0, -1, {0, -1}},       {0, false, 1, -1, {1, -1}},     {1, false, 2, 5, {2, 5, -1}},
        {1, true, 3, 5, {3, 5, -1}},     {1, true, 4, 5, {3, 4, 5, -1}}, {1, true, 5, 5, {3, 4, 5, -1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.tapState);
        CTacHisakuAnime anime;
        ASSERT_TRUE(anime.Create(0x80000, nullptr, &m_AnimeHeap));
        m_pAnime = &anime;
        m_States.clear();
        m_nTapState = c.tapState;
        m_uiTapFrame = 10;
        const STacHisakuAnimeData data = Data(c.user, m_aeOfficer[c.user ? 1 : 0], c.scene == 1, true);
        g_StandInJournal.Clear();
        anime.Action(c.scene, &data);
        EXPECT_EQ(m_nAfterTapState, c.after);
        if (c.after == 5 && c.tapState != 5) {
            EXPECT_EQ(m_uiAfterTap, 0u);
        }
        EXPECT_EQ(m_States, c.states);
        if (c.tapState == 0) {
            EXPECT_EQ(Sounds(), std::vector<int32_t>{133});
        }
        m_pAnime = nullptr;
    }
}

// A scene other than 0 or 1, or no data, draws nothing and pumps no frame; after Destroy the view
// modal before is modal again and the part groups are unloaded.
TEST_F(TacHisakuAnimeGl, CallsThatDoNothingAndTheTeardown)
{
    CView before;
    g_WindowSystem.SetModalView(&before);
    {
        CTacHisakuAnime anime;
        ASSERT_TRUE(anime.Create(0x80000, nullptr, &m_AnimeHeap));
        EXPECT_EQ(g_WindowSystem.pGetModalView(), &anime);
        EXPECT_EQ(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(321)), 1);
        const STacHisakuAnimeData data = Data(true, kNoOfficer, false, false);
        const uint32_t frames = uiGetRenderSceneCount();
        anime.Action(2, &data);
        anime.Action(0, nullptr);
        EXPECT_EQ(uiGetRenderSceneCount(), frames);
        EXPECT_EQ(anime.eGetState(), -1);
        anime.Destroy();
        EXPECT_EQ(g_WindowSystem.pGetModalView(), &before);
        EXPECT_EQ(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(321)), 0);
        EXPECT_EQ(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(322)), 0);
    }
    g_WindowSystem.SetModalView(nullptr);
    EXPECT_EQ(m_AnimeHeap.GetUsedSize(), 0u);
}

// Surfaces that cannot be made: Create fails, leaves nothing behind and keeps the modal view, and
// Action returns at once instead of waiting on frames that could never advance.
TEST_F(TacHisakuAnimeGl, SurfacesThatCannotBeMadeEndTheAnimation)
{
    CRefusingHeap refusing(m_AnimeHeap);
    refusing.m_bRefuseAll = true;
    CTacHisakuAnime anime;
    EXPECT_FALSE(anime.Create(0x80000, nullptr, &refusing));
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    const STacHisakuAnimeData data = Data(true, kNoOfficer, false, false);
    const uint32_t frames = uiGetRenderSceneCount();
    anime.Action(0, &data);
    EXPECT_EQ(uiGetRenderSceneCount(), frames);
    anime.Destroy();
    EXPECT_EQ(m_AnimeHeap.GetUsedSize(), 0u);
}

// The content: the banner row of each plan index, the result label of each outcome, a plan that does
// not exist (no banner, the label still set) and an officer who does not exist (his places empty).
TEST_F(TacHisakuAnimeGl, TheContentByPlanOfficersAndOutcome)
{
    const std::pair<int32_t, int32_t> rows[] = {{0, 0}, {9, 9}, {10, 0}, {15, 0}, {19, 0}, {20, 10},
                                                {22, 12}, {24, 14}, {25, 0}, {-1, 0}};
    for (const auto& [index, row] : rows) {
        EXPECT_EQ(CTacHisakuAnime::nCalcHisakuOffset(index), row) << index;
    }

    struct SOutcome {
        bool user;
        int32_t guard;
        bool guarded;
        bool success;
        int32_t part;
    };
    const SOutcome outcomes[] = {
        {true, 1, true, true, 5783},      {true, 1, true, false, 5782},     {false, 0, false, true, 5783},
        {false, 1500, true, false, 5783}, {false, 0, true, true, 5780},     {false, 0, true, false, 5781},
    };
    CTacHisakuAnime anime;
    ASSERT_TRUE(anime.Create(0x80000, nullptr, &m_AnimeHeap));
    m_pAnime = &anime;
    for (const SOutcome& o : outcomes) {
        const int32_t guard = o.guard == 0 || o.guard == 1 ? m_aeOfficer[o.guard] : o.guard;
        const STacHisakuAnimeData data = Data(o.user, guard, o.guarded, o.success);
        m_nTapState = -2;
        anime.Action(1, &data);
        EXPECT_EQ(anime.eGetResultPartsField(), o.part) << o.user << o.guarded << o.success;
    }
    // The banner's row of plan 0 in its sheet; a plan that does not exist leaves it as it was.
    const CREGION banner = anime.rgGetBannerSrc();
    EXPECT_EQ(banner.width, 624);
    EXPECT_EQ(banner.height, 120);
    STacHisakuAnimeData missing = Data(true, m_aeOfficer[1], true, false);
    missing.eHisaku = static_cast<EHisaku>(59);
    anime.Action(1, &missing);
    EXPECT_EQ(anime.eGetResultPartsField(), 5782);
    EXPECT_EQ(anime.rgGetBannerSrc().y, banner.y);
    m_pAnime = nullptr;
    anime.Destroy();

    // Scene 0 of a computer's plan leaves the left portrait and names empty.
    CTacHisakuAnime fresh;
    ASSERT_TRUE(fresh.Create(0x80000, nullptr, &m_AnimeHeap));
    const STacHisakuAnimeData opening = Data(false, kNoOfficer, false, false);
    fresh.Action(0, &opening);
    for (CQuorSurface* s : {fresh.pcGetPicture(0), fresh.pcGetText(0), fresh.pcGetText(1)}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->dwGetPixel(s->nGetWidth() / 2, s->nGetHeight() / 2) >> 24, 0u);
    }
    fresh.Destroy();
}

// Pictures a person recognises: the player's announcement at frame 25 (the officer in place, the
// banner flashing), the player's guard at frame 66 (the guard officer on the left, both plates in place
// with the guard rate and the plan's name, both portraits at double brightness), the computer's guard at
// frame 9 (its officer in place on the right, the bands sweeping left, the first glyph in place and the
// second still coming), the versus at frame 74 (both officers, plates, the panel and the flash bar), the
// result of the player's plan against a failed guard at frame 45 (the loser darkened on the right,
// the label stamped in).
TEST_F(TacHisakuAnimeGl, PicturesOfTheExecutionTheVersusAndTheResult)
{
    struct SCase {
        const char* golden;
        int32_t scene;
        bool user;
        bool guarded;
        int32_t state;
        uint32_t frame;
    };
    const SCase cases[] = {
        {"hisaku_anime_execute", 0, true, false, 0, 25},
        {"hisaku_anime_user_guard", 1, false, true, 2, 66},
        {"hisaku_anime_cpu_guard", 1, true, true, 3, 9},
        {"hisaku_anime_versus", 1, true, true, 4, 74},
        {"hisaku_anime_result", 1, true, true, 5, 45},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        CTacHisakuAnime anime;
        ASSERT_TRUE(anime.Create(0x80000, nullptr, &m_AnimeHeap));
        m_pAnime = &anime;
        m_bPictured = false;
        m_nPictureState = c.state;
        m_uiPictureFrame = c.frame;
        // The guard officer is of the side that does not execute the plan.
        const STacHisakuAnimeData data = Data(c.user, m_aeOfficer[c.user ? 1 : 0], c.guarded, true);
        anime.Action(c.scene, &data);
        ASSERT_TRUE(m_bPictured);
        EXPECT_TRUE(picture_golden::MatchesGolden(std::string(QUOR_MAPFX_GOLDEN_DIR), c.golden, m_Picture));
        m_pAnime = nullptr;
    }
}

}  // namespace
}  // namespace tac_hisaku_anime_gl_test
