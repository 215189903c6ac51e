// The now-loading screen's module state and its calls: the view and the biography dialog made from
// one allocator, the loading-now flag, and the strip's opening, closing and per-frame update.
#include "shell/view_loading.h"

#include <atomic>
#include <new>

#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "shell/loading_strip_view.h"
#include "startup/startup_base_dialog.h"
#include "ui/panes/loading_biography_dialog.h"

namespace {

ovra::IMemoryAllocator* s_pAllocator = nullptr;
// Read also by the loading screen's drawing thread.
std::atomic<CViewLoading*> s_pView{nullptr};
CLoadingBiographyDialog* s_pDialog = nullptr;
int32_t s_nLoadingNow = 0;
int32_t s_nWithBiography = 0;
std::atomic<uint32_t> s_uiUpdateCount{0};

template <typename T>
T* pNewFrom(ovra::IMemoryAllocator* allocator)
{
    void* block = allocator->Alloc(sizeof(T), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    return block != nullptr ? new (block) T() : nullptr;
}

template <typename T>
void DeleteFrom(T*& object, ovra::IMemoryAllocator* allocator)
{
    if (object != nullptr && allocator != nullptr) {
        object->~T();
        allocator->Free(object);
    }
    object = nullptr;
}

}  // namespace

int32_t InitViewLoading(ovra::IMemoryAllocator* allocator)
{
    if (s_pView.load() != nullptr) {
        return 1;  // made already: the first allocator keeps them
    }
    if (allocator == nullptr) {
        return 0;
    }
    CViewLoading* view = pNewFrom<CViewLoading>(allocator);
    if (view == nullptr) {
        return 0;
    }
    s_pAllocator = allocator;
    s_pView.store(view);
    s_pDialog = pNewFrom<CLoadingBiographyDialog>(allocator);
    // The biography is shown over the start-up menus' picture.
    CLoadingBiographyDialog::SetOpeningPictureLoader(&CStartupBaseDialog::CreateFromStreamAtOpening);
    return 1;
}

void TermViewLoading()
{
    DeleteFrom(s_pDialog, s_pAllocator);
    CViewLoading* view = s_pView.exchange(nullptr);
    DeleteFrom(view, s_pAllocator);
    s_pAllocator = nullptr;
    // Nothing can be up any more; a later start begins closed.
    s_nLoadingNow = 0;
    s_nWithBiography = 0;
}

void LoadLoadingParts()
{
    if (s_pView.load() != nullptr) {
        CViewLoading::LoadParts();
    }
}

void UnloadLoadingParts()
{
    if (s_pView.load() != nullptr) {
        CViewLoading::UnloadParts();
    }
}

void OpenNowLoading(int32_t withBiography)
{
    s_nWithBiography = withBiography;
    if (withBiography != 0 && s_pDialog != nullptr) {
        s_pDialog->SetAllocator(s_pAllocator);
        s_pDialog->Open();
    }
    if (CViewLoading* view = s_pView.load(); view != nullptr) {
        view->Create(CViewLoading::kViewId, CViewLoading::kViewPriority, nullptr, s_pAllocator);
        view->Open();
    }
    s_nLoadingNow = 1;
}

void CloseNowLoading()
{
    s_nLoadingNow = 0;
    if (CViewLoading* view = s_pView.load(); view != nullptr) {
        view->Close();
        view->Destroy();
    }
    if (s_nWithBiography != 0 && s_pDialog != nullptr) {
        s_pDialog->Close();
        s_pDialog->Destroy();
    }
}

void UpdateLoading()
{
    census::Updated("CViewLoading");
    ++s_uiUpdateCount;
    if (CViewLoading* view = s_pView.load(); view != nullptr) {
        view->Update();
    }
}

int32_t IsLoadingNow() { return s_pView.load() != nullptr && s_nLoadingNow != 0 ? 1 : 0; }

CViewLoading* pGetViewLoading() { return s_pView.load(); }

CLoadingBiographyDialog* pGetLoadingBiographyDialog() { return s_pDialog; }

uint32_t uiGetUpdateLoadingCount() { return s_uiUpdateCount.load(); }

void ResetUpdateLoadingCount() { s_uiUpdateCount = 0; }
