// The tutorial advice: each sequence's flag and condition, its messages spoken by the adviser with
// the still of each line and the opening sound, the closing sequence after the last required one, the
// negotiation partner as speaker, the city technique explanation and what it needs, and the attention
// marks and guidance arrows that follow the flags and the search facilities' workers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "content_builder/archive_writer.h"
#include "core/file/err_log_file.h"
#include "core/fs/core_fs_fixture.h"
#include "core/memory/memory_allocator.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "platform/kernel/os_heap.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"
#include "gamedata/realm/city_tech.h"
#include "shell/zero_nin_mode.h"
#include "strategy/turn/tutorial_jogen.h"
#include "rules/cmd_ctrl_util.h"
#include "shell/tuto_still.h"
#include "text/mes_win.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"
#include "turn_tacs_fixture.h"

namespace tutorial_jogen_test {

using namespace turn_tacs_fixture;

constexpr int32_t kAdviser = kPlayerAdviser;

class CTutorialJogenTest : public CTurnTacsTest {
protected:
    void SetUp() override {
        CTurnTacsTest::SetUp();
        AddPlayerAdviser();
        pGetGame()->SetGameRule(0);
    }
    void TearDown() override {
        pGetGame()->SetGameRule(0);
        CTurnTacsTest::TearDown();
    }
    static bool bFlag(int32_t k) { return g_GameData.IsGetSenryakuKaisetsuFlag(static_cast<uint32_t>(k)); }
    static void SetFlag(int32_t k, bool on) {
        g_GameData.pGetGameBlock()->SetAt<SGameBlock::kSenryakuKaisetsu>(static_cast<uint32_t>(k), on ? 1 : 0);
    }
    static void ClearFlags() {
        for (int32_t k = 0; k < 20; ++k) {
            SetFlag(k, false);
        }
    }
    // What a call showed.
    static std::vector<int32_t> Run(const std::function<void()>& call) {
        mes_transcript::Clear();
        call();
        return ShownMessages();
    }
};

constexpr EForce kUser = static_cast<EForce>(kPlayerForce);

// A sprite screen listed as the active one while it lives, so that a failed assertion leaves no
// screen behind.
class CListedScreen {
public:
    CListedScreen() { CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen); }
    ~CListedScreen() { CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen); }
    CListedScreen(const CListedScreen&) = delete;
    CListedScreen& operator=(const CListedScreen&) = delete;
    const CQuorScreenEffect* pGetEffect() const { return m_Screen.pGetScreenEffect(); }

private:
    CQuorSpriteScreen m_Screen;
};

// Which still each line of a sequence asked for. The resource bundles open (empty) and the work heap
// has no block to load a picture into, so every still asked for names its resource in the error log
// instead of showing; the log line comes before the line it goes with is shown, so the number of
// lines shown by then tells which line asked.
class CStillWatch {
public:
    static constexpr uint32_t kBlockSize = 16u << 20;
    static constexpr uint32_t kHeapSize = 1u << 20;

    CStillWatch() {
        systest::DropSystem();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        if (m_pBlock == nullptr || ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params) == nullptr) {
            ADD_FAILURE() << "no engine system";
            return;
        }
        m_pHeapMemory.reset(new uint8_t[kHeapSize]);
        if (!m_Heap.Init(m_pHeapMemory.get(), kHeapSize, 4, 4, 16)) {
            ADD_FAILURE() << "no file-layer heap";
            return;
        }
        g_pFileLayerAllocator = &m_Heap;
        const content_builder::Bytes empty = content_builder::BuildKnilBundle(0, {});
        for (const char* name : kResBundleNames) {
            fstest::WriteHostFile(m_Folders.Content() / name, empty.data(), empty.size());
        }
        m_bResources = InitResManager(&m_Heap);
        EXPECT_TRUE(m_bResources) << "no resource manager";
        EXPECT_EQ(pGetWorkAllocator()->GetMaxFreeAreaSize(), 0u) << "the work heap would load the pictures";
        CErrLogFile::SetTap(&CStillWatch::Sink, this);
    }
    ~CStillWatch() {
        CErrLogFile::SetTap(nullptr, nullptr);
        if (m_bResources) {
            TermResManager();
        }
        g_pFileLayerAllocator = nullptr;
        systest::DropSystem();
        if (m_pBlock != nullptr) {
            plat::HeapFree(m_pBlock);
        }
    }
    CStillWatch(const CStillWatch&) = delete;
    CStillWatch& operator=(const CStillWatch&) = delete;

    void Clear() { m_Asked.clear(); }
    // The still asked for with each of the lines shown since the transcript was cleared; -1 for none.
    std::vector<int32_t> Stills() const {
        std::vector<int32_t> stills(mes_transcript::uiGetCount(), -1);
        for (const auto& [line, still] : m_Asked) {
            if (line < stills.size()) {
                stills[line] = still;
            }
        }
        return stills;
    }
    // How many stills were asked for in all.
    size_t uiAsked() const { return m_Asked.size(); }

private:
    static void Sink(void* context, const char* text) {
        auto* self = static_cast<CStillWatch*>(context);
        const char* at = std::strstr(text, "CTutoStill: no load buffer for resource ");
        unsigned resource = 0;
        if (at == nullptr || std::sscanf(at, "CTutoStill: no load buffer for resource %u", &resource) != 1) {
            return;
        }
        int32_t still = -2;  // a resource of no still
        for (int32_t id = 0; id < CTutoStill::kStillNum; ++id) {
            still = CTutoStill::uiGetResource(id) == resource ? id : still;
        }
        self->m_Asked.emplace_back(mes_transcript::uiGetCount(), still);
    }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;
    bool m_bResources = false;
    std::vector<std::pair<uint32_t, int32_t>> m_Asked;
};

// Every sequence: nothing under the rule without explanations; its messages by the adviser once its
// condition holds, its flag set; nothing the second time.
TEST_F(CTutorialJogenTest, EachSequenceRunsOnceWhenItsConditionHolds) {
    struct SCase {
        const char* pszName;
        std::function<void()> run;
        int32_t nFlag;
        std::vector<int32_t> messages;
        int32_t nMonth;
        int32_t nNeedsFlag;  // -1: none
    };
    const SCase kCases[] = {
        {"main", [] { DoMainTutorialJogen(kUser); }, 0, {11528, 11529, 11530, 11531}, 0, -1},
        {"city view", [] { DoCityViewTutorialJogen(kUser); }, 1, {11532, 11533}, 3, -1},
        {"assignment", [] { DoHaizokuTutorialJogen(kUser); }, 2, {11539, 11540, 11541}, 3, 15},
        {"fame", [] { DoMeiseiTutorialJogen(kUser); }, 3, {11542, 11543, 11544, 11545}, 1, -1},
        {"plans", [] { DoHisakuTutorialJogen(kUser); }, 4, {11546, 11547, 11548, 11549}, 3, -1},
        {"techniques", [] { DoGihouTutorialJogen(kUser); }, 5, {11550, 11551, 11552, 11553}, 3, -1},
        {"search", [] { DoKensakuTutorialJogen(kUser); }, 6, {11554, 11555, 11556}, 3, -1},
        {"diplomacy", [] { DoGaikouTutorialJogen(kUser); }, 7, {11557}, 3, -1},
        {"negotiation", [] { DoKoushouTutorialJogen(kUser, static_cast<EPerson>(-1)); }, 8,
         {11558, 11559, 11560, 11561}, 3, -1},
        {"stipends", [] { DoHourokuTutorialJogen(kUser); }, 9, {11562, 11563, 11564}, 3, -1},
        {"corps", [] { DoGundanTutorialJogen(kUser); }, 10, {11565}, 3, -1},
        {"sortie", [] { DoShutsujinTutorialJogen(kUser); }, 11, {11566, 11567, 11568, 11569, 11570}, 3, -1},
        {"training", [] { DoTrainningTutorialJogen(kUser); }, 12, {11574, 11575}, 3, -1},
        {"petitions", [] { DoChinjouTutorialJogen(kUser); }, 14, {11576, 11577}, 3, -1},
        {"construction", [] { DoKensetsuTutorialJogen(kUser); }, 15, {11534, 11535, 11536}, 3, -1},
        {"facility assignment", [] { DoKensetsuHaizokuTutorialJogen(kUser); }, 17, {11537, 11538}, 3, -1},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ClearFlags();
        g_GameData.SetCurrentTurn(c.nMonth);
        pGetGame()->SetGameRule(1);
        if (c.nNeedsFlag >= 0) {
            SetFlag(c.nNeedsFlag, true);
        }
        EXPECT_TRUE(Run(c.run).empty());
        pGetGame()->SetGameRule(0);
        if (c.nNeedsFlag >= 0) {
            SetFlag(c.nNeedsFlag, false);
            EXPECT_TRUE(Run(c.run).empty());
            EXPECT_FALSE(bFlag(c.nFlag));
            SetFlag(c.nNeedsFlag, true);
        }
        if (c.nMonth != 3) {
            g_GameData.SetCurrentTurn(3);  // outside its month
            EXPECT_TRUE(Run(c.run).empty());
            g_GameData.SetCurrentTurn(c.nMonth);
        }
        EXPECT_FALSE(bFlag(c.nFlag));
        EXPECT_EQ(Run(c.run), c.messages);
        EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, kAdviser);
        EXPECT_TRUE(bFlag(c.nFlag));
        EXPECT_TRUE(Run(c.run).empty());
    }
    // The computer's force is never explained to.
    ClearFlags();
    EXPECT_TRUE(Run([] { DoGaikouTutorialJogen(static_cast<EForce>(kCompForce)); }).empty());
}

// The petition explanation names the tuning value in both messages.
TEST_F(CTutorialJogenTest, PetitionExplanationNamesTheTuningValue) {
    SetParam(446, 37);
    Run([] { DoChinjouTutorialJogen(kUser); });
    uint32_t named = 0;
    for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
        for (uint32_t a = 0; a < e->message.uiArgCount; ++a) {
            named += e->message.aArg[a].eKind == CMsgArgs::ARG_NUM && e->message.aArg[a].nValue == 37 ? 1 : 0;
        }
    }
    EXPECT_EQ(named, 2u);
}

// The closing sequence follows the sequence that completes flags 0, 1, 2, 3, 4, 5, 9, 10, 12 and 14;
// the others are not needed, and it runs only once.
TEST_F(CTutorialJogenTest, ClosingSequenceFollowsTheLastRequiredOne) {
    g_GameData.SetCurrentTurn(3);
    for (int32_t k : {0, 1, 2, 3, 4, 5, 9, 10, 12}) {
        SetFlag(k, true);
    }
    EXPECT_EQ(Run([] { DoGaikouTutorialJogen(kUser); }), (std::vector<int32_t>{11557}));  // 14 still missing
    EXPECT_EQ(Run([] { DoChinjouTutorialJogen(kUser); }),
              (std::vector<int32_t>{11576, 11577, 11571, 11572, 11573}));
    EXPECT_TRUE(bFlag(13));
    EXPECT_EQ(Run([] { DoGundanTutorialJogen(kUser); }), std::vector<int32_t>{});
    EXPECT_EQ(Run([] { DoKensakuTutorialJogen(kUser); }), (std::vector<int32_t>{11554, 11555, 11556}));
}

// The negotiation partner explains unless he is a sovereign; then the officer of no one does.
TEST_F(CTutorialJogenTest, NegotiationPartnerSpeaks) {
    Person(1350);
    Officer(21, 1, kCompSeat, 190);
    Rebuild();
    struct SCase {
        int32_t nPartner;
        int32_t nSpeaker;
    };
    for (const SCase& c : {SCase{21, 21}, SCase{kCompSovereign, 1350}, SCase{-1, kAdviser}}) {
        SCOPED_TRACE(c.nPartner);
        ClearFlags();
        Run([&c] { DoKoushouTutorialJogen(kUser, static_cast<EPerson>(c.nPartner)); });
        ASSERT_NE(mes_transcript::pGetEntry(0), nullptr);
        EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, c.nSpeaker);
    }
}

// The city-technique explanation: only its opening without technique 11 (the flag stays clear for
// the next time), all six messages with it; never in the no-player mode.
TEST_F(CTutorialJogenTest, CityTechExplanation) {
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
    EXPECT_EQ(Run([] { DoCityTechTutorial(); }), (std::vector<int32_t>{5187}));
    EXPECT_FALSE(bFlag(16));
    SCityTechSaveData* tech = g_GameData.cGetCityTechElement()->pGetRecord(11);
    tech->pbyGet<SCityTechSaveData::kName>()[0] = 'a';
    tech->pbyGet<SCityTechSaveData::kRuby>()[0] = 'a';
    SetZeroNinMode(true);
    EXPECT_TRUE(Run([] { DoCityTechTutorial(); }).empty());
    SetZeroNinMode(false);
    EXPECT_EQ(Run([] { DoCityTechTutorial(); }), (std::vector<int32_t>{5187, 5188, 5189, 5190, 5191, 5192}));
    EXPECT_TRUE(bFlag(16));
    EXPECT_TRUE(Run([] { DoCityTechTutorial(); }).empty());
}

// A sequence darkens the screen and holds the darkness until its end lifts it; the city-technique
// explanation's darkening stands just behind the stills. The message window opens in front of them.
TEST_F(CTutorialJogenTest, TheDarkeningHoldsBehindTheStillsAndTheWindowOpensInFront) {
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
    g_GameData.SetCurrentTurn(3);
    CQuorSpriteScreen screen;
    CQuorSpriteScreenManager::AddSpriteScreen(&screen);
    const CQuorScreenEffect* effect = screen.pGetScreenEffect();
    CTutoStill still;
    StartTutorialCommon(0x10000FFEu);
    EXPECT_EQ(effect->rGetDrawParameter().isZTest, 1) << "held";
    EXPECT_EQ(effect->uiGetPriority(), 0x10000FFEu);
    EXPECT_EQ(effect->nGetLevel(), 128);
    EndTutorialCommon(still);
    EXPECT_FALSE(effect->isActive());
    EXPECT_EQ(effect->nGetLevel(), 0);

    struct SCase {
        const char* pszName;
        std::function<void()> run;
        uint32_t uiPriority;
    };
    const SCase cases[] = {
        {"a sequence", [] { DoKensakuTutorialJogen(kUser); }, 0},
        {"the city technique", [] { DoCityTechTutorial(); }, 0x10000FFEu},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearFlags();
        g_StandInJournal.Clear();
        ClearDrawCalls();
        EXPECT_FALSE(Run(c.run).empty());
        const SDrawCall* begin = pGetDrawCall(0);
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(begin->eCall, EDrawCall::BEGIN_EFFECT);
        EXPECT_EQ(begin->uiColour, c.uiPriority);
        EXPECT_EQ(begin->nValue, 128);
        EXPECT_EQ(begin->nFont, 1000);
        EXPECT_FALSE(effect->isActive());
        const int32_t open = g_StandInJournal.nFind("CMesWin::Open");
        ASSERT_GE(open, 0);
        EXPECT_EQ(static_cast<uint32_t>(g_StandInJournal.pGetCall(static_cast<uint32_t>(open))->anArg[0]),
                  CMesWin::kPriorityFront);
    }
    CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
}

// The marks lead from the city view to construction and then to assignment; the arrows follow the
// main, city-view and assignment flags. All off under the rule without explanations, and the marks
// only on cities of the district the player rules himself.
TEST_F(CTutorialJogenTest, MarksAndArrowsFollowTheFlags) {
    const CCity* own = pcCity(kPlayerCity);
    const CCity* other = pcCity(kCompSeat);
    struct SCase {
        std::vector<int32_t> flags;
        int32_t nMonth;
        int32_t nKensetsu, nHaizoku, nNaisei, nArrow1, nArrow2, nArrow3;
    };
    const SCase kCases[] = {
        {{}, 0, 0, 0, 0, 0, 0, 0},
        {{0}, 0, 0, 0, 0, 1, 0, 0},
        {{0, 1}, 0, 1, 0, 1, 1, 1, 0},
        {{0, 1, 15}, 0, 0, 1, 1, 1, 1, 0},
        {{0, 1, 15, 2}, 1, 0, 0, 0, 0, 0, 1},
        {{0, 1, 15, 2}, 2, 0, 0, 0, 0, 0, 0},
        {{0, 1, 15, 2, 3}, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.flags.size() << " flags, month " << c.nMonth);
        ClearFlags();
        for (int32_t k : c.flags) {
            SetFlag(k, true);
        }
        g_GameData.SetCurrentTurn(c.nMonth);
        EXPECT_EQ(isShowAttMrkKensetsu(own), c.nKensetsu);
        EXPECT_EQ(isShowAttMrkHaizoku(own), c.nHaizoku);
        EXPECT_EQ(isShowAttMrkNaisei(own), c.nNaisei);
        EXPECT_EQ(isShowAttMrkNaisei(other), 0);
        EXPECT_EQ(IsEnableArrowKaishi2Toshi(), c.nArrow1);
        EXPECT_EQ(IsEnableArrowToshi2Kyuujin(), c.nArrow2);
        EXPECT_EQ(IsEnableArrowToshi2Kyuujin2(), c.nArrow3);
        pGetGame()->SetGameRule(1);
        EXPECT_EQ(isShowAttMrkNaisei(own) + IsEnableArrowKaishi2Toshi() + IsEnableArrowToshi2Kyuujin() +
                      IsEnableArrowToshi2Kyuujin2(),
                  0);
        pGetGame()->SetGameRule(0);
    }
    EXPECT_EQ(isShowAttMrkNaisei(nullptr), 0);
}

// Every sequence line by line: the message, the still it shows (-1 none), each spoken by the adviser
// to the ruler; sound effect 21 (cancel type 3) before the main and the city-view explanations only,
// ahead of the message window.
TEST_F(CTutorialJogenTest, EachSequenceShowsItsStillsLineByLine) {
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
    SCityTechSaveData* tech = g_GameData.cGetCityTechElement()->pGetRecord(11);
    tech->pbyGet<SCityTechSaveData::kName>()[0] = 'a';
    tech->pbyGet<SCityTechSaveData::kRuby>()[0] = 'a';
    struct SLine {
        int32_t nMessage;
        int32_t nStill;
    };
    struct SCase {
        const char* pszName;
        std::function<void()> run;
        std::vector<SLine> lines;
        int32_t nMonth;
        std::vector<int32_t> needs;
        bool bSound;
    };
    const std::vector<int32_t> kClosingNeeds = {0, 1, 2, 3, 4, 5, 9, 10, 12, 14};
    const SCase kCases[] = {
        {"main", [] { DoMainTutorialJogen(kUser); }, {{11528, -1}, {11529, -1}, {11530, 0}, {11531, 19}}, 0, {}, true},
        {"city view", [] { DoCityViewTutorialJogen(kUser); }, {{11532, -1}, {11533, 22}}, 3, {}, true},
        {"assignment", [] { DoHaizokuTutorialJogen(kUser); }, {{11539, -1}, {11540, 4}, {11541, 5}}, 3, {15}, false},
        {"fame", [] { DoMeiseiTutorialJogen(kUser); }, {{11542, -1}, {11543, 6}, {11544, 7}, {11545, 20}}, 1, {},
         false},
        {"plans", [] { DoHisakuTutorialJogen(kUser); }, {{11546, -1}, {11547, -1}, {11548, -1}, {11549, 18}}, 3, {},
         false},
        {"techniques", [] { DoGihouTutorialJogen(kUser); }, {{11550, -1}, {11551, 9}, {11552, -1}, {11553, 10}}, 3, {},
         false},
        {"search", [] { DoKensakuTutorialJogen(kUser); }, {{11554, -1}, {11555, 11}, {11556, -1}}, 3, {}, false},
        {"diplomacy", [] { DoGaikouTutorialJogen(kUser); }, {{11557, -1}}, 3, {}, false},
        {"negotiation", [] { DoKoushouTutorialJogen(kUser, static_cast<EPerson>(-1)); },
         {{11558, -1}, {11559, 12}, {11560, 13}, {11561, -1}}, 3, {}, false},
        {"stipends", [] { DoHourokuTutorialJogen(kUser); }, {{11562, -1}, {11563, 14}, {11564, -1}}, 3, {}, false},
        {"corps", [] { DoGundanTutorialJogen(kUser); }, {{11565, -1}}, 3, {}, false},
        {"sortie", [] { DoShutsujinTutorialJogen(kUser); },
         {{11566, -1}, {11567, 15}, {11568, 28}, {11569, 16}, {11570, 17}}, 3, {}, false},
        {"training", [] { DoTrainningTutorialJogen(kUser); }, {{11574, -1}, {11575, 23}}, 3, {}, false},
        {"petitions", [] { DoChinjouTutorialJogen(kUser); }, {{11576, -1}, {11577, 21}}, 3, {}, false},
        {"construction", [] { DoKensetsuTutorialJogen(kUser); }, {{11534, 1}, {11535, -1}, {11536, 2}}, 3, {}, false},
        {"facility assignment", [] { DoKensetsuHaizokuTutorialJogen(kUser); }, {{11537, -1}, {11538, 3}}, 3, {},
         false},
        {"closing", [] { DoSaishuuTutorialJogen(kUser); }, {{11571, -1}, {11572, -1}, {11573, -1}}, 3, kClosingNeeds,
         false},
        {"city technique", [] { DoCityTechTutorial(); },
         {{5187, -1}, {5188, 24}, {5189, 25}, {5190, 26}, {5191, 27}, {5192, -1}}, 3, {}, false},
    };
    CStillWatch watch;
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ClearFlags();
        for (int32_t k : c.needs) {
            SetFlag(k, true);
        }
        g_GameData.SetCurrentTurn(c.nMonth);
        g_StandInJournal.Clear();
        watch.Clear();
        std::vector<int32_t> messages;
        std::vector<int32_t> stills;
        for (const SLine& line : c.lines) {
            messages.push_back(line.nMessage);
            stills.push_back(line.nStill);
        }
        EXPECT_EQ(Run(c.run), messages);
        EXPECT_EQ(watch.Stills(), stills);
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            EXPECT_EQ(e->nSpeaker, kAdviser) << i;
            bool toRuler = false;
            for (uint32_t a = 0; a < e->message.uiArgCount; ++a) {
                toRuler = toRuler || (e->message.aArg[a].eKind == CMsgArgs::ARG_BASE && e->message.aArg[a].nSlot == 1 &&
                                      e->message.aArg[a].nObjectNumber == kPlayerSovereign);
            }
            EXPECT_TRUE(toRuler) << i;
        }
        uint32_t sounds = 0;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::strcmp(call->pszName, "sndmgrPlaySE") == 0) {
                ++sounds;
                EXPECT_EQ(call->anArg[0], 21);
                EXPECT_EQ(call->anArg[2], 3);
                const int32_t open = g_StandInJournal.nFind("CMesWin::Open");
                EXPECT_GT(open, static_cast<int32_t>(i)) << "the sound comes before the window";
            }
        }
        EXPECT_EQ(sounds, c.bSound ? 1u : 0u);
    }
}

// The negotiation partner explains only when he may advise the ruler: not one who speaks to the ruler
// as a superior (by his voice or as the ruler's mother) and not one of the character that never
// advises; in their place the officer of no one does.
TEST_F(CTutorialJogenTest, NegotiationPartnerWhoCannotAdviseGivesWay) {
    Person(1350);
    Officer(21, 1, kCompSeat, 190);
    Officer(22, 1, kCompSeat, 190).VoiceType(16);
    Officer(23, 1, kCompSeat, 150).Female();
    Person(kPlayerSovereign).Mother(23);
    Officer(24, 1, kCompSeat, 190).Character(15);
    Officer(25, 1, kCompSeat, 190).Character(14);
    Rebuild();
    struct SCase {
        const char* pszName;
        int32_t nPartner;
        int32_t nSpeaker;
    };
    const SCase kCases[] = {
        {"plain", 21, 21},          {"superior by voice", 22, 1350}, {"the ruler's mother", 23, 1350},
        {"never advises", 24, 1350}, {"another character", 25, 25},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ClearFlags();
        const std::vector<int32_t> shown =
            Run([&c] { DoKoushouTutorialJogen(kUser, static_cast<EPerson>(c.nPartner)); });
        ASSERT_EQ(shown.size(), 4u);
        for (uint32_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(mes_transcript::pGetEntry(i)->nSpeaker, c.nSpeaker) << i;
        }
        EXPECT_TRUE(bFlag(8));
    }
}

// The second recruitment arrow goes once a search facility of a directly ruled city has a worker;
// other facilities, facilities without worker or beyond the city's used slots, and the cities of
// another force or of a district the ruler leaves to another officer do not count.
TEST_F(CTutorialJogenTest, SecondRecruitmentArrowWaitsForASearchWorker) {
    constexpr int32_t kDelegatedDistrict = 2;
    constexpr int32_t kDelegatedCity = 12;
    AddDistrict(kDelegatedDistrict, kPlayerForce, 30);
    AddCity(kDelegatedCity, kDelegatedDistrict, 30);
    Officer(30, kDelegatedDistrict, kDelegatedCity);
    Officer(40, 0, kPlayerCity);
    Rebuild();
    BindHouseDesigns();
    CGameData& gd = g_GameData;
    const auto reset = [] {
        CGameData& gd = g_GameData;
        for (uint32_t h = 0; h < CHouseElement::kCapacity; ++h) {
            SHouseSaveData* r = gd.cGetHouseElement()->pGetRecord(h);
            r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
            r->Set<SHouseSaveData::kDesign>(-1);
            gd.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h))->SetWorker(static_cast<EPerson>(-1));
        }
        for (uint32_t c = 0; c < CCityElement::kCapacity; ++c) {
            gd.cGetCityElement()->pGetRecord(c)->Set<SCitySaveData::kHouseSlotNum>(0);
        }
    };
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t nSlot;
        int32_t nKind;
        int32_t nWorker;
        int32_t nUsedSlots;
        int32_t nArrow;
    };
    const SCase kCases[] = {
        {"no facility", kPlayerCity, 0, -1, -1, 0, 1},
        {"worked search facility", kPlayerCity, 1, HOUSE_DESIGN_KIND_TANSAKU, 40, 2, 0},
        {"worked search facility in the seat", kPlayerSeat, 0, HOUSE_DESIGN_KIND_TANSAKU, 40, 1, 0},
        {"search facility without worker", kPlayerCity, 1, HOUSE_DESIGN_KIND_TANSAKU, -1, 2, 1},
        {"worked scholar's facility", kPlayerCity, 1, HOUSE_DESIGN_KIND_GAKUSHA, 40, 2, 1},
        {"beyond the used slots", kPlayerCity, 1, HOUSE_DESIGN_KIND_TANSAKU, 40, 1, 1},
        {"another force's city", kCompSeat, 0, HOUSE_DESIGN_KIND_TANSAKU, 40, 1, 1},
        {"a district left to another officer", kDelegatedCity, 0, HOUSE_DESIGN_KIND_TANSAKU, 40, 1, 1},
    };
    ClearFlags();
    for (int32_t k : {0, 1, 15, 2}) {
        SetFlag(k, true);
    }
    g_GameData.SetCurrentTurn(1);
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        reset();
        if (c.nKind >= 0) {
            const int32_t h = c.nCity * 12 + c.nSlot;
            gd.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(h))->Set<SHouseSaveData::kDesign>(c.nKind * 5);
            gd.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h))->SetWorker(static_cast<EPerson>(c.nWorker));
        }
        SCitySaveData* city = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c.nCity));
        city->Set<SCitySaveData::kHouseSlotNum>(c.nUsedSlots);
        EXPECT_EQ(IsEnableArrowToshi2Kyuujin2(), c.nArrow);
    }
    reset();
}

// Without an adviser the force's adviser is the officer of no one; when even he is missing, or the
// player's force or its ruler is, the city-technique explanation shows nothing behind its darkening
// and its window, and leaves its flag clear for the next time. The sequences of the flag table pass a
// missing adviser on: their lines are narrated.
TEST_F(CTutorialJogenTest, CityTechExplanationNeedsAnAdviserAndASovereign) {
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
    SCityTechSaveData* tech = g_GameData.cGetCityTechElement()->pGetRecord(11);
    tech->pbyGet<SCityTechSaveData::kName>()[0] = 'a';
    tech->pbyGet<SCityTechSaveData::kRuby>()[0] = 'a';
    CListedScreen screen;
    const CQuorScreenEffect* effect = screen.pGetEffect();
    SForceSaveData* force = g_GameData.cGetForceElement()->pGetRecord(kPlayerForce);
    struct SCase {
        const char* pszName;
        std::function<void()> take;
        std::function<void()> give;
    };
    const SCase kCases[] = {
        {"no adviser", [this] { Person(kAdviser).Dead(); Rebuild(); },
         [this] { Person(kAdviser).Serve(0, kPlayerSeat); Rebuild(); }},
        // The force names a sovereign who is no officer; the officer of no one stands ready to speak.
        {"no sovereign", [this, force] { Person(1350); force->Set<SForceSaveData::kSovereign>(99); },
         [force] { force->Set<SForceSaveData::kSovereign>(kPlayerSovereign); }},
        {"no player force", [force] { force->Set<SForceSaveData::kPlayer>(0); },
         [force] { force->Set<SForceSaveData::kPlayer>(1); }},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ClearFlags();
        c.take();
        g_StandInJournal.Clear();
        EXPECT_TRUE(Run([] { DoCityTechTutorial(); }).empty());
        EXPECT_FALSE(bFlag(16));
        EXPECT_GE(g_StandInJournal.nFind("CMesWin::Open"), 0);
        EXPECT_FALSE(pGetMesWin()->IsOpen());
        EXPECT_FALSE(effect->isActive());
        c.give();
        EXPECT_EQ(Run([] { DoCityTechTutorial(); }).size(), 6u);
        EXPECT_TRUE(bFlag(16));
    }

    // The officer of no one advises a force without an adviser.
    Person(kAdviser).Dead();
    Rebuild();
    ClearFlags();
    ASSERT_EQ(Run([] { DoCityTechTutorial(); }).size(), 6u);
    EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, 1350);
    EXPECT_EQ(mes_transcript::pGetEntry(5)->nSpeaker, 1350);

    // Nobody at all: a sequence's lines are narrated to the ruler.
    g_GameData.cGetPersonElement()->pGetRecord(1350)->pbyGet<SPersonSaveData::kSeiName>()[0] = 0;
    g_GameData.cGetPersonElement()->pGetRecord(1350)->pbyGet<SPersonSaveData::kMeiName>()[0] = 0;
    ClearFlags();
    ASSERT_EQ(Run([] { DoKensakuTutorialJogen(kUser); }), (std::vector<int32_t>{11554, 11555, 11556}));
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mes_transcript::pGetEntry(i)->nSpeaker, -1) << i;
        EXPECT_EQ(mes_transcript::pGetEntry(i)->eKind, MES_KIND_NARRATION) << i;
    }
    EXPECT_TRUE(bFlag(6));
}

}  // namespace tutorial_jogen_test
