// The 3-D listeners: distance gain by roll-off, the low-pass distance factor, Doppler, the pan law's
// power and its speaker images, the listener's checks (a distance factor of 0 refused) and the
// interior size and surround offset.
#include "mela_fixture.h"

#include <cmath>
#include <limits>

namespace {

using melatest::CDeviceTest;

// Each test places one emitter around a listener that stays at the origin, commits its settings
// and compares the returned SURROUND_INFO with figures worked out by hand. SetUp creates the
// device and turns the listener so that emitter coordinates can be read as listener coordinates.
// Commit then carries a position, a distance range and a velocity through PositionVelocitySet and
// CommitSettings, while SetFactor changes one listener factor beforehand. A factor stays set for
// every later Commit in the same test. The pan law is also called directly, without the device,
// for inputs a position cannot give.
class CListenerTest : public CDeviceTest {
protected:
    void SetUp() override
    {
        CDeviceTest::SetUp();
        m_pCore = pCreate();
        // At the origin, facing -z, y up: listener space is world space.
        MELALISTENERPARAM param{};
        param.front = {0.0f, 0.0f, -1.0f, 0.0f};
        param.top = {0.0f, 1.0f, 0.0f, 0.0f};
        // The mask names the two fields filled in above. The rest of param is not offered to the
        // device, so its factors keep their starting values.
        ASSERT_EQ(m_pDevice->SetListenerParam(param, MELA_LISTENER_FRONT | MELA_LISTENER_TOP), 0);
    }

    SURROUND_INFO Commit(MELAVECTOR position, float minimum = 10.0f, float maximum = 100.0f, float slope = 0.0f,
                         MELAVECTOR velocity = {})
    {
        // PositionVelocitySet takes the maximum before the minimum, the reverse of Commit's own
        // parameters. Swapping them compiles without a word and gives wrong gains.
        m_pCore->PositionVelocitySet(0, position, velocity, maximum, minimum);
        SURROUND_INFO info{};
        // The structure goes both ways: the slope must be in it before the commit, which reads it
        // and writes the results beside it.
        info.lpfSlope = slope;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this helper has to
        // return info.
        EXPECT_EQ(m_pCore->CommitSettings(0, &info), 0);
        return info;
    }

    void SetFactor(uint32_t mask, float value)
    {
        MELALISTENERPARAM param{};
        // Starting from the current parameters leaves the factor that is not named by the mask at
        // its present value.
        m_pDevice->GetListenerParam(&param);
        param.distanceFactor = mask == MELA_LISTENER_DISTANCE_FACTOR ? value : param.distanceFactor;
        param.rolloffFactor = mask == MELA_LISTENER_ROLLOFF_FACTOR ? value : param.rolloffFactor;
        ASSERT_EQ(m_pDevice->SetListenerParam(param, mask), 0);
    }

    CMelaDeviceCore* m_pCore = nullptr;
};

TEST_F(CListenerTest, DistanceGainByRollOff)
{
    struct SCase {
        float fRolloff;
        float fDistance;
        float fGain;
    };
    // The expected gain is minimum / (minimum + rolloff * (distance - minimum)), with the distance
    // held between 10 and 100. Roll-off 2 at distance 20 gives 10 / (10 + 2 * 10) = 1/3; distance
    // 1000 counts as 100 and gives 10 / (10 + 90) = 0.1.
    const SCase cases[] = {
        {1.0f, 5.0f, 1.0f},      // below the minimum
        {1.0f, 20.0f, 0.5f},     // 10 / (10 + 10)
        {1.0f, 1000.0f, 0.1f},   // beyond the maximum: the maximum's gain
        {2.0f, 20.0f, 1.0f / 3.0f},
        {0.0f, 1000.0f, 1.0f},   // no roll-off
    };
    for (const SCase& c : cases) {
        SetFactor(MELA_LISTENER_ROLLOFF_FACTOR, c.fRolloff);
        const SURROUND_INFO info = Commit({0.0f, 0.0f, -c.fDistance, 0.0f});
        EXPECT_NEAR(info.distanceGain, c.fGain, 1e-6) << c.fRolloff << " " << c.fDistance;
    }
}

TEST_F(CListenerTest, LowPassDistanceFactor)
{
    struct SCase {
        float fDistance;
        float fFactor;
    };
    // The factor is 200 / (200 + 0.3 * (distance - 200)), so 1200 gives 200 / 500 = 0.4. Up to 200
    // it stays at 1, and beyond 50000 the distance stops counting, which is why 90000 expects the
    // same value as 50000.
    const SCase cases[] = {{1200.0f, 0.4f},
                           {150.0f, 1.0f},
                           {200.0f, 1.0f},
                           {50000.0f, 200.0f / (200.0f + 0.3f * 49800.0f)},
                           {90000.0f, 200.0f / (200.0f + 0.3f * 49800.0f)}};
    for (const SCase& c : cases) {
        // The maximum of 100 limits the distance gain only. If it limited this distance too, every
        // case would come out as 1.
        const SURROUND_INFO info = Commit({0.0f, 0.0f, -c.fDistance, 0.0f}, 10.0f, 100.0f, 1.0f);
        EXPECT_NEAR(info.lpfFactor, c.fFactor, 1e-6) << c.fDistance;
    }
}

TEST_F(CListenerTest, DopplerApproachingRecedingAndStill)
{
    struct SCase {
        float fVelocityZ;
        float fShift;
    };
    // The emitter 100 ahead (on -z): moving +z approaches the listener.
    const SCase cases[] = {{10.0f, 343.5f / 333.5f - 1.0f}, {-10.0f, 343.5f / 353.5f - 1.0f}, {0.0f, 0.0f}};
    for (const SCase& c : cases) {
        const SURROUND_INFO info = Commit({0.0f, 0.0f, -100.0f, 0.0f}, 10.0f, 100.0f, 0.0f, {0.0f, 0.0f, c.fVelocityZ, 0.0f});
        // The shift is a relative change and not a ratio: 343.5 / (343.5 - 10) - 1 is about +0.030
        // when approaching, and an emitter at rest gives 0.
        EXPECT_NEAR(info.dopplerShift, c.fShift, 1e-6) << c.fVelocityZ;
    }
    EXPECT_GT(Commit({0.0f, 0.0f, -100.0f, 0.0f}, 10.0f, 100.0f, 0.0f, {0.0f, 0.0f, 10.0f, 0.0f}).dopplerShift, 0.0f);
}

// Gains are amplitudes, so their squares add up to the power; a pan law that keeps loudness steady
// keeps this sum constant.
float PowerSum(const float* gains, int count)
{
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        sum += gains[i] * gains[i];
    }
    return sum;
}

TEST_F(CListenerTest, PanLawKeepsThePowerEqualToTheVolumeAroundTheCircle)
{
    for (int degrees = -180; degrees <= 180; degrees += 15) {
        const float phi = static_cast<float>(degrees) * kMelaPi / 180.0f;
        // The angle runs from straight ahead (-z) towards +x, so 90 degrees is to the right. Both
        // -180 and 180 are visited, which covers the seam behind the listener from either side.
        const SURROUND_INFO info = Commit({50.0f * std::sin(phi), 0.0f, -50.0f * std::cos(phi), 0.0f});
        const float g2 = 0.2f * 0.2f;  // 10 / (10 + 40)
        EXPECT_NEAR(PowerSum(info.gain4, 4), g2, 1e-5) << degrees;
        EXPECT_NEAR(PowerSum(info.gain5, 5), g2, 1e-5) << degrees;
        EXPECT_NEAR(PowerSum(info.gain2, 2), g2, 1e-5) << degrees;
    }
    // Partial centre shares keep it too.
    for (float pan : {-0.7f, -0.2f, 0.3f, 0.9f}) {
        float five[5];
        float two[2];
        // The fifth argument is the volume, so the expected power is 0.8 * 0.8 = 0.64 whatever the
        // pan.
        CWii3DSe::PanToVolume5ch(five, two, pan, 0.4f, 0.8f, 0.5f);
        EXPECT_NEAR(PowerSum(five, 5), 0.64f, 1e-5) << pan;
    }
}

TEST_F(CListenerTest, SpeakerImagesOfTheEdgeCases)
{
    // Without roll-off the distance gain is 1, so the gains below are the speaker split alone, and
    // the squares in each row add up to 1.
    SetFactor(MELA_LISTENER_ROLLOFF_FACTOR, 0.0f);
    const float h = std::sqrt(0.5f);
    struct SCase {
        MELAVECTOR position;
        float gain4[4];
        float gain5[5];
    };
    // The rows fix the speaker order: in gain4 the front pair is 0 and 1 and the rear pair 2 and
    // 3, with the right side at 1 and 3; in gain5 the centre is 2 and the right side 1 and 4. An
    // emitter at the listener has no direction, so its power is spread: 0.5 + 0.25 + 0.25 = 1 over
    // five.
    const SCase cases[] = {
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, h, 0.5f, 0.5f}},          // at the listener
        {{0.0f, 0.0f, -50.0f, 0.0f}, {h, h, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f, 0.0f}},           // straight ahead
        {{50.0f, 0.0f, 0.0f, 0.0f}, {0.0f, h, 0.0f, h}, {0.0f, h, 0.0f, 0.0f, h}},                   // 90 degrees right
        {{25.0f, 0.0f, -25.0f * std::sqrt(3.0f), 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f, 0.0f}},  // 30 degrees
    };
    for (const SCase& c : cases) {
        const SURROUND_INFO info = Commit(c.position);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(info.gain4[i], c.gain4[i], 1e-5) << c.position.x << " " << c.position.z << " four " << i;
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(info.gain5[i], c.gain5[i], 1e-5) << c.position.x << " " << c.position.z << " five " << i;
        }
    }
    float five[5];
    float two[2];
    float clampedFive[5];
    CWii3DSe::PanToVolume5ch(five, two, 0.3f, 1.5f, 1.0f, 0.0f);
    CWii3DSe::PanToVolume5ch(clampedFive, two, 0.3f, 1.0f, 1.0f, 0.0f);
    for (int i = 0; i < 5; ++i) {
        // Exact equality holds because 1.5 is clamped to 1 first, after which both calls do the
        // same arithmetic.
        EXPECT_EQ(five[i], clampedFive[i]);
    }
}

TEST_F(CListenerTest, ListenerChecksRefuseBadValuesAndChangeNothing)
{
    const float inf = std::numeric_limits<float>::infinity();
    MELALISTENERPARAM before{};
    m_pDevice->GetListenerParam(&before);
    struct SCase {
        uint32_t uiMask;
        float fValue;
    };
    // A distance factor of 0 or not finite would divide the speed of sound by zero.
    const SCase cases[] = {{MELA_LISTENER_DISTANCE_FACTOR, 0.0f}, {MELA_LISTENER_DISTANCE_FACTOR, -0.0f},
                           {MELA_LISTENER_DISTANCE_FACTOR, inf}, {MELA_LISTENER_DISTANCE_FACTOR, std::nanf("")},
                           {MELA_LISTENER_POSITION, inf},        {MELA_LISTENER_VELOCITY, std::nanf("")},
                           {MELA_LISTENER_FRONT, -inf},          {MELA_LISTENER_TOP, inf}};
    for (const SCase& c : cases) {
        MELALISTENERPARAM param = before;
        param.distanceFactor = c.fValue;
        param.position.y = c.uiMask == MELA_LISTENER_POSITION ? c.fValue : 0.0f;
        param.velocity.z = c.uiMask == MELA_LISTENER_VELOCITY ? c.fValue : 0.0f;
        param.front.x = c.uiMask == MELA_LISTENER_FRONT ? c.fValue : before.front.x;
        param.top.x = c.uiMask == MELA_LISTENER_TOP ? c.fValue : before.top.x;
        // A valid field is named along with the bad one, and the call is still refused as a whole.
        EXPECT_EQ(m_pDevice->SetListenerParam(param, c.uiMask | MELA_LISTENER_ROLLOFF_FACTOR), -5) << c.uiMask;
    }
    MELALISTENERPARAM after{};
    m_pDevice->GetListenerParam(&after);
    // These are the starting distance factor and the direction given in SetUp, still in place
    // after all the refusals.
    EXPECT_EQ(after.distanceFactor, 1.0f);
    EXPECT_EQ(after.position.y, 0.0f);
    EXPECT_EQ(after.front.z, -1.0f);
    EXPECT_EQ(m_pCore->CommitSettings(0, nullptr), -5);
    // A sound factor halves the speed of sound; the Doppler shift follows it.
    SetFactor(MELA_LISTENER_DISTANCE_FACTOR, 2.0f);
    const SURROUND_INFO info = Commit({0.0f, 0.0f, -100.0f, 0.0f}, 10.0f, 100.0f, 0.0f, {0.0f, 0.0f, 10.0f, 0.0f});
    // 343.5 / 2 = 171.75, and 171.75 / (171.75 - 10) - 1 is about 0.062, roughly twice the shift
    // the same emitter has at factor 1.
    EXPECT_NEAR(info.dopplerShift, 171.75f / 161.75f - 1.0f, 1e-6);
    // Listeners 1 and 2 are set by index; index 3 is refused.
    MELALISTENERPARAM param = before;
    param.position = {1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_EQ(m_pDevice->SetListenerParam(2, param, MELA_LISTENER_POSITION), 0);
    EXPECT_EQ(m_pDevice->SetListenerParam(3, param, MELA_LISTENER_POSITION), -5);
    MELALISTENERPARAM two{};
    EXPECT_EQ(m_pDevice->GetListenerParam(2, &two), 0);
    EXPECT_EQ(two.position.z, 3.0f);
    EXPECT_EQ(two.position.w, 0.0f);  // the fourth component is not taken over
}

TEST_F(CListenerTest, InteriorSizeAndSurroundOffset)
{
    float size = 0.0f;
    float offset = 0.0f;
    EXPECT_EQ(m_pDevice->SetListenerInteriorSize(0.0f, 0.5f), -5);
    EXPECT_EQ(m_pDevice->SetListenerInteriorSize(std::numeric_limits<float>::infinity(), 0.5f), -5);
    m_pDevice->GetListenerInteriorSize(&size, &offset);
    // The values before any successful call, so neither refusal above stored its offset of 0.5.
    EXPECT_EQ(size, -1.0f);
    EXPECT_EQ(offset, 0.0f);
    // Unlike SetListenerParam, a -5 here does not mean that nothing changed. The size of 4 stays
    // in force for the rest of the test.
    EXPECT_EQ(m_pDevice->SetListenerInteriorSize(4.0f, 2.0f), -5);  // the size is taken, the offset not
    m_pDevice->GetListenerInteriorSize(&size, &offset);
    EXPECT_EQ(size, 4.0f);
    EXPECT_EQ(offset, 0.0f);
    EXPECT_EQ(m_pDevice->SetListenerSurroundOffset(-1.5f), -5);
    // Taken while the offset is still 0: a positive panZ means behind the listener.
    const SURROUND_INFO plain = Commit({0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_GT(plain.panZ, 0.0f);
    EXPECT_EQ(m_pDevice->SetListenerSurroundOffset(0.5f), 0);
    EXPECT_EQ(m_pDevice->GetListenerSurroundOffset(&offset), 0);
    EXPECT_EQ(offset, 0.5f);
    // An interior of 4 with the offset 0.5 shifts the image by 2: an emitter 1 behind sounds in front,
    // spread over a quarter of the interior.
    const SURROUND_INFO behind = Commit({0.0f, 0.0f, 1.0f, 0.0f});
    // (1 - 4 * 0.5) / 4 = -0.25, and the negative sign places the image in front.
    EXPECT_NEAR(behind.panZ, -0.25f, 1e-6);
}

}  // namespace
