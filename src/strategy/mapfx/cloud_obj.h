// One drifting cloud (or the shadow of one): it appears at random, fades in over two seconds, drifts
// up and to the right and fades out once it has crossed the screen.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"

class CCloudManager;

// The kind of a cloud set and of one cloud: the force map's, the city view's (with shadows), a shadow,
// the title's.
enum ECloudType : int32_t {
    CLOUD_FORCE_MAP = 0,
    CLOUD_TOWN = 1,
    CLOUD_SHADOW = 2,
    CLOUD_TITLE = 3,
};
// The two cloud pictures.
enum ECloudSurfaceType : int32_t {
    CLOUD_SURFACE_CLOUD = 0,
    CLOUD_SURFACE_SHADOW = 1,
};

class CCloudObj {
public:
    enum EState : int32_t { IDLE = 0, FADE_IN = 1, DRIFT = 2, LEAVING = 3, FADE_OUT = 4 };
    static constexpr int32_t kFadeMs = 2000;

    CCloudObj() = default;
    ~CCloudObj() { Destroy(); }
    CCloudObj(const CCloudObj&) = delete;
    CCloudObj& operator=(const CCloudObj&) = delete;

    // The manager whose pictures and quiet time the cloud uses, and its fixed number (the key of its draws).
    void SetOwner(CCloudManager* owner, int32_t identity)
    {
        m_pOwner = owner;
        m_nIdentity = identity;
    }
    // Resets the cloud and makes its hidden sprite in the type's priority and colour; false when the
    // sprite cannot be made or registered.
    bool bCreate(ECloudType type);
    void Destroy();
    // One frame; started counts the clouds that began to appear in this manager update.
    void Update(uint32_t elapsedMs, int32_t& started, int32_t offsetX, int32_t offsetY);
    // Follows its cloud, 200 pixels left of and 150 below it.
    void UpdateAsShadow(const CCloudObj* cloud, int32_t offsetX, int32_t offsetY);
    void FadeIn(int32_t now, int32_t started);
    void FadeOut() { m_nState = FADE_OUT; }

    int32_t nGetState() const { return m_nState; }
    int32_t nGetFadeTime() const { return m_nFadeTime; }
    const CNPOINT& ptGetPos() const { return m_ptPos; }
    const CNPOINT& ptGetVelocity() const { return m_ptVelocity; }
    uint8_t byGetAlpha() const { return m_byAlpha; }
    ECloudType eGetType() const { return m_eType; }
    const CQuorSprite& rGetSprite() const { return m_Sprite; }
    void SetPos(const CNPOINT& pos) { m_ptPos = pos; }

private:
    // A random draw through the manager's key (a frame run late draws as on time).
    int32_t nRand(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4) const;
    // Places the sprite's area with its centre at a screen point, its size unchanged.
    void PlaceCentre(const CNPOINT& centre);

    int32_t m_nState = IDLE;
    int32_t m_nFadeTime = 0;
    CQuorSprite m_Sprite;
    CNPOINT m_ptPos;
    CNPOINT m_ptVelocity;
    ECloudType m_eType = CLOUD_FORCE_MAP;
    uint8_t m_byAlpha = 0;
    CCloudManager* m_pOwner = nullptr;
    int32_t m_nIdentity = 0;
};
