// The sound manager's banks: the seven loaded in order behind the loading pump, each installed at port
// b, bank 0; a bank whose files do not open or do not fit the work buffer fails (no stale bytes reach
// the device); a bank left unloaded is read on its first use.
#include "sound/sound_manager_fixture.h"

#include "gamedata/stand_in_journal.h"
#include "sound/engine/sound_resources.h"

namespace sound_test {

namespace {

TEST_F(CSoundManagerTest, TheSevenBanksLoadInOrderBehindTheLoadingPump)
{
    WriteBanks();
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->ReadBank(0) && sound->isBankLoaded(0));
    EXPECT_EQ(m_uiPumps, 0u);  // a bank read outside the start-up's load draws nothing
    EXPECT_TRUE(sound->LoadAllSE());
    for (int32_t b = 0; b < kSoundBankCount; ++b) {
        EXPECT_TRUE(sound->isBankLoaded(b)) << b;
        // Port b, bank b / 7 = 0 of the manager's seven ports of one bank.
        const ovra::CSoundEffectManager* manager = sound->pGetSEManager();
        MELASEBANKINFO info{};
        EXPECT_EQ(manager->pGetManager()->GetBankData(static_cast<uint8_t>(b), 0, &info), 0) << b;
        EXPECT_NE(info.header, nullptr) << b;
    }
    // Banks 1-6: a pump after each file and after each bank; bank 0, loaded already, after the bank.
    EXPECT_EQ(m_uiPumps, 1u + 6u * 3u);
    // The work buffers went back.
    EXPECT_EQ(m_work.pGet()->GetUsedSize(), 0u);
}

TEST_F(CSoundManagerTest, ABankWhoseFileIsMissingOrTooLargeFails)
{
    WriteBanks({BankFile(3, ".bdw")});
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    // The data file does not open: the header file's bytes are not taken for bank data.
    EXPECT_FALSE(sound->LoadAllSE());
    EXPECT_TRUE(sound->isBankLoaded(2));
    EXPECT_FALSE(sound->isBankLoaded(3));
    EXPECT_FALSE(sound->isBankLoaded(4));
    EXPECT_EQ(m_work.pGet()->GetUsedSize(), 0u);

    // A file larger than the work allocator's largest free area is not read past the buffer.
    WriteBanks();
    void* hog = m_work.pGet()->Alloc(m_work.pGet()->GetMaxFreeAreaSize() - 256, ovra::MakeAllocInfo(1));
    ASSERT_NE(hog, nullptr);
    EXPECT_FALSE(sound->ReadBank(3));
    EXPECT_FALSE(sound->isBankLoaded(3));
    m_work.pGet()->Free(hog);

    // Once the files are there, a sound of bank 4 reads its bank on first use.
    const int32_t slot = sound->PlaySE(static_cast<eSE_ID>(131), 0);
    EXPECT_EQ(slot, 0);
    EXPECT_TRUE(sound->isBankLoaded(4));
    EXPECT_FALSE(sound->isBankLoaded(3));
}

TEST_F(CSoundManagerTest, BankNumbersComeFromTheSoundEffectTable)
{
    WriteBanks();
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    int32_t bank = -1;
    int32_t index = -1;
    EXPECT_TRUE(sound->GetBankNums(146, &bank, &index));
    EXPECT_EQ(bank, 4);
    EXPECT_EQ(index, 85);
    EXPECT_TRUE(sound->isBankLoaded(4));  // read on the way
    EXPECT_FALSE(sound->GetBankNums(207, &bank, &index));
    EXPECT_EQ(bank, 0);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(sound->GetBankNums(-1, &bank, &index));
    EXPECT_FALSE(sound->bPatchBank(0));
}

}  // namespace

}  // namespace sound_test
