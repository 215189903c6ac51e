// The error-viewer service: set-up and refusals, the request protocol (displayed at once, refused
// while up, a close cancelling a pending open, nothing while the viewer fades in), the requested text
// cut at a character boundary, requests from other threads shown by the main thread, the HOME sign,
// drawing, and the device-error watch with the movie paused and resumed.
#include "shell/cafe_error_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "core/fs/core_fs_fixture.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "for_cafe/video/movie_manager.h"
#include "platform/erreula/erreula.h"
#include "platform/kernel/os_heap.h"
#include "shell/shell_services.h"

namespace {

using nn::erreula::GetStateErrorViewer;

class CafeErrorManager : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;

    void SetUp() override
    {
        ResetState();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        RecordMainThread();
        // The watch forgets the code of an earlier test.
        CCafeErrorManager::UpdateShowErrorOfFileIO();
        CMovieManager::CreateMovieManager();
        ASSERT_EQ(m_Errors.bSetupErrEula(), 1);
        CCafeErrorManager::SetInstance(&m_Errors);
    }

    void TearDown() override
    {
        m_Errors.CleanupErrEula();
        ResetState();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static void ResetState()
    {
        plat::FsSetErrorCodesForViewer(0, 0);
        CCafeErrorManager::SetInstance(nullptr);
        ForgetMainThread();
        plat::ErrEulaReset();
        CMovieManager::ReleaseMovieManager();
    }

    // Updates until the viewer is in state (at most 20 frames).
    void UpdateUntil(nn::erreula::ErrorViewerState state)
    {
        for (int32_t i = 0; i < 20 && GetStateErrorViewer() != state; ++i) {
            m_Errors.Update();
        }
        ASSERT_EQ(GetStateErrorViewer(), state);
    }
    // Updates until no message is pending or up (at most 20 frames).
    void UpdateUntilGone()
    {
        for (int32_t i = 0; i < 20 && m_Errors.IsDisplayMsg() != 0; ++i) {
            m_Errors.Update();
        }
        ASSERT_EQ(m_Errors.IsDisplayMsg(), 0);
    }
    // The player decides the right button of the displayed viewer; the next update closes it.
    void Dismiss()
    {
        plat::ErrEulaPressButton(plat::ERREULA_BUTTON_RIGHT);
        m_Errors.Update();
        m_Errors.Update();
        ASSERT_EQ(GetStateErrorViewer(), nn::erreula::STATE_FADE_OUT);
    }
    static uint32_t uiAppearCount() { return plat::GetErrEulaJournal().uiAppearCount; }

    void* m_pBlock = nullptr;
    fstest::CVolumeFolders m_Folders;
    CCafeErrorManager m_Errors;
};

TEST_F(CafeErrorManager, WithoutSetUpEveryRequestIsRefusedAndNothingRuns)
{
    m_Errors.CleanupErrEula();
    EXPECT_FALSE(plat::GetErrEulaJournal().bCreated);
    const uint32_t frame = plat::GetErrEulaJournal().uiFrame;
    EXPECT_EQ(m_Errors.bRequestOpenErrMsg(1, E_CAFE_SCREEN_BOTH, nullptr), 0);
    EXPECT_EQ(m_Errors.bRequestOpenHomeNixSign(), 0);
    EXPECT_EQ(m_Errors.bOpenErrMsg(1, E_CAFE_SCREEN_TV, nullptr), 0);
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);
    m_Errors.Update();
    m_Errors.DrawTV();
    EXPECT_EQ(plat::GetErrEulaJournal().uiFrame, frame);
    EXPECT_EQ(plat::GetErrEulaJournal().uiDrawTVCount, 0u);
    // Off the main thread the queue refuses too.
    int32_t queued = 1;
    std::thread([&] { queued = m_Errors.bRequestOpenErrMsg(1, E_CAFE_SCREEN_BOTH, nullptr); }).join();
    EXPECT_EQ(queued, 0);

    // A set-up without the engine system's allocator fails and leaves both states at -1.
    systest::DropSystem();
    EXPECT_EQ(m_Errors.bSetupErrEula(), 0);
    EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgNotSetUp);
    EXPECT_EQ(m_Errors.nGetHomeNixSignState(), CCafeErrorManager::kSignNotSetUp);
}

TEST_F(CafeErrorManager, TheStaticInstanceIsSetUpOnce)
{
    CCafeErrorManager::SetInstance(nullptr);
    m_Errors.CleanupErrEula();
    ASSERT_EQ(CCafeErrorManager::bInitInstance(), 1);
    CCafeErrorManager* manager = CCafeErrorManager::pGetInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(CCafeErrorManager::bInitInstance(), 0);
    EXPECT_EQ(manager->nGetMsgState(), CCafeErrorManager::kMsgIdle);
    EXPECT_NE(plat::GetErrEulaJournal().pFsClient, nullptr);
    manager->CleanupErrEula();
    CCafeErrorManager::TermInstance();
    EXPECT_EQ(CCafeErrorManager::pGetInstance(), nullptr);
}

TEST_F(CafeErrorManager, ARequestCountsAsDisplayedAtOnceAndAnotherIsRefusedUntilItHasGone)
{
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);
    ASSERT_EQ(m_Errors.bRequestOpenErrMsg(1550100, E_CAFE_SCREEN_BOTH, nullptr), 1);
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 1);
    EXPECT_EQ(GetStateErrorViewer(), nn::erreula::STATE_HIDDEN);
    EXPECT_EQ(m_Errors.bRequestOpenErrMsg(2, E_CAFE_SCREEN_TV, nullptr), 0);

    m_Errors.Update();
    EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgShown);
    const plat::SErrEulaJournal j = plat::GetErrEulaJournal();
    EXPECT_EQ(j.lastArg.eErrorType, nn::erreula::ERROR_TYPE_CODE);
    EXPECT_EQ(j.lastArg.nErrorCode, 1550100);
    EXPECT_EQ(j.lastArg.eRenderTarget, nn::erreula::RENDER_TARGET_BOTH);
    UpdateUntil(nn::erreula::STATE_DISPLAY);
    EXPECT_EQ(m_Errors.bRequestOpenErrMsg(2, E_CAFE_SCREEN_TV, nullptr), 0);

    plat::ErrEulaPressButton(plat::ERREULA_BUTTON_LEFT);
    m_Errors.Update();  // the viewer takes the press
    m_Errors.Update();  // the manager sees it and closes
    EXPECT_EQ(m_Errors.nGetButtonSelection(), CCafeErrorManager::kButtonLeft);
    EXPECT_EQ(GetStateErrorViewer(), nn::erreula::STATE_FADE_OUT);
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 1);
    UpdateUntilGone();
    EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgIdle);
    EXPECT_EQ(m_Errors.nGetButtonSelection(), CCafeErrorManager::kButtonLeft);  // still readable
    EXPECT_EQ(m_Errors.bRequestOpenErrMsg(2, static_cast<E_CAFE_SCREEN_TYPE>(7), nullptr), 1);
    m_Errors.Update();
    EXPECT_EQ(plat::GetErrEulaJournal().lastArg.eRenderTarget, nn::erreula::RENDER_TARGET_TV);
    EXPECT_EQ(uiAppearCount(), 2u);
}

TEST_F(CafeErrorManager, ACloseCancelsAPendingOpenAndWaitsWhileTheViewerFadesIn)
{
    EXPECT_EQ(m_Errors.bRequestCloseErrMsg(), 0);  // nothing to close
    ASSERT_EQ(m_Errors.bRequestOpenErrMsg(5, E_CAFE_SCREEN_TV, nullptr), 1);
    ASSERT_EQ(m_Errors.bRequestCloseErrMsg(), 1);
    EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgCloseRequested);
    m_Errors.Update();
    EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgIdle);
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);
    EXPECT_EQ(uiAppearCount(), 0u);

    // While the viewer fades in, neither a close request nor a button acts; once displayed the close
    // does.
    ASSERT_EQ(m_Errors.bRequestOpenErrMsg(6, E_CAFE_SCREEN_TV, nullptr), 1);
    m_Errors.Update();
    ASSERT_EQ(GetStateErrorViewer(), nn::erreula::STATE_FADE_IN);
    plat::ErrEulaPressButton(plat::ERREULA_BUTTON_RIGHT);
    ASSERT_EQ(m_Errors.bRequestCloseErrMsg(), 1);
    while (GetStateErrorViewer() == nn::erreula::STATE_FADE_IN) {
        EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgCloseRequested);
        m_Errors.Update();
    }
    EXPECT_EQ(GetStateErrorViewer(), nn::erreula::STATE_DISPLAY);
    m_Errors.Update();
    EXPECT_EQ(GetStateErrorViewer(), nn::erreula::STATE_FADE_OUT);
    EXPECT_EQ(m_Errors.nGetButtonSelection(), CCafeErrorManager::kButtonNone);
    UpdateUntilGone();
}

TEST_F(CafeErrorManager, TheRequestedTextIsCutAtACharacterBoundaryAndAlwaysTerminated)
{
    const std::string kanji = "\x88\x9F";  // one double-byte character
    struct SCase {
        const char* pcName;
        std::string strText;
        std::string strKept;
    };
    const SCase cases[] = {
        {"fits", std::string(127, 'a'), std::string(127, 'a')},
        {"too long", std::string(300, 'b'), std::string(127, 'b')},
        {"ends on a whole character", std::string(125, 'c') + kanji + "d", std::string(125, 'c') + kanji},
        {"a character across the end", std::string(126, 'e') + kanji, std::string(126, 'e')},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        ASSERT_EQ(m_Errors.bRequestOpenErrMsg(0, E_CAFE_SCREEN_TV, c.strText.c_str()), 1);
        EXPECT_EQ(std::string(m_Errors.pcGetRequestText()), c.strKept);
        m_Errors.Update();
        // The viewer shows the text as UTF-16, a character a unit.
        const plat::SErrEulaJournal j = plat::GetErrEulaJournal();
        EXPECT_EQ(j.lastArg.eErrorType, nn::erreula::ERROR_TYPE_TEXT);
        std::u16string shown(j.lastText);
        EXPECT_EQ(shown.size(), c.strKept.size() - (c.strKept.find(kanji) != std::string::npos ? 1 : 0));
        ASSERT_EQ(m_Errors.bRequestCloseErrMsg(), 1);
        UpdateUntilGone();
    }
    // A request without text keeps the last one; with neither code nor text nothing opens.
    ASSERT_EQ(m_Errors.bRequestOpenErrMsg(9, E_CAFE_SCREEN_TV, nullptr), 1);
    EXPECT_EQ(std::string(m_Errors.pcGetRequestText()), std::string(126, 'e'));
    EXPECT_EQ(m_Errors.bOpenErrMsg(0, E_CAFE_SCREEN_TV, nullptr), 0);
}

TEST_F(CafeErrorManager, RequestsFromAnotherThreadAreShownByTheMainThread)
{
    int32_t results[2] = {};
    std::thread([&] {
        results[0] = m_Errors.bRequestOpenErrMsg(1503000, E_CAFE_SCREEN_BOTH, nullptr);
        results[1] = m_Errors.bRequestOpenErrMsg(1503001, E_CAFE_SCREEN_BOTH, nullptr);  // one waits already
    }).join();
    EXPECT_EQ(results[0], 1);
    EXPECT_EQ(results[1], 0);
    // Nothing was touched on the other thread, yet the request counts as displayed.
    EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgIdle);
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 1);
    EXPECT_EQ(m_Errors.bRequestOpenErrMsg(7, E_CAFE_SCREEN_TV, nullptr), 0);
    m_Errors.Update();
    EXPECT_EQ(plat::GetErrEulaJournal().lastArg.nErrorCode, 1503000);
    UpdateUntil(nn::erreula::STATE_DISPLAY);

    // One posted while a message is up waits for it to go, then comes up with its text cut.
    const std::string longText(200, 't');
    std::thread([&] { results[0] = m_Errors.bRequestOpenErrMsg(0, E_CAFE_SCREEN_TV, longText.c_str()); }).join();
    EXPECT_EQ(results[0], 1);
    Dismiss();
    UpdateUntil(nn::erreula::STATE_HIDDEN);
    UpdateUntil(nn::erreula::STATE_FADE_IN);
    const plat::SErrEulaJournal j = plat::GetErrEulaJournal();
    EXPECT_EQ(j.uiAppearCount, 2u);
    EXPECT_EQ(j.lastArg.eErrorType, nn::erreula::ERROR_TYPE_TEXT);
    EXPECT_EQ(std::u16string(j.lastText), std::u16string(127, u't'));

    // A close on the main thread drops a request still waiting in the queue.
    std::thread([&] { results[0] = m_Errors.bRequestOpenErrMsg(8, E_CAFE_SCREEN_TV, nullptr); }).join();
    ASSERT_EQ(results[0], 1);
    ASSERT_EQ(m_Errors.bRequestCloseErrMsg(), 1);
    UpdateUntilGone();
    EXPECT_EQ(uiAppearCount(), 2u);
}

TEST_F(CafeErrorManager, TheHomeSignIsShownAtTheNextUpdateUntilTheViewerTakesItAway)
{
    ASSERT_EQ(m_Errors.bRequestOpenHomeNixSign(), 1);
    EXPECT_EQ(m_Errors.nGetHomeNixSignState(), CCafeErrorManager::kSignRequested);
    EXPECT_EQ(m_Errors.IsDisplayHomeNixSign(), 0);
    m_Errors.DrawTV();
    EXPECT_EQ(plat::GetErrEulaJournal().uiDrawTVCount, 0u);
    m_Errors.Update();
    EXPECT_EQ(m_Errors.nGetHomeNixSignState(), CCafeErrorManager::kSignShown);
    EXPECT_EQ(m_Errors.IsDisplayHomeNixSign(), 1);
    EXPECT_EQ(m_Errors.IsDisplay(), 1);
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);
    m_Errors.DrawTV();
    m_Errors.DrawDRC();
    EXPECT_EQ(plat::GetErrEulaJournal().uiDrawTVCount, 1u);
    EXPECT_EQ(plat::GetErrEulaJournal().uiDrawDRCCount, 1u);
    for (uint32_t i = 0; i < nn::erreula::kHomeNixSignFrames; ++i) {
        m_Errors.Update();
    }
    m_Errors.Update();
    EXPECT_EQ(m_Errors.nGetHomeNixSignState(), CCafeErrorManager::kSignIdle);
    EXPECT_EQ(m_Errors.IsDisplay(), 0);
    // Taken away at once.
    m_Errors.bRequestOpenHomeNixSign();
    m_Errors.Update();
    EXPECT_EQ(m_Errors.bCloseHomeNixSign(), 1);
    EXPECT_EQ(m_Errors.IsDisplayHomeNixSign(), 0);
    EXPECT_EQ(m_Errors.bCloseHomeNixSign(), 0);
}

TEST_F(CafeErrorManager, ADirectOpenNeedsAViewerHiddenOrFadingOut)
{
    EXPECT_EQ(m_Errors.bAbleToOpenErrMsgDirect(), 1);
    ASSERT_EQ(m_Errors.bOpenErrMsgDirect(1550100, E_CAFE_SCREEN_BOTH), 1);
    EXPECT_EQ(m_Errors.nGetMsgState(), CCafeErrorManager::kMsgShown);
    EXPECT_EQ(m_Errors.bOpenErrMsgDirect(1550100, E_CAFE_SCREEN_BOTH), 0);
    UpdateUntil(nn::erreula::STATE_DISPLAY);
    EXPECT_EQ(m_Errors.bAbleToOpenErrMsgDirect(), 0);
    Dismiss();
    EXPECT_EQ(m_Errors.bAbleToOpenErrMsgDirect(), 1);
    EXPECT_EQ(m_Errors.bOpenErrMsgDirect(1550100, E_CAFE_SCREEN_BOTH), 1);
    EXPECT_EQ(uiAppearCount(), 2u);
}

TEST_F(CafeErrorManager, ADeviceErrorBecomesAMessageAndAPausedMovie)
{
    CMovieManager* movie = CMovieManager::GetInstance();
    // No error: nothing.
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);
    EXPECT_EQ(movie->uiGetPauseCount(), 0u);

    plat::FsSetErrorCodesForViewer(1501, 0);
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_Errors.nGetRequestCode(), 1501);
    EXPECT_EQ(m_Errors.eGetRequestScreen(), E_CAFE_SCREEN_BOTH);
    EXPECT_EQ(movie->uiGetPauseCount(), 1u);
    // The same code while its message is up: nothing more.
    m_Errors.Update();
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(movie->uiGetPauseCount(), 1u);
    UpdateUntil(nn::erreula::STATE_DISPLAY);

    // The code changes: the message closes in the same frame; the new one comes once none is up.
    plat::FsSetErrorCodesForViewer(1502, 0);
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(GetStateErrorViewer(), nn::erreula::STATE_FADE_OUT);
    EXPECT_EQ(movie->uiGetPauseCount(), 2u);
    while (m_Errors.IsDisplayMsg() != 0) {
        CCafeErrorManager::UpdateShowErrorOfFileIO();
        m_Errors.Update();
    }
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_Errors.nGetRequestCode(), 1502);
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 1);
    EXPECT_EQ(movie->uiGetPauseCount(), 3u);
    UpdateUntil(nn::erreula::STATE_DISPLAY);

    // Dismissed while the error persists: requested again, the movie paused again.
    Dismiss();
    UpdateUntilGone();
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 1);
    EXPECT_EQ(movie->uiGetPauseCount(), 4u);
    UpdateUntil(nn::erreula::STATE_DISPLAY);

    // The error clears while its message is up: closed, the movie resumed.
    plat::FsSetErrorCodesForViewer(0, 0);
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(GetStateErrorViewer(), nn::erreula::STATE_FADE_OUT);
    EXPECT_EQ(movie->uiGetResumeCount(), 1u);
    EXPECT_FALSE(movie->isPaused());
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(movie->uiGetResumeCount(), 1u);

    // Another caller's message is up when the error comes: it is closed first.
    UpdateUntilGone();
    ASSERT_EQ(m_Errors.bRequestOpenErrMsg(42, E_CAFE_SCREEN_TV, nullptr), 1);
    plat::FsSetErrorCodesForViewer(1503, 0);
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);  // the pending open was cancelled at once
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(m_Errors.nGetRequestCode(), 1503);

    // Without a manager only the movie pauses.
    CCafeErrorManager::SetInstance(nullptr);
    plat::FsSetErrorCodesForViewer(1504, 0);
    const uint32_t pauses = movie->uiGetPauseCount();
    CCafeErrorManager::UpdateShowErrorOfFileIO();
    EXPECT_EQ(movie->uiGetPauseCount(), pauses + 1);
}

}  // namespace
