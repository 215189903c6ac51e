// The officer-biography dialog shown over the loading strip while a battle is prepared. Least form
// until the dialog is drawn: it keeps the allocator handed to it and whether it is open and holds its
// contents, and records each call in the stand-in journal ("CLoadingBiographyDialog::Open", "::Close",
// "::Destroy").
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CLoadingBiographyDialog {
public:
    CLoadingBiographyDialog() = default;
    virtual ~CLoadingBiographyDialog() = default;
    CLoadingBiographyDialog(const CLoadingBiographyDialog&) = delete;
    CLoadingBiographyDialog& operator=(const CLoadingBiographyDialog&) = delete;

    // The allocator the contents come from; the loading screen sets it before each Open.
    void SetAllocator(ovra::IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }

    // Shows the dialog with a biography; its contents exist until Destroy.
    virtual void Open();
    // Hides an open dialog (nothing when it is not open).
    virtual void Close();
    // Drops the contents made by Open.
    virtual void Destroy();

    bool isOpen() const { return m_bOpen; }
    bool isCreated() const { return m_bCreated; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    bool m_bOpen = false;
    bool m_bCreated = false;
};
