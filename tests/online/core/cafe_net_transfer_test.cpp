// The card-mode block through the data store, over the NEX adapter's null backend: an upload read
// back equal, a player with nothing stored (found 0), a refused upload, and a stored block that the
// validator refuses (the download fails and the caller's buffer stays as it was).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "support/online/nex_null_test.h"

namespace {

int32_t s_nEvents = 0;

// The online manager's part: the storage events change the keeper's process state.
int32_t KeeperEvents(NuroNexEvent event, int32_t value, const void* /*data*/)
{
    if (event == NURO_NEX_EVENT_STORAGE_WRITE || event == NURO_NEX_EVENT_STORAGE_READ) {
        CCafeNet::ChangeProcessState(value != 0 ? 3 : 2);
    }
    ++s_nEvents;
    return 0;
}

class CafeNetTransferTest : public online_support::CNexNullTest {
protected:
    void SetUp() override
    {
        CNexNullTest::SetUp();
        s_nEvents = 0;
        const NuroNexStartupParam block{&KeeperEvents, 0x11, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
        const NuroNexOpenParam open{17, 0, 0};
        ASSERT_EQ(nuroNexOpen(&open), NURO_RESULT_SUCCESS);
        while (s_nEvents < 1) {
            nuroPoll();
        }
        CCafeNet::ResetTransfer();
        COnlineError::SetOffline(0);
        m_uiOwn = Nuro::Nex::getContext()->ownPrincipalId.load();
        ASSERT_GT(m_uiOwn, 0u);
    }
    void TearDown() override
    {
        CCafeNet::ResetTransfer();
        COnlineManager* manager = COnlineManager::GetInstance();
        manager->m_uiUploadDone = manager->m_uiDownloadDone = manager->m_uiDataFound = 0;
        const int32_t before = s_nEvents;
        ASSERT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS);
        while (s_nEvents == before) {
            nuroPoll();
        }
        nuroNexCleanup();
        CNexNullTest::TearDown();
    }

    static bool bUpload(const _SNetCsSrvData& block)
    {
        if (!CCafeNet::bTryUpload(block.aby, sizeof(block.aby))) {
            return false;
        }
        while (!CCafeNet::bUpdateUpload()) {
            nuroPoll();
        }
        const bool ok = CCafeNet::nGetProcessState() == 2;
        CCafeNet::FinishUpload();
        return ok;
    }
    // Downloads principalId's block into out: whether it succeeded.
    static bool bDownload(uint32_t principalId, _SNetCsSrvData* out)
    {
        COnlineManager::GetInstance()->m_uiDataFound = 0;
        if (!CCafeNet::bTryDownload(out->aby, sizeof(out->aby), principalId)) {
            return false;
        }
        while (!CCafeNet::bUpdateDownload()) {
            nuroPoll();
        }
        const bool ok = CCafeNet::nGetProcessState() == 2;
        CCafeNet::FinishDownload();
        return ok;
    }

    uint32_t m_uiOwn = 0;
};

TEST_F(CafeNetTransferTest, AnUploadedBlockDownloadsEqualAndReplacesTheLastOne)
{
    _SNetCsSrvData block;
    MakeNewSrvData(&block);
    std::memcpy(block.aby, "first", 6);
    ASSERT_TRUE(bUpload(block));
    EXPECT_EQ(COnlineManager::GetInstance()->m_uiUploadDone, 1u);
    std::memcpy(block.aby, "second", 7);
    block.Set<_SNetCsSrvData::kWins>(12);
    ASSERT_TRUE(bUpload(block));

    _SNetCsSrvData back;
    ASSERT_TRUE(bDownload(m_uiOwn, &back));
    EXPECT_EQ(COnlineManager::GetInstance()->m_uiDataFound, 1u);
    EXPECT_EQ(std::memcmp(back.aby, block.aby, sizeof(block.aby)), 0);
    EXPECT_EQ(CCafeNet::nGetTransferState(), 0);
}

TEST_F(CafeNetTransferTest, NothingStoredRefusedUploadsAndADamagedStoredBlock)
{
    // A player with nothing stored: the download ends without success and without data found.
    _SNetCsSrvData out;
    std::memset(out.aby, 0x5A, sizeof(out.aby));
    EXPECT_FALSE(bDownload(m_uiOwn + 1000, &out));
    EXPECT_EQ(COnlineManager::GetInstance()->m_uiDataFound, 0u);

    // Offline: refused, the state as it was.
    _SNetCsSrvData block;
    MakeNewSrvData(&block);
    COnlineError::SetOffline(1);
    EXPECT_FALSE(CCafeNet::bTryUpload(block.aby, sizeof(block.aby)));
    EXPECT_FALSE(CCafeNet::bTryDownload(out.aby, sizeof(out.aby), m_uiOwn));
    EXPECT_EQ(CCafeNet::nGetTransferState(), 0);
    COnlineError::SetOffline(0);
    EXPECT_FALSE(CCafeNet::bTryUpload(nullptr, sizeof(block.aby)));

    // A stored block whose history ring index is out of range fails the download.
    block.Set<_SNetCsSrvData::kHistoryIndex>(200);
    ASSERT_TRUE(bUpload(block));
    EXPECT_FALSE(bDownload(m_uiOwn, &out));
    EXPECT_EQ(COnlineManager::GetInstance()->m_uiDataFound, 0u);
    EXPECT_EQ(out.aby[0], 0x5A);
    EXPECT_EQ(out.aby[sizeof(out.aby) - 1], 0x5A);
    // Mended and uploaded again, it comes back.
    block.Set<_SNetCsSrvData::kHistoryIndex>(3);
    ASSERT_TRUE(bUpload(block));
    ASSERT_TRUE(bDownload(m_uiOwn, &out));
    EXPECT_EQ(out.nGet<_SNetCsSrvData::kHistoryIndex>(), 3);
}

}  // namespace
