// The facility commands' dialog tests: the AI's realm laid out in memory with the widget screen beside
// it, whose modal waits play an input script (the negotiation screens' fixture), the commit journal and
// the yes/no answers emptied for each test; the commits as text; and the gl screen for the pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/diplomacy/gaikou_screen_fixture.h"
#include "support/screen/meeting_areas.h"
#include "gamedata/stand_in_journal.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/text_area_base.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/image_list_btn.h"

namespace command_dialog_fixture {

// The UI-part groups the facility dialogs load beyond the buttons: the tabs' groups 10 to 21, the
// officer image list's and the stills' frame.
inline constexpr std::initializer_list<int32_t> kDialogGroups = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                                 21, 22, 23, 24, 26, 53, 293, 295};

class CCommandDialogTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        mes_transcript::Clear();
    }
    void TearDown() override {
        g_CommitJournal.Clear();
        yes_no_script::Clear();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }
    // Every commit so far, one line each: "commit <name>: <fields>".
    static std::string strJournal() {
        std::string out;
        for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
            out += out.empty() ? "" : "\n";
            out += std::string("commit ") + entry->pszCommand + ":";
            for (uint32_t f = 0; f < entry->uiFieldNum; ++f) {
                out += " " + std::to_string(entry->anField[f]);
            }
        }
        return out;
    }
    // What the player was told so far: the officers' strategy voices (speaker) in order, then the
    // messages shown (narration, speech or question with its number) in order.
    static std::string strTold() {
        std::string out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySenryakuVoice") {
                out += "voice " + std::to_string(call->anArg[0]) + "\n";
            }
        }
        static const char* const kKinds[] = {"narration", "speech", "still", "question"};
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out += std::string(kKinds[e->eKind]) + " " + std::to_string(e->message.nMessage) + "\n";
        }
        return out.empty() ? "nothing told" : out.substr(0, out.size() - 1);
    }
    static std::string strGolden(const char* name) { return std::string(QUOR_GOLDEN_DIR) + "/" + name + ".txt"; }
    // Called once a frame: the texts drawn since the last call that hold word, each one kept once in
    // the order they changed.
    static void KeepDrawnTexts(const std::string& word, std::vector<std::string>& kept) {
        for (const std::string& text : widget_screen_fixture::TextsHolding(word)) {
            if (kept.empty() || kept.back() != text) {
                kept.push_back(text);
            }
        }
        ClearDrawCalls();
    }
    // Called once a frame before KeepDrawnTexts: the texts drawn since the last clear that hold word
    // and do not stand centred on the surface they are drawn on (as much room left of them as right,
    // 10 dots a half-width cell of the guides' letters), each kept as "text at x on width".
    static void KeepOffCentreTexts(const std::string& word, std::vector<std::string>& kept) {
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call == nullptr || call->eCall != EDrawCall::TEXT || call->pTarget == nullptr ||
                std::string(call->szText).find(word) == std::string::npos) {
                continue;
            }
            const int32_t width = static_cast<const CQuorSurface*>(call->pTarget)->nGetWidth();
            const int32_t right = width - call->nX - CTextAreaBase::nStrLen(call->szText) * 10;
            if (call->nX < 1 || call->nX - right > 1 || right - call->nX > 1) {
                kept.push_back(std::string(call->szText) + " at " + std::to_string(call->nX) + " on " +
                               std::to_string(width));
            }
        }
    }
};

// The faces of an image list that are not drawn or whose cursor frame does not show what its row is:
// each shown button with a row has its picture in the sprite manager and draws its frame (the focus
// sprite in cursor-frame mode) for the row's state, chosen or not, focused or not. One line per wrong
// face, "row R: not drawn" or "row R: frame of state S shown V, state T"; empty when all are right.
inline std::vector<std::string> WrongFaceFrames(const CImageListBase& list) {
    std::vector<std::string> wrong;
    for (int32_t i = 0; i < list.nGetButtonCount(); ++i) {
        CImageListBtn* button = list.pcGetButton(i);
        if (button == nullptr || button->pcGetRow() == nullptr || !button->isVisible()) {
            continue;
        }
        const std::string row = "row " + std::to_string(button->pcGetRow() - list.pcGetRows());
        if (button->pcGetBaseSprite() == nullptr || !button->pcGetBaseSprite()->isInManager()) {
            wrong.push_back(row + ": not drawn");
            continue;
        }
        const CImageSprite* frame = button->pcPeekFocusSprite(BTN_FOCUS_NORMAL);
        const EButtonState state = button->eGetBtnStateForCursor();
        const bool shown = frame != nullptr && frame->isVisible();
        if (!shown || button->eGetCursorFrameState() != state) {
            wrong.push_back(row + ": frame of state " +
                            std::to_string(static_cast<int32_t>(button->eGetCursorFrameState())) +
                            (shown ? " shown" : " hidden") + ", state " + std::to_string(static_cast<int32_t>(state)));
        }
    }
    return wrong;
}

// The dialogs' creation parameters as their commands fill them.
inline SQuorDialogParam MakeParam(ovra::IMemoryAllocator* heap, int32_t height, int32_t decideY, int32_t caption) {
    return cmd_dialog_frame::MakeParam(heap, height, decideY, static_cast<E_DLGCAPTION>(caption));
}

// A formation dialog (the sortie's or the subjugation's) made over record with its decide and cancel
// buttons as the command makes it (caption 4), entered into the view manager and opened; false when
// it could not be entered.
template <class TDialog, class TRecord>
bool bOpenFormation(TDialog& dialog, const TRecord& record, ovra::IMemoryAllocator* heap) {
    SQuorDialogParam param = MakeParam(heap, TDialog::kFrameHeight, TDialog::kFrameDecideY, 4);
    dialog.Initialize(param);
    dialog.SetParam(record);
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    if (!dialog.bAddToManager()) {
        return false;
    }
    dialog.Open();
    return true;
}

using meeting_areas::rgOnScreen;

// The gl screen of the pictures, with the groups the dialogs load.
class CCommandGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    using OwnGroups = std::vector<widget_parts_fixture::SOwnGroup>;
    // The test's own part groups of the dialogs' frames and buttons every dialog loads. The name plate
    // (70) and the dialogs' background (153) are the sample's, under the program's own table, so that
    // the pictures show what the program draws.
    static OwnGroups FrameGroups() {
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        return {{68, 382, 667, 675, nine},
                {69, 383, 676, 684, nine},
                {237, 385, 787, 789, {{12, 36}, {8, 36}, {12, 36}}}};
    }
    // The frame groups and the button parts (82).
    static OwnGroups DialogGroups() {
        OwnGroups own = FrameGroups();
        own.push_back({82, 315, 817, 1011, {}});
        return own;
    }
    void TestBody() override {}
    void Start(const OwnGroups& own = DialogGroups()) {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 53, 70, 79, 83, 153, 225,
                              226, 227, 228, 229, 293, 295},
                             own);
    }
    // The screen as Start makes it, with the officer markers' group 95 besides.
    void StartWithMarkers() {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 53, 70, 79, 83, 95, 153,
                              225, 226, 227, 228, 229, 293, 295},
                             DialogGroups());
    }
    // The screen as StartWithMarkers makes it, with the formation dialogs' pictures besides: the
    // marker plates of group 35, the separator strip (50) and the strategist's placeholders (282) of
    // the sample, and the test's own rule (51, three pieces one above the other), plate (52) and
    // panel frame (65).
    void StartWithFormationParts() {
        WidgetGlFixture::SetUp();
        OwnGroups own = DialogGroups();
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        own.push_back({51, 387, 580, 582, {{10, 8}, {10, 8}, {10, 8}}, content_builder::EIdCodedLayout::COLUMN});
        own.push_back({52, 388, 583, 591, nine});
        own.push_back({65, 389, 640, 648, nine});
        StartScreenWithFaces({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 35, 50, 53, 70, 79, 83,
                              95, 153, 225, 226, 227, 228, 229, 282, 293, 295},
                             own);
    }
    // The screen as Start makes it, with the middle map's groups of the sample (84, 281), the test's
    // own panel frame (65) and L and R arrows (249, 20 x 20): the reorganisation dialog's pictures.
    void StartWithMapParts() {
        WidgetGlFixture::SetUp();
        OwnGroups own = DialogGroups();
        own.push_back({65, 389, 640, 648, std::vector<content_builder::SIdCodedPartSize>(9, {8, 8})});
        own.push_back({249, 390, 4516, 4521, std::vector<content_builder::SIdCodedPartSize>(6, {20, 20})});
        StartScreenWithFaces({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 53, 70, 79, 83, 84, 153,
                              225, 226, 227, 228, 229, 281, 293, 295},
                             own);
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    // A picture taken inside a modal wait that run() opens.
    using WidgetGlFixture::SteppedPicture;
    // One frame drawn, its TV picture at full size.
    using WidgetGlFixture::Frame;
    // Two frames drawn; the second's TV picture at half size.
    plat::SGx2Frame Picture() {
        Frame();
        return HalfSize(Frame());
    }
};

// The gl screen in the player's look: the sample's groups the dialogs load drawn as the player's set
// draws them, the name plate (70) and the dialogs' background (153) among them, the officers' faces
// painted.
class CPlayerGlScreen : public CCommandGlScreen {
public:
    CPlayerGlScreen() { m_eLook = content_builder::EPartLook::PLAYER; }
#ifdef QUOR_BUILT_CONTENT_DIR
    // The built content's own fonts instead of the synthetic one: the letters a player reads.
    void UseBuiltFonts() { m_FontContent = QUOR_BUILT_CONTENT_DIR; }
#endif
    // own: groups besides, as the command screen's Start takes them (the key guides' pictures, 249).
    void Start(const OwnGroups& own = {}) {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 38, 42, 53, 68, 69, 70, 79,
                              82, 83, 95, 153, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 237, 244, 293, 295},
                             own, true);
    }
    // The screen as Start makes it, with the formation dialogs' pictures besides: the marker plates
    // (35), the separator strip (50), the rule (51), the plate (52), the panel frame (65) and the
    // strategist's placeholders (282).
    void StartWithFormationParts() {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 35, 38, 42, 50, 51, 52, 53,
                              65, 68, 69, 70, 79, 82, 83, 95, 153, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234,
                              237, 282, 293, 295},
                             {}, true);
    }
};

}  // namespace command_dialog_fixture
