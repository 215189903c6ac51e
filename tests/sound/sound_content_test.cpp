// The content builder's sound content as the build writes it into the default content folder: the
// sound manager loads all seven banks from it and plays a sound of each bank and voices of each block.
#include "sound/sound_manager_fixture.h"

#include "platform/fs/fs_client.h"

namespace sound_test {

namespace {

TEST_F(CSoundManagerTest, TheBuiltContentLoadsEveryBankAndPlaysItsVoices)
{
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, QUOR_DEFAULT_CONTENT_DIR));
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    for (int32_t b = 0; b < kSoundBankCount; ++b) {
        EXPECT_TRUE(sound->isBankLoaded(b)) << b;
    }
    for (int32_t id : {0, 21, 47, 123, 146, 147}) {
        EXPECT_GE(sound->PlaySE(Se(id), 0), 0) << id;
    }
    sound->SetMinDistance(4000.0f, 0);
    sound->SetMaxDistance(8000.0f, 0);
    EXPECT_EQ(sound->PlaySE(Se(206), 10, 20, 30, 0), 12);
    for (int32_t id : {207, 726, 727, 1534, 1535, 3311}) {
        EXPECT_GE(sound->PlaySE(Se(id), 0), 7) << id;
    }
}

}  // namespace

}  // namespace sound_test
