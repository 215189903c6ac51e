// The fetch-shader cache: fetch shaders, their sets and the manager.
#include "gfx/device/cafe_fetch_shader.h"

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_shader_object_alloc.h"
#include "gfx/resources/cafe_vertex_decl.h"

namespace ovra {

namespace cafe_fetch_shader {

// Caches fetch shaders, which join the attributes of a vertex shader to the elements of a vertex
// declaration. The manager keeps a list of sets; a set groups vertex shaders with identical
// attributes and holds one fetch shader per declaration requested for them. A lookup starts from
// the set a shader points back to, then tries to join an existing set, and only then creates one.
// Shaders and declarations are matched by address, so they must be taken out through
// DeleteFromFetchShaderEntry before they are destroyed.
IMemoryAllocator* pDeviceAllocator()
{
    CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
    return device != nullptr ? device->pGetDeviceAllocator() : nullptr;
}

// Serves the lists when no allocator is given, whereas fetch shaders, sets and attribute arrays
// fall back to the device's allocator.
IMemoryAllocator* pSystemAllocator()
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

// Drops one reference, releasing the object on the last.
template <typename T>
void DropReference(T* object)
{
    if (object->bDecRef()) {
        object->InterRelease();
    }
}

}  // namespace cafe_fetch_shader

// ---- fetch shader ----

CCafeFetchShader* CCafeFetchShader::Create(CCafeVertexDeclaration* declaration, uint32_t attributeCount,
                                           IMemoryAllocator* allocator)
{
    // The count is only checked here, not stored; InitFetchShader determines the real number of
    // streams.
    if (attributeCount > kMaxFetchStreams) {
        return nullptr;
    }
    return pNewDeviceObject<CCafeFetchShader>(allocator, declaration, allocator);
}

void CCafeFetchShader::InterRelease() { DeleteDeviceObject(this, m_pAllocator); }

void CCafeFetchShader::Build()
{
    // The structure is rebuilt whole from the current streams. Clearing the flag makes
    // CommitChange do nothing until another instance setting changes.
    m_Shader = GX2FetchShader{0, nullptr, m_uiStreamCount, m_aStreams};
    m_bChanged = false;
}

bool CCafeFetchShader::InitFetchShader(const CAFE_RAW_VERTEX_ATTRIBUTE* attributes, uint32_t count)
{
    if (count > kMaxFetchStreams || (attributes == nullptr && count != 0)) {
        return false;
    }
    // Without a declaration the element count is zero, so the result is a valid fetch shader with
    // no streams.
    const S_GD_VERTEX_ELEMENT* elements = m_pDeclaration != nullptr ? m_pDeclaration->pGetElements() : nullptr;
    const uint32_t elementCount = m_pDeclaration != nullptr ? m_pDeclaration->uiGetCount() : 0;
    uint32_t streams = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const CAFE_RAW_VERTEX_ATTRIBUTE& attribute = attributes[i];
        // The first element with the same usage and usage index supplies the buffer, offset and
        // format, while the location comes from the shader. For a declaration with position at
        // offset 0 and colour at offset 12, a colour attribute at location 1 becomes location 1,
        // offset 12.
        for (uint32_t e = 0; e < elementCount; ++e) {
            const S_GD_VERTEX_ELEMENT& element = elements[e];
            if (static_cast<uint32_t>(element.cUsage) != attribute.uiUsage ||
                static_cast<uint32_t>(element.cUsageIndex) != attribute.uiUsageIndex) {
                continue;
            }
            m_aStreams[streams] = GX2AttribStream{
                attribute.uiLocation, static_cast<uint32_t>(element.sStream), static_cast<uint32_t>(element.sOffset),
                static_cast<uint32_t>(CCafeRawGraphicsDevice::GetVertexAttributeFormat(element.cType))};
            m_auiIndexType[streams] = kFetchIndexPerVertex;
            m_auiDivisor[streams] = 0;
            // Streams are packed separately from the attribute index. An attribute without a
            // matching element is skipped, so three attributes with two matches give two streams.
            ++streams;
            break;
        }
    }
    m_uiStreamCount = streams;
    Build();
    return true;
}

bool CCafeFetchShader::SetInstanceSetting(uint32_t buffer, uint32_t divisor)
{
    for (uint32_t i = 0; i < m_uiStreamCount; ++i) {
        // One call changes one stream, the first of this buffer that is still per vertex. A buffer
        // feeding two attributes therefore takes two calls, and a further call returns false and
        // leaves the divisors alone.
        if (m_aStreams[i].buffer == buffer && m_auiIndexType[i] != kFetchIndexPerInstance) {
            m_auiIndexType[i] = kFetchIndexPerInstance;
            m_auiDivisor[i] = divisor;
            m_bChanged = true;
            return true;
        }
    }
    return false;
}

void CCafeFetchShader::CommitChange()
{
    // Rebuilding is put off until here, so several instance settings cost a single Build.
    if (m_bChanged) {
        Build();
    }
}

// ---- fetch-shader set ----

CCafeFetchShaderSet* CCafeFetchShaderSet::Create(CCafeHLVertexShader* shader, IMemoryAllocator* allocator,
                                                 IMemoryAllocator* attributeAllocator,
                                                 IMemoryAllocator* listAllocator)
{
    CCafeFetchShaderSet* set = pNewDeviceObject<CCafeFetchShaderSet>(allocator, allocator);
    if (set != nullptr && !set->Init(shader, attributeAllocator, listAllocator)) {
        // Init links the shader to the set only as its last step, so no shader points at the set
        // being deleted here.
        DeleteDeviceObject(set, allocator);
        return nullptr;
    }
    return set;
}

bool CCafeFetchShaderSet::bAttributeRecord(const CCafeHLVertexShader* shader, uint32_t index,
                                           CAFE_RAW_VERTEX_ATTRIBUTE* out)
{
    S_GFX2_ATTRIBUTE attribute = {};
    // Usage and usage index are derived from the attribute's name; a name that
    // GetVertexAttributeData rejects makes the whole record fail.
    if (!bGfx2GetAttribute(shader->GetRecord(), index, &attribute) ||
        !CCafeHLVertexShader::GetVertexAttributeData(attribute.pcName, out)) {
        return false;
    }
    // The location comes from the compiled shader and is stored after the name lookup has filled
    // the record.
    out->uiLocation = attribute.uiLocation;
    return true;
}

void CCafeFetchShaderSet::ClearAttributes()
{
    // The list holds pointers into the array, so it is emptied before the array is freed.
    m_Attributes.Clear();
    if (m_pAttributeArray != nullptr) {
        m_pAttributeAllocator->Free(m_pAttributeArray);
        m_pAttributeArray = nullptr;
    }
}

bool CCafeFetchShaderSet::Init(CCafeHLVertexShader* shader, IMemoryAllocator* attributeAllocator,
                               IMemoryAllocator* listAllocator)
{
    if (shader == nullptr) {
        return false;
    }
    attributeAllocator = attributeAllocator != nullptr ? attributeAllocator : cafe_fetch_shader::pDeviceAllocator();
    listAllocator = listAllocator != nullptr ? listAllocator : cafe_fetch_shader::pSystemAllocator();
    m_Attributes.SetAllocator(listAllocator);
    m_Shaders.SetAllocator(listAllocator);
    m_FetchShaders.SetAllocator(listAllocator);
    ClearAttributes();
    const uint32_t count = shader->GetRecord().uiAttributeCount;
    // A shader without attributes needs no array. Its set is still created, but
    // AssignVertexDeclaration returns null for it.
    if (count != 0) {
        if (attributeAllocator == nullptr) {
            return false;
        }
        m_pAttributeAllocator = attributeAllocator;
        // The array is allocated once at its final size and does not grow, which keeps the element
        // pointers stored in the list valid.
        m_pAttributeArray = static_cast<CAFE_RAW_VERTEX_ATTRIBUTE*>(attributeAllocator->AllocZ(
            count * static_cast<uint32_t>(sizeof(CAFE_RAW_VERTEX_ATTRIBUTE)), MakeAllocInfo(kAllocTagGraphics)));
        if (m_pAttributeArray == nullptr) {
            return false;
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (!bAttributeRecord(shader, i, &m_pAttributeArray[i]) || m_Attributes.AddTail(&m_pAttributeArray[i]) == nullptr) {
            ClearAttributes();
            return false;
        }
    }
    if (m_Shaders.AddTail(shader) == nullptr) {
        ClearAttributes();
        return false;
    }
    // The back pointer is set last, so a failed Init leaves the shader as it was.
    shader->SetFetchShaderSet(this);
    return true;
}

bool CCafeFetchShaderSet::CompareAttribute(const CAFE_RAW_VERTEX_ATTRIBUTE& record) const
{
    // Names are compared as pointers, not as text. The plus sign turns the lambda into a plain
    // function pointer for Find.
    const auto equal = +[](const CAFE_RAW_VERTEX_ATTRIBUTE& a, const CAFE_RAW_VERTEX_ATTRIBUTE& b) {
        return a.uiLocation == b.uiLocation && a.uiUsage == b.uiUsage && a.uiUsageIndex == b.uiUsageIndex &&
               a.pcName == b.pcName;
    };
    return m_Attributes.Find<CAFE_RAW_VERTEX_ATTRIBUTE>(record, equal) != nullptr;
}

bool CCafeFetchShaderSet::IsCompatibleAttributes(const CCafeHLVertexShader* shader) const
{
    // Equal counts are required because the loop below only shows that the shader's attributes are
    // in the set, not that the set has no others.
    if (shader == nullptr || shader->GetRecord().uiAttributeCount != m_Attributes.GetCount()) {
        return false;
    }
    for (uint32_t i = 0; i < m_Attributes.GetCount(); ++i) {
        CAFE_RAW_VERTEX_ATTRIBUTE record = {};
        // Order does not matter, but locations do: the set's fetch shaders carry the locations of
        // the shader it was created from, and every shader in the set must be able to use them.
        if (!bAttributeRecord(shader, i, &record) || !CompareAttribute(record)) {
            return false;
        }
    }
    return true;
}

bool CCafeFetchShaderSet::AssignVertexShader(CCafeHLVertexShader* shader)
{
    // The list is not searched for the shader first. GetFetchShader calls this only for a shader
    // that has no set yet, which prevents duplicates.
    if (!IsCompatibleAttributes(shader) || m_Shaders.AddTail(shader) == nullptr) {
        return false;
    }
    shader->SetFetchShaderSet(this);
    return true;
}

CCafeFetchShader* CCafeFetchShaderSet::AssignVertexDeclaration(CCafeVertexDeclaration* declaration)
{
    // This creates a new fetch shader on each call, so the caller looks for an existing one with
    // IsAssigned first.
    if (m_Attributes.GetCount() == 0) {
        return nullptr;
    }
    CCafeFetchShader* fetch = CCafeFetchShader::Create(declaration, m_Attributes.GetCount(), m_pAllocator);
    if (fetch == nullptr) {
        return nullptr;
    }
    if (!fetch->InitFetchShader(m_pAttributeArray, m_Attributes.GetCount()) || m_FetchShaders.AddTail(fetch) == nullptr) {
        cafe_fetch_shader::DropReference(fetch);
        return nullptr;
    }
    return fetch;
}

bool CCafeFetchShaderSet::IsAssigned(const CCafeHLVertexShader* shader) const
{
    return m_Shaders.Find(shader) != nullptr;
}

CCafeFetchShader* CCafeFetchShaderSet::IsAssigned(const CCafeVertexDeclaration* declaration) const
{
    for (auto* node = m_FetchShaders.GetFront(); node != nullptr; node = m_FetchShaders.GetNext(node)) {
        // The declaration is compared by address. An entry left behind after its declaration was
        // destroyed could match a new declaration placed at the same address.
        if (node->GetPtr()->pGetDeclaration() == declaration) {
            return node->GetPtr();
        }
    }
    return nullptr;
}

void CCafeFetchShaderSet::DeleteVertexShader(CCafeHLVertexShader* shader)
{
    // The back pointer is cleared only if it names this set, so a link to another set survives.
    if (shader != nullptr && shader->pGetFetchShaderSet() == this) {
        shader->SetFetchShaderSet(nullptr);
    }
    m_Shaders.Erace(shader);
}

void CCafeFetchShaderSet::DeleteVertexDeclaration(const CCafeVertexDeclaration* declaration)
{
    // The search restarts after each removal, so no list node is used after it has been erased.
    for (CCafeFetchShader* fetch = IsAssigned(declaration); fetch != nullptr; fetch = IsAssigned(declaration)) {
        m_FetchShaders.Erace(fetch);
        fetch->InterRelease();
    }
}

void CCafeFetchShaderSet::InterRelease()
{
    // The shaders can outlive the set. Their back pointers are cleared while the list still
    // exists, otherwise GetFetchShader would follow them to a deleted set.
    for (auto* node = m_Shaders.GetFront(); node != nullptr; node = m_Shaders.GetNext(node)) {
        node->GetPtr()->SetFetchShaderSet(nullptr);
    }
    m_Shaders.Clear();
    ClearAttributes();
    while (m_FetchShaders.GetFront() != nullptr) {
        CCafeFetchShader* fetch = m_FetchShaders.GetFront()->GetPtr();
        // Each entry leaves the list before its reference is dropped, so the list does not hold a
        // pointer to a destroyed fetch shader.
        m_FetchShaders.Erace(m_FetchShaders.GetFront());
        cafe_fetch_shader::DropReference(fetch);
    }
    DeleteDeviceObject(this, m_pAllocator);
}

// ---- manager ----

void CCafeFetchShaderManager::SetAllocators(IMemoryAllocator* objects, IMemoryAllocator* lists)
{
    m_pObjects = objects;
    m_pLists = lists;
}

IMemoryAllocator* CCafeFetchShaderManager::pObjectAllocator() const
{
    // The fallback is looked up at each use, so the manager can exist before the device does.
    return m_pObjects != nullptr ? m_pObjects : cafe_fetch_shader::pDeviceAllocator();
}

IMemoryAllocator* CCafeFetchShaderManager::pListAllocator() const
{
    return m_pLists != nullptr ? m_pLists : cafe_fetch_shader::pSystemAllocator();
}

CCafeFetchShader* CCafeFetchShaderManager::GetFetchShader(CCafeHLVertexShader* shader,
                                                          CCafeVertexDeclaration* declaration)
{
    if (shader == nullptr) {
        return nullptr;
    }
    CCafeFetchShaderSet* set = shader->pGetFetchShaderSet();
    // The loop ends at the first set that accepts the shader. If shader A already has a set and
    // shader B has the same attributes, B joins it and gets A's fetch shader for the same
    // declaration.
    for (auto* node = m_Sets.GetFront(); set == nullptr && node != nullptr; node = m_Sets.GetNext(node)) {
        if (node->GetPtr()->AssignVertexShader(shader)) {
            set = node->GetPtr();
        }
    }
    if (set != nullptr) {
        CCafeFetchShader* fetch = set->IsAssigned(declaration);
        return fetch != nullptr ? fetch : set->AssignVertexDeclaration(declaration);
    }
    m_Sets.SetAllocator(pListAllocator());
    set = CCafeFetchShaderSet::Create(shader, pObjectAllocator(), pObjectAllocator(), pListAllocator());
    if (set == nullptr) {
        return nullptr;
    }
    // A set that cannot be listed would be out of reach of Reset, so it is destroyed at once,
    // which also clears the shader's back pointer.
    if (m_Sets.AddTail(set) == nullptr) {
        set->InterRelease();
        return nullptr;
    }
    // If this fails the set stays listed; the next request finds it through the shader and tries
    // again.
    return set->AssignVertexDeclaration(declaration);
}

void CCafeFetchShaderManager::DeleteFromFetchShaderEntry(CCafeHLVertexShader* shader,
                                                         CCafeVertexDeclaration* declaration)
{
    for (auto* node = m_Sets.GetFront(); node != nullptr; node = m_Sets.GetNext(node)) {
        // Either argument may be null to remove only the other. Empty sets are dropped in a second
        // pass, after all removals.
        if (shader != nullptr && node->GetPtr()->IsAssigned(shader)) {
            node->GetPtr()->DeleteVertexShader(shader);
        }
        if (declaration != nullptr) {
            node->GetPtr()->DeleteVertexDeclaration(declaration);
        }
    }
    auto* node = m_Sets.GetFront();
    while (node != nullptr) {
        // The next node is read before the current one is erased.
        auto* next = m_Sets.GetNext(node);
        CCafeFetchShaderSet* set = node->GetPtr();
        // Only the number of fetch shaders counts. A set with shaders but no fetch shaders goes,
        // and those shaders get a set again on their next request; a set without shaders but with
        // fetch shaders stays for a compatible shader to join.
        if (set->GetFetchShaderNum() == 0) {
            m_Sets.Erace(node);
            cafe_fetch_shader::DropReference(set);
        }
        node = next;
    }
}

void CCafeFetchShaderManager::Reset()
{
    // Taking the front each time avoids stepping from an erased node, and each set unlinks its
    // shaders as it is destroyed.
    while (m_Sets.GetFront() != nullptr) {
        CCafeFetchShaderSet* set = m_Sets.GetFront()->GetPtr();
        m_Sets.Erace(m_Sets.GetFront());
        cafe_fetch_shader::DropReference(set);
    }
}

}  // namespace ovra
