// The online layer's application error: which code is kept, the sign-out flag behind an earlier
// error, the ignore counter's nesting, and the per-frame conversion of the library's pending error
// with the error viewer it opens.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "online/core/online_error.h"
#include "online/net/nuro_core.h"
#include "support/online/library_allocator.h"

namespace online_error_test {

// The defaulted equality compares both members, so a test can compare a whole vector of opens and
// check the number of calls, their order and their arguments at once.
struct SViewerOpen {
    int32_t nCode;
    uint32_t uiMessage;
    bool operator==(const SViewerOpen&) const = default;
};

// A viewer that records what it is asked to open and answers the display query as told.
struct SFakeViewer {
    // The hooks are plain function pointers without a context argument, so the records have to be
    // static. They outlive a test, which is why SetUp clears them and the table-driven test clears
    // them again for each row.
    static inline std::vector<SViewerOpen> s_Opens;
    static inline bool s_bDisplayed = false;
    static bool bIsDisplay() { return s_bDisplayed; }
    static void Open(int32_t code, uint32_t message) { s_Opens.push_back({code, message}); }
};

class OnlineErrorTest : public online_support::CStartedLibraryTest {
protected:
    // The base fixture runs first, so the error state is cleared after its start-up and nothing
    // left there reaches the test body.
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        COnlineError::Clear();
        SFakeViewer::s_Opens.clear();
        SFakeViewer::s_bDisplayed = false;
        // The same function fills the first two hooks, so both answer from s_bDisplayed and cannot
        // disagree within a test.
        SetOnlineErrorViewer({&SFakeViewer::bIsDisplay, &SFakeViewer::bIsDisplay, &SFakeViewer::Open});
    }
    // Undoes SetUp in reverse: the fake viewer is detached before the base fixture tears down.
    void TearDown() override
    {
        SetOnlineErrorViewer({});
        COnlineError::Clear();
        CStartedLibraryTest::TearDown();
    }
};

TEST_F(OnlineErrorTest, TheFirstCodeIsKeptAndTheSignOutIsNeverLost)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> codes;
        int32_t nKept;
        bool bSignedOut;
    };
    // The first nonzero code wins until a zero empties the place. In the last row NOT_FOUND is
    // stored, 0 removes it, and JOIN_ROOM is then kept as a new first code.
    const SCase cases[] = {
        {"communication, then sign-out", {ONLINE_APP_ERROR_COMMUNICATION, ONLINE_APP_ERROR_SIGNED_OUT},
         ONLINE_APP_ERROR_COMMUNICATION, true},
        {"sign-out first", {ONLINE_APP_ERROR_SIGNED_OUT, ONLINE_APP_ERROR_OWNER_CHANGED}, ONLINE_APP_ERROR_SIGNED_OUT,
         true},
        {"two others", {ONLINE_APP_ERROR_SIGN_IN, ONLINE_APP_ERROR_COMMUNICATION}, ONLINE_APP_ERROR_SIGN_IN, false},
        {"zero clears the code, not the sign-out", {ONLINE_APP_ERROR_SIGNED_OUT, 0}, 0, true},
        {"zero, then a code", {ONLINE_APP_ERROR_NOT_FOUND, 0, ONLINE_APP_ERROR_JOIN_ROOM}, ONLINE_APP_ERROR_JOIN_ROOM,
         false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // AddAppError(0) would not be enough here, because it leaves the sign-out flag set.
        // Without a full reset the first row's sign-out would make the third row fail.
        COnlineError::ResetAppError();
        for (int32_t code : c.codes) {
            COnlineError::AddAppError(code);
        }
        EXPECT_EQ(COnlineError::GetAppError(), c.nKept);
        EXPECT_EQ(COnlineError::IsExistAppError(), c.nKept != 0);
        EXPECT_EQ(COnlineError::IsSignoutError(), c.bSignedOut);
    }
    COnlineError::ResetAppError();
    EXPECT_EQ(COnlineError::GetAppError(), 0);
    EXPECT_FALSE(COnlineError::IsSignoutError());
}

// The nesting depth runs -1 after the stray end, 1 after the first begin, 2 and back to 1 for the
// nested pair, then 1 is saved, lifted and restored, and the last end brings it to 0.
TEST_F(OnlineErrorTest, IgnoringHidesTheErrorButNotTheSignOut)
{
    COnlineError::AddAppError(ONLINE_APP_ERROR_SIGNED_OUT);
    // An end without a begin goes below zero; the next begin starts from zero again.
    COnlineError::EndIgnoreError();
    EXPECT_FALSE(COnlineError::isIgnoreError());
    EXPECT_TRUE(COnlineError::IsExistAppError());
    COnlineError::BeginIgnoreError();
    EXPECT_TRUE(COnlineError::isIgnoreError());
    EXPECT_FALSE(COnlineError::IsExistAppError());
    EXPECT_TRUE(COnlineError::IsSignoutError());
    // Nested: a message window over the keyboard.
    COnlineError::BeginIgnoreError();
    COnlineError::EndIgnoreError();
    EXPECT_FALSE(COnlineError::IsExistAppError());
    // Errors count again between the pair, and the nesting comes back after it.
    const int32_t saved = COnlineError::BeginIgnoreIgnoreError();
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(COnlineError::IsExistAppError());
    COnlineError::EndIgnoreIgnoreError(saved);
    EXPECT_FALSE(COnlineError::IsExistAppError());
    COnlineError::EndIgnoreError();
    // The code added at the start is reported again, so ignoring only masks a stored error and
    // does not discard it.
    EXPECT_TRUE(COnlineError::IsExistAppError());
}

TEST_F(OnlineErrorTest, LibraryCodesBecomeApplicationCodes)
{
    struct SCase {
        int32_t nCode;
        int32_t nSub;
        bool bOffline;
        int32_t nApp;
    };
    // Offline turns both a zero code and an ordinary library code into the sign-out error. The
    // connection-lost and closed-before-open codes are exceptions that give 0 even then. A nonzero
    // second value counts as a communication error although the first is 0.
    const SCase cases[] = {
        {0, 0, false, 0},
        {0, 0, true, ONLINE_APP_ERROR_SIGNED_OUT},
        {COnlineError::kNuroCodeConnectionLost, 0, true, 0},
        // A socket the program closed itself before it connected (leaving a room nobody came to).
        {COnlineError::kNuroCodeClosedBeforeOpen, 0, false, 0},
        {COnlineError::kNuroCodeClosedBeforeOpen, 0, true, 0},
        {static_cast<int32_t>(0x80282005u), 0, false, ONLINE_APP_ERROR_COMMUNICATION},
        {static_cast<int32_t>(0x80282005u), 0, true, ONLINE_APP_ERROR_SIGNED_OUT},
        {0, 7, false, ONLINE_APP_ERROR_COMMUNICATION},
    };
    for (const SCase& c : cases) {
        // Set for every row, in both directions, so that no row inherits the offline state of the
        // one before it.
        COnlineError::SetOffline(c.bOffline ? 1 : 0);
        EXPECT_EQ(COnlineError::ConvertNuroCodeToAppCode(c.nCode, c.nSub), c.nApp) << std::hex << c.nCode;
    }
}

TEST_F(OnlineErrorTest, ThePerFrameConversionShowsThePlatformCode)
{
    struct SCase {
        const char* pszName;
        int32_t nLibrary;
        int32_t nPlatform;
        bool bSuppress;
        bool bDisplayed;
        int32_t nApp;
        std::vector<SViewerOpen> opens;
    };
    const int32_t connect = static_cast<int32_t>(0x80282005u);
    // The viewer opens only for a nonzero platform code, and it gets that code rather than the
    // library's. kViewerCodeNoError still opens it but leaves the application code at 0, so
    // showing a dialog and recording an error are separate outcomes.
    const SCase cases[] = {
        {"nothing pending", 0, 0, false, false, 0, {}},
        {"a library code without a platform code", connect, 0, false, false, ONLINE_APP_ERROR_COMMUNICATION, {}},
        {"a platform code", connect, 1234567, false, false, ONLINE_APP_ERROR_COMMUNICATION,
         {{1234567, COnlineError::kNoMessage}}},
        {"the viewer code that is no error", connect, COnlineError::kViewerCodeNoError, false, false, 0,
         {{COnlineError::kViewerCodeNoError, COnlineError::kNoMessage}}},
        {"suppressed after a failed close", connect, 1234567, true, false, ONLINE_APP_ERROR_COMMUNICATION, {}},
        {"the viewer is up: nothing is taken", connect, 1234567, false, true, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SFakeViewer::s_Opens.clear();
        SFakeViewer::s_bDisplayed = c.bDisplayed;
        COnlineError::SetSuppressViewer(c.bSuppress ? 1 : 0);
        // The results of this read and the next are dropped on purpose: they empty the pending
        // errors so that each row starts with only the pair forced below.
        nuroGetLastError();
        NuroCafeLastError drop{};
        nurocafeGetLastError(&drop);
        _nuroSetForceLastErrorWithSdk(c.nLibrary, c.nPlatform);
        EXPECT_EQ(COnlineError::ConvertErrorCodeForCafe(), c.nApp);
        EXPECT_EQ(SFakeViewer::s_Opens, c.opens);
        // The suppression lasts one conversion; while the viewer is up it is not taken.
        EXPECT_EQ(COnlineError::IsSuppressViewer(), c.bSuppress && c.bDisplayed);
        // With the viewer displayed the conversion leaves the error pending, so the check that it
        // was consumed holds only for the other rows.
        if (!c.bDisplayed) {
            EXPECT_EQ(nuroGetLastError(), 0);
        }
    }
}

TEST_F(OnlineErrorTest, OnlyTheRefusedServiceOpenShowsItsMessage)
{
    COnlineError::CallErrorViewerWithNuroCode(static_cast<int32_t>(0x80202405u));
    EXPECT_TRUE(SFakeViewer::s_Opens.empty());
    COnlineError::CallErrorViewerWithNuroCode(COnlineError::kNuroCodeServiceOpenRefused);
    // Here the viewer gets code 0 with a message number, the reverse of the per-frame conversion,
    // which passes a platform code with kNoMessage. The single entry also shows that the earlier
    // call added nothing.
    EXPECT_EQ(SFakeViewer::s_Opens, (std::vector<SViewerOpen>{{0, COnlineError::kMsgServiceOpenFailed}}));
}

}  // namespace online_error_test
