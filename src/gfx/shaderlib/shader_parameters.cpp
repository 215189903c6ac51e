// The shader object's parameters: look-up by name over the parameter table and the four user
// tables, identifiers with the user-slot encoding, the user tables' holding, defaults from the
// file's annotations, the annotations' list items and the shader's name.
#include <cstring>

#include "gfx/g1s/shader_annotations.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

namespace {

// Hands a value to a table's parameter: a single value or, for an array, count elements.
void SetTableValue(CShaderStateTable* table, uint32_t index, bool array, int32_t type, uint32_t count,
                   const void* value, CCafeGraphicsDevice* device)
{
    if (array) {
        table->SetArrayParameter(index, type, count, value, device);
    } else {
        // A single value has no use for count, so it is dropped here.
        table->SetParameter(index, type, value, device);
    }
}

bool IsDeclaredArray(const CShaderStateTable* table, uint32_t index)
{
    const S_SHLIB_SHADER_PARAM_DECL* decl = table->GetParameterDecl(index);
    return decl != nullptr && decl->usArrayLength != 0;
}

}  // namespace

// The parameter table is asked first, then user slots 0 to 3, and the first match wins: a name
// declared in both is found in the parameter table. The id handed back is local to the returned
// table and carries no slot bits. It is written on failure too, as -1.
const CShaderStateTable* CShader::GetParameterStateTable(const char* name, int32_t* id) const
{
    const CShaderStateTable* tables[1 + kShlibUserTables] = {m_pParameterTable, m_apUserTable[0], m_apUserTable[1],
                                                             m_apUserTable[2], m_apUserTable[3]};
    for (const CShaderStateTable* table : tables) {
        if (table == nullptr) {
            continue;
        }
        const int32_t index = CShaderStateTable::GetParameterIDByName(table->pGetDeclList(), name);
        if (index >= 0) {
            *id = index;
            return table;
        }
    }
    *id = -1;
    return nullptr;
}

CShaderStateTable* CShader::GetParameterStateTable(const char* name, int32_t* id)
{
    return const_cast<CShaderStateTable*>(static_cast<const CShader*>(this)->GetParameterStateTable(name, id));
}

// True means that the name was found; SetTableValue reports nothing back, so the result does not
// tell whether the table took the value.
bool CShader::SetParameterByName(const char* name, int32_t type, uint32_t count, const void* value)
{
    int32_t index = -1;
    CShaderStateTable* table = GetParameterStateTable(name, &index);
    if (table == nullptr) {
        return false;
    }
    const auto i = static_cast<uint32_t>(index);
    SetTableValue(table, i, IsDeclaredArray(table, i), type, count, value, m_pDevice);
    return true;
}

bool CShader::SetUserParameter(uint32_t id, int32_t type, uint32_t count, const void* value, const char* name)
{
    // The bits above kUserSlotShift hold the slot number plus one, with 0 for no slot given. An id
    // encoded with 3 therefore starts at slot 2 and goes on through 3, 0 and 1; an id without a
    // slot starts at slot 0. The encoded slot is only where the search begins, not a restriction.
    uint32_t start = id >> kUserSlotShift;
    if (start != 0) {
        --start;
    }
    for (uint32_t k = 0; k < kShlibUserTables; ++k) {
        CShaderStateTable* table = m_apUserTable[(start + k) % kShlibUserTables];
        if (table == nullptr) {
            continue;
        }
        // User tables know only local ids, so the slot bits come off first.
        const int32_t index = table->GetParameterID(id & kLocalIDMask, name);
        if (index >= 0) {
            const auto i = static_cast<uint32_t>(index);
            SetTableValue(table, i, IsDeclaredArray(table, i), type, count, value, m_pDevice);
            return true;
        }
    }
    return false;
}

bool CShader::SetParameter(uint32_t id, int32_t type, uint32_t count, const void* value, const char* name)
{
    // An id above the local mask carries slot bits and tries the user tables before the parameter
    // table; a plain id goes the other way round.
    const bool user = id > kLocalIDMask;
    if (user && SetUserParameter(id, type, count, value, name)) {
        return true;
    }
    if (m_pParameterTable != nullptr) {
        const int32_t index = m_pParameterTable->GetParameterID(id, name);
        if (index >= 0) {
            const auto i = static_cast<uint32_t>(index);
            // Here the array choice comes from the state's element count, while the user tables
            // and the look-up by name take it from the declaration.
            SetTableValue(m_pParameterTable, i, m_pParameterTable->GetStates()[i].usElementCount != 0, type, count,
                          value, m_pDevice);
            return true;
        }
    }
    // A user id has already been through the user tables above, so it is not searched for a second
    // time.
    return user ? false : SetUserParameter(id, type, count, value, name);
}

// Rewrites each property's id in place, so that later calls to SetParameter can go straight to the
// right table. The parameter table has precedence; a user table's match is stored with its slot
// encoded.
void CShader::ValidateParameterID(S_MD_PROPERTYSET* set)
{
    if (m_pParameterTable == nullptr || set == nullptr || set->pProperties == nullptr) {
        return;
    }
    for (uint32_t p = 0; p < set->uiCount; ++p) {
        S_MD_PROPERTY& property = set->pProperties[p];
        // Going through uint16_t keeps a stored id with its top bit set from being sign-extended:
        // -1 is looked up as 65535, not as 0xFFFFFFFF.
        const auto id = static_cast<uint16_t>(property.sParameterID);
        int32_t result = m_pParameterTable->ValidateParameterID(id, property.pcName);
        if (result < 0) {
            for (uint32_t slot = 0; slot < kShlibUserTables; ++slot) {
                if (m_apUserTable[slot] == nullptr) {
                    continue;
                }
                const int32_t r = m_apUserTable[slot]->ValidateParameterID(id & kLocalIDMask, property.pcName);
                if (r >= 0) {
                    // Slot plus one is stored, since 0 stands for no slot; SetUserParameter takes
                    // the one off again. A match in slot 2 is encoded as 3.
                    result = static_cast<int32_t>((static_cast<uint32_t>(r) & kLocalIDMask) |
                                                  ((slot + 1) << kUserSlotShift));
                    break;
                }
                // If nothing matches, the property ends up with the negative result of the last
                // table asked.
                result = r;
            }
        }
        property.sParameterID = static_cast<int16_t>(result);
    }
}

void CShader::SetUserStateTable(uint32_t slot, CShaderStateTable* table)
{
    if (slot >= kShlibUserTables) {
        return;
    }
    // The new table gains its reference before the old one loses its own. Setting the table a slot
    // already holds would otherwise release it, perhaps for the last time, before it is kept. A
    // null table just empties the slot.
    if (table != nullptr) {
        table->AddRef();
    }
    if (m_apUserTable[slot] != nullptr) {
        m_apUserTable[slot]->Release();
    }
    m_apUserTable[slot] = table;
}

// Takes the lowest empty slot and a reference with it. Duplicates are not looked for, so a table
// added twice holds two slots and two references. With every slot taken it returns false and adds
// no reference.
bool CShader::AddUserStateTable(CShaderStateTable* table)
{
    for (CShaderStateTable*& slot : m_apUserTable) {
        if (slot == nullptr) {
            slot = table;
            if (table != nullptr) {
                table->AddRef();
            }
            return true;
        }
    }
    return false;
}

CShaderStateTable* CShader::FindUserStateTable(const S_SHLIB_SHADER_PARAM_DECL_LIST* list) const
{
    for (CShaderStateTable* table : m_apUserTable) {
        if (table == nullptr) {
            continue;
        }
        // Walking the parents lets a table built on a derived list be found by its base list as
        // well. A null list matches nothing, as the walk ends before comparing it.
        for (const S_SHLIB_SHADER_PARAM_DECL_LIST* l = table->pGetDeclList(); l != nullptr; l = l->pParent) {
            if (l == list) {
                return table;
            }
        }
    }
    return nullptr;
}

// True means that the file has annotations, even if no default was applied.
bool CShader::SetDefaultParameters()
{
    if (m_pFile == nullptr || m_pFile->GetAnnotations() == nullptr) {
        return false;
    }
    const uint32_t count = GetAnnotationCount(*m_pFile);
    for (uint32_t a = 0; a < count; ++a) {
        const CShaderParameterAnnotations annotation = GetAnnotation(*m_pFile, a);
        if ((annotation.uiGetFlags() & CShaderParameterAnnotations::kFlagNoDefaults) != 0 ||
            annotation.GetDefaultValues() == nullptr) {
            continue;
        }
        const uint32_t type = annotation.uiGetType();
        const uint32_t elements = annotation.uiGetElementCount();  // held to 64
        union {
            float af[CShaderParameterAnnotations::kMaxElements];
            int32_t an[CShaderParameterAnnotations::kMaxElements];
        } values{};
        for (uint32_t i = 0; i < elements; ++i) {
            const float f = annotation.fGetDefaultValue(i);
            // The union's members are both 32 bits wide, so one buffer serves either type, and the
            // type passed along tells the table how to read it. 2.9 becomes 2 and -2.9 becomes -2;
            // a NaN fails both comparisons and becomes INT32_MIN.
            if (type == OVRA_SHLIB_PARAM_INT || type == OVRA_SHLIB_PARAM_BOOL) {
                // Truncation, held to the integer range (a float past it has no integer value).
                values.an[i] = f >= 2147483648.0f ? INT32_MAX : (f > -2147483648.0f ? static_cast<int32_t>(f) : INT32_MIN);
            } else {
                values.af[i] = f;
            }
        }
        // The result is ignored: an annotation whose name is in no table is passed over.
        SetParameterByName(annotation.pcGetName(), static_cast<int32_t>(type), elements, values.af);
    }
    return true;
}

uint32_t CShader::GetUIListItemNum(const CShaderParameterAnnotations* annotations) const
{
    const char* data = annotations != nullptr ? annotations->GetDataString() : nullptr;
    if (data == nullptr) {
        return 0;
    }
    // Items are the semicolons plus one, less one if the string ends in a semicolon: "a;b" and
    // "a;b;" both give 2. An empty string still counts as one item.
    uint32_t count = 1;
    size_t length = 0;
    for (; data[length] != '\0'; ++length) {
        count += data[length] == ';' ? 1u : 0u;
    }
    if (length != 0 && data[length - 1] == ';') {
        --count;
    }
    return count;
}

uint32_t CShader::GetUIListItemString(char* buffer, uint32_t size, const CShaderParameterAnnotations* annotations,
                                      uint32_t index) const
{
    // Emptied up front, so each failure below leaves the caller an empty string.
    if (buffer != nullptr && size != 0) {
        buffer[0] = '\0';
    }
    const char* item = annotations != nullptr ? annotations->GetDataString() : nullptr;
    if (item == nullptr) {
        return 0;
    }
    for (uint32_t skipped = 0; skipped < index; ++skipped) {
        const char* next = std::strchr(item, ';');
        if (next == nullptr) {
            return 0;
        }
        item = next + 1;
    }
    const char* end = std::strchr(item, ';');
    const auto length = static_cast<uint32_t>(end != nullptr ? end - item : std::strlen(item));
    // An item that does not fit with its terminator is not copied at all, rather than cut short.
    // The full length is returned either way, so a caller can ask with a null buffer and then pass
    // length + 1 bytes. A return of 0 may mean an empty item or no such item.
    if (buffer != nullptr && length < size) {
        std::memcpy(buffer, item, length);
        buffer[length] = '\0';
    }
    return length;
}

const char* CShader::GetShaderName() const { return m_pFile != nullptr ? m_pFile->GetShaderName() : ""; }

}  // namespace ovra
