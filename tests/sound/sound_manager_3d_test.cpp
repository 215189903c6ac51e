// The sound manager's positional sound: the 3-D rotor and its reservation, the listener's record and
// change mask in library units, the hearing radius, plays at a position with scaled distances, moves,
// and 2-D records played without position.
#include "sound/sound_manager_fixture.h"

#include "sound/engine/sound_resources.h"
#include "sound/mela/mela_se_manager.h"

#include <cmath>

namespace sound_test {

namespace {

TEST_F(CSoundManagerTest, The3DSlotsTurnAndTheirTopCanBeReserved)
{
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    for (int32_t expected = 12; expected <= 63; ++expected) {
        ASSERT_EQ(sound->SearchPlayID(), expected);
    }
    EXPECT_EQ(sound->SearchPlayID(), 11);
    EXPECT_EQ(sound->SearchPlayID(), 12);
    int32_t first = -1;
    EXPECT_FALSE(sound->Lock_SE_CHANNEL_3D(first, 54));
    EXPECT_EQ(first, -1);
    EXPECT_EQ(sound->nGet3DSlotEnd(), 64);
    EXPECT_TRUE(sound->Lock_SE_CHANNEL_3D(first, 10));
    EXPECT_EQ(first, 54);
    for (int32_t expected = 13; expected <= 53; ++expected) {
        ASSERT_EQ(sound->SearchPlayID(), expected);
    }
    EXPECT_EQ(sound->SearchPlayID(), 11);
    EXPECT_TRUE(sound->Lock_SE_CHANNEL_3D(first, 0));
    EXPECT_EQ(first, 64);
}

TEST_F(CSoundManagerTest, TheListenerIsKeptInLibraryUnits)
{
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->uiGetListenerMask(), 61u);
    // The cleared record's distance factor 0 is refused by the library until a factor is set.
    EXPECT_FALSE(sound->Set3DListenerOrientation(0, 0, 1, 0, 1, 0, 0));
    EXPECT_TRUE(sound->Set3DListenerSetDistanceFactor(1.0f, 0));
    EXPECT_TRUE(sound->Set3DListenerPosition(100, 200, 300, 0));
    const MELALISTENERPARAM& record = sound->GetListenerRecord();
    EXPECT_FLOAT_EQ(record.position.x, 1.0f);
    EXPECT_FLOAT_EQ(record.position.y, 2.0f);
    EXPECT_FLOAT_EQ(record.position.z, 3.0f);
    EXPECT_FLOAT_EQ(record.position.w, 1.0f);
    float x = 0, y = 0, z = 0;
    UpdateSNDMGR();
    EXPECT_TRUE(sound->Get3DListenerPosition(&x, &y, &z));
    EXPECT_NEAR(x, 100.0f, 1e-3f);
    EXPECT_NEAR(y, 200.0f, 1e-3f);
    EXPECT_NEAR(z, 300.0f, 1e-3f);
    EXPECT_TRUE(sound->Set3DListenerOrientation(0, 0, 1, 0, 1, 0, 0));
    EXPECT_TRUE(sound->Set3DListenerRolloffFactor(0.0f, 0));
    float f[6] = {};
    UpdateSNDMGR();
    EXPECT_TRUE(sound->Get3DListenerOrientation(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]));
    EXPECT_FLOAT_EQ(f[2], 1.0f);
    EXPECT_FLOAT_EQ(f[4], 1.0f);
    EXPECT_FLOAT_EQ(record.distanceFactor, 1.0f);
    // The slot's position is not read back.
    float out[3] = {7, 7, 7};
    EXPECT_TRUE(sound->Get3DSEPosition(12, &out[0], &out[1], &out[2]));
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_FALSE(sound->Get3DSEPosition(64, &out[0], &out[1], &out[2]));
}

TEST_F(CSoundManagerTest, PositionalPlaysHearOnlyWhatIsInTheRadius)
{
    WriteBanks();
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    // A battle's settings.
    sound->SetMinDistance(4000.0f, 0);
    sound->SetMaxDistance(8000.0f, 0);
    sound->m_fPositionScale = 0.01f;
    ASSERT_TRUE(sound->Set3DListenerSetDistanceFactor(1.0f, 0));
    ASSERT_TRUE(sound->Set3DListenerPosition(0, 0, 0, 0));
    UpdateSNDMGR();
    sndmgrSetListenableRadius(512.0f);

    // 512 measures exactly (its square's reciprocal square root is a power of two).
    EXPECT_TRUE(sound->IsListenableRange(0, 512, 0));  // exactly at the radius
    EXPECT_FALSE(sound->IsListenableRange(1, 512, 0));  // just beyond
    EXPECT_EQ(sound->PlaySE(Se(153), 0, 600, 0, 0), -1);
    EXPECT_EQ(sound->PlaySE(Se(3312), 0, 0, 0, 0), -1);
    const int32_t slot = sound->PlaySE(Se(153), 100, 0, 0, 0);
    EXPECT_EQ(slot, 12);
    EXPECT_TRUE(sound->IsSEPlaying(slot));
    // The play hands the library the distances in its units; the move hands it the position only.
    const auto* library = static_cast<const CMelaSeManagerCore*>(sound->pGetSEManager()->pGetManager());
    const CMelaSeDrvNoteInfo* note = library->pcGetNote(sound->nGetSlotHandle(slot));
    ASSERT_NE(note, nullptr);
    EXPECT_FLOAT_EQ(note->minDistance, 40.0f);
    EXPECT_FLOAT_EQ(note->maxDistance, 80.0f);
    EXPECT_FLOAT_EQ(note->panOrPosition[0], 1.0f);
    EXPECT_TRUE(sound->Set3DSEPosition(slot, 200, 0, 0, 0));
    EXPECT_FLOAT_EQ(note->panOrPosition[0], 2.0f);
    EXPECT_FLOAT_EQ(note->minDistance, 40.0f);
    EXPECT_FLOAT_EQ(note->maxDistance, 80.0f);
    EXPECT_FALSE(sound->Set3DSEPosition(13, 200, 0, 0, 0));  // no sound in it
    // A 2-D record plays without position, in a 2-D slot.
    EXPECT_EQ(sound->PlaySE(Se(1), 100, 0, 0, 0), 0);

    // A far 3-D play into a slot stops what it held and starts nothing.
    ASSERT_TRUE(sound->ReadSE(20, Se(160)));
    ASSERT_TRUE(sound->PlaySE_3D(20, 0, 0, 0));
    EXPECT_TRUE(sound->IsSEPlaying(20));
    EXPECT_FALSE(sound->PlaySE_3D(20, 5000, 0, 0));
    EXPECT_FALSE(sound->IsSEPlaying(20));
    EXPECT_EQ(sound->nGetSlotHandle(20), 0);
    EXPECT_TRUE(sound->StopAll3DSE(0));
    EXPECT_FALSE(sound->IsSEPlaying(slot));
}

// The hearing test measures as s times the reciprocal square root of s, which differs from the square
// root in the last bit at these points: 1000 along an axis measures a little over 1000 (not heard within
// a radius of 1000), and 1001.75 a little under (heard within the float just below 1001.75).
TEST_F(CSoundManagerTest, TheHearingTestMeasuresWithTheLengthOfItsVectors)
{
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    sound->m_fPositionScale = 0.01f;
    ASSERT_TRUE(sound->Set3DListenerSetDistanceFactor(1.0f, 0));
    ASSERT_TRUE(sound->Set3DListenerPosition(0, 0, 0, 0));
    UpdateSNDMGR();
    sndmgrSetListenableRadius(1000.0f);
    EXPECT_FALSE(sound->IsListenableRange(1000.0f, 0, 0));
    EXPECT_TRUE(sound->IsListenableRange(0, 999.0f, 0));
    sndmgrSetListenableRadius(std::nextafter(1001.75f, 0.0f));
    EXPECT_TRUE(sound->IsListenableRange(0, 0, 1001.75f));
    EXPECT_TRUE(sound->IsListenableRange(0, 0, 0));
}

}  // namespace

}  // namespace sound_test
