// The new-item menu: its three commands and their messages, the count of made items.
#include "edit/creation/new_item_menu.h"

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "ui/framework/input_script.h"

namespace new_item_menu {

// A constant spec drives the shared made-count menu: the constructor hands kSpec to
// CMadeCountMenuDlg and adds only the help topic. The count reaches the base through the
// nCountMade override, which calls nCountMadeItem and so scans the item slots afresh at each call.
constexpr int32_t kButtonGroups[3] = {44, 69, 86};
// "新名品\n作成", "新名品\n変更", "新名品\n削除"
constexpr const char* kLabels[3] = {"\x90\x56\x96\xbc\x95\x69\n\x8d\xec\x90\xac",
                                    "\x90\x56\x96\xbc\x95\x69\n\x95\xcf\x8d\x58",
                                    "\x90\x56\x96\xbc\x95\x69\n\x8d\xed\x8f\x9c"};
// "作成済新名品"
constexpr const char* kCountTitle = "\x8d\xec\x90\xac\x8d\xcf\x90\x56\x96\xbc\x95\x69";

// The values are matched to SSpec by position, so their order must follow its declaration.
// COMMAND_NONE is 3, one past the last real command.
constexpr CMadeCountMenuDlg::SSpec kSpec = {3,
                                            CNewItemMenuDialog::COMMAND_NONE,
                                            CNewItemMenuDialog::kCaption,
                                            kLabels,
                                            kCountTitle,
                                            CNewItemMenuDialog::kMadeMax,
                                            CNewItemMenuDialog::kMsgFull,
                                            CNewItemMenuDialog::kMsgNone,
                                            CNewItemMenuDialog::kButtonPitch,
                                            input_script::kPointItems,
                                            kButtonGroups,
                                            3};

}  // namespace new_item_menu

CNewItemMenuDialog::CNewItemMenuDialog() : CMadeCountMenuDlg(new_item_menu::kSpec)
{
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

int32_t CNewItemMenuDialog::nCountMadeItem()
{
    // Both ends of the range count, so 250 to 299 gives at most 50, the same figure as kMadeMax. A
    // slot with no item or with invalid data adds 0.
    int32_t made = 0;
    for (int32_t n = CItem::kTourokuFirst; n <= CItem::kTourokuLast; ++n) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        made += item != nullptr && item->IsDataValid() ? 1 : 0;
    }
    return made;
}
