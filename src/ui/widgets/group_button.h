// A button group: an invisible view holding a fixed number of buttons as its children and keeping a
// selection among them. In radio mode exactly one button is pushed at a time and pushing another
// releases the previous one; check modes allow up to a maximum of pushed buttons, and with locking the
// others cannot be pushed while the maximum is reached. Clicks reach the group as kind-2 records of
// the buttons, which toggle themselves first.
#pragma once

#include <cstdint>

#include "ui/framework/button.h"

enum eGBMODE : int32_t {
    GBMODE_RADIO = 0,
    GBMODE_CHECK = 1,
    GBMODE_CHECK_LOCK = 17,
};

class CGroupButton : public CView {
public:
    // The framework's records of the selected button's look: released, and shown pushed again.
    static constexpr int32_t kTypeReleaseLook = 13;
    static constexpr int32_t kTypePushedLook = 14;

    CGroupButton() = default;
    CGroupButton(uint32_t priority, const CREGION& area, int32_t count, eGBMODE mode, CField* parent,
                 ovra::IMemoryAllocator* allocator);
    // Gives the tables back.
    ~CGroupButton() override;

    // count slots in mode; the view with id 0.
    void Create(uint32_t priority, const CREGION& area, int32_t count, eGBMODE mode, CField* parent,
                ovra::IMemoryAllocator* allocator);
    // Gives the tables back, then the view.
    void Destroy() override;

    // Puts the button in the first empty slot, makes it a check (check modes) or switch (radio) button
    // and a child; false, with nothing changed, when every slot is filled (or none could be made).
    bool AddButton(CButton* button);
    // Takes the button out: deselected, unlinked, later slots moved one forward.
    void DelButton(CButton* button);
    int32_t GetNum() const;
    CButton* GetButton(int32_t n) const;
    int32_t GetIndex(CButton* button) const;
    CButton* GetButtonCode(uint32_t id) const;

    // Selects a button (fromClick 0: by program, which also sets it pushed) / releases it, within the
    // group's minimum and maximum.
    void SetSelect(CButton* button, int32_t fromClick);
    void SetCancel(CButton* button, int32_t fromClick);
    void SetSelectButton(CButton* button) { m_pcSelected = button; }
    CButton* pcGetSelected() const { return m_pcSelected; }
    void CalcPushCount(int32_t delta) { m_nPushCount += delta; }
    void ResetPushCount(int32_t n) { m_nPushCount = n; }
    int32_t nGetPushCount() const { return m_nPushCount; }
    // No selection, every button released and redrawn.
    void SetNormalButtons();
    void SetMinPush(int32_t n) { m_nMinPush = n; }
    // Only in check modes.
    void SetMaxPush(int32_t n);
    eGBMODE eGetMode() const { return m_eMode; }

    // Makes the released, unfocused, pushable buttons unpushable (all of them, or those past the
    // maximum), remembering them; the check with locking mode's rule; makes them pushable again.
    void LockButton(int32_t all);
    void LockButtonCheck();
    void Unlock();

    // A click selects its button; the look records of a radio group's selected button.
    void EventHandle(SEventRecord& record) override;

private:
    bool isCheckMode() const { return (m_eMode & 1) != 0; }
    // Makes the tables when missing; false without an allocator or memory.
    bool bMakeTables();
    void FreeTables();
    // The button selected: pushed when selected by program, counted.
    void Select(CButton* button, int32_t fromClick);
    static void RedrawIfChanged(CButton* button, bool before);

    CButton** m_ppButtons = nullptr;
    CButton** m_ppLocked = nullptr;
    CButton* m_pcSelected = nullptr;
    eGBMODE m_eMode = GBMODE_RADIO;
    int32_t m_nCount = 0;
    int32_t m_nMaxPush = 1;
    int32_t m_nMinPush = 1;
    int32_t m_nPushCount = 0;
};
