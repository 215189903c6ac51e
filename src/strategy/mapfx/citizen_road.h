// The ground the town's walkers move on: base points (street intersections and house plots) joined
// by straight roads, each piece keeping up to 32 occupants and answering where its ground lies, how
// high it is and who stands ahead of a walker on it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CCitizenBaseObj;
class CCitizenRoad;
class CHouse;

// The kinds of town objects; 7 ends a spawn list.
enum ECitizenObjType : int32_t {
    CITIZEN_SHOUNIN = 0,
    CITIZEN_SHOKUNIN = 1,
    CITIZEN_NOUMIN = 2,
    CITIZEN_TABIBITO = 3,
    CITIZEN_HEISHI = 4,
    CITIZEN_BUNKAN = 5,
    CITIZEN_PILLER = 6,
    CITIZEN_NONE = 7,
};
// How a walker is placed when created: on a road at a fraction of its length, at a base point plus an
// offset, fixed at an absolute point; 3 ends a spawn list.
enum ECitizenObjState : int32_t {
    CITIZEN_STATE_ON_ROAD = 0,
    CITIZEN_STATE_AT_POINT = 1,
    CITIZEN_STATE_FIXED = 2,
    CITIZEN_STATE_NONE = 3,
};

namespace citizen_geo {
// Millimetres to metres (arithmetic shift: toward minus infinity).
inline constexpr int32_t nMeter(int32_t mm) { return mm >> 10; }
inline constexpr CNPOINT ptMeter(const CNPOINT& mm) { return CNPOINT(mm.x >> 10, mm.y >> 10); }
inline constexpr int32_t kHeadingLength = 16384;
// The vector scaled to the heading length; (0, 0) for a zero vector.
CNPOINT ptHeading(const CNPOINT& v);
// The height grid's value under a position: cell (min(x / 50, 257), min(y / 50, 257)) in metres,
// cell 0 for an index outside the grid.
int32_t nGroundHeight(const CNPOINT& pos);
}  // namespace citizen_geo

// One piece of the town graph.
class CCitizenBasePath {
public:
    static constexpr int32_t kLinkNum = 5;
    static constexpr int32_t kOccupantNum = 32;

    CCitizenBasePath() { ResetData(); }
    virtual ~CCitizenBasePath() = default;
    CCitizenBasePath(const CCitizenBasePath&) = delete;
    CCitizenBasePath& operator=(const CCitizenBasePath&) = delete;

    void ResetData();
    virtual bool bCreate(const CNPOINT& pos, int32_t width);
    // Clears the valid flag only.
    virtual void Destroy() { m_isValid = 0; }
    virtual void Update(uint32_t elapsedMs) = 0;
    // The nearest occupant in the corridor ahead of self (this piece and its neighbours by kind).
    virtual CCitizenBaseObj* pcGetExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir, int32_t a,
                                                      int32_t b) const = 0;
    virtual int32_t nGetHeight(const CNPOINT& pt) const = 0;
    virtual int32_t nGetMinHeight(const CNPOINT& pt) const = 0;

    // Stores the object in the first free place; nothing when all are taken or when it is already here.
    void EnterCitizenBaseObj(CCitizenBaseObj* obj);
    // Clears the first place that holds the object.
    void LeaveCitizenBaseObj(const CCitizenBaseObj* obj);
    bool bHasCapacity() const;
    // The look-ahead over this piece's own occupants.
    CCitizenBaseObj* pcGetInternExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir, int32_t a,
                                                    int32_t b) const;

    bool isValid() const { return m_isValid != 0; }
    const CNPOINT& ptGetPos() const { return m_ptPos; }
    int32_t nGetWidth() const { return m_nWidth; }
    CCitizenBaseObj* pcGetOccupant(int32_t i) const { return m_apOccupant[i]; }
    void SetOccupant(int32_t i, CCitizenBaseObj* obj) { m_apOccupant[i] = obj; }
    int32_t nGetOccupantCount() const;
    CCitizenBasePath* pcGetLink(int32_t i) const { return i >= 0 && i < kLinkNum ? m_apLink[i] : nullptr; }
    // A number fixed for the piece while the town exists (its place in the manager's arrays), keying
    // the kinds' draws.
    int32_t nGetIdentity() const { return m_nIdentity; }
    void SetIdentity(int32_t identity) { m_nIdentity = identity; }

protected:
    int32_t m_isValid;
    CCitizenBasePath* m_apLink[kLinkNum];
    CCitizenBaseObj* m_apOccupant[kOccupantNum];
    CNPOINT m_ptPos;
    int32_t m_nWidth;
    int32_t m_nIdentity = 0;
};

// A node: an intersection or a house plot.
class CCitizenBasePoint : public CCitizenBasePath {
public:
    static constexpr int32_t kRoadNum = 4;

    CCitizenBasePoint() { ResetData(); }
    void ResetData() { m_nHeight = 0; }
    void Destroy() override { CCitizenBasePath::Destroy(); }
    int32_t nGetHeight(const CNPOINT&) const override { return m_nHeight; }
    int32_t nGetMinHeight(const CNPOINT& pt) const override;
    // At pos with width 0, the height from the height grid there.
    virtual bool bCreate(const CNPOINT& pos);
    using CCitizenBasePath::bCreate;

    bool bAttachRoad(CCitizenRoad* road);
    bool bDetachRoad(CCitizenRoad* road);
    // Whether the point has passed at least w (mm) beyond this point in the direction dir.
    bool bIsOnPoint(const CNPOINT& pt, const CNPOINT& dir, int32_t w) const;
    // Road i of 0-3; null when empty, not a road or i is outside 0-3.
    CCitizenRoad* pcGetCitizenRoad(int32_t i) const;

protected:
    int32_t m_nHeight;
};

class CCitizenInterSection : public CCitizenBasePoint {
public:
    void Destroy() override { CCitizenBasePoint::Destroy(); }
    void Update(uint32_t) override {}
    CCitizenBaseObj* pcGetExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir, int32_t a,
                                              int32_t b) const override;
};

// A house plot: spawns the walkers that stand by its building whenever the building changes.
class CCitizenHouse : public CCitizenBasePoint {
public:
    CCitizenHouse() { ResetData(); }
    void ResetData()
    {
        m_pHouse = nullptr;
        m_nLastDesign = -1;
        m_nLastSpawnState = 3;
    }
    bool bCreate(CNPOINT pos, CHouse* house);
    using CCitizenBasePoint::bCreate;
    void Destroy() override { CCitizenBasePoint::Destroy(); }
    // The spawn rule.
    void Update(uint32_t elapsedMs) override;
    CCitizenBaseObj* pcGetExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir, int32_t a,
                                              int32_t b) const override;

    // The spawn state of a building: 3 none, 0 built, 1 built at its highest level, 2 being extended.
    static int32_t nSpawnState(const CHouse* house);
    CHouse* pcGetHouse() const { return m_pHouse; }

private:
    CHouse* m_pHouse;
    int32_t m_nLastDesign;
    int32_t m_nLastSpawnState;
};

// A straight road between two base points; a bridge rises in the middle by its arch.
class CCitizenRoad : public CCitizenBasePath {
public:
    CCitizenRoad() { ResetData(); }
    void ResetData() { m_uiArch = 0; }
    // Refused for null ends or a width below 1; after an end's refusal the road stays valid.
    bool bCreate(CCitizenBasePoint* const ends[2], int32_t width, uint32_t arch);
    using CCitizenBasePath::bCreate;
    void Destroy() override;
    void Update(uint32_t) override {}
    CCitizenBaseObj* pcGetExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir, int32_t a,
                                              int32_t b) const override;
    int32_t nGetHeight(const CNPOINT& pt) const override;
    int32_t nGetMinHeight(const CNPOINT& pt) const override { return m_uiArch > 0 ? nGetHeight(pt) : 0; }

    bool bIsOnThis(const CNPOINT& pt) const;
    bool bIsOnLine(const CNPOINT& pt, const CCitizenBasePoint* from) const;
    bool bMovable(const CCitizenBaseObj*) const { return bHasCapacity(); }
    CNPOINT ptGetMilliMeterDir(const CCitizenBasePoint* from) const;
    int32_t nGetMeterLength() const;
    // End i of 0-1; null when empty or i is outside 0-1.
    CCitizenBasePoint* pcGetCitizenBasePoint(int32_t i) const;
    CCitizenBasePoint* pcGetOppositeCitizenBasePoint(const CCitizenBasePoint* p) const;
    uint32_t uiGetArch() const { return m_uiArch; }

private:
    uint32_t m_uiArch;
};
