// The command dialogs' key-guide strips.
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"

#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/text_area_base.h"
#include "ui/widgets/widget_alloc.h"

namespace cmd_dialog_key_guide {

// Makes the key-guide strips of the command dialogs and letters the one for selecting a whole
// officer list. The caller owns the guide that pcCreate returns and has to delete it with the same
// allocator.
CKeyGuideHelper* pcCreate(const CREGION& region, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator) {
    CKeyGuideHelper* guide = pNewWidgetObject<CKeyGuideHelper>(allocator);
    if (guide != nullptr) {
        guide->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                           allocator);
    }
    return guide;
}

const char* pszShowSelectAll(CKeyGuideHelper* guide, bool allChosen) {
    static constexpr char kTickAll[] = "\x87\x60\x88\xea\x97\x97 \x87\x64\x91\x53\x91\x49\x91\xf0";   // 一覧 全選択
    static constexpr char kClearAll[] = "\x87\x60\x88\xea\x97\x97 \x87\x64\x91\x53\x89\xf0\x8f\x9c";  // 一覧 全解除
    // The guide's 20-dot letters: 10 dots a half-width cell.
    constexpr int32_t kCellWidth = 10;
    // The text names what the next press will do, so a fully ticked list shows the clearing one.
    const char* const text = allChosen ? kClearAll : kTickAll;
    if (guide != nullptr) {
        // The width follows from the text: 15 half-width cells are given 150 dots.
        guide->SetText(text, CTextAreaBase::nStrLen(text) * kCellWidth, nullptr, 0, 0);
    }
    return text;
}

}  // namespace cmd_dialog_key_guide
