// The desktop's software-keyboard line: SDL text input into the shown form's text.
#include "platform/sdl/desktop_swkbd.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/os_byte_order.h"
#include "platform/swkbd/swkbd.h"
#include "platform/swkbd/utf8.h"

namespace plat {

namespace desktop_swkbd {

// Changes together with SDL's text input, so DesktopSwkbdFollowForm can run again and again and
// still starts or stops it just once per change of the form.
bool s_bActive = false;
std::u16string s_strLine;
std::u16string s_strGuide;
// 63 units: the form's text field holds 64, the last kept for the terminator.
size_t s_uiMaxUnits = nn::swkbd::kAppearTextUnits - 1;

}  // namespace desktop_swkbd

bool bDesktopAppendUtf8(std::u16string* line, const char* utf8, size_t maxUnits)
{
    std::u16string added;
    if (utf8 != nullptr && !bUtf8ToUtf16(utf8, std::strlen(utf8), &added)) {
        return false;
    }
    // Whole characters only: a pair that does not fit leaves both units out.
    size_t room = maxUnits > line->size() ? maxUnits - line->size() : 0;
    // A line already at or over the limit gives room 0, so nothing is added and the call still
    // returns true. With 62 of 63 units used, a pair gets take 1, ends on its high half and drops
    // to 0.
    size_t take = std::min(room, added.size());
    if (take > 0 && take < added.size() && added[take - 1] >= 0xD800 && added[take - 1] <= 0xDBFF) {
        --take;
    }
    line->append(added, 0, take);
    return true;
}

void DesktopRemoveLastCharacter(std::u16string* line)
{
    if (line->empty()) {
        return;
    }
    const char16_t last = line->back();
    line->pop_back();
    // Both halves are checked, so a lone low unit takes nothing else with it.
    if (last >= 0xDC00 && last <= 0xDFFF && !line->empty() && line->back() >= 0xD800 && line->back() <= 0xDBFF) {
        line->pop_back();
    }
}

void DesktopSwkbdFollowForm()
{
    namespace ds = desktop_swkbd;
    const bool shown = nn::swkbd::GetStateInputForm() == nn::swkbd::INPUT_FORM_SHOWN;
    if (shown && !ds::s_bActive) {
        ds::s_bActive = true;
        const SSwkbdJournal journal = GetSwkbdJournal();
        ds::s_strGuide = journal.aszGuideText;
        const uint32_t maxLength = uiLoadBigEndian(journal.abyLastAppear + nn::swkbd::kAppearMaxLengthField, 4);
        ds::s_uiMaxUnits = nn::swkbd::kAppearTextUnits - 1;
        // The record can only narrow the limit: 10 gives 10, while 0 or 100 leaves 63.
        if (maxLength != 0 && maxLength < ds::s_uiMaxUnits) {
            ds::s_uiMaxUnits = maxLength;
        }
        const char16_t* text = nn::swkbd::GetInputFormString();
        // The form's text is taken uncut; if it is longer than the limit it stays, but no more can
        // be typed until enough is removed.
        ds::s_strLine = text != nullptr ? text : u"";
        SDL_StartTextInput();
    } else if (!shown && ds::s_bActive) {
        DesktopSwkbdStop();
    }
}

void DesktopSwkbdStop()
{
    if (desktop_swkbd::s_bActive) {
        desktop_swkbd::s_bActive = false;
        SDL_StopTextInput();
    }
}

bool bDesktopSwkbdTakesKeys() { return desktop_swkbd::s_bActive; }

bool bDesktopSwkbdKey(SDL_Keycode key)
{
    namespace ds = desktop_swkbd;
    if (!ds::s_bActive) {
        return false;
    }
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // The line stays active after the decision, until the form leaves the shown state.
        SwkbdDecide(true);
        return true;
    case SDLK_ESCAPE:
        SwkbdDecide(false);
        return true;
    case SDLK_BACKSPACE:
        DesktopRemoveLastCharacter(&ds::s_strLine);
        SwkbdSetInputText(ds::s_strLine.c_str());
        return true;
    default:
        return false;
    }
}

void DesktopSwkbdText(const char* utf8)
{
    namespace ds = desktop_swkbd;
    // Text refused as invalid UTF-8 leaves both the line and the form's text as they were.
    if (ds::s_bActive && bDesktopAppendUtf8(&ds::s_strLine, utf8, ds::s_uiMaxUnits)) {
        SwkbdSetInputText(ds::s_strLine.c_str());
    }
}

// The pointer holds until the line next changes; the text itself outlives the form and is replaced
// at the next start.
const char16_t* pDesktopSwkbdLine() { return desktop_swkbd::s_strLine.c_str(); }

const char16_t* pDesktopSwkbdGuide() { return desktop_swkbd::s_strGuide.c_str(); }

}  // namespace plat
