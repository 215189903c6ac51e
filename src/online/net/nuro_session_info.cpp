// The session information's copy, release and binary form, and the search queries.
#include "online/net/nuro_session_info.h"

#include <cstring>

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_session_errors.h"

namespace {

constexpr uint32_t kInfoAlignment = 32;
constexpr const char* kInfoTag = "NuroSessionInfo";
constexpr const char* kQueryTag = "NuroSessionSearchQuery";

// Passed to every allocation and every release here, so it has to keep one value while blocks are
// alive; otherwise a block would be released under another type than it was allocated with.
constinit int32_t s_AllocatorType = 0;
// Head of a singly linked list in registration order. The list owns its nodes and their arrays
// until destroySearchQuery.
constinit _NuroSessionSearchQuery* s_pQueries = nullptr;

void* pInfoAllocate(uint32_t size, const char* tag) { return _nuroMalloc(kInfoAlignment, size, tag, s_AllocatorType); }
// Accepts null, so half-built queries and informations can be released without checking which
// arrays were reached.
void InfoRelease(void* block, const char* tag)
{
    if (block != nullptr) {
        _nuroFree(block, tag, s_AllocatorType);
    }
}

bool bBinary(const NuroSessionAttribute& a) { return a.type == NURO_SESSION_ATTRIBUTE_BINARY; }
const uint8_t* pbyBytes(const NuroSessionAttribute& a) { return reinterpret_cast<const uint8_t*>(a.extra); }

// Writes big-endian fields into a buffer of fixed size; a field that does not fit fails the writer.
class CInfoWriter {
public:
    CInfoWriter(uint8_t* buffer, uint32_t size) : m_pBuffer(buffer), m_uiSize(size) {}
    bool bPut32(uint32_t value)
    {
        // m_uiAt never passes m_uiSize, so the subtraction cannot wrap, while a test of m_uiAt + 4
        // could. A refused field writes nothing and leaves the position where it was.
        if (m_uiSize - m_uiAt < 4) {
            return false;
        }
        uint8_t* p = m_pBuffer + m_uiAt;
        // Shifts give the same bytes on every host: 0x00000102 is written as 00 00 01 02.
        p[0] = static_cast<uint8_t>(value >> 24);
        p[1] = static_cast<uint8_t>(value >> 16);
        p[2] = static_cast<uint8_t>(value >> 8);
        p[3] = static_cast<uint8_t>(value);
        m_uiAt += 4;
        return true;
    }
    bool bPut8(uint8_t value)
    {
        if (m_uiSize - m_uiAt < 1) {
            return false;
        }
        m_pBuffer[m_uiAt++] = value;
        return true;
    }
    bool bPutBytes(const uint8_t* bytes, uint32_t count)
    {
        if (m_uiSize - m_uiAt < count) {
            return false;
        }
        // An empty binary value may come with a null pointer, which memcpy must not be given even
        // for 0 bytes.
        if (count != 0) {
            std::memcpy(m_pBuffer + m_uiAt, bytes, count);
        }
        m_uiAt += count;
        return true;
    }

private:
    uint8_t* m_pBuffer;
    uint32_t m_uiSize;
    uint32_t m_uiAt = 0;
};

// Reads big-endian fields within the given length; a field beyond it fails the reader.
class CInfoReader {
public:
    CInfoReader(const uint8_t* buffer, uint32_t size) : m_pBuffer(buffer), m_uiSize(size) {}
    bool bGet32(uint32_t* value)
    {
        // On failure neither the position nor *value changes, so a caller must not use the value
        // unless true came back.
        if (m_uiSize - m_uiAt < 4) {
            return false;
        }
        *value = uiReadBe32(m_pBuffer + m_uiAt);
        m_uiAt += 4;
        return true;
    }
    bool bGet8(uint8_t* value)
    {
        if (m_uiSize - m_uiAt < 1) {
            return false;
        }
        *value = m_pBuffer[m_uiAt++];
        return true;
    }
    bool bGetBytes(uint8_t* out, uint32_t count)
    {
        if (m_uiSize - m_uiAt < count) {
            return false;
        }
        std::memcpy(out, m_pBuffer + m_uiAt, count);
        m_uiAt += count;
        return true;
    }
    // Lets the decoder hold a count or a length against the remaining input before it allocates
    // for it.
    uint32_t uiLeft() const { return m_uiSize - m_uiAt; }

private:
    const uint8_t* m_pBuffer;
    uint32_t m_uiSize;
    uint32_t m_uiAt = 0;
};

// A negative count without an array is caught as well; a negative count with an array passes and
// is left to the caller.
bool bCountWithoutArray(int32_t count, const void* array) { return count != 0 && array == nullptr; }

// A copy of count u32-sized entries, or null (count 0 gives null and true).
template <typename T>
bool bCopyArray(T** out, const T* src, int32_t count, const char* tag)
{
    *out = nullptr;
    // src is not touched for an empty array, so it may be null here. The null result needs no
    // release.
    if (count <= 0) {
        return true;
    }
    auto* copy = static_cast<T*>(pInfoAllocate(static_cast<uint32_t>(count) * sizeof(T), tag));
    if (copy == nullptr) {
        return false;
    }
    // A flat copy: pointers inside the entries still refer to the source's memory. For attributes,
    // nuroSessionInfoCopy replaces them afterwards.
    std::memcpy(copy, src, static_cast<uint32_t>(count) * sizeof(T));
    *out = copy;
    return true;
}

// For binary attributes value is the length, so comparing it first keeps memcmp within both
// buffers. Two empty values are equal whatever their pointers are.
bool bEqualBinary(const NuroSessionAttribute& a, const NuroSessionAttribute& b)
{
    if (a.value != b.value) {
        return false;
    }
    if (a.value == 0) {
        return true;
    }
    // A length without bytes equals only another length without bytes; memcmp never sees a null
    // pointer.
    if (pbyBytes(a) == nullptr || pbyBytes(b) == nullptr) {
        return pbyBytes(a) == pbyBytes(b);
    }
    return std::memcmp(pbyBytes(a), pbyBytes(b), a.value) == 0;
}

// The found value stands on the left: op 3 passes when found is below wanted. The ordering is
// signed, so found 0xFFFFFFFF counts as -1 and is below a wanted 0. Ops outside 1 to 6 accept.
bool bCompareInteger(uint32_t op, uint32_t found, uint32_t wanted)
{
    const auto f = static_cast<int32_t>(found);
    const auto w = static_cast<int32_t>(wanted);
    switch (op) {
    case 1: return found == wanted;
    case 2: return found != wanted;
    case 3: return f < w;
    case 4: return f <= w;
    case 5: return f > w;
    case 6: return f >= w;
    default: return true;
    }
}

// Params know only equal and not equal. Any other op fails the condition, unlike the integer
// comparison, which accepts ops it does not know.
bool bCompareParam(uint32_t op, uint32_t found, uint32_t wanted)
{
    switch (op) {
    case 1: return found == wanted;
    case 2: return found != wanted;
    default: return false;
    }
}

bool bCompareBinary(uint32_t op, const NuroSessionAttribute& found, const NuroSessionAttribute& wanted)
{
    switch (op) {
    case 1: return bEqualBinary(found, wanted);
    case 2: return !bEqualBinary(found, wanted);
    default: return false;
    }
}

// With duplicate ids the first entry wins. A zero or negative count finds nothing.
const NuroSessionParam* pFindParam(const NuroSessionInfo* info, uint32_t id)
{
    if (info->params == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < info->paramCount; ++i) {
        if (info->params[i].id == id) {
            return &info->params[i];
        }
    }
    return nullptr;
}

const NuroSessionAttribute* pFindAttribute(const NuroSessionInfo* info, uint32_t id)
{
    if (info->attributes == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < info->attributeCount; ++i) {
        if (info->attributes[i].id == id) {
            return &info->attributes[i];
        }
    }
    return nullptr;
}

// Evaluates one condition. The found session decides where the id is looked up: params come first,
// and attributes are consulted only when found has no such param.
bool bPasses(const NuroSessionSearchCondition& c, const NuroSessionInfo* found, const NuroSessionInfo* wanted)
{
    if (const NuroSessionParam* f = pFindParam(found, c.id)) {
        const NuroSessionParam* w = pFindParam(wanted, c.id);
        // An id that found holds as a param but wanted does not fails here; there is no fallback
        // to an attribute with the same id.
        return w != nullptr && bCompareParam(c.op, f->value, w->value);
    }
    const NuroSessionAttribute* f = pFindAttribute(found, c.id);
    const NuroSessionAttribute* w = f != nullptr ? pFindAttribute(wanted, c.id) : nullptr;
    if (f == nullptr || w == nullptr) {
        return false;
    }
    // The type of the found attribute picks the comparison. Types other than integer and binary, a
    // range for example, pass whatever the op is.
    switch (f->type) {
    case NURO_SESSION_ATTRIBUTE_INTEGER: return bCompareInteger(c.op, f->value, w->value);
    case NURO_SESSION_ATTRIBUTE_BINARY: return bCompareBinary(c.op, *f, *w);
    default: return true;
    }
}

// Releases the arrays before the node that points to them. It does not unlink the node, so it
// suits only a query that was never linked or one the caller is taking off the list.
void FreeQuery(_NuroSessionSearchQuery* query)
{
    InfoRelease(query->conditions, kQueryTag);
    InfoRelease(query->listA, kQueryTag);
    InfoRelease(query->listB, kQueryTag);
    InfoRelease(query, kQueryTag);
}

}  // namespace

namespace Nuro::Session {

void SetSessionAllocatorType(int32_t type) { s_AllocatorType = type; }
int32_t nSessionAllocatorType() { return s_AllocatorType; }

// The list is in registration order, so when an id was registered twice the earlier query hides
// the later one.
_NuroSessionSearchQuery* _nuroSessionGetSearchQuery(uint32_t id)
{
    for (_NuroSessionSearchQuery* q = s_pQueries; q != nullptr; q = q->next) {
        if (q->id == id) {
            return q;
        }
    }
    return nullptr;
}

void destroySearchQuery()
{
    while (s_pQueries != nullptr) {
        // The link is read first because FreeQuery releases the node that holds it.
        _NuroSessionSearchQuery* next = s_pQueries->next;
        FreeQuery(s_pQueries);
        s_pQueries = next;
    }
}

}  // namespace Nuro::Session

// Meant for information that owns its arrays. The struct is zeroed at the end, so a second clear
// does nothing and the struct can again serve as the target of a copy or a decode.
void _nuroSessionClearSessionInfo(NuroSessionInfo* info)
{
    if (info == nullptr) {
        return;
    }
    if (info->attributes != nullptr) {
        for (int32_t i = 0; i < info->attributeCount; ++i) {
            // Only a binary value keeps an allocated pointer in extra. In a range the same field
            // is a number and must not reach the release. The bytes go before the array, since the
            // array holds their addresses.
            if (bBinary(info->attributes[i])) {
                InfoRelease(reinterpret_cast<void*>(info->attributes[i].extra), kInfoTag);
            }
        }
    }
    InfoRelease(info->attributes, kInfoTag);
    InfoRelease(info->params, kInfoTag);
    *info = NuroSessionInfo{};
}

int32_t nuroSessionInfoCopy(NuroSessionInfo* dst, const NuroSessionInfo* src)
{
    // dst must hold no arrays because their pointers are overwritten below, which would lose the
    // old blocks. Every refusal happens before dst is changed.
    if (dst == nullptr || src == nullptr || bCountWithoutArray(src->paramCount, src->params) ||
        bCountWithoutArray(src->attributeCount, src->attributes) || dst->params != nullptr ||
        dst->attributes != nullptr || src->paramCount < 0 || src->attributeCount < 0) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    if (!bCopyArray(&dst->params, src->params, src->paramCount, kInfoTag)) {
        return NURO_SESSION_ERROR_NO_MEMORY;
    }
    dst->paramCount = src->paramCount;
    // A failure here leaves the copied params in dst with their count, so the caller's clear can
    // release them.
    if (!bCopyArray(&dst->attributes, src->attributes, src->attributeCount, kInfoTag)) {
        return NURO_SESSION_ERROR_NO_MEMORY;
    }
    // Each binary value gets bytes of its own; until then the copy points at none.
    for (int32_t i = 0; i < src->attributeCount; ++i) {
        if (bBinary(dst->attributes[i])) {
            dst->attributes[i].extra = 0;
        }
    }
    // The count is set only after the borrowed pointers were zeroed. A clear after a failed
    // allocation below then meets only null or owned bytes, never those of src.
    dst->attributeCount = src->attributeCount;
    for (int32_t i = 0; i < src->attributeCount; ++i) {
        const NuroSessionAttribute& from = src->attributes[i];
        // Integers and ranges are complete after the flat copy. A binary value that is empty or
        // has no bytes keeps its length field and a null pointer.
        if (!bBinary(from) || from.value == 0 || pbyBytes(from) == nullptr) {
            continue;
        }
        void* bytes = pInfoAllocate(from.value, kInfoTag);
        if (bytes == nullptr) {
            return NURO_SESSION_ERROR_NO_MEMORY;
        }
        std::memcpy(bytes, pbyBytes(from), from.value);
        dst->attributes[i].extra = reinterpret_cast<uintptr_t>(bytes);
    }
    return NURO_RESULT_SUCCESS;
}

// Two 4-byte counts, 8 bytes per param, 9 per attribute plus a binary value's bytes. One param and
// one binary attribute of 3 bytes give 8 + 8 + 9 + 3 = 28. Null gives 8, the size of an empty
// form.
uint32_t uiNuroSessionInfoBinarySize(const NuroSessionInfo* info)
{
    uint32_t size = 8;
    if (info == nullptr) {
        return size;
    }
    size += 8u * static_cast<uint32_t>(info->paramCount > 0 ? info->paramCount : 0);
    for (int32_t i = 0; info->attributes != nullptr && i < info->attributeCount; ++i) {
        // Id and type take 4 + 1 bytes, the value field 4; only binary values add bytes after it.
        size += 5u + 4u + (bBinary(info->attributes[i]) ? info->attributes[i].value : 0u);
    }
    return size;
}

// Layout: param count, params, attribute count, attributes. Success does not report how many bytes
// were used, and the rest of the buffer is left as it was.
int32_t nuroSessionInfoToBinary(const NuroSessionInfo* info, void* buffer, int32_t size)
{
    // A negative size has to be refused before the cast below, where -1 would become 4294967295.
    if (info == nullptr || buffer == nullptr || size < 0 || bCountWithoutArray(info->paramCount, info->params) ||
        bCountWithoutArray(info->attributeCount, info->attributes)) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    CInfoWriter out(static_cast<uint8_t*>(buffer), static_cast<uint32_t>(size));
    // A negative count that comes with an array is written as 0, in step with
    // uiNuroSessionInfoBinarySize.
    const int32_t paramCount = info->paramCount > 0 ? info->paramCount : 0;
    const int32_t attributeCount = info->attributeCount > 0 ? info->attributeCount : 0;
    if (!out.bPut32(static_cast<uint32_t>(paramCount))) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    for (int32_t i = 0; i < paramCount; ++i) {
        if (!out.bPut32(info->params[i].id) || !out.bPut32(info->params[i].value)) {
            return NURO_SESSION_ERROR_INVALID_PARAM;
        }
    }
    if (!out.bPut32(static_cast<uint32_t>(attributeCount))) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    for (int32_t i = 0; i < attributeCount; ++i) {
        const NuroSessionAttribute& a = info->attributes[i];
        if (!out.bPut32(a.id) || !out.bPut8(a.type) || !out.bPut32(a.value)) {
            return NURO_SESSION_ERROR_INVALID_PARAM;
        }
        if (bBinary(a)) {
            // The length limit is the one the decoder applies, so a value it would refuse is not
            // written. The pointer is tested before bPutBytes copies from it.
            if (a.value > kNuroSessionBinaryValueMax || (a.value != 0 && pbyBytes(a) == nullptr) ||
                !out.bPutBytes(pbyBytes(a), a.value)) {
                return NURO_SESSION_ERROR_INVALID_PARAM;
            }
        }
    }
    return NURO_RESULT_SUCCESS;
}

// Reads the layout nuroSessionInfoToBinary writes. The counts in info always cover just the
// entries that can be released, so the caller can clear info after any result.
int32_t nuroBinaryToSessionInfo(NuroSessionInfo* info, const void* buffer, int32_t size)
{
    if (info == nullptr || buffer == nullptr || size < 0 || info->params != nullptr || info->attributes != nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    CInfoReader in(static_cast<const uint8_t*>(buffer), static_cast<uint32_t>(size));
    uint32_t count = 0;
    // Each param takes 8 bytes and each attribute at least 9: a count the bytes left cannot hold is
    // refused before anything is allocated for it.
    if (!in.bGet32(&count) || count > in.uiLeft() / 8) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    if (count != 0) {
        info->params = static_cast<NuroSessionParam*>(pInfoAllocate(count * sizeof(NuroSessionParam), kInfoTag));
        if (info->params == nullptr) {
            return NURO_SESSION_ERROR_NO_MEMORY;
        }
        // The cast cannot overflow: size is at most 2147483647, so the check above keeps count at
        // or below 268435455.
        info->paramCount = static_cast<int32_t>(count);
        // The block comes uninitialised from the allocator, but both fields of every param are
        // read, so nothing is left undefined.
        for (uint32_t i = 0; i < count; ++i) {
            // Fits: the count was checked against the bytes left.
            in.bGet32(&info->params[i].id);
            in.bGet32(&info->params[i].value);
        }
    }
    // count is reused for the attributes. When this check fails the params stay in info for the
    // caller to clear.
    if (!in.bGet32(&count) || count > in.uiLeft() / 9) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    if (count == 0) {
        return NURO_RESULT_SUCCESS;
    }
    info->attributes = static_cast<NuroSessionAttribute*>(pInfoAllocate(count * sizeof(NuroSessionAttribute), kInfoTag));
    if (info->attributes == nullptr) {
        _nuroSessionClearSessionInfo(info);
        return NURO_SESSION_ERROR_NO_MEMORY;
    }
    // Every extra must start as null: the clear on a failed allocation below walks all counted
    // attributes, including those not read yet.
    std::memset(info->attributes, 0, count * sizeof(NuroSessionAttribute));
    info->attributeCount = static_cast<int32_t>(count);
    for (uint32_t i = 0; i < count; ++i) {
        NuroSessionAttribute& a = info->attributes[i];
        if (!in.bGet32(&a.id) || !in.bGet8(&a.type) || !in.bGet32(&a.value)) {
            // What was read whole stays; the attribute cut short is not counted.
            info->attributeCount = static_cast<int32_t>(i);
            return NURO_SESSION_ERROR_INVALID_PARAM;
        }
        if (!bBinary(a) || a.value == 0) {
            continue;
        }
        // The length is checked against the remaining input before the allocation, so a short
        // buffer cannot cause a block that is never filled. The refused attribute is left out of
        // the count, the earlier ones stay.
        if (a.value > kNuroSessionBinaryValueMax || a.value > in.uiLeft()) {
            a.value = 0;
            info->attributeCount = static_cast<int32_t>(i);
            return NURO_SESSION_ERROR_INVALID_PARAM;
        }
        auto* bytes = static_cast<uint8_t*>(pInfoAllocate(a.value, kInfoTag));
        if (bytes == nullptr) {
            // Releases the bytes of the earlier binary values too. This attribute's extra is still
            // null and is skipped.
            _nuroSessionClearSessionInfo(info);
            return NURO_SESSION_ERROR_NO_MEMORY;
        }
        // The result needs no test, as the length was already checked against the bytes left.
        in.bGetBytes(bytes, a.value);
        a.extra = reinterpret_cast<uintptr_t>(bytes);
    }
    // Bytes after the last attribute are ignored, so a form in a larger, zero-padded buffer
    // decodes like one of exact length.
    return NURO_RESULT_SUCCESS;
}

int32_t _nuroSessionRegisterSearchQuery(uint32_t id, const NuroSessionSearchConditions* conditions,
                                        const NuroSessionSearchLists* lists)
{
    // Negative counts are refused here because bCopyArray would take them for empty arrays and
    // report success.
    if ((conditions != nullptr && (conditions->count < 0 || bCountWithoutArray(conditions->count, conditions->conditions))) ||
        (lists != nullptr && (lists->listACount < 0 || lists->listBCount < 0 ||
                              bCountWithoutArray(lists->listACount, lists->listA) ||
                              bCountWithoutArray(lists->listBCount, lists->listB)))) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    auto* query = static_cast<_NuroSessionSearchQuery*>(pInfoAllocate(sizeof(_NuroSessionSearchQuery), kQueryTag));
    if (query == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_NO_MEMORY);
    }
    *query = _NuroSessionSearchQuery{};
    // The query was zeroed just before, so FreeQuery can run after any failed copy below: arrays
    // not reached are null.
    query->id = id;
    bool copied = true;
    if (conditions != nullptr) {
        copied = bCopyArray(&query->conditions, conditions->conditions, conditions->count, kQueryTag);
        query->conditionCount = copied ? conditions->count : 0;
    }
    if (copied && lists != nullptr) {
        // If listA fails, listB is not attempted and stays null. The counts set below then do not
        // matter, since the query is released.
        copied = bCopyArray(&query->listA, lists->listA, lists->listACount, kQueryTag) &&
                 bCopyArray(&query->listB, lists->listB, lists->listBCount, kQueryTag);
        query->listACount = lists->listACount;
        query->listBCount = lists->listBCount;
    }
    if (!copied) {
        FreeQuery(query);
        return _nuroFail(NURO_SESSION_ERROR_NO_MEMORY);
    }
    // Walking the address of each link makes an empty list and a list with a tail the same case.
    // The query is linked only once complete, so a failed registration never shows up in the list.
    _NuroSessionSearchQuery** end = &s_pQueries;
    while (*end != nullptr) {
        end = &(*end)->next;
    }
    *end = query;
    return NURO_RESULT_SUCCESS;
}

bool _nuroSessionCheckCompare(const NuroSessionInfo* found, const NuroSessionInfo* wanted,
                              const _NuroSessionSearchQuery* query)
{
    // Tested before the two informations, so a query without conditions accepts even a null found
    // or wanted.
    if (query == nullptr || query->conditions == nullptr) {
        return true;
    }
    if (found == nullptr || wanted == nullptr) {
        return query->conditionCount <= 0;
    }
    // All conditions must hold; the first that fails ends the check.
    for (int32_t i = 0; i < query->conditionCount; ++i) {
        if (!bPasses(query->conditions[i], found, wanted)) {
            return false;
        }
    }
    return true;
}
