// The officer menu (new officers, faces) and the face menu below it: two-entry start-up menus whose
// owner runs the chosen entry and opens them again, and the face editing of the historical officers
// they lead to (another face for one officer, the scenario faces put back for a group).
#pragma once

#include <cstdint>

#include "startup/startup_extras.h"

class CView;

namespace ovra {
class IMemoryAllocator;
}

// The two menus' shared form: two text entries side by side over the start-up room, the chosen entry
// (2 while none) and the start-up menus' key guide.
class CPersonFaceMenuDialog : public CExtrasMenuDlg {
public:
    static constexpr int32_t kEntryNone = 2;
    static constexpr int32_t kButtonGroup = 86;
    static constexpr int32_t kRoom = 2;

    void CreateStrButton() override;
    void Open() override;
    void SetVisible(int32_t visible) override;
    // The entries' pushable state; nothing more in the officer menu.
    virtual void UpdateUI() {}
    const char* pszGetLabel(int32_t i) const { return i >= 0 && i < 2 ? m_apszLabels[i] : nullptr; }

protected:
    CPersonFaceMenuDialog(int32_t caption, const char* label0, const char* label1);
    int32_t nButtonX(int32_t i) const override;
    int32_t nEmblemX(int32_t i) const override;

private:
    const char* m_apszLabels[2];
};

// "新武将 / 登録" leads to the new-officer menu, "武将 / 顔編集" to the face menu.
class CPersonMenuDialog : public CPersonFaceMenuDialog {
public:
    enum E_ENTRY : int32_t { ENTRY_MAKE_PERSON = 0, ENTRY_FACE = 1 };
    static constexpr int32_t kCaption = 113;
    CPersonMenuDialog();
};

// "顔編集" gives an officer another face; "初期化" puts the scenario faces back and is pushable only
// while some officer's edit record is edited (else it narrates message 5282).
class CFaceEditMenuDialog : public CPersonFaceMenuDialog {
public:
    enum E_ENTRY : int32_t { ENTRY_FACE_EDIT = 0, ENTRY_FACE_INIT = 1 };
    static constexpr int32_t kCaption = 115;
    static constexpr uint32_t kMsgNoneEdited = 5282;
    CFaceEditMenuDialog();
    void UpdateUI() override;
    // Whether any record 0..1,299 of the edit table is edited (false without the table).
    static bool IsAnyEditPerson();
};

namespace PERSON_EDIT_UTIL {

// The officer menu over the base scenario until the player leaves it.
void PersonMenu(ovra::IMemoryAllocator* allocator);
// The face menu over the base scenario with the stored made and edited officers reflected; the edited
// officers are saved once when it is left, and only when a face was changed; the edit table is freed.
void FaceEditMenu(ovra::IMemoryAllocator* allocator);
// The historical officers' list (0..899, by reading then number) until it is cancelled, the face
// dialog for each chosen officer. An officer whose record was not edited takes the scenario values
// into it first, so the face is his only edit. True when a face was changed.
bool FaceEdit(ovra::IMemoryAllocator* allocator, CView* parent);
// The officers with an edited record in a multiple-choice list until it is cancelled or none is left;
// after a yes to message 5283 each chosen officer and his record take the scenario face back. The
// record stays edited while it holds other edits: it becomes unedited only when the face was its only
// one. True when a face was put back.
bool FaceInit(ovra::IMemoryAllocator* allocator, CView* parent);

}  // namespace PERSON_EDIT_UTIL
