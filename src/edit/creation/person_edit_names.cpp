// The officer edit view's names: the five texts typed on the system keyboard, the readings stored as
// half-width katakana, and the decide rule that locks the decide buttons with the offending button's
// narration.
#include <cstdint>

#include "core/lowlib/sjis_string.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "edit/creation/person_edit_view.h"
#include "edit/creation/person_reading.h"
#include "gamedata/game_data.h"
#include "text/msg_args.h"
#include "ui/dialogs/system_input_dlg.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_retsuden_win.h"
#include "ui/widgets/nar_button.h"

namespace person_edit_names {

using S = SPersonSaveData;

// One text of the record: its field, the keyboard's mode and characters, the caption.
struct SText {
    SRawBytes field;
    int32_t nMode;
    int32_t nMaxChar;
    const char* pszCaption;
    bool bReading;
};
constexpr SText kNameTexts[5] = {
    {S::kSeiName, 4, 2, "\x90\xa9", false},
    {S::kMeiName, 4, 2, "\x96\xbc", false},
    {S::kRuby, 3, 12, "\x90\xa9\x96\xbc\x93\xc7", true},
    {S::kAzaName, 4, 2, "\x8e\x9a", false},
    {S::kAzaRuby, 3, 6, "\x8e\x9a\x93\xc7", true},
};
// The decide rule's messages.
constexpr uint32_t kMsgNoName = 5264;
constexpr uint32_t kMsgBadText = 5265;
constexpr uint32_t kMsgBadBiography = 5271;
constexpr uint32_t kMsgText[5] = {5266, 5267, 5269, 5268, 5270};

// A record field as a terminated text (at most its bytes).
struct SFieldText {
    char sz[32];
};
SFieldText Text(const S* record, SRawBytes field)
{
    SFieldText out{};
    for (uint32_t i = 0; i < field.uiLength && i + 1 < sizeof(out.sz); ++i) {
        out.sz[i] = static_cast<char>(record->aby[field.uiOffset + i]);
    }
    return out;
}

}  // namespace person_edit_names

const char* CPersonEditView::Hiragana2Katakana(const char* text) { return person_reading::Hiragana2Katakana(text); }
const char* CPersonEditView::Zenkaku2Hankaku(const char* text) { return person_reading::Zenkaku2Hankaku(text); }
const char* CPersonEditView::Hankaku2Zenkaku(const char* text) { return person_reading::Hankaku2Zenkaku(text); }

void CPersonEditView::InputString(E_PARAM param)
{
    using namespace person_edit_names;
    CPerson* person = pcGetPerson();
    if (person == nullptr) {
        return;
    }
    if (param >= PARAM_SEI && param <= PARAM_AZA_RUBY) {
        const SText& t = kNameTexts[param];
        S* record = person->pGetRecord();
        const SFieldText current = Text(record, t.field);
        CSystemInputDlg dialog(t.nMode);
        dialog.SetMaxChar(t.nMaxChar);
        dialog.SetCaption(t.pszCaption);
        dialog.SetDefaultString(t.bReading ? Hankaku2Zenkaku(current.sz) : current.sz);
        dialog.DoModal();
        const char* typed = dialog.pszGetText();
        // A name takes full-width characters only: Latin letters typed on a keyboard that writes them
        // half-width are taken in their full-width form, as the decide rule asks.
        const char* stored =
            t.bReading ? person_reading::StoredReading(typed) : person_reading::WidenLatin(typed);
        // Cut before a two-byte character that would not fit whole: a lone lead byte before the
        // terminator would run every later text routine past the field.
        person_reading::PutField(record->aby + t.field.uiOffset, t.field.uiLength, stored);
    }
    UpdateUI();
}

bool CPersonEditView::bCheckName() const
{
    using namespace person_edit_names;
    const CPerson* person = pcGetPerson();
    if (person == nullptr) {
        return false;
    }
    const S* record = person->pGetRecord();
    return Text(record, S::kSeiName).sz[0] != 0 && Text(record, S::kMeiName).sz[0] != 0 &&
           Text(record, S::kRuby).sz[0] != 0;
}

bool CPersonEditView::UpdateDecideButton()
{
    using namespace person_edit_names;
    CQuorStrNarButton* d1 = m_apcButton1[kDecide1];
    CQuorStrNarButton* d2 = m_apcButton2[kDecide2];
    if (d1 == nullptr) {
        return false;
    }
    auto lock = [&](uint32_t message) {
        m_uiDecideMsg = message;
        const char* text = CreateMessage(CMsgArgs(message));
        for (CQuorStrNarButton* d : {d1, d2}) {
            if (d != nullptr) {
                d->SetPushable(0);
                d->SetNarrationMsg("", text);
            }
        }
    };
    m_uiDecideMsg = 0;
    for (CQuorStrNarButton* d : {d1, d2}) {
        if (d != nullptr) {
            d->SetPushable(1);
        }
    }
    if (!bCheckName()) {
        lock(kMsgNoName);
    }
    const CPerson* person = pcGetPerson();
    bool failed = false;
    if (person != nullptr) {
        const S* record = person->pGetRecord();
        for (int32_t i = 0; i < 5; ++i) {
            const SText& t = kNameTexts[i];
            const SFieldText text = Text(record, t.field);
            const bool ok = t.bReading ? bAllHankaku(text.sz, static_cast<int32_t>(t.field.uiLength))
                                       : PERSON_EDIT_UTIL::bNameStringsCheck(text.sz, t.field.uiLength);
            m_auiTextMsg[i] = ok ? 0 : kMsgText[i];
            if (CQuorStrNarButton* button = m_apcButton1[1 + i]) {
                if (ok) {
                    button->SetNarrationMsg("", "");
                } else {
                    button->SetNarrationMsg(CreateMessage(CMsgArgs(kMsgText[i])), "");
                }
            }
            failed = failed || !ok;
        }
    }
    if (failed) {
        lock(kMsgBadText);
    }
    if (m_nPromoted == 0) {
        const CMakePerson* slot = g_PersonEditManager.pcGetMakePerson();
        const CPersonBiography* biography = slot != nullptr ? slot->pcGetPersonBiographyDataConst() : nullptr;
        if (biography != nullptr) {
            const char* text = biography->strGetText();
            if (!PERSON_EDIT_UTIL::bBiographyStringsCheck(text, static_cast<uint32_t>(uiStrLen(text)))) {
                lock(kMsgBadBiography);
            }
        }
    }
    if (CView* focus = g_WindowSystem.pGetFocusView()) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
    return d1->isPushable();
}
