// The officer's picture button of the image lists: the officer's face (the directory's placeholder in
// an achievements list for an officer not met yet, smaller faces while the list moves fast), the
// caption of one officer column on its plate, up to two skill plates and a marker of the officer's
// workplace, treatment, relation to a force or foreign tribe.
#pragma once

#include <cstdint>

#include "ui/framework/quor_frame_buffer.h"
#include "ui/lists/image_list_btn.h"

class CPerson;

class CImageListPersonBtn : public CImageListBtn {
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
    void GetSurface(CQuorSurface*& picture) override;
    void GetSurfaceSize(CNPOINT& size) override;
    void CrearSuface(CQuorSurface*& /*picture*/) override {}
    void DrawSurfaceOther(CQuorSurface*& state) override;
    bool bNeedStillOffset() override { return true; }

private:
    const CPerson* pcGetPerson() const;
    void DrawText(CQuorSurface* state);
    void DrawMarker(CQuorSurface* state);
    void DrawSkill(CQuorSurface* state);

    int32_t m_nFaceOverride = -1;
    enDiffSize m_eNormalSize;
    enDiffSize m_eFastSize;
    CNPOINT m_ptFastSurfaceSize;
    ePersonMarkerType m_eMarker;
};
