// The fixed words of the standard dialogs and controls, read from the generated text table.
#include "ui/dialogs/dialog_texts.h"

#include <iterator>

#include "text/quor_message_manager.h"
#include "text/vqx_msg_mgr.h"

namespace dialog_texts_cpp {

// Looks up fixed dialog words in a generated table and fetches numbered messages at run time. A
// list has a range in kListRange, the range covers a slice of kIndex, and an index found there
// picks the string in kText. strDialogText goes through kWords to reach a list, while the other
// lookups name their list and share strListEntry. strDialogText and strDialogMessage fall back to
// kText[0]; the list lookups return null, so their callers must test the result.
struct SStrTextListRange {
    uint32_t uiFirst;
    uint32_t uiNum;
};

#include "dialog_texts.inc"

// Each word's list and its entry in the list.
struct SWord {
    str_text_data::EList eList;
    // Counted from the start of the list's own range, not from the start of kIndex.
    uint32_t uiEntry;
};
// The order must follow EDialogText, since strDialogText uses the enum value as the index:
// DIALOG_TEXT_MAP_GUIDE is 2 and so finds entry 1 of kListListGuide.
constexpr SWord kWords[DIALOG_TEXT_NUM] = {
    {str_text_data::kListArrow, 0},
    {str_text_data::kListListGuide, 0},
    {str_text_data::kListListGuide, 1},
    {str_text_data::kListShop, 0},
};

}  // namespace dialog_texts_cpp

const char* strDialogText(EDialogText text)
{
    using namespace dialog_texts_cpp;
    const int32_t i = static_cast<int32_t>(text);
    if (i < 0 || i >= DIALOG_TEXT_NUM) {
        return str_text_data::kText[0];
    }
    const SStrTextListRange& range = str_text_data::kListRange[kWords[i].eList];
    // With uiFirst 10 and uiNum 2, entry 1 reads kIndex[11] and entry 2 falls back.
    return kWords[i].uiEntry < range.uiNum ? str_text_data::kText[str_text_data::kIndex[range.uiFirst + kWords[i].uiEntry]]
                                           : str_text_data::kText[0];
}

namespace dialog_texts_cpp {

// The list's entry; null past its entries.
const char* strListEntry(str_text_data::EList list, int32_t entry)
{
    const SStrTextListRange& range = str_text_data::kListRange[list];
    return entry >= 0 && static_cast<uint32_t>(entry) < range.uiNum
               ? str_text_data::kText[str_text_data::kIndex[range.uiFirst + static_cast<uint32_t>(entry)]]
               : nullptr;
}

}  // namespace dialog_texts_cpp

const char* strDecideButtonText(int32_t kind)
{
    return dialog_texts_cpp::strListEntry(dialog_texts_cpp::str_text_data::kListDecideButton, kind);
}

const char* strListFilterHeading()
{
    return dialog_texts_cpp::strListEntry(dialog_texts_cpp::str_text_data::kListListFilterHeading, 0);
}

const char* strListFilterText(int32_t row, int32_t entry)
{
    using namespace dialog_texts_cpp;
    // The position in this array is the row number callers pass, so reordering it changes what
    // they get.
    constexpr str_text_data::EList kRows[] = {str_text_data::kListListFilterCost, str_text_data::kListListFilterArms,
                                             str_text_data::kListListFilterRarity};
    return row >= 0 && static_cast<size_t>(row) < std::size(kRows) ? strListEntry(kRows[row], entry) : nullptr;
}

namespace dialog_texts_cpp {
// Null selects the message manager.
PFN_DIALOG_MESSAGE g_pfnMessageSource = nullptr;
}  // namespace dialog_texts_cpp

void SetDialogMessageSource(PFN_DIALOG_MESSAGE source) { dialog_texts_cpp::g_pfnMessageSource = source; }

const char* strDialogMessage(int32_t number)
{
    const char* text = nullptr;
    // An installed source replaces the manager completely: when it returns null for a number, the
    // manager is not asked and the fallback text is returned.
    if (number >= 0 && dialog_texts_cpp::g_pfnMessageSource != nullptr) {
        text = dialog_texts_cpp::g_pfnMessageSource(number);
    } else if (CQuorMessageManager* manager = number >= 0 ? VQXMSGMGR() : nullptr; manager != nullptr) {
        text = manager->strDoMessage(static_cast<uint32_t>(number));
    }
    return text != nullptr ? text : dialog_texts_cpp::str_text_data::kText[0];
}
