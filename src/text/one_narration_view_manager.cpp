// The one-line narration bar: its view with the background and the two text sprites, the per-frame
// callback and the global manager that keeps the two texts and shows and hides the bar.
#include "text/one_narration_view_manager.h"

#include "core/lowlib/census.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Shows a one-line bar with a narration and a key guide. The global manager keeps a copy of both
// texts and owns one view and one callback; the callback passes its updates on to the view, which
// counts down a delayed change of visibility. Setting a non-empty text puts the bar up, and it is
// taken off once IsEmpty holds after a text is set. Create must come before anything can show, and
// Destroy takes the bar off before it frees the view.
COneNarrationViewManager s_OneNarrationViewManager;

constexpr EG1T kBackGroup = static_cast<EG1T>(240);
constexpr ESurfaceParts kBackFirst = static_cast<ESurfaceParts>(796);
constexpr ESurfaceParts kBackLast = static_cast<ESurfaceParts>(798);

struct STextRow {
    CNPOINT ptPos;
    CNPOINT ptSize;
    ETextLocate eLocate;
};
// The narration from the left; the key guide right-aligned, ending at x = 1,200.
constexpr STextRow kTextRows[COneNarrationView::kTextSprites] = {
    {{120, 4}, {600, 20}, static_cast<ETextLocate>(0)},
    {{80, 4}, {1120, 20}, static_cast<ETextLocate>(1)},
};

LayoutHelper::STextSpriteInfo Info(int32_t index, const char* text)
{
    // index 0 is the narration and 1 the key guide; kTextRows, m_apcText and the manager's SetText
    // must keep this same order.
    return LayoutHelper::STextSpriteInfo{text, kTextRows[index].eLocate, static_cast<EFontColor>(0), 0};
}

}  // namespace

// ======== the view ========

COneNarrationView::~COneNarrationView() { DeleteSprite(); }

bool COneNarrationView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                               ovra::IMemoryAllocator* allocator)
{
    // Kept in the view because the sprites must be freed later with the allocator that made them.
    m_pAllocator = pWidgetAllocator(allocator);
    // Has to precede CreateSprite, which reads the area and priority from the view and makes it
    // the parent of the sprites.
    CView::Create(id, priority, region, parent, m_pAllocator);
    CreateSprite();
    return true;
}

void COneNarrationView::CreateSprite()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    const CREGION& area = rcGetArea();
    m_pcBack = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (m_pcBack != nullptr) {
        m_pcBack->bInitialize(CNPOINT(0, 0), uiGetPriority(), CNPOINT(area.width, area.height), this, nullptr,
                              nullptr, nullptr, 0, 0, m_pAllocator, 0);
        CPartsMgr* parts = pGetPartsMgr();
        // The parts are needed only while the background is drawn onto its surface. loaded
        // remembers whether the load succeeded, so UnLoad is called only for a load that did.
        const bool loaded = parts != nullptr && parts->Load(kBackGroup, -1, nullptr);
        CQuorSurface* surface = m_pcBack->pGetOwnSurface();
        if (surface != nullptr) {
            LayoutHelper::bCreateFromParts(kBackFirst, kBackLast, surface, CREGION(0, 0, area.width, area.height),
                                           1, m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
        }
        if (loaded) {
            parts->UnLoad(kBackGroup, -1, nullptr);
        }
    }
    for (int32_t i = 0; i < kTextSprites; ++i) {
        m_apcText[i] = pNewWidgetObject<CFontSprite>(m_pAllocator);
        // A sprite that could not be made stays null and the bar goes on without it, which is why
        // the other methods test each pointer.
        if (m_apcText[i] == nullptr) {
            continue;
        }
        // Texts sit one priority above the background; ChangePriority keeps the same distance.
        m_apcText[i]->bInitialize(kTextRows[i].ptPos, uiGetPriority() + 1, kTextRows[i].ptSize, this, m_pAllocator);
        DrawText(i, nullptr);
    }
    m_nSpritesCreated = 1;
}

void COneNarrationView::DeleteSprite()
{
    // CreateSprite makes nothing without an allocator, so there is nothing to free.
    if (m_pAllocator == nullptr) {
        return;
    }
    if (m_pcBack != nullptr) {
        m_pcBack->Terminate();
        DeleteWidgetObject(m_pcBack, m_pAllocator);
    }
    for (CFontSprite*& text : m_apcText) {
        if (text != nullptr) {
            text->Terminate();
            DeleteWidgetObject(text, m_pAllocator);
        }
    }
}

void COneNarrationView::Destroy()
{
    // The flag lets a repeated Destroy skip the sprites.
    if (m_nSpritesCreated != 0) {
        DeleteSprite();
        m_nSpritesCreated = 0;
    }
    CView::Destroy();
}

void COneNarrationView::DrawText(int32_t index, const char* text)
{
    if (m_apcText[index] == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info = Info(index, text);
    LayoutHelper::SetTextSpriteInfo(m_apcText[index], info, static_cast<EFontType>(0));
}

void COneNarrationView::SetOneNarration(const char* text) { DrawText(0, text); }

void COneNarrationView::SetKeyGuide(const char* text) { DrawText(1, text); }

void COneNarrationView::SetVisible(int32_t visible)
{
    // A direct change cancels a pending delayed one, which would otherwise override it some
    // updates later.
    m_nVisibleDelay = 0;
    CView::SetVisible(visible);
    if (m_pcBack != nullptr) {
        m_pcBack->SetVisible(visible);
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->SetVisible(visible);
        }
    }
}

void COneNarrationView::SetAlpha(uint8_t alpha)
{
    CView::SetAlpha(alpha);
    if (m_pcBack != nullptr) {
        m_pcBack->SetAlpha(alpha);
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->SetAlpha(alpha);
        }
    }
}

void COneNarrationView::SetVisibleDelay(int32_t visible)
{
    m_nDelayedVisible = visible;
    // Starts the countdown again at kVisibleDelay unless more than that is left; the newest
    // requested value wins.
    m_nVisibleDelay = m_nVisibleDelay > kVisibleDelay ? m_nVisibleDelay : kVisibleDelay;
}

void COneNarrationView::Update(float seconds)
{
    // Counts calls, not seconds. From 2, the first call leaves 1 and the second reaches 0 and
    // applies the stored value; at 0 nothing is pending.
    if (m_nVisibleDelay > 0 && --m_nVisibleDelay == 0) {
        SetVisible(m_nDelayedVisible);
    }
    CView::Update(seconds);
}

void COneNarrationView::ChangePriority(uint32_t priority)
{
    CView::ChangePriority(priority);
    if (m_pcBack != nullptr) {
        m_pcBack->ChangePriority(priority);
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->ChangePriority(priority + 1);
        }
    }
}

bool COneNarrationView::bAddToManager()
{
    // Sprites already in the manager are skipped, so a repeated call does not add them twice. The
    // result is the view's own; the sprites' answers are not looked at.
    if (m_pcBack != nullptr && !m_pcBack->isInManager()) {
        m_pcBack->bAddToManager();
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr && !text->isInManager()) {
            text->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool COneNarrationView::bRemoveFromManager()
{
    if (m_pcBack != nullptr) {
        m_pcBack->bRemoveFromManager();
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

// ======== the callback ========

void COneNarrationCallback::Update()
{
    // There is no view before Create or after Destroy, so the pointer is tested at every update.
    if (COneNarrationView* view = pGetOneNarrationViewManager()->pcGetView()) {
        view->Update(1.0f);
    }
}

// ======== the manager ========

bool COneNarrationViewManager::Create(ovra::IMemoryAllocator* allocator)
{
    // The start-up and the end record the order of what they make and free.
    g_StandInJournal.Record("COneNarrationViewManager::Create");
    // A second Create without a Destroy is refused and leaves the existing view and texts as they
    // are.
    if (m_pcView != nullptr) {
        return false;
    }
    m_pAllocator = pWidgetAllocator(allocator);
    m_nShown = 0;
    m_szNarration[0] = '\0';
    m_szKeyGuide[0] = '\0';
    m_pcView = pNewWidgetObject<COneNarrationView>(m_pAllocator);
    if (m_pcView == nullptr) {
        return false;
    }
    m_pcView->Create(0, kDefaultPriority, kRegion, nullptr, m_pAllocator);
    m_pcView->SetEnable(0);
    m_pcCallback = pNewWidgetObject<COneNarrationCallback>(m_pAllocator);
    // The bar is usable without the callback, so a failed allocation here does not fail Create;
    // only the view's updates depend on it.
    if (m_pcCallback != nullptr) {
        if (CCallbackManager* callbacks = GetCallbackManager()) {
            callbacks->AddCallback(m_pcCallback);
        }
    }
    return true;
}

void COneNarrationViewManager::Destroy()
{
    g_StandInJournal.Record("COneNarrationViewManager::Destroy");
    if (m_pcView != nullptr) {
        // Must run while the view still exists. Calling bTakeOff directly keeps a removal out of
        // the journal, which gets only the Destroy entry.
        bTakeOff();
        m_pcView->Destroy();
        DeleteWidgetObject(m_pcView, m_pAllocator);
    }
    if (m_pcCallback != nullptr) {
        if (CCallbackManager* callbacks = GetCallbackManager()) {
            // Taken out of the callback manager before it is freed, so that the manager is not
            // left with a pointer to freed memory.
            callbacks->DeleteCallback(m_pcCallback);
        }
        DeleteWidgetObject(m_pcCallback, m_pAllocator);
    }
    m_nShown = 0;
    m_szNarration[0] = '\0';
    m_szKeyGuide[0] = '\0';
}

bool COneNarrationViewManager::bAddToManager(uint32_t priority, int32_t delayed)
{
    // A bar already up is refused and keeps its priority; ChangePriority is the way to move it.
    if (m_pcView == nullptr || m_nShown != 0) {
        return false;
    }
    m_nShown = 1;
    m_pcView->ChangePriority(priority);
    const bool added = m_pcView->bAddToManager();
    if (delayed == 0) {
        m_pcView->SetVisible(1);
    } else {
        // SetVisible clears the countdown, so hiding has to come before SetVisibleDelay; the other
        // way round the bar would stay hidden.
        m_pcView->SetVisible(0);
        m_pcView->SetVisibleDelay(1);
    }
    return added;
}

bool COneNarrationViewManager::bRemoveFromManager()
{
    g_StandInJournal.Record("COneNarrationViewManager::bRemoveFromManager");
    return bTakeOff();
}

bool COneNarrationViewManager::bTakeOff()
{
    if (m_pcView == nullptr || m_nShown == 0) {
        return false;
    }
    m_nShown = 0;
    // Also drops a delayed show still counting down, so the bar cannot reappear after it was taken
    // off.
    m_pcView->SetVisible(0);
    return m_pcView->bRemoveFromManager();
}

uint32_t COneNarrationViewManager::GetPriority() const
{
    // Before Create the answer is the priority the view will be created with.
    return m_pcView != nullptr ? m_pcView->uiGetPriority() : kDefaultPriority;
}

void COneNarrationViewManager::ChangePriority(uint32_t priority)
{
    if (m_pcView != nullptr) {
        m_pcView->ChangePriority(priority);
    }
}

void COneNarrationViewManager::SetText(char* stored, int32_t index, const char* text)
{
    census::Updated("COneNarrationViewManager");
    if (text != nullptr) {
        // An empty text does not raise the bar. One already up keeps the priority it was given.
        if (m_nShown == 0 && text[0] != '\0') {
            bAddToManager(kDefaultPriority, 0);
        }
        // The view is handed this stored copy, not the caller's pointer.
        szStrNCpy(stored, text, kTextMax);
    } else {
        stored[0] = '\0';
    }
    if (m_pcView == nullptr) {
        // Without a view the text is only stored, and Create empties both texts, so one set
        // earlier has to be set again.
        return;
    }
    if (index == 0) {
        // The view gets null instead of an empty text, the same value its sprites start with.
        m_pcView->SetOneNarration(stored[0] != '\0' ? stored : nullptr);
    } else {
        m_pcView->SetKeyGuide(stored[0] != '\0' ? stored : nullptr);
    }
    if (IsEmpty()) {
        // Reached even when the bar is not up: the journal still gets an entry, but bTakeOff then
        // changes nothing.
        bRemoveFromManager();
    }
}

void COneNarrationViewManager::SetOneNarration(const char* text) { SetText(m_szNarration, 0, text); }

void COneNarrationViewManager::SetKeyGuide(const char* text) { SetText(m_szKeyGuide, 1, text); }

COneNarrationViewManager* pGetOneNarrationViewManager() { return &s_OneNarrationViewManager; }
