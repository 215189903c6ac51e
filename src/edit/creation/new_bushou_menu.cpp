// The new-officer menu: its four entries and their messages, the count of made officers.
#include "edit/creation/new_bushou_menu.h"

#include "edit/creation/edit_view_parts.h"
#include "gamedata/game_data.h"
#include "ui/framework/input_script.h"

namespace new_bushou_menu {

using S = SPersonSaveData;

// Supplies the fixed layout that the shared count menu is built from and the count of made
// officers it asks for through nCountMade. An officer slot counts as made when its record carries
// a name, so no separate counter has to be kept in step.
constexpr int32_t kButtonGroups[1] = {86};
// "新武将\n作成", "新武将\n変更", "新武将\n削除", "生年\n一括編集"
constexpr const char* kLabels[4] = {"\x90\x56\x95\x90\x8f\xab\n\x8d\xec\x90\xac", "\x90\x56\x95\x90\x8f\xab\n\x95\xcf\x8d\x58",
                                    "\x90\x56\x95\x90\x8f\xab\n\x8d\xed\x8f\x9c",
                                    "\x90\xb6\x94\x4e\n\x88\xea\x8a\x87\x95\xd2\x8f\x57"};
// "作成済新武将"
constexpr const char* kCountTitle = "\x8d\xec\x90\xac\x8d\xcf\x90\x56\x95\x90\x8f\xab";

// The values are matched by position, so their order must follow SSpec. The label and group arrays
// have static storage and outlive the dialogs that point at them.
constexpr CMadeCountMenuDlg::SSpec kSpec = {4,
                                            CNewBushouMenuDialog::ENTRY_NONE,
                                            CNewBushouMenuDialog::kCaption,
                                            kLabels,
                                            kCountTitle,
                                            CNewBushouMenuDialog::kMadeMax,
                                            CNewBushouMenuDialog::kMsgFull,
                                            CNewBushouMenuDialog::kMsgNone,
                                            CNewBushouMenuDialog::kButtonPitch,
                                            input_script::kPointOfficers,
                                            kButtonGroups,
                                            1};

// One non-zero first byte in either name is enough; a record with both names empty is a free slot.
bool bNamed(const CPerson* p)
{
    const S* r = p->pGetRecord();
    return r->pbyGet<S::kSeiName>()[0] != 0 || r->pbyGet<S::kMeiName>()[0] != 0;
}

}  // namespace new_bushou_menu

CNewBushouMenuDialog::CNewBushouMenuDialog() : CMadeCountMenuDlg(new_bushou_menu::kSpec) {}

int32_t CNewBushouMenuDialog::nCountMadePerson()
{
    int32_t made = 0;
    // Both ends are included. A slot without an officer adds 0, because the null test
    // short-circuits before bNamed reads the record.
    for (int32_t n = CPerson::kMakePersonFirst; n <= CPerson::kMakePersonLast; ++n) {
        const CPerson* p = edit_view_parts::pcPersonOf(n);
        made += p != nullptr && new_bushou_menu::bNamed(p) ? 1 : 0;
    }
    return made;
}
