// The headless software keyboard: the input form's states, the scripted answer and the background
// work that the worker threads take.
#include "platform/swkbd/swkbd.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/kernel/os_byte_order.h"

namespace swkbd_stand_in {

constexpr uint32_t kWorkMemorySize = 0x1000;

struct SScript {
    bool bSet;
    std::u16string strText;
    bool bOk;
    uint32_t uiFrames;
};

std::mutex s_Lock;  // the journal's counts of background work
std::condition_variable s_WorkDone;
plat::SSwkbdJournal s_Journal = {};
int32_t s_nState = nn::swkbd::INPUT_FORM_IDLE;
std::u16string s_strInput;
// Waits here until AppearInputForm moves it to s_Active, so an answer scripted now does not touch
// a form already on screen.
SScript s_Script = {};
SScript s_Active = {};  // the answer of the form on screen
uint32_t s_uiShownFrames = 0;
// At most one of the two flags is true: Calc and SwkbdDecide set them as a pair, and only while
// both are false.
bool s_bDecideOk = false;
bool s_bDecideCancel = false;
std::atomic<bool> s_bNeedFont{false};
std::atomic<bool> s_bNeedPredict{false};

// One run of background work (on a worker thread): the need is met and counted.
void DoBackgroundWork(std::atomic<bool>* need, uint32_t* count)
{
    *need = false;
    {
        // The count rises under the lock that SwkbdWaitBackgroundWork holds while testing it, so a
        // waiter cannot miss the wake-up between its test and its sleep.
        std::lock_guard<std::mutex> guard(s_Lock);
        ++*count;
    }
    s_WorkDone.notify_all();
}

// The text at a block offset given in the record, at most the field's units and terminated.
void ReadText(const nn::swkbd::AppearArg& arg, uint32_t field, char16_t* dst)
{
    // Clearing the whole field first leaves an empty, terminated text on the early return and a
    // terminator after a short one.
    std::memset(dst, 0, nn::swkbd::kAppearTextUnits * sizeof(char16_t));
    const uint32_t offset = uiLoadBigEndian(arg.abyBlock + field, 4);
    // The offset is compared first because the unsigned subtraction would wrap for one past the
    // block. In the 480-byte block, offset 479 leaves one byte, which is no whole unit, so the
    // text stays empty.
    if (offset > nn::swkbd::kAppearBlockSize || (nn::swkbd::kAppearBlockSize - offset) / 2u == 0) {
        return;
    }
    // A guide text at offset 352 has (480 - 352) / 2 = 64 units left, cut to 63 so that the last
    // one stays zero.
    const uint32_t units = std::min((nn::swkbd::kAppearBlockSize - offset) / 2u, nn::swkbd::kAppearTextUnits - 1u);
    for (uint32_t i = 0; i < units; ++i) {
        const auto unit = static_cast<char16_t>(uiLoadBigEndian(arg.abyBlock + offset + i * 2u, 2));
        if (unit == 0) {
            break;
        }
        dst[i] = unit;
    }
}

}  // namespace swkbd_stand_in

namespace nn::swkbd {

using namespace swkbd_stand_in;

uint32_t GetWorkMemorySize(uint32_t /*mode*/) { return kWorkMemorySize; }

bool Create(const CreateArg& arg)
{
    // The work memory and client are only checked for null; nothing is kept of them. A second
    // keyboard is refused until Destroy.
    if (arg.pWorkMemory == nullptr || arg.pFSClient == nullptr || s_Journal.bCreated) {
        return false;
    }
    s_Journal.bCreated = true;
    ++s_Journal.uiCreateCount;
    s_nState = INPUT_FORM_IDLE;
    return true;
}

void Destroy()
{
    if (s_Journal.bCreated) {
        s_Journal.bCreated = false;
        ++s_Journal.uiDestroyCount;
        s_nState = INPUT_FORM_IDLE;
    }
}

bool AppearInputForm(const AppearArg& arg)
{
    if (!s_Journal.bCreated || s_nState != INPUT_FORM_IDLE) {
        return false;
    }
    ++s_Journal.uiAppearCount;
    std::memcpy(s_Journal.abyLastAppear, arg.abyBlock, kAppearRecordSize);
    ReadText(arg, kAppearInitialTextField, s_Journal.aszInitialText);
    ReadText(arg, kAppearGuideTextField, s_Journal.aszGuideText);
    s_strInput = s_Journal.aszInitialText;
    // The script is used up by this appearance: the next one has no answer unless
    // SwkbdScriptAnswer is called again. Its text replaces the record's initial text, even when it
    // is empty.
    s_Active = s_Script;
    s_Script = SScript{};
    if (s_Active.bSet) {
        s_strInput = s_Active.strText;
    }
    s_uiShownFrames = 0;
    s_bDecideOk = false;
    s_bDecideCancel = false;
    s_nState = INPUT_FORM_APPEARING;
    // Raised at each appearance; each stays true until a CalcSubThread call for that work clears
    // it.
    s_bNeedFont = true;
    s_bNeedPredict = true;
    return true;
}

bool DisappearInputForm()
{
    // A form that is still appearing is refused too; one Calc must pass first.
    if (s_nState != INPUT_FORM_SHOWN) {
        return false;
    }
    ++s_Journal.uiDisappearCount;
    s_nState = INPUT_FORM_DISAPPEARING;
    return true;
}

int32_t GetStateInputForm() { return s_nState; }

const char16_t* GetInputFormString() { return s_strInput.c_str(); }

// Moves the form at most one state per call. With a script of 2 frames, the first call after
// AppearInputForm shows the form, the second counts 1, and the third counts 2 and decides. A
// script of 0 or 1 frames decides on the second call.
void Calc(const ControllerInfo& /*info*/)
{
    ++s_Journal.uiCalcCount;
    switch (s_nState) {
    case INPUT_FORM_APPEARING:
        s_nState = INPUT_FORM_SHOWN;
        break;
    case INPUT_FORM_DISAPPEARING:
        s_nState = INPUT_FORM_IDLE;
        s_bDecideOk = false;
        s_bDecideCancel = false;
        break;
    case INPUT_FORM_SHOWN:
        // The frame count comes last in the condition, so it advances only for a scripted form
        // that is still undecided; a decision made through SwkbdDecide stops it.
        if (s_Active.bSet && !s_bDecideOk && !s_bDecideCancel && ++s_uiShownFrames >= s_Active.uiFrames) {
            s_bDecideOk = s_Active.bOk && s_Journal.bOkEnabled;
            s_bDecideCancel = !s_bDecideOk;
        }
        break;
    default:
        break;
    }
}

bool IsNeedCalcSubThreadFont() { return s_bNeedFont; }

void CalcSubThreadFont() { DoBackgroundWork(&s_bNeedFont, &s_Journal.uiFontCalcCount); }

bool IsNeedCalcSubThreadPredict() { return s_bNeedPredict; }

void CalcSubThreadPredict() { DoBackgroundWork(&s_bNeedPredict, &s_Journal.uiPredictCalcCount); }

bool IsDecideOkButton(void* /*reserved*/) { return s_bDecideOk; }

bool IsDecideCancelButton(void* /*reserved*/) { return s_bDecideCancel; }

void SetEnableOkButton(bool bEnable) { s_Journal.bOkEnabled = bEnable; }

// Nothing is drawn headless; the calls are counted.
void DrawTV() { ++s_Journal.uiDrawTVCount; }

void DrawDRC() { ++s_Journal.uiDrawDRCCount; }

}  // namespace nn::swkbd

namespace plat {

SSwkbdJournal GetSwkbdJournal()
{
    // The caller gets a copy made under the lock, which does not follow later changes.
    std::lock_guard<std::mutex> guard(swkbd_stand_in::s_Lock);
    return swkbd_stand_in::s_Journal;
}

void SwkbdWaitBackgroundWork(uint32_t fontCalcs, uint32_t predictCalcs)
{
    using namespace swkbd_stand_in;
    std::unique_lock<std::mutex> guard(s_Lock);
    // The counts are totals since the start or the last SwkbdReset, not new runs, so the call
    // returns at once when they have been reached already.
    s_WorkDone.wait(guard, [&] {
        return s_Journal.uiFontCalcCount >= fontCalcs && s_Journal.uiPredictCalcCount >= predictCalcs;
    });
}

void SwkbdScriptAnswer(const char16_t* text, bool bOk, uint32_t frames)
{
    // Replaces an answer that no appearance has taken yet; a null text counts as empty.
    swkbd_stand_in::s_Script = swkbd_stand_in::SScript{true, text != nullptr ? text : u"", bOk, frames};
}

void SwkbdSetInputText(const char16_t* text) { swkbd_stand_in::s_strInput = text != nullptr ? text : u""; }

void SwkbdReset()
{
    using namespace swkbd_stand_in;
    std::lock_guard<std::mutex> guard(s_Lock);
    // This also clears bCreated and bOkEnabled: Create must be called again, and OK answers turn
    // into cancel until SetEnableOkButton(true).
    s_Journal = plat::SSwkbdJournal{};
    s_nState = nn::swkbd::INPUT_FORM_IDLE;
    s_strInput.clear();
    s_Script = SScript{};
    s_Active = SScript{};
    s_uiShownFrames = 0;
    s_bDecideOk = false;
    s_bDecideCancel = false;
    s_bNeedFont = false;
    s_bNeedPredict = false;
}


void SwkbdDecide(bool bOk)
{
    using namespace swkbd_stand_in;
    // The first decision stands, so pressing Escape after Return does not change OK into cancel.
    if (s_nState != nn::swkbd::INPUT_FORM_SHOWN || s_bDecideOk || s_bDecideCancel) {
        return;
    }
    s_bDecideOk = bOk && s_Journal.bOkEnabled;
    s_bDecideCancel = !s_bDecideOk;
}

}  // namespace plat
