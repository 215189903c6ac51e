// Numbered messages: their arguments and the least form of their text, recorded for tests.
#include "text/msg_args.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/object.h"
#include "text/mes_transcript.h"

namespace {

constexpr uint32_t kKeptMessages = 64;

uint32_t s_uiCreatedCount = 0;
constinit SCreatedMessage s_aCreated[kKeptMessages] = {};

}  // namespace

CMsgArgs::SArg* CMsgArgs::pFindOrAdd(EArgKind kind, int32_t slot, int32_t objectKind)
{
    for (uint32_t i = 0; i < m_uiArgCount; ++i) {
        SArg& arg = m_aArg[i];
        if (arg.eKind == kind && arg.nSlot == slot && arg.nObjectKind == objectKind) {
            return &arg;
        }
    }
    if (m_uiArgCount >= kArgMax) {
        return nullptr;
    }
    SArg& arg = m_aArg[m_uiArgCount++];
    arg = SArg{kind, slot, objectKind, nullptr, 0, nullptr};
    return &arg;
}

void CMsgArgs::SetBase(int32_t slot, const CObject* object)
{
    const int32_t objectKind = object != nullptr ? static_cast<int32_t>(object->eGetObjectKind()) : -1;
    if (SArg* arg = pFindOrAdd(ARG_BASE, slot, objectKind)) {
        arg->pObject = object;
    }
}

void CMsgArgs::SetNum(int32_t slot, int32_t value)
{
    if (SArg* arg = pFindOrAdd(ARG_NUM, slot, -1)) {
        arg->nValue = value;
    }
}

void CMsgArgs::SetStr(int32_t slot, const char* text)
{
    if (SArg* arg = pFindOrAdd(ARG_STR, slot, -1)) {
        arg->pszText = text;
    }
}

const CObject* CMsgArgs::pGetBase(int32_t objectKind, int32_t slot) const
{
    for (uint32_t i = 0; i < m_uiArgCount; ++i) {
        const SArg& arg = m_aArg[i];
        if (arg.eKind == ARG_BASE && arg.nSlot == slot && arg.nObjectKind == objectKind) {
            return arg.pObject;
        }
    }
    return nullptr;
}

const char* CreateMessage(const CMsgArgs& args)
{
    char* text = g_RingStringBuffer.strGetBuffer();
    const size_t size = CRingStringBuffer::kBufferSize;
    size_t used = 0;
    auto append = [&](int written) {
        if (written > 0) {
            used += static_cast<size_t>(written);
            if (used >= size) {
                used = size - 1;
            }
        }
    };
    append(std::snprintf(text, size, "#%u", args.uiGetMessageNumber()));
    for (uint32_t i = 0; const CMsgArgs::SArg* arg = args.pGetArg(i); ++i) {
        switch (arg->eKind) {
        case CMsgArgs::ARG_BASE:
            append(std::snprintf(text + used, size - used, " b%d.%d", arg->nObjectKind, arg->nSlot));
            break;
        case CMsgArgs::ARG_NUM:
            append(std::snprintf(text + used, size - used, " n%d=%d", arg->nSlot, arg->nValue));
            break;
        case CMsgArgs::ARG_STR:
            append(std::snprintf(text + used, size - used, " s%d=%s", arg->nSlot,
                                 arg->pszText != nullptr ? arg->pszText : ""));
            break;
        }
    }
    mes_transcript::RememberMade(args, text);
    const uint32_t index = s_uiCreatedCount++;
    if (index < kKeptMessages) {
        SCreatedMessage& kept = s_aCreated[index];
        kept.args = args;
        const size_t length = strnlen(text, SCreatedMessage::kTextMax);
        std::memcpy(kept.szText, text, length);
        kept.szText[length] = '\0';
    }
    return text;
}

uint32_t uiGetCreatedMessageCount() { return s_uiCreatedCount; }

const SCreatedMessage* pGetCreatedMessage(uint32_t i)
{
    return i < s_uiCreatedCount && i < kKeptMessages ? &s_aCreated[i] : nullptr;
}

void ClearCreatedMessages() { s_uiCreatedCount = 0; }
