// The item editor of edit mode: who holds one item of the game in progress, the force that owns it or
// the officer who carries it, chosen from lists or released, over a working copy of the item table;
// decide writes the copy back and moves every item to its holder, cancel throws the copy away after a
// question when something changed. It shows the item's picture, and the holder's portrait, name plate
// and skills.
#pragma once

#include <cstdint>

#include "edit/mode/edit_frame.h"
#include "edit/mode/edit_working_copy.h"
#include "gamedata/item.h"
#include "ui/widgets/widget_alloc.h"

class CFontSprite;
class CKeyGuideHelper;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CPerson;
class CQuorStrButton;
class CSelData;

class CItemEdit : public CEditFrameDlg {
public:
    static constexpr uint32_t kItemNum = 300;
    static constexpr int32_t kRowNum = 9;
    static constexpr int32_t kButtonNum = 2;
    static constexpr uint32_t kForceButtonId = 0x1200;
    static constexpr uint32_t kPersonButtonId = 0x1201;
    // The kind that cannot be given to an officer.
    static constexpr int32_t kKindSeal = 22;

    CItemEdit();
    ~CItemEdit() override;
    CItemEdit(const CItemEdit&) = delete;
    CItemEdit& operator=(const CItemEdit&) = delete;

    // BackupItemData, then the base's initialisation.
    void Initialize(SQuorDialogParam& param) override;
    bool BackupItemData(ovra::IMemoryAllocator* allocator);
    void SetItem(EItem item);
    void SetItemData(EItem item);
    EItem eGetItem() const { return m_eItem; }
    ovra::IMemoryAllocator* pGetAllocator() const { return pWidgetAllocator(pGetParamAllocator()); }
    CItem* pcGetWorking() { return pcBound(&m_Copy.rGetWorking()); }
    // The working-copy force and owner of item n (-1: none; -1 too for n outside the table).
    int32_t nGetForce(uint32_t n) const { return n < kItemNum ? m_anForce[n] : -1; }
    int32_t nGetOwner(uint32_t n) const { return n < kItemNum ? m_anOwner[n] : -1; }
    bool IsChangedData(EItem item) const;

    // The current item's holder in the working copy.
    void SetItemForce(EForce force);
    void SetItemPerson(EPerson person);
    // The lists; a result r of n rows: r below n chooses row r (the present holder again: none), r = n
    // none, anything else nothing.
    void EditForce();
    void EditPerson();
    // The choice of a list answer over rows: the holder chosen (-1 none) or -2 for no change.
    static int32_t nChoiceOf(int32_t answer, const CSelData* rows, uint32_t count, int32_t present, bool force);
    // The copy into the game's item table, every valid item moved to its working-copy force and owner.
    void RestoreItemData();
    // Whether the officer button can be pushed (the item's kind is not the seal).
    bool isPersonButtonEnabled() const;

    void EnterDecideButton() override;
    // The focused button's holder released.
    int32_t on_r3_up(EVENT_DATA* event) override;

    void UpdateAll() override;
    virtual void UpdateVisible();
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    static constexpr int32_t kSkillNum = 20;
    enum E_SPRITE : int32_t { SPRITE_PICTURE = 0, SPRITE_FACE = 1, SPRITE_LINE1 = 2, SPRITE_LINE2 = 3, SPRITE_PLATE = 4,
                              SPRITE_NUM = 5 };
    CMarkerView* pcGetSkill(int32_t s) const { return s >= 0 && s < kSkillNum ? m_apcSkill[s] : nullptr; }
    // Whether the holder's name plate and name are shown (an officer holds the item).
    bool isHolderShown() const;
    const char* pszGetHeader() const { return m_szHeader; }
    const char* pszGetRow(int32_t r) const { return r >= 0 && r < kRowNum ? m_aszRow[r] : ""; }
    CQuorStrButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtonNum ? m_apcButton[i] : nullptr; }
    CKeyGuideHelper* pcGetGuide(int32_t i) const { return i >= 0 && i < kButtonNum ? m_apcGuide[i] : nullptr; }

private:
    bool isAnyChange() const override { return m_nChanged != 0 || IsChangedData(m_eItem); }
    bool bOnPageButton(int32_t n) override;
    void UpdateItem();
    void CreateViews() override;
    void DeleteViews() override;
    void UpdateHolder(const CPerson* holder);

    CParamView2* m_pcHeaderRow = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    // The skill plates, one per skill, in the holder's colours.
    CMarkerView* m_apcSkill[kSkillNum] = {};
    // The item's picture, the holder's portrait, the two separator lines and the holder's name plate.
    CImageSprite* m_apcSprite[SPRITE_NUM] = {};
    CFontSprite* m_pcName = nullptr;
    CQuorStrButton* m_apcButton[kButtonNum] = {};
    // Beside each button, the right stick's guide: its press releases the item from that holder.
    CKeyGuideHelper* m_apcGuide[kButtonNum] = {};
    EItem m_eItem = static_cast<EItem>(-1);
    CItem* m_pcItem = nullptr;
    TEditWorkingCopy<CItemElement, CItem> m_Copy;
    int32_t m_anForce[kItemNum];
    int32_t m_anOwner[kItemNum];
    int32_t m_nChanged = 0;
    char m_szHeader[64] = {};
    char m_aszRow[kRowNum][48] = {};
};

// A test's stand-in for the editor's modal run (the lists and keys then run as the test calls them).
namespace item_edit_ctrl_script {

using PFN_RUN = void (*)(CItemEdit& editor);
// Runs instead of the modal loop of every opening while set; null: the modal loop.
void SetRun(PFN_RUN run);
PFN_RUN pfnGetRun();

}  // namespace item_edit_ctrl_script
