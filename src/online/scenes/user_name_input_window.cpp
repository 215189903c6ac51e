// The name input window: its layout, the keyboard and the name it gives, the confirmation, the
// refusal, and the key guide kept while it is open.
#include "online/scenes/user_name_input_window.h"

#include <cstdio>
#include <cstring>

#include "online/core/quor_net.h"
#include "online/scenes/online_base_view.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_window_parts.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/system_input_dlg.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace user_name_input_window {

// "勢力名": the keyboard's caption.
constexpr char kKeyboardCaption[] = "\x90\xa8\x97\xcd\x96\xbc";
constexpr int32_t kKeyboardMode = 4;
// Same size as kWidth and kHeight in the class; the regions of the sprites, texts and name field
// below are given to pieces placed in this view.
constexpr CREGION kSceneView{0, 0, 680, 552};
constexpr CREGION kBackground{0, 0, 680, 552};
constexpr int32_t kBackgroundPart = 1764;
constexpr CREGION kFrame{52, 99, 580, 348};
constexpr int32_t kFrameParts[2] = {667, 675};
constexpr int32_t kGroups[] = {107, 68};
constexpr CREGION kCaption{62, 107, 570, 340};
// Used for the name's text and for the button that serves as the field, so a change here moves
// both together.
constexpr CREGION kName{259, 480, 160, 20};
// The key guide, the question before the name is taken, the empty name refused, the refusal's
// question; the sound of a refused confirmation.
constexpr uint32_t kMesKeyGuide = 7144;
constexpr uint32_t kMesConfirm = 6740;
constexpr uint32_t kMesEmpty = 6739;
constexpr uint32_t kMesRefuse = 6769;
constexpr int32_t kSeRefused = 5;

const char* pszMessage(uint32_t id) { return CreateMessage(CMsgArgs(id)); }

}  // namespace user_name_input_window

using namespace user_name_input_window;
using newgame_parts::Drop;
using newgame_parts::DropView;

// After an earlier Destroy this does nothing, because the allocator is null by then.
CUserNameInputWindow::~CUserNameInputWindow() { Destroy(); }

void CUserNameInputWindow::Create(uint32_t id, uint32_t priority, const CREGION& region, const char* caption,
                                  const char* defaultName, CField* parent, ovra::IMemoryAllocator* allocator,
                                  int32_t bAllowRefuse)
{
    // Gives back what an earlier Create built. It also restores the bar's own key guide first;
    // otherwise the code below would save this window's guide as the one to put back.
    Destroy();
    m_pAllocator = pWidgetAllocator(allocator);
    // Assigning the flags, rather than adding to them, also clears a refusal left from an earlier
    // use of the window.
    m_nFlags = bAllowRefuse != 0 ? kFlagAllowRefuse : 0;
    std::memset(m_szName, 0, sizeof(m_szName));
    // kEmptyText is recognised by its address, not its contents. The name has just been zeroed, so
    // skipping the copy leaves it empty.
    if (defaultName != nullptr && defaultName != kEmptyText) {
        CopyCutAtCharacterBoundary(m_szName, kNameBytes, defaultName);
    }
    CWindow::Create(id, priority, region, parent, m_pAllocator);
    ovra::IMemoryAllocator* a = m_pAllocator;

    // The returned view may be the window itself when no scene view could be made, so the pieces
    // are built under view and not under m_pcSceneView.
    CView* view = online_window_parts::pcMakeSceneView(*this, m_pcSceneView, priority, kSceneView, a);
    newgame_parts::LoadGroups(kGroups, 1);
    // Priorities count up from the window's own: background +1, frame +2, texts +5. Keep these
    // gaps when adding a piece, so that it lands between the intended layers.
    m_apcSprite[0] = newgame_parts::pMakePartSprite(view, a, kBackground, priority + 1, kBackgroundPart, 0);
    m_apcSprite[1] = newgame_parts::pMakePartSprite(view, a, kFrame, priority + 2, kFrameParts[0], kFrameParts[1]);
    newgame_parts::LoadGroups(kGroups, 0);
    m_apcText[0] = newgame_parts::pMakeText(view, a, kCaption, priority + 5);
    m_apcText[1] = newgame_parts::pMakeText(view, a, kName, priority + 5);
    for (CImageSprite* sprite : m_apcSprite) {
        newgame_parts::Show(sprite, 1);
    }
    for (CFontSprite* text : m_apcText) {
        newgame_parts::Show(text, 1);
    }
    if (caption != nullptr) {
        newgame_parts::DrawText(m_apcText[0], caption, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    }

    // A field that could not be allocated stays null, and the later uses of it test for that; the
    // window then goes without a focused field.
    m_pcField = pNewWidgetObject<CQuorButton>(a);
    if (m_pcField != nullptr) {
        m_pcField->Create(id + kFieldIdOffset, priority + 1, kName, view, a);
        view->AddView(m_pcField);
        m_pcField->SetPushable(1);
        m_pcField->SetEnable(1);
        m_pcField->SetVisible(1);
        m_pcField->DrawButton(0);
    }

    SetViewFlag(kFlagPassEvent, false);
    if (m_pcField != nullptr) {
        g_WindowSystem.SetFocusView(m_pcField, 0);
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        // The bar's guide, whether it is shown and its priority must be saved before SetKeyGuide
        // replaces the guide, since Destroy restores from these copies. A guide longer than 127
        // bytes is cut to fit.
        std::snprintf(m_szKeyGuide, sizeof(m_szKeyGuide), "%s", bar->pszGetKeyGuide());
        m_nBarShown = bar->isInManager() ? 1 : 0;
        m_uiBarPriority = bar->GetPriority();
        bar->SetKeyGuide(pszMessage(kMesKeyGuide));
    }
    DrawName();
}

void CUserNameInputWindow::Destroy()
{
    // The allocator doubles as the mark that the window is built: null means there is nothing to
    // give back, which makes repeated calls harmless.
    ovra::IMemoryAllocator* a = m_pAllocator;
    if (a == nullptr) {
        return;
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(m_szKeyGuide);
        // The bar is moved only when its present state differs from the saved one: hidden before
        // and shown now takes it out, shown before and hidden now puts it back at its old
        // priority.
        if (m_nBarShown == 0 && bar->isInManager()) {
            bar->bRemoveFromManager();
        } else if (m_nBarShown != 0 && !bar->isInManager()) {
            bar->bAddToManager(m_uiBarPriority, 0);
        }
    }
    // The field, texts and sprites stand in the scene view, so they go before it.
    DropView(m_pcField, a);
    for (CFontSprite*& text : m_apcText) {
        Drop(text, a);
    }
    for (CImageSprite*& sprite : m_apcSprite) {
        Drop(sprite, a);
    }
    DropView(m_pcSceneView, a);
    DestroyBaseSprite();
    m_pAllocator = nullptr;
}

const char* CUserNameInputWindow::DoModal()
{
    // Opens the window, lets a run script answer if one is active, and waits for events if nothing
    // has ended it yet. The result is told by the refused flag, not by what dwInpEvent returns.
    // The returned name is the window's own buffer, so it must be copied before the window is
    // destroyed or created again.
    Open();
    m_nEnded = 0;
    if (online_run_answers::bActive()) {
        // A scripted player types the name the keyboard is answered with and confirms it. Nobody
        // is there to wait for: a run without an accepted name refuses (asking first, as B does) and
        // leaves without one when refusing is allowed.
        InputUserName();
        // The handler doesn't read its event, so null will do. It ends the window only if a name
        // is present and the question is answered with yes.
        on_ru_up(nullptr);
        if (m_nEnded == 0 && (m_nFlags & kFlagAllowRefuse) != 0) {
            Refuse();
            if (m_nEnded == 0) {
                // Reached when the refusal's question was answered with no: the flag and the end
                // are set directly so that the script isn't left waiting.
                m_nFlags |= kFlagRefused;
                m_nEnded = 1;
            }
        }
    }
    if (m_nEnded == 0) {
        // Tells End that an event wait is running. It is set around this call alone, so an End
        // during the scripted part doesn't touch the event loop.
        m_nWaiting = 1;
        g_InpEvent.dwInpEvent(1);
        m_nWaiting = 0;
    }
    Close();
    return (m_nFlags & kFlagRefused) != 0 ? kEmptyText : m_szName;
}

void CUserNameInputWindow::End(int32_t value)
{
    // The end is noted before the test, so DoModal skips the wait when End came early. The statics
    // of CInpEvent are left alone then, as a cancel set without a running wait could reach another
    // one.
    m_nEnded = 1;
    if (m_nWaiting == 0) {
        return;
    }
    if (value < 0) {
        CInpEvent::s_bCancel = 1;
    } else {
        CInpEvent::s_dwValue = value;
    }
}

void CUserNameInputWindow::DrawName()
{
    // An empty name is drawn as null rather than as an empty string. Text 1 is the name; text 0
    // holds the caption.
    newgame_parts::DrawText(m_apcText[1], m_szName[0] != '\0' ? m_szName : nullptr, TEXT_LOCATE_LEFT,
                            static_cast<EFontColor>(0));
}

int32_t CUserNameInputWindow::InputUserName()
{
    online_sound::PlaySe(online_sound::kSeDecide);
    int32_t result = 0;
    for (;;) {
        // A new dialog is made for each try. After a rejected text it starts again from m_szName,
        // which is still the last accepted name, not the text just refused.
        CSystemInputDlg dialog(kKeyboardMode);
        dialog.SetMaxChar(kNameChars);
        dialog.SetCaption(kKeyboardCaption);
        dialog.SetDefaultString(m_szName);
        dialog.DoModal();
        const CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance();
        // A missing keyboard manager counts as a cancel, which also keeps the loop from going
        // round without a keyboard. An empty text ends it the same way, with the name unchanged.
        const bool cancelled = keyboard == nullptr || keyboard->uiGetResult() != CCafeSwkbdManager::kResultOk;
        if (cancelled || dialog.pszGetText()[0] == '\0') {
            break;
        }
        // The check reads the text as typed, while the name is taken from the filtered string.
        // Eight two-byte characters make 16 bytes, which just fit beside the terminator.
        if (bVerifyString(dialog.pszGetText())) {
            // The masked text, cut to the name's 16 bytes at a character boundary and terminated.
            CopyCutAtCharacterBoundary(m_szName, kNameBytes, dialog.GetFilterString());
            result = 1;
            break;
        }
    }
    // Runs however the loop ended, so the focus is back on the field after a cancel too.
    if (m_pcField != nullptr) {
        g_WindowSystem.SetFocusView(m_pcField, 0);
    }
    DrawName();
    return result;
}

int32_t CUserNameInputWindow::on_rl_up(EVENT_DATA* /*event*/)
{
    InputUserName();
    return 1;
}

int32_t CUserNameInputWindow::on_ru_up(EVENT_DATA* /*event*/)
{
    // An empty name is refused without calling End, so the window stays open for another try.
    // Answering no to the question below has the same effect.
    if (m_szName[0] == '\0') {
        online_sound::PlaySe(kSeRefused);
        Narration(pszMessage(kMesEmpty), nullptr, 1, 0);
        return 1;
    }
    online_sound::PlaySe(online_sound::kSeDecide);
    CMsgArgs question(kMesConfirm);
    question.SetStr(0, m_szName);
    if (bYesNoNarration(CreateMessage(question), nullptr)) {
        End(1);
    }
    return 1;
}

// Shared by B, the right click and the scripted run. Does nothing when the caller didn't allow
// refusing.
void CUserNameInputWindow::Refuse()
{
    if ((m_nFlags & kFlagAllowRefuse) == 0) {
        return;
    }
    online_sound::PlaySe(online_sound::kSeDecide);
    if (bYesNoNarration(pszMessage(kMesRefuse), nullptr)) {
        // The flag must be set as well as the wait ended, because DoModal decides by the flag
        // whether to return kEmptyText or the name.
        m_nFlags |= kFlagRefused;
        End(-1);
    }
}

int32_t CUserNameInputWindow::on_rd_up(EVENT_DATA* /*event*/)
{
    Refuse();
    return 1;
}

void CUserNameInputWindow::EventHandle(SEventRecord& record)
{
    // Other event types are dropped here and not passed on to the base class.
    if (record.nType == SEventRecord::kTypeRightUp) {
        Refuse();
    }
}

bool CUserNameInputWindow::bAddToManager()
{
    // The sprites and texts enter the manager one by one, apart from the window; the base call
    // alone does not cover these two sets. bRemoveFromManager has to name the same sets, or pieces
    // would stay on the screen.
    online_window_parts::SetInManager(m_apcSprite, true);
    online_window_parts::SetInManager(m_apcText, true);
    return CWindow::bAddToManager();
}

bool CUserNameInputWindow::bRemoveFromManager()
{
    online_window_parts::SetInManager(m_apcSprite, false);
    online_window_parts::SetInManager(m_apcText, false);
    return CWindow::bRemoveFromManager();
}
