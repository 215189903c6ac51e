// The six kinds of town walkers (merchants, craftsmen, farmers, travellers, soldiers, civil officials)
// and the invisible pillar: each chooses only its creation values and its answers to a click and to
// the obstacle question.
#pragma once

#include "strategy/mapfx/citizen_base_obj.h"

// The walkers' radius: 16 m.
inline constexpr int32_t kCitizenRadius = 16384;

// A walker kind: its sprite number (drawn per object by the kind), and its animation divisor.
class CCitizenKindObj : public CCitizenBaseObj {
public:
    void Destroy() override { InternDestroy(); }
    bool Action(const CNPOINT& point) override { return bHitSprite(point); }
    bool bIsObstacle() const override { return false; }
};

class CCitizenShouninObj : public CCitizenKindObj {
public:
    bool bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                 ECitizenObjState state) override;
};
class CCitizenShokuninObj : public CCitizenKindObj {
public:
    bool bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                 ECitizenObjState state) override;
};
class CCitizenNouminObj : public CCitizenKindObj {
public:
    bool bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                 ECitizenObjState state) override;
};
class CCitizenTabibitoObj : public CCitizenKindObj {
public:
    bool bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                 ECitizenObjState state) override;
};
class CCitizenHeishiObj : public CCitizenKindObj {
public:
    bool bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                 ECitizenObjState state) override;
};
class CCitizenBunkanObj : public CCitizenKindObj {
public:
    bool bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                 ECitizenObjState state) override;
};

// The fixed, never drawn obstacle; the placement is its radius.
class CCitizenPillerObj : public CCitizenBaseObj {
public:
    bool bCreate(CCitizenBasePath* path, int32_t radius, const CNPOINT& pos, int32_t pace,
                 ECitizenObjState state) override;
    void Destroy() override { InternDestroy(); }
    bool Action(const CNPOINT&) override { return false; }
    bool bIsObstacle() const override { return true; }
};
