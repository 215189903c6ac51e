// The one-pass start-up on the sample content: the 30 steps in their order (stand-ins by their
// recorded calls, real subsystems by what they left when the next step begins), each failure with
// its error-log text, the step it stops at and the reason the program's last line gives, and the
// main-thread record.
#include "shell/system_startup.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "shell/game_system.h"
#include "shell/save_load.h"
#include "online/net/nuro_session_adapter_port.h"
#include "shell/startup_memory.h"
#include "shell/startup_test_support.h"
#include "shell/view_loading.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"

namespace {

using startuptest::CStartupFixture;

// The four start-up failure texts, and the base scenario's.
constexpr const char* kPartsText = "failed to initialize surface file manager\n";
constexpr const char* kResourceText = "failed to initialize link file manager\n";
constexpr const char* kAnimeText = "failed to create anime manager\n";
constexpr const char* kEffectText = "failed to create effect manager\n";
constexpr const char* kScenarioText = "failed to load scenario 0\n";

// What frames pumped by the file layer's waits record: not a step's own calls.
const std::set<std::string> kFrameNoise = {
    "CQuorDisplayManager::RenderHold", "CQuorDisplayManager::RenderRelease", "UpdateSNDMGR",
    "CCafeSwkbdManager::Update",
    // The active sprite screen's passes drawn by those frames.
    "CCafeSurfaceUtil::CallBeforeDrawToOffScreen", "CCafeSurfaceUtil::CallAfterDrawToOffScreen",
    "CCafeSurfaceUtil::DrawDummySurface", "CCafeSurfaceUtil::WaitDrawDone", "CQuorSurface::DrawToOffScreen",
    "CQuorSurface::DrawLineToOffScreen", "CQuorSurface::PrepareDrawToOffScreenForCafe", "CQuorSurface::ChangeBlack",
    "CQuorSurface::ChangeWhite", "CQuorSurface::ChangeGray", "CQuorSurface::ChangeSepia", "CMovieManager::Render",
};

std::vector<std::string> WithoutFrames(const std::vector<std::string>& calls)
{
    std::vector<std::string> own;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(own),
                 [](const std::string& name) {
                     return kFrameNoise.count(name) == 0 && name.rfind("sprite_pass::", 0) != 0;
                 });
    return own;
}

// Takes every block the engine system's allocator still has, so that its next allocation fails.
std::vector<void*> ExhaustEngine()
{
    ovra::IMemoryAllocator* engine = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    std::vector<void*> blocks;
    uint32_t size = engine->GetMaxFreeAreaSize();
    while (size >= 8) {
        void* block = engine->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        if (block != nullptr) {
            blocks.push_back(block);
            size = engine->GetMaxFreeAreaSize();
        } else {
            size /= 2;
        }
    }
    return blocks;
}

void GiveBack(std::vector<void*>& blocks)
{
    ovra::IMemoryAllocator* engine = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    for (void* block : blocks) {
        engine->Free(block);
    }
    blocks.clear();
}

class SystemStartup : public CStartupFixture {
protected:
    // Makes the allocation of step 20's part sub fail, and only that one.
    void FailManager(int32_t failingSub)
    {
        m_OnStep = [this, failingSub](int32_t step, int32_t sub) {
            if (step != 20) {
                return;
            }
            if (sub == failingSub) {
                m_aHeld = ExhaustEngine();
            } else if (!m_aHeld.empty()) {
                GiveBack(m_aHeld);
            }
        };
    }

    std::vector<void*> m_aHeld;
};

TEST_F(SystemStartup, RunsTheThirtyStepsInOrder)
{
    // What each real subsystem has left by the time the next step begins.
    std::vector<std::string> wrong;
    uint32_t usedBeforeHeaps = 0;
    auto expect = [&wrong](bool condition, int32_t step, const char* what) {
        if (!condition) {
            wrong.push_back("step " + std::to_string(step) + ": " + what);
        }
    };
    m_OnStep = [&](int32_t step, int32_t sub) {
        if (sub != 0) {
            return;
        }
        EXPECT_TRUE(isMainThread());
        switch (step) {
        case 2:
            expect(ovra::CCafeSystem::pGetSystem() == nullptr, step, "no engine system before step 2");
            break;
        case 3:
            expect(ovra::CCafeSystem::pGetSystem() != nullptr && pGetOVRAPoolPtrInfo() != nullptr, step,
                   "engine system over the pool");
            usedBeforeHeaps = ovra::CCafeSystem::pGetSystem()->pGetAllocator()->GetUsedSize(ovra::kAllocTagGame);
            break;
        case 4: {
            // The 23 heaps came from the engine system's allocator with tag 40, each inside the pool.
            ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
            uint64_t sum = 0;
            bool inPool = true;
            for (int32_t heap = 0; heap < GLOBAL_HEAP_COUNT; ++heap) {
                sum += GetGlobalHeapSize(static_cast<EGlobalHeap>(heap));
                inPool = inPool && system->bIsInOwnPool(pGetGlobalHeapBlock(static_cast<EGlobalHeap>(heap)));
            }
            expect(inPool, step, "heaps inside the pool");
            expect(system->pGetAllocator()->GetUsedSize(ovra::kAllocTagGame) >= usedBeforeHeaps + sum, step,
                   "heaps carved with tag 40");
            break;
        }
        case 5:
            expect(ovra::CCafeGraphicsDevice::GetGraphicsDevice() != nullptr, step, "graphics device");
            break;
        case 7:
            expect(CSaveLoad::pGetInstance() != nullptr && pGetPartsMgr() == nullptr, step, "save service, no parts");
            break;
        case 8:
            expect(pGetPartsMgr() != nullptr && pGetResManager() == nullptr, step, "parts manager only");
            break;
        case 9:
            expect(pGetArchivesMgr() != nullptr && pGetResManager() != nullptr, step, "archives and resources");
            expect(g_SystemManager.pGetWindowSystem() == nullptr, step, "no window system yet");
            break;
        case 10:
            // The window system brings up its font manager, initialised (the sample content holds no
            // fonts), and the text areas' scratch surfaces.
            expect(CFontMgr::pGetInstance() != nullptr &&
                       CFontMgr::pGetInstance() == g_SystemManager.pGetWindowSystem()->pcGetFontMgr(),
                   step, "font manager made");
            expect(CFontMgr::pGetInstance() != nullptr && CFontMgr::pGetInstance()->eGetFontType() == FONT_TYPE_20,
                   step, "fonts initialised");
            expect(pGetTextAreaSurface(0) != nullptr && pGetTextAreaSurface(3) != nullptr, step,
                   "text area scratch surfaces made");
            break;
        case 12:
            expect(g_pFileLayerAllocator == pGetGlobalHeap(GLOBAL_HEAP_LINK_FILE), step, "link-file heap installed");
            expect(pGetViewLoading() != nullptr, step, "loading screen made");
            // The dialogs' backgrounds are drawn into these: each of the three is there.
            for (const CBgLoader::E_STILL_TYPE still :
                 {CBgLoader::STILL_TYPE_0, CBgLoader::STILL_TYPE_1, CBgLoader::STILL_TYPE_2}) {
                expect(CBgLoader::pGetStillSurface(still) != nullptr, step, "still surface made");
            }
            break;
        case 19:
            expect(g_SystemManager.pGetWindowSystem()->isPanEnable() == 0, step, "pan switched off");
            break;
        case 22:
            // Another scenario stands before step 22, which loads the base scenario.
            expect(pGetGame()->LoadScenario(static_cast<EScenario>(1)) && pGetGame()->byGetScenario() == 1, step,
                   "scenario 1 loads before step 22");
            break;
        case 23:
            expect(pGetGame()->byGetScenario() == 0, step, "base scenario loaded");
            expect(IsLoadingNow() == 0, step, "loading screen not up yet");
            break;
        case 24:
            expect(IsLoadingNow() != 0, step, "loading screen up");
            break;
        case 28:
            expect(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(279)) == 0, step, "group 279 not loaded yet");
            break;
        case 29:
            expect(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(86)) == 1 &&
                       pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(279)) == 1,
                   step, "groups 86 and 279 loaded");
            break;
        default:
            break;
        }
    };

    ASSERT_TRUE(bInitializeSystem()) << m_strLog;
    FinishStartup();
    EXPECT_EQ(nGetStartupStepReached(), kStartupStepCount);
    for (const std::string& w : wrong) {
        ADD_FAILURE() << w;
    }

    // The stand-ins each step called, in order (frames pumped by file waits left out).
    const std::vector<std::vector<std::string>> expected = {
        {},  // before step 1
        {},
        {},
        {},
        {"ovra::CCafeGraphicsDevice::CreateGraphicsDevice", "CCafeSurfaceUtil::InitRenderEnv",
         "CCafeSurfaceUtil::SetupStencilTexture", "CCafeSwkbdManager::bInitInstance", "CCafeWordFilter::bInitInstance"},
        {},
        {"CSaveLoad::CreateInstance"},
        {},
        {},
        {"CSystemManager::bInit"},  // the window system starts
        {"CCafeNet::Init"},  // the online layer starts (the card-data keeper's start is recorded)
        {},
        {"InitSNDMGR"},
        {"CMovieManager::CreateMovieManager"},
        {"CMesWin::Create", "CMesWin::Open", "CMesWin::Close"},
        {},  // the message manager starts (it records nothing)
        {"InitCallbackManager"},  // the portrait cache starts (it records nothing)
        {},  // the event manager starts (it records nothing)
        {"CWindowSystem::EnableFlick"},
        {"CQuorNet::Initialize"},
        {"CQuorAnimeManager::CQuorAnimeManager", "CBtlSceneManager::CBtlSceneManager", "CUnitManager::CUnitManager",
         "CFocusableObjNodePool::CFocusableObjNodePool", "CEffectManager::CEffectManager",
         "CBtlViewManager::CBtlViewManager", "CBtlDirectionManager::CBtlDirectionManager",
         "CBtlCameraManager::CBtlCameraManager", "CBtlAlgoManager::CBtlAlgoManager"},
        {},
        {"*"},  // step 22 loads the scenario: the game data's own calls
        {},
        {"CEffectManager::bCreate"},
        {},  // the battle map and object managers take the display's size
        {},  // the city view's depth bias is measured
        {"CSoundManager::LoadAllSE"},
        {},
        {"COneNarrationViewManager::Create"},
        {},
    };
    ASSERT_EQ(expected.size(), static_cast<size_t>(kStartupStepCount + 1));
    for (int32_t step = 0; step <= kStartupStepCount; ++step) {
        if (expected[step] != std::vector<std::string>{"*"}) {
            EXPECT_EQ(WithoutFrames(m_aStartupCalls[step]), expected[step]) << "step " << step;
        }
    }
    // The movie manager is made while the display's rendering is held.
    EXPECT_EQ(m_aStartupCalls[13], (std::vector<std::string>{"CQuorDisplayManager::RenderHold",
                                                             "CMovieManager::CreateMovieManager",
                                                             "CQuorDisplayManager::RenderRelease"}));

    // The state start-up hands to the mode loop.
    EXPECT_NE(IsLoadingNow(), 0);
    ASSERT_NE(g_pBtlMapManager, nullptr);
    EXPECT_EQ(g_pBtlMapManager->nGetScreenWidth(), 1280);
    EXPECT_EQ(g_pBtlMapManager->nGetScreenHeight(), 720);
    EXPECT_EQ(g_pBtlMapManager->uiGetStageID(), CBtlMapManager::kNoStage);
    // The battle field's other managers are made; the object manager holds no stage after measuring the
    // city view's depths.
    EXPECT_NE(g_pBtlArrowManager, nullptr);
    EXPECT_NE(g_pBtlPathFinder, nullptr);
    ASSERT_NE(g_pBtlObjManager, nullptr);
    EXPECT_EQ(g_pBtlObjManager->uiGetStageID(), CBtlMapManager::kNoStage);
    EXPECT_EQ(g_pBtlObjManager->nGetArrDataNum(), 0);
    EXPECT_TRUE(g_pEffectManager->isCreated());
    ovra::IMemoryAllocator* engine = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    EXPECT_EQ(engine->GetAllocInfoOf(g_pQuorAnimeManager)->tag, ovra::kAllocTagGame);
    EXPECT_TRUE(pGetOneNarrationViewManager()->isCreated());
    // The message window's secret-plan stills are painted by the strategy commands' plan picture.
    EXPECT_EQ(mes_win_still::pfnGetHisakuPicture(), &CreateHisakuSurface);
    EXPECT_EQ(m_strLog, "");
    // Start-up makes the account's save folder and writes nothing into it.
    EXPECT_TRUE(std::filesystem::is_directory(m_Save.Path() / "01" / "QuorUx"));
    EXPECT_TRUE(std::filesystem::is_empty(m_Save.Path() / "01" / "QuorUx"));
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(m_Save.Path()),
                            std::filesystem::recursive_directory_iterator()),
              2);
}

// One failing start-up: what is done to make it fail, the step it stops at, the text in the log, the
// reason the program's last line gives.
struct SFailureCase {
    const char* pszName;
    int32_t nStopStep;
    const char* pszText;  // null: the step fails without a message
    const char* pszReason;
};

class SystemStartupFailure : public SystemStartup, public ::testing::WithParamInterface<SFailureCase> {
protected:
    void Arm(const char* name, int32_t atStep)
    {
        m_OnStep = [name, atStep](int32_t step, int32_t sub) {
            if (step == atStep && sub == 0) {
                g_StandInJournal.FailNext(name);
            }
        };
    }
};

TEST_P(SystemStartupFailure, StopsAtTheFailedStepWithItsText)
{
    const SFailureCase& c = GetParam();
    const std::string name = c.pszName;
    if (name == "parts manager memory") {
        m_OnStep = [this](int32_t step, int32_t sub) {
            if (step == 7 && sub == 0) {
                m_aHeld = ExhaustEngine();
            }
        };
    } else if (name == "resource bundle missing") {
        std::filesystem::remove(ContentFile(kResBundleNames[3]));
    } else if (name == "base scenario missing") {
        std::filesystem::remove(ContentFile("Ux\\Scenario\\Scenario0.dat"));
    } else if (name == "base scenario short") {
        std::filesystem::resize_file(ContentFile("Ux\\Scenario\\Scenario0.dat"), 100);
    } else if (name == "effect manager") {
        Arm("CEffectManager::bCreate", 24);
    } else if (name == "graphics device") {
        Arm("ovra::CCafeGraphicsDevice::CreateGraphicsDevice", 4);
    } else if (name == "keyboard library") {
        Arm("CCafeSwkbdManager::bInitInstance", 4);
    } else if (name == "system manager") {
        Arm("CSystemManager::bInit", 9);
    } else if (name == "online manager") {
        // The online library refuses its session module's start: its adapter table lacks its calls.
        m_OnStep = [](int32_t step, int32_t sub) {
            static const NuroSessionAdapterPort s_None{};
            if (step == 10 && sub == 0) {
                NuroSessionSetAdapterPort(&s_None);
            }
        };
    } else {
        FAIL() << "unknown case " << name;
    }

    EXPECT_EQ(strGetStartupFailure(), "");
    EXPECT_FALSE(bInitializeSystem());
    FinishStartup();
    NuroSessionSetAdapterPort(nullptr);
    EXPECT_EQ(nGetStartupStepReached(), c.nStopStep);
    // "<name>" stands for the content file's host path ("<bundle>": the bundle removed above).
    std::string reason = c.pszReason;
    if (reason.rfind("<", 0) == 0) {
        const size_t end = reason.find('>');
        const std::string file = reason.substr(1, end - 1);
        reason = ContentFile(file == "bundle" ? kResBundleNames[3] : file).string() + reason.substr(end + 1);
    }
    EXPECT_EQ(strGetStartupFailure(), reason);
    for (const char* text : {kPartsText, kResourceText, kAnimeText, kEffectText, kScenarioText}) {
        const bool expected = c.pszText != nullptr && std::string(c.pszText) == text;
        EXPECT_EQ(bLogHas(text), expected) << text;
    }
    if (c.pszText == nullptr) {
        EXPECT_EQ(m_strLog, "");
    }
    // Nothing of the later steps ran.
    EXPECT_EQ(pGetOneNarrationViewManager()->isCreated(), false);
    if (c.nStopStep == 24) {
        // The loading screen that step 23 put up is taken down first.
        EXPECT_EQ(IsLoadingNow(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemStartupFailure,
                         ::testing::Values(SFailureCase{"parts manager memory", 7, kPartsText,
                                                        "the surface file manager cannot be started"},
                                           SFailureCase{"resource bundle missing", 8, kResourceText,
                                                        "<bundle>: missing"},
                                           SFailureCase{"base scenario missing", 22, kScenarioText,
                                                        "<Ux\\Scenario\\Scenario0.dat>: missing"},
                                           SFailureCase{"base scenario short", 22, kScenarioText,
                                                        "<Ux\\Scenario\\Scenario0.dat>: too short"},
                                           SFailureCase{"effect manager", 24, kEffectText,
                                                        "the effect manager cannot be created"},
                                           SFailureCase{"graphics device", 4, nullptr,
                                                        "the graphics device and platform libraries cannot be started"},
                                           SFailureCase{"keyboard library", 4, nullptr,
                                                        "the graphics device and platform libraries cannot be started"},
                                           SFailureCase{"system manager", 9, nullptr,
                                                        "the system manager cannot be started"},
                                           SFailureCase{"online manager", 10, nullptr,
                                                        "the online core cannot be started"}),
                         [](const ::testing::TestParamInfo<SFailureCase>& info) {
                             std::string name = info.param.pszName;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(SystemStartup, AnyOfTheSeventeenManagersMissingStopsAtStepTwentyOne)
{
    // Place in the creation order (the shader manager's start is 15) and the text a missing manager
    // gives: the ten the game cannot run without share one text, the other seven have their own.
    struct SCase {
        int32_t nSub;
        const char* pszText;
    };
    const SCase cases[] = {
        {1, kAnimeText},
        {2, kAnimeText},
        {3, "failed to create battle map manager\n"},
        {4, kAnimeText},
        {5, kAnimeText},
        {6, "failed to create battle path finder\n"},
        {7, kAnimeText},
        {8, "failed to create focusable object node pool\n"},
        {9, kAnimeText},
        {10, kAnimeText},
        {11, kAnimeText},
        {12, kAnimeText},
        {13, "failed to create battle algorithm manager\n"},
        {14, kAnimeText},
        {16, "failed to create citizen manager\n"},
        {17, "failed to create cloud manager\n"},
        {18, "failed to create strategy algorithm manager\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSub);
        FailManager(c.nSub);
        EXPECT_FALSE(bInitializeSystem());
        FinishStartup();
        EXPECT_EQ(nGetStartupStepReached(), 21);
        EXPECT_TRUE(bLogHas(c.pszText));
        // One message: the first missing manager's; the program's last line names the same manager.
        EXPECT_EQ(m_strLog, c.pszText);
        const std::string text = c.pszText;
        const std::string manager = text.substr(std::strlen("failed to create "), text.size() - 18);
        EXPECT_EQ(strGetStartupFailure(), c.pszText == kAnimeText ? "the battle and display managers cannot be created"
                                                                  : "the " + manager + " cannot be created");

        // Start again from nothing for the next case (the held blocks went with the engine pool).
        AppNormalEnd();
        m_aHeld.clear();
        ResetAppEnd();
        {
            std::lock_guard<std::mutex> lock(m_LogMutex);
            m_strLog.clear();
        }
    }
}

TEST_F(SystemStartup, TheEntryThreadIsTheMainThreadBeforeStartUpAndAWorkerIsNot)
{
    EXPECT_TRUE(isMainThread());
    bool bWorkerMain = true;
    plat::SThread thread{};
    auto probe = [](int, void* argv) -> int {
        *static_cast<bool*>(argv) = isMainThread();
        return 0;
    };
    ASSERT_TRUE(plat::bThreadCreate(&thread, probe, 1, &bWorkerMain, nullptr, 0, 16, 1u << 1));
    plat::ThreadResume(&thread);
    plat::bThreadJoin(&thread, nullptr);
    plat::ThreadDestroy(&thread);
    EXPECT_FALSE(bWorkerMain);
}

}  // namespace
