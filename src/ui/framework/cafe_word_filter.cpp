// The word-filter service over the platform's profanity filter; Shift-JIS texts go through UTF-16.
#include "ui/framework/cafe_word_filter.h"

#include <cstring>
#include <new>

#include "gfx/device/scoped_free_memory.h"
#include "gamedata/stand_in_journal.h"
#include "platform/ngc/ngc.h"
#include "ui/framework/sjis_unicode.h"

namespace cafe_word_filter {

// Keeps one current instance behind a static pointer, published only once the platform filter has
// started and dropped after it is stopped. The UTF-16 overload masks the caller's text in place.
// The Shift-JIS overload borrows a temporary buffer, runs the UTF-16 overload on it, widens the
// asterisks and converts back within the caller's byte count.
CCafeWordFilter* s_pWordFilter = nullptr;

// Shift-JIS bytes of one UTF-16 unit.
uint32_t uiSJISWidth(char16_t unit) { return UnicodeToSJIS(static_cast<uint16_t>(unit)) > 0xFFu ? 2u : 1u; }

}  // namespace cafe_word_filter

int32_t CCafeWordFilter::bInitInstance()
{
    static CCafeWordFilter s_Instance;
    g_StandInJournal.Record("CCafeWordFilter::bInitInstance");
    // The journal is asked for a failure only when no instance is current, because || stops at the
    // first true operand.
    if (cafe_word_filter::s_pWordFilter != nullptr ||
        g_StandInJournal.bTakeFailure("CCafeWordFilter::bInitInstance")) {
        return 0;
    }
    if (s_Instance.bInit() == 0) {
        return 0;
    }
    cafe_word_filter::s_pWordFilter = &s_Instance;
    return 1;
}

void CCafeWordFilter::TermInstance()
{
    if (cafe_word_filter::s_pWordFilter != nullptr) {
        cafe_word_filter::s_pWordFilter->Term();
        cafe_word_filter::s_pWordFilter = nullptr;
    }
}

CCafeWordFilter* CCafeWordFilter::pGetInstance() { return cafe_word_filter::s_pWordFilter; }

int32_t CCafeWordFilter::bInit()
{
    ovra::IMemoryAllocator* allocator = ovra::pGetSystemDefaultAllocator();
    // A filter that is already held makes this fail; going on would overwrite both pointers and
    // lose their blocks.
    if (allocator == nullptr || m_pFilter != nullptr) {
        return 0;
    }
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    void* work = allocator->Alloc(nn::ngc::kWorkMemorySize, info);
    if (work == nullptr) {
        return 0;
    }
    void* block = allocator->Alloc(sizeof(nn::ngc::Cafe::ProfanityFilter), info);
    if (block == nullptr) {
        allocator->Free(work);
        return 0;
    }
    auto* filter = new (block) nn::ngc::Cafe::ProfanityFilter();
    // The members are still null here, so this path must undo its own work: destructor first, then
    // the two blocks. Term would find nothing to free.
    if (nn::ngc::bResultFailed(filter->Initialize(work))) {
        filter->~ProfanityFilter();
        allocator->Free(block);
        allocator->Free(work);
        return 0;
    }
    m_pFilter = filter;
    m_pWorkMemory = work;
    return 1;
}

void CCafeWordFilter::Term()
{
    ovra::IMemoryAllocator* allocator = ovra::pGetSystemDefaultAllocator();
    // The filter was initialised on the work memory, so it is finalised and destroyed before that
    // block goes. Placement new built it, hence the explicit destructor call. Null pointers
    // afterwards make a second Term harmless and let bInit run again.
    if (m_pFilter != nullptr) {
        m_pFilter->Finalize();
        m_pFilter->~ProfanityFilter();
        if (allocator != nullptr) {
            allocator->Free(m_pFilter);
        }
        m_pFilter = nullptr;
    }
    if (m_pWorkMemory != nullptr) {
        if (allocator != nullptr) {
            allocator->Free(m_pWorkMemory);
        }
        m_pWorkMemory = nullptr;
    }
}

int32_t CCafeWordFilter::MaskProfanityWord(char16_t* text)
{
    if (m_pFilter == nullptr) {
        return nn::ngc::kResultNotInitialized;
    }
    return m_pFilter->MaskProfanityWordsInText(nullptr, nn::ngc::kMaskPatternAsterisk, text);
}

void CCafeWordFilter::ConvertZenkakuAsterisk(char16_t* text)
{
    // One unit replaces one unit, so the text keeps its length and needs no extra room; null ends
    // the loop at once.
    for (char16_t* p = text; p != nullptr && *p != 0; ++p) {
        if (*p == u'*') {
            *p = u'\uFF0A';
        }
    }
}

void CCafeWordFilter::MaskProfanityWord(char* sjis, uint32_t n)
{
    if (sjis == nullptr || n == 0) {
        return;
    }
    // The text is at most n - 1 bytes (an unterminated buffer loses its last byte), and so at most
    // as many units: the whole of it converts.
    uint32_t length = static_cast<uint32_t>(strnlen(sjis, n));
    // No terminator was found within n bytes. With n = 8 the length becomes 7 and sjis[7] is
    // overwritten, which stops the conversion from reading past the buffer.
    if (length == n) {
        length = n - 1u;
        sjis[length] = '\0';
    }
    ovra::IMemoryAllocator* allocator = ovra::pGetSystemDefaultAllocator();
    const uint32_t units = length + 2u;
    auto* buffer = allocator != nullptr ? static_cast<char16_t*>(allocator->Alloc(
                                              units * sizeof(char16_t), ovra::MakeAllocInfo(ovra::kAllocTagGame)))
                                        : nullptr;
    // The order matters: masking runs only on a buffer that was allocated and converted. A
    // non-null buffer also implies a non-null allocator, so Free needs no test of its own.
    if (buffer == nullptr || SJIS2Unicode(buffer, units, sjis) < 0 ||
        nn::ngc::bResultFailed(MaskProfanityWord(buffer))) {
        sjis[0] = '\0';
        if (buffer != nullptr) {
            allocator->Free(buffer);
        }
        return;
    }
    ConvertZenkakuAsterisk(buffer);
    // Masked letters grow to two bytes: keep the whole characters that fit with the terminator.
    uint32_t bytes = 0;
    uint32_t kept = 0;
    while (buffer[kept] != 0 && bytes + cafe_word_filter::uiSJISWidth(buffer[kept]) + 1u < n) {
        bytes += cafe_word_filter::uiSJISWidth(buffer[kept]);
        ++kept;
    }
    // Cutting the UTF-16 text before converting it back means a two-byte Shift-JIS character is
    // never split.
    buffer[kept] = 0;
    if (Unicode2SJIS(sjis, n, buffer) < 0) {
        sjis[0] = '\0';
    }
    allocator->Free(buffer);
}
