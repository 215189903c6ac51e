// The 3-D listener: its updates and view matrix, the emitter's commit (spread and azimuth, square
// pan, distance gain by roll-off, low-pass distance factor, Doppler shift) and the pan law that keeps
// the speakers' summed power equal to the volume squared.
#include "sound/mela/mela_3d.h"

#include <cmath>

namespace {

// Speed at a distance factor of 1; SetListenerParam stores this divided by the factor, so a factor
// of 2 gives 171.75.
constexpr float kSpeedOfSound = 343.5f;

struct SVec3 {
    float x;
    float y;
    float z;
};

SVec3 Sub(SVec3 a, SVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(SVec3 a, SVec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
SVec3 Cross(SVec3 a, SVec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Length(SVec3 a) { return std::sqrt(Dot(a, a)); }
// A zero vector comes back unchanged instead of being divided by zero, so a dot product with it is
// 0.
SVec3 Normalised(SVec3 a)
{
    const float len = Length(a);
    return len > 0.0f ? SVec3{a.x / len, a.y / len, a.z / len} : a;
}
SVec3 Of(const MELAVECTOR& v) { return {v.x, v.y, v.z}; }
SVec3 Of(const float* v) { return {v[0], v[1], v[2]}; }

bool bFinite3(const MELAVECTOR& v)
{
    return MelaIsFinite(v.x) != 0 && MelaIsFinite(v.y) != 0 && MelaIsFinite(v.z) != 0;
}

void Take3(MELAVECTOR* to, const MELAVECTOR& from)
{
    to->x = from.x;
    to->y = from.y;
    to->z = from.z;
}

float Clamp1(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

// m_view is not touched here. On a fresh object it stays all zero until SetListenerParam rebuilds
// it, and until then CommitSettings finds the emitter at distance 0 with no pan.
void CWii3DSe::Init()
{
    m_position = MELAVECTOR{};
    m_front = MELAVECTOR{};
    m_top = MELAVECTOR{};
    m_velocity = MELAVECTOR{};
    m_fDistanceFactor = 1.0f;
    m_fRolloffFactor = 1.0f;
    m_fDopplerFactor = 1.0f;
    m_fSurroundOffset = 0.0f;
    // A size that is not positive makes CommitSettings use the emitter's minimum distance as its
    // radius.
    m_fInteriorSize = -1.0f;
    m_fSpeedOfSound = kSpeedOfSound;
    SetSpeakerAngle(kMelaPi / 6.0f, 2.0f * kMelaPi / 3.0f);
}

// Angles are in radians. A value outside its open range, NaN included, falls back to 45 degrees in
// front or 135 at the rear. The strict limits keep -rear < -90 < -front < front < 90 < rear, so no
// azimuth band in CommitSettings has zero width.
void CWii3DSe::SetSpeakerAngle(float front, float rear)
{
    if (!(front > 0.0f && front < kMelaPi / 2.0f)) {
        front = kMelaPi / 4.0f;
    }
    if (!(rear > kMelaPi / 2.0f && rear < kMelaPi)) {
        rear = 3.0f * kMelaPi / 4.0f;
    }
    m_speakerAngle[0] = -front;
    m_speakerAngle[1] = front;
    m_speakerAngle[2] = -rear;
    m_speakerAngle[3] = rear;
}

int32_t CWii3DSe::SetListenerParam(const MELALISTENERPARAM& param, uint32_t mask)
{
    // The vectors and the distance factor are checked before the first store, so a refused update
    // leaves the listener as it was. Fields outside the mask are not looked at and may hold
    // anything.
    if (((mask & MELA_LISTENER_POSITION) != 0 && !bFinite3(param.position))
        || ((mask & MELA_LISTENER_FRONT) != 0 && !bFinite3(param.front))
        || ((mask & MELA_LISTENER_TOP) != 0 && !bFinite3(param.top))
        || ((mask & MELA_LISTENER_VELOCITY) != 0 && !bFinite3(param.velocity))) {
        return MELA_ERR_PARAM;
    }
    // A distance factor of 0 (or not finite) would divide the speed of sound by zero.
    if ((mask & MELA_LISTENER_DISTANCE_FACTOR) != 0
        && (MelaIsFinite(param.distanceFactor) == 0 || param.distanceFactor == 0.0f)) {
        return MELA_ERR_PARAM;
    }
    if ((mask & MELA_LISTENER_POSITION) != 0) {
        Take3(&m_position, param.position);
    }
    if ((mask & MELA_LISTENER_FRONT) != 0) {
        Take3(&m_front, param.front);
    }
    if ((mask & MELA_LISTENER_TOP) != 0) {
        Take3(&m_top, param.top);
    }
    if ((mask & MELA_LISTENER_VELOCITY) != 0) {
        Take3(&m_velocity, param.velocity);
    }
    if ((mask & MELA_LISTENER_DISTANCE_FACTOR) != 0) {
        m_fDistanceFactor = param.distanceFactor;
        m_fSpeedOfSound = kSpeedOfSound / param.distanceFactor;
        if (std::fabs(m_fSpeedOfSound) < 1e-7f) {
            m_fSpeedOfSound = 0.0f;
        }
    }
    if ((mask & MELA_LISTENER_ROLLOFF_FACTOR) != 0) {
        m_fRolloffFactor = param.rolloffFactor;
    }
    if ((mask & MELA_LISTENER_DOPPLER_FACTOR) != 0) {
        m_fDopplerFactor = param.dopplerFactor;
    }
    RebuildView();
    return MELA_OK;
}

// Builds a look-at matrix whose rows are the listener's right, up and backward axes. At the origin
// with front (0, 0, -1) and top (0, 1, 0) the axes come out as the world's own, so an emitter
// ahead has a negative z.
void CWii3DSe::RebuildView()
{
    const SVec3 eye = Of(m_position);
    const SVec3 target = {eye.x + m_front.x, eye.y + m_front.y, eye.z + m_front.z};
    const SVec3 axisZ = Normalised(Sub(eye, target));
    // If top is zero or parallel to front, the cross product is zero and so are the x and y rows;
    // sideways offsets then vanish.
    const SVec3 axisX = Normalised(Cross(Of(m_top), axisZ));
    const SVec3 axisY = Cross(axisZ, axisX);
    const SVec3 axes[3] = {axisX, axisY, axisZ};
    for (int i = 0; i < 3; ++i) {
        m_view[i][0] = axes[i].x;
        m_view[i][1] = axes[i].y;
        m_view[i][2] = axes[i].z;
        // This translation sends the listener's own position to the origin, which makes the length
        // of a transformed point its distance.
        m_view[i][3] = -Dot(axes[i], eye);
    }
}

int32_t CWii3DSe::GetListenerParam(MELALISTENERPARAM* param) const
{
    if (param == nullptr) {
        return MELA_ERR_PARAM;
    }
    param->position = m_position;
    param->velocity = m_velocity;
    param->front = m_front;
    param->top = m_top;
    param->distanceFactor = m_fDistanceFactor;
    param->rolloffFactor = m_fRolloffFactor;
    param->dopplerFactor = m_fDopplerFactor;
    return MELA_OK;
}

// Holds one emitter at a time, so CommitSettings must run before the next emitter is set. Note the
// order: maximum comes before minimum.
void CWii3DSe::PositionVelocitySet(MELAVECTOR position, MELAVECTOR velocity, float maximum, float minimum)
{
    m_emitterPosition[0] = position.x;
    m_emitterPosition[1] = position.y;
    m_emitterPosition[2] = position.z;
    m_emitterVelocity[0] = velocity.x;
    m_emitterVelocity[1] = velocity.y;
    m_emitterVelocity[2] = velocity.z;
    m_fEmitterMaximum = maximum;
    m_fEmitterMinimum = minimum;
}

// Each pan becomes an angle from 0 to 90 degrees whose cosine and sine split the power. With panX
// 0, panZ -1 and volume 1, centre 0 gives 0.707 to each front speaker, while centre 1 gives 1 to
// the centre alone. The stereo pair ignores panZ and centre.
void CWii3DSe::PanToVolume5ch(float* five, float* two, float panX, float panZ, float volume, float centre)
{
    panX = Clamp1(panX);
    panZ = Clamp1(panZ);
    const float ta = (panX + 1.0f) * kMelaPi / 4.0f;
    const float tb = (panZ + 1.0f) * kMelaPi / 4.0f;
    const float ca = std::cos(ta);
    const float sa = std::sin(ta);
    const float cb = std::cos(tb);
    const float sb = std::sin(tb);
    float fl = 0.0f;
    float fr = 0.0f;
    float c = 0.0f;
    if (centre <= 0.0f) {
        fl = ca * cb;
        fr = sa * cb;
    } else if (panX <= 0.0f) {
        // On the left half the angle runs from front left at panX -1 to the centre speaker at panX
        // 0.
        const float tc = (panX + 1.0f) * kMelaPi / 2.0f;
        if (centre >= 1.0f) {
            fl = std::cos(tc) * cb;
            c = std::sin(tc) * cb;
        } else {
            // Between the two layouts, cos² of phi is the power share of the one without a centre
            // and sin² that of the one with it. Front left belongs to both, so its parts are added
            // as squares to keep the sum constant.
            const float phi = centre * kMelaPi / 2.0f;
            const float p = ca * std::cos(phi);
            const float q = std::cos(tc) * std::sin(phi);
            fl = std::sqrt(p * p + q * q) * cb;
            fr = sa * cb * std::cos(phi);
            c = std::sin(tc) * cb * std::sin(phi);
        }
    } else {
        const float tc = panX * kMelaPi / 2.0f;
        if (centre >= 1.0f) {
            c = std::cos(tc) * cb;
            fr = std::sin(tc) * cb;
        } else {
            const float phi = centre * kMelaPi / 2.0f;
            const float p = sa * std::cos(phi);
            const float q = std::sin(tc) * std::sin(phi);
            fl = ca * cb * std::cos(phi);
            fr = std::sqrt(p * p + q * q) * cb;
            c = std::cos(tc) * cb * std::sin(phi);
        }
    }
    const float gains[5] = {fl, fr, c, ca * sb, sa * sb};
    for (int i = 0; i < 5; ++i) {
        // Rounding can leave a cosine at 90 degrees just below zero, and a gain must not turn
        // negative.
        const float g = gains[i] * volume;
        five[i] = g < 0.0f ? 0.0f : g;
    }
    const float stereo[2] = {ca, sa};
    for (int i = 0; i < 2; ++i) {
        const float g = stereo[i] * volume;
        two[i] = g < 0.0f ? 0.0f : g;
    }
}

// Takes the stored emitter into listener space, then derives pans, gains, low-pass factor and
// Doppler shift. It reads lpfSlope from the record, so that must be set before the call.
int32_t CWii3DSe::CommitSettings(SURROUND_INFO* info)
{
    const SVec3 world = Of(m_emitterPosition);
    SVec3 p{};
    float* const out[3] = {&p.x, &p.y, &p.z};
    for (int i = 0; i < 3; ++i) {
        *out[i] = m_view[i][0] * world.x + m_view[i][1] * world.y + m_view[i][2] * world.z + m_view[i][3];
    }
    const float d = Length(p);
    m_fLastDistance = d;
    const float radius = m_fInteriorSize > 0.0f ? m_fInteriorSize : m_fEmitterMinimum;
    // The offset moves the emitter along the listener's z for spread and azimuth; gain and
    // low-pass keep using d.
    const float shift = m_fInteriorSize * m_fSurroundOffset;
    float dShifted = d;
    if (shift != 0.0f) {
        p.z -= shift;
        dShifted = Length(p);
    }
    float spread = 0.0f;
    float theta = 0.0f;
    if (dShifted != 0.0f && radius > 0.0f) {
        const float h = std::sqrt(p.x * p.x + p.z * p.z);
        const float hc = h < radius ? h : radius;
        // The spread, 0 to 1, shrinks for emitters above, below or within the radius. With radius
        // 10 and p = (3, 0, -4), h and the distance are 5, giving 25 / 50 = 0.5.
        spread = h * hc / (dShifted * radius);
        // Azimuth is 0 straight ahead, positive to the right and close to plus or minus pi behind.
        theta = spread == 0.0f ? 0.0f : std::atan2(p.x, -p.z);
    }
    // Square pan by azimuth band.
    const float front = m_speakerAngle[1];
    const float rear = m_speakerAngle[3];
    const float half = kMelaPi / 2.0f;
    float a0 = 0.0f;
    float b0 = 0.0f;
    // The direction walks round the edge of a square: x varies along the front and rear edges, z
    // along the sides. A speaker's own angle lands on a corner, so at full spread that speaker
    // plays alone.
    if (theta < -rear) {
        a0 = ConvLinearScale(theta, -kMelaPi, -rear, 0.0f, -1.0f);
        b0 = 1.0f;
    } else if (theta < -half) {
        a0 = -1.0f;
        b0 = ConvLinearScale(theta, -rear, -half, 1.0f, 0.0f);
    } else if (theta < -front) {
        a0 = -1.0f;
        b0 = ConvLinearScale(theta, -half, -front, 0.0f, -1.0f);
    } else if (theta < front) {
        a0 = ConvLinearScale(theta, -front, front, -1.0f, 1.0f);
        b0 = -1.0f;
    } else if (theta < half) {
        a0 = 1.0f;
        b0 = ConvLinearScale(theta, front, half, -1.0f, 0.0f);
    } else if (theta < rear) {
        a0 = 1.0f;
        b0 = ConvLinearScale(theta, half, rear, 0.0f, 1.0f);
    } else {
        a0 = ConvLinearScale(theta, rear, kMelaPi, 1.0f, 0.0f);
        b0 = 1.0f;
    }
    const float a = a0 * spread;
    const float b = Clamp1(b0 * spread);
    // Distance gain by roll-off, from the unshifted distance.
    float gain = 1.0f;
    if (m_fRolloffFactor > 0.0f && d >= m_fEmitterMinimum) {
        const float dc = d < m_fEmitterMaximum ? d : m_fEmitterMaximum;
        // With minimum 1, maximum 10 and roll-off 1, distance 5 gives 1 / (1 + 4) = 0.2, and from
        // 10 onwards the gain stays at 0.1. Nearer than the minimum it is left at 1.
        gain = m_fEmitterMinimum / (m_fEmitterMinimum + m_fRolloffFactor * (dc - m_fEmitterMinimum));
        if (gain > -1e-7f && gain < 1e-7f) {
            gain = 0.0f;
        }
    }
    const float dl = d < 50000.0f ? d : 50000.0f;
    // With slope 1, distance 1200 gives 200 / (200 + 300) = 0.4; a slope of 0 keeps the factor at
    // 1.
    info->lpfFactor = dl < 200.0f ? 1.0f : 200.0f / (200.0f + 0.3f * info->lpfSlope * (dl - 200.0f));
    float five[5];
    // Without a centre share five[2] is 0, so the four-channel gains skip it. The later call for
    // gain5 writes the same gain2 again.
    PanToVolume5ch(five, info->gain2, a, b, gain, 0.0f);
    info->gain4[0] = five[0];
    info->gain4[1] = five[1];
    info->gain4[2] = five[3];
    info->gain4[3] = five[4];
    PanToVolume5ch(info->gain5, info->gain2, a, b, gain, 1.0f);
    // Doppler along the line from the listener to the emitter.
    const SVec3 u = Normalised(Sub(world, Of(m_position)));
    // An emitter receding at 34.35 from a still listener gives 343.5 / 377.85 = 0.909, a shift of
    // about -0.091 times the Doppler factor. If it approaches at the speed of sound or faster, the
    // divisor is not positive and the shift stays 0.
    const float ds = m_fSpeedOfSound + Dot(u, Of(m_emitterVelocity));
    float doppler = 0.0f;
    if (ds > 0.0f) {
        const float r = (m_fSpeedOfSound + Dot(u, Of(m_velocity))) / ds;
        if (!(r > -1e-7f && r < 1e-7f) && r != 1.0f && r > 0.0f) {
            doppler = (r - 1.0f) * m_fDopplerFactor;
        }
    }
    info->panX = a;
    info->panZ = b;
    info->distanceGain = gain;
    info->dopplerShift = doppler;
    info->gain4Sum = info->gain4[0] + info->gain4[1] + info->gain4[2] + info->gain4[3];
    return MELA_OK;
}
