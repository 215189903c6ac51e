// The face buttons of the image lists: the officer's picture button (the officer's face, the
// directory's placeholder in an achievements list for an officer not met yet, the caption of one
// officer column on its plate, up to two skill plates and a marker of the officer's workplace,
// treatment, relation to a force or foreign tribe), the unit's (its commander's face) and the
// force's (its sovereign's face). All draw smaller faces while their list moves fast.
#pragma once

#include <cstdint>

#include "ui/framework/quor_frame_buffer.h"
#include "ui/lists/image_list_btn.h"

class CPerson;

// What the three face buttons share: the face picture lent by the portrait cache in the normal or
// the fast size class.
class CImageListFaceBtn : public CImageListBtn {
public:
    CImageListFaceBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                      enDiffSize normalSize, enDiffSize fastSize, CNPOINT imageSize, CNPOINT surfaceSize,
                      CNPOINT fastSurfaceSize);
    void UpdateBalloon() override {}

protected:
    // The face of the row's record; -1 for none.
    virtual int32_t nGetFace() const = 0;
    // The size class to draw in now.
    enDiffSize eGetSizeClass() const;
    void GetSurface(CQuorSurface*& picture) override;
    void GetSurfaceSize(CNPOINT& size) override;
    // The cache lent the picture: it is not given back.
    void CrearSuface(CQuorSurface*& /*picture*/) override {}
    bool bNeedStillOffset() override { return true; }
    // The portrait cache's picture of a face in the current size class (null: none).
    CQuorSurface* pcFacePicture(int32_t face) const;

private:
    enDiffSize m_eNormalSize;
    enDiffSize m_eFastSize;
    CNPOINT m_ptFastSurfaceSize;
};

// The unit's button: the face of the unit's commander.
class CImageListUnitBtn : public CImageListFaceBtn {
public:
    using CImageListFaceBtn::CImageListFaceBtn;

protected:
    int32_t nGetFace() const override;
};

// The force's button: the face of the force's sovereign.
class CImageListForceBtn : public CImageListFaceBtn {
public:
    using CImageListFaceBtn::CImageListFaceBtn;

protected:
    int32_t nGetFace() const override;
};

class CImageListPersonBtn : public CImageListFaceBtn {
public:
    enum ePersonMarkerType : int32_t {
        MARKER_NONE = 0,
        MARKER_WORKPLACE = 1,
        MARKER_TREATMENT = 2,
        MARKER_RELATION = 3,
        MARKER_FOREIGNER = 4,
    };
    // The officer columns of the caption that show their value alone, and the four abilities.
    static constexpr uint32_t kColumnName = 0;
    static constexpr uint32_t kColumnSovereign = 153;
    static constexpr uint32_t kColumnForeigner = 155;
    static constexpr uint32_t kColumnProspect = 85;
    static constexpr uint32_t kColumnAbilityFirst = 15;
    static constexpr uint32_t kColumnAbilityLast = 18;
    // The officer table's skill columns start here (column - 116 is the skill).
    // The balloon kinds that carry a second record: an officer with the city he is called to, and the
    // officer's force with the reference force.
    static constexpr int32_t kBalloonSummon = 1;
    static constexpr int32_t kBalloonForces = 12;
    static constexpr uint32_t kColumnSkillFirst = 116;
    static constexpr uint32_t kColumnEnd = 240;
    // The marker parts of the relation to the reference force, by rule.
    static constexpr int32_t kMarkerUnionTargetIsOfficer = 1471;
    static constexpr int32_t kMarkerUnionTargetIsReference = 1472;
    static constexpr int32_t kMarkerMissionCity = 1468;
    static constexpr int32_t kMarkerAlly = 1467;
    static constexpr int32_t kMarkerBothInUnion = 1470;
    static constexpr int32_t kMarkerTruce = 1469;

    CImageListPersonBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                        enDiffSize normalSize, enDiffSize fastSize, CNPOINT imageSize, CNPOINT surfaceSize,
                        CNPOINT fastSurfaceSize, ePersonMarkerType marker);

    // A face for every row in place of the officers' own (-1: their own).
    void SetFaceOverride(int32_t face) { m_nFaceOverride = face; }
    ePersonMarkerType eGetMarkerType() const { return m_eMarker; }
    // The marker part the relation of officer to reference force picks (-1: none); the first rule
    // that holds decides.
    static int32_t nRelationMarker(const CPerson* officer, const CForce* reference);
    // The marker part of the officer's treatment (-1: none).
    static int32_t nTreatmentMarker(const CPerson* officer);

    void UpdateBalloon() override;

protected:
    // In an achievements list an officer not met yet shows the directory's placeholder.
    void GetSurface(CQuorSurface*& picture) override;
    int32_t nGetFace() const override;
    void DrawSurfaceOther(CQuorSurface*& state) override;

private:
    const CPerson* pcGetPerson() const;
    void DrawText(CQuorSurface* state);
    void DrawMarker(CQuorSurface* state);
    void DrawSkill(CQuorSurface* state);

    int32_t m_nFaceOverride = -1;
    ePersonMarkerType m_eMarker;
};
