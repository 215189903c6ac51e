// The city view's officer assignment window: the officers offered for one house as a row of faces, a
// panel comparing the house's yield before and after the officer under the cursor, the full officer
// list, the automatic assignment of the whole city and the help page. It records the officer chosen
// and whether the choice changed; the city view commits it once the window asks to close.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"

class CCity;
class CField;
class CHouse;
class CHouseDesign;
class CPerson;
class CPersonImageListCtrl;
class CQuorSurface;

namespace ovra {
class CMemoryAllocator;
class IMemoryAllocator;
}  // namespace ovra

class CTacHaizokuWin : public CView {
public:
    static constexpr int32_t kRowCapacity = 1300;
    static constexpr int32_t kHelpTopic = 400;
    static constexpr int32_t kListCaption = 51;
    // The command whose buttons the window's events carry: 1 cancel, 2 list, 3 automatic, 4 help.
    static constexpr int32_t kCmdButtons = 120;
    enum EButton : int32_t { BUTTON_CANCEL = 1, BUTTON_LIST = 2, BUTTON_AUTO = 3, BUTTON_HELP = 4 };
    // Font colours of the panel's after value against the before value.
    static constexpr int32_t kColourValue = 21;
    static constexpr int32_t kColourLower = 22;
    static constexpr int32_t kColourHigher = 23;

    // What the panel last drew: the two yield cells, the level pips' parts and the skill texts.
    struct SPanel {
        static constexpr int32_t kTextMax = 32;
        int32_t nKind = -1;
        const char* pszCaption = nullptr;
        char szBefore[kTextMax] = {};
        char szAfter[kTextMax] = {};
        int32_t nBeforeYield = 0;
        int32_t nAfterYield = 0;
        int32_t nAfterColour = kColourValue;
        int32_t nPipNum = 0;
        int32_t anPip[5] = {};
        int32_t anSkillMsg[2] = {-1, -1};
    };

    CTacHaizokuWin();
    ~CTacHaizokuWin() override;
    CTacHaizokuWin(const CTacHaizokuWin&) = delete;
    CTacHaizokuWin& operator=(const CTacHaizokuWin&) = delete;

    using CView::Create;

    // Builds the window for house of city; always true.
    bool Create(uint32_t id, uint32_t priority, CHouse* house, CCity* city, CField* parent,
                ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* listAllocator);
    void Destroy() override;
    // The face list as a child, the panel sprite and the window to their managers.
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void SetVisible(int32_t visible) override;
    virtual void Open();
    virtual void Close();

    // Re-targets the open window to another house of the same city.
    void ResetOpen(CHouse* house);
    // Back to running after the city view handled a choice.
    void KeepOpen();
    // 1 while the window runs; 0 once it asks to be closed.
    bool bUpdate() const { return m_bOpen != 0; }
    // Sorts the officers by the ability key (the house's worker first when withWorker is set).
    void SortByParam(int32_t key, int32_t withWorker);
    CREGION rgCalcPut() const;
    void DrawSubInfoSprite(CCity* city, CHouse* house, EPerson candidate);
    void UpdateImageList(const CHouseDesign* design);
    void DoImageListSelection();
    // The full officer list over the shared rows; its result (-1 cancelled).
    int32_t SelectFromList();
    void Help();

    void EventHandle(SEventRecord& record) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;

    // ---- rules ----

    // The month's yield of house with officer (null: none) as the panel compares it, the force's
    // upgrade bonus added when there is no officer.
    static int32_t nCalcYield(const CHouse& house, const CPerson* officer);
    // The officer column of a design's key ability (-1 none) and of a skill (-1 for none).
    static int32_t nKeyColumn(int32_t ability);
    static int32_t nSkillColumn(int32_t skill) { return skill < 0 ? -1 : 116 + skill; }
    // The explanation message of a design skill slot (0, 1) for a house kind; -1 for none.
    static int32_t nSkillMessage(int32_t kind, int32_t slot);
    // The related officer tab of a house kind (-1 for none).
    static int32_t nRelatedTab(int32_t kind);

    // ---- read by the city view and tests ----

    int32_t isOpen() const { return m_bOpen; }
    int32_t isChanged() const { return m_bChanged; }
    EPerson eGetSelected() const { return m_eSelected; }
    EPerson eGetShown() const { return m_eShown; }
    EPerson eGetCurrentWorker() const { return m_eWorker; }
    // A cancel from the city view: the window closes without a choice.
    void ClearOpenAndChanged()
    {
        m_bOpen = 0;
        m_bChanged = 0;
    }
    CHouse* pcGetHouse() const { return m_pHouse; }
    int32_t nGetRowNum() const { return static_cast<int32_t>(m_uiRowNum); }
    int32_t nGetPersonNum() const { return m_nPersonNum; }
    EPerson eGetPerson(int32_t i) const { return i >= 0 && i < m_nPersonNum ? m_aePerson[i] : static_cast<EPerson>(-1); }
    CSelData& rRow(int32_t i) { return m_acRow[i]; }
    CPersonImageListCtrl* pcGetImageList() const { return m_pImageList; }
    CQuorSurface* pcGetBaseSurface() const { return m_pBaseSurface; }
    CQuorSurface* pcGetSubInfoSurface() const { return m_pSubInfoSurface; }
    const SPanel& rGetPanel() const { return m_Panel; }

private:
    // The city's officers who can take an order, at most the array's capacity.
    void GatherPersons();
    // Each row selected exactly for the selected officer, the faces redrawn.
    void MarkSelected();
    const CPerson* pcRowPerson(int32_t i) const;

    uint32_t m_uPriority = 0;
    CQuorSurface* m_pBaseSurface = nullptr;
    CQuorSurface* m_pSubInfoSurface = nullptr;
    CQuorSprite m_cSubInfoSprite;
    CPersonImageListCtrl* m_pImageList = nullptr;
    uint32_t m_uiRowNum = 0;
    CSelData m_acRow[kRowCapacity];
    EPerson m_aePerson[kRowCapacity] = {};
    int32_t m_nPersonNum = 0;
    EPerson m_eWorker = static_cast<EPerson>(-1);
    EPerson m_eSelected = static_cast<EPerson>(-1);
    EPerson m_eShown = static_cast<EPerson>(-1);
    CCity* m_pCity = nullptr;
    CHouse* m_pHouse = nullptr;
    CView* m_pPrevFocus = nullptr;
    int32_t m_bOpen = 1;
    int32_t m_bChanged = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    ovra::CMemoryAllocator* m_pListAllocator = nullptr;
    int32_t m_anColumnA[2] = {-1, -1};
    int32_t m_anColumnB[2] = {-1, -1};
    SPanel m_Panel;
    // Which of the groups 82 and 282 and the button parts the window loaded.
    bool m_abLoaded[3] = {};
};
