// The officer and strategist views of the formation dialogs: one officer view per unit row (the
// commander's face button with his workplace icon, the soldier and troop-arm buttons) and the
// strategist's view (his face button, workplace icon and plate of plans). Their buttons stand in the
// dialog's field; pushing one calls back into the dialog, which owns the formation. The subjugation
// dialog's twins differ only in the dialog they serve.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "ui/framework/view.h"

class CFontSprite;
class CImageSprite;
class CMarkerView;
class CPerson;
class CQuorStrNarButton;
class CShutsujinCmdDialog;

// A face shown over a face button with the icon of the building the officer works at; the icons'
// part group stays loaded while the face exists, so that an icon keeps its picture.
class CFormationFace {
public:
    static constexpr int32_t kNoFace = -1;

    // The face sprite over the button whose top left is at (in the field parent).
    void Create(const CNPOINT& at, uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator);
    void Destroy(ovra::IMemoryAllocator* allocator);
    // officer's face, or none for null, with the icon of the building where he works (UI part 1473 + the
    // building design's kind) when he works at one; shown while shown is 1.
    void Show(const CPerson* officer, int32_t shown, ovra::IMemoryAllocator* allocator);
    void SetVisible(int32_t visible);
    void AddToManager();
    // The building kind the icon shows, -1 for none.
    int32_t nGetWorkplace() const { return m_pcWork != nullptr ? m_nWork : -1; }

private:
    CNPOINT m_At;
    uint32_t m_uiPriority = 0;
    CView* m_pcParent = nullptr;
    CImageSprite* m_pcFace = nullptr;
    CImageSprite* m_pcWork = nullptr;
    int32_t m_nFace = kNoFace;
    int32_t m_nWork = -1;
    bool m_bGroupLoaded = false;
};

class CShutsujinPersonView : public CView {
public:
    CShutsujinPersonView() = default;
    ~CShutsujinPersonView() override;

    // The view of unit row at pos of the dialog's field (its buttons numbered after idBase by the
    // dialog's button ids), drawn at priority; a null allocator takes the dialog's.
    bool Create(const CNPOINT& pos, uint32_t idBase, uint32_t priority, ovra::IMemoryAllocator* allocator,
                CView* parent, CShutsujinCmdDialog& dialog, int32_t row);
    void Destroy() override;
    // The unit it shows; Update runs when it changed.
    void SetUnitParam(SShutsujinUnitParam* unit);
    // The face, the troop arm and the workplace; the soldier button shows the soldiers ("-" and not
    // pushable without an officer).
    using CView::Update;
    void Update();
    // The troop-arm button: pushable with an officer who may take two arms or more.
    void UpdateHeika();
    void UpdateHaizoku();
    bool IsEnableHeika(EHeika arm) const;
    int32_t nGetEnableHeikaNum() const;
    // The dialog's figures (0 without a dialog).
    int32_t nGetNokoriHeiryoku() const;
    int32_t nGetNokoriHeiki(EHeika arm) const;
    int32_t nGetNokoriHeisou(EHeisou arm) const;
    void CallSliderDialog();
    void CallHeikaDialog();
    // The commander's balloon beside the view (1) or hidden (0); nothing for an empty unit.
    void UpdateBalloonInfo(int32_t show);
    void SetVisible(int32_t visible) override;
    void OnKillFocus() override;
    // The pushes of its three buttons, their focus: the dialog's doing for this unit.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CQuorStrNarButton* pcGetFaceButton() const { return m_pcFace; }
    CQuorStrNarButton* pcGetSoldierButton() const { return m_pcSoldier; }
    CQuorStrNarButton* pcGetHeikaButton() const { return m_pcHeika; }
    int32_t nGetWorkplace() const { return m_Face.nGetWorkplace(); }

private:
    static constexpr uint32_t kTextBytes = 64;

    bool bOwns(uint32_t id) const;
    int32_t nShown() const;

    CFormationFace m_Face;
    CQuorStrNarButton* m_pcFace = nullptr;
    CQuorStrNarButton* m_pcSoldier = nullptr;
    CQuorStrNarButton* m_pcHeika = nullptr;
    SShutsujinUnitParam* m_pUnit = nullptr;
    CShutsujinCmdDialog* m_pcDialog = nullptr;
    ovra::IMemoryAllocator* m_pViewAllocator = nullptr;
    int32_t m_nRow = -1;
    int32_t m_bInputEnabled = 1;
    char m_szOfficer[kTextBytes] = {};
    char m_szSoldier[kTextBytes] = {};
    char m_szHeika[kTextBytes] = {};
};

class CShutsujinStrategistView : public CView {
public:
    CShutsujinStrategistView() = default;
    ~CShutsujinStrategistView() override;

    // The strategist's view at pos of the dialog's field (its face button numbered after idBase).
    bool Create(const CNPOINT& pos, uint32_t idBase, uint32_t priority, ovra::IMemoryAllocator* allocator,
                CView* parent, CShutsujinCmdDialog& dialog);
    void Destroy() override;
    void SetPushable(int32_t pushable);
    // The face, the workplace and, over the frame with its caption "参軍", the plan label (hidden,
    // showing "-", without a strategist).
    using CView::Update;
    void Update();
    void UpdateBalloonInfo(int32_t show);
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CQuorStrNarButton* pcGetFaceButton() const { return m_pcFace; }
    int32_t nGetWorkplace() const { return m_Face.nGetWorkplace(); }
    const CMarkerView* pcGetPlanLabel() const { return m_pcPlan; }
    const CFontSprite* pcGetCaption() const { return m_pcCaption; }
    const CImageSprite* pcGetFrame() const { return m_pcFrame; }

private:
    static constexpr uint32_t kTextBytes = 64;

    int32_t nShown() const;
    // The plan label shown while the view is and a strategist is set.
    void ShowPlan(int32_t visible);

    ovra::IMemoryAllocator* m_pViewAllocator = nullptr;
    CQuorStrNarButton* m_pcFace = nullptr;
    CFormationFace m_Face;
    int32_t m_bInputEnabled = 1;
    CShutsujinCmdDialog* m_pcDialog = nullptr;
    const CPerson* m_pcStrategist = nullptr;
    CMarkerView* m_pcPlan = nullptr;
    CFontSprite* m_pcCaption = nullptr;
    CImageSprite* m_pcFrame = nullptr;
    bool m_bGroupLoaded = false;
    char m_szFace[kTextBytes] = {};
};

// The subjugation formation's views: the sortie views serving the subjugation dialog.
class CToubatsuPersonView : public CShutsujinPersonView {};
class CToubatsuStrategistView : public CShutsujinStrategistView {};
