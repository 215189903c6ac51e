// The message window's transcript: a ring of the texts shown, each with the arguments of the numbered
// message it was built from, found among the messages built most recently.
#include "text/mes_transcript.h"

#include <cstring>

#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "text/text_copy.h"

namespace {

// Messages built lately, newest at s_uiMadeNext - 1: a text is shown soon after it is built.
constexpr uint32_t kMadeKept = 64;

struct SMadeMessage {
    SMesArgSnapshot snapshot;
    char szText[SMesTranscriptEntry::kTextMax + 1];
};

SMadeMessage s_aMade[kMadeKept];
uint32_t s_uiMadeCount = 0;  // built since the last Clear, kept or not

SMesTranscriptEntry s_aEntry[mes_transcript::kKept];
uint32_t s_uiEntryCount = 0;

// The record's number when object is a bound handle of class T; -1 otherwise.
template <class T>
int32_t nNumberAs(const CObject* object) {
    const T* handle = dynamic_cast<const T*>(object);
    return handle != nullptr && handle->pGetRecord() != nullptr ? static_cast<int32_t>(handle->eGetNumber()) : -1;
}

// The number of the record behind object for the kinds a message names; -1 for others and null.
int32_t nObjectNumber(const CObject* object) {
    if (object == nullptr) {
        return -1;
    }
    switch (object->eGetObjectKind()) {
    case OBJECT_KIND_PERSON:
        return nNumberAs<CPerson>(object);
    case OBJECT_KIND_CITY:
        return nNumberAs<CCity>(object);
    case OBJECT_KIND_FORCE:
        return nNumberAs<CForce>(object);
    case OBJECT_KIND_DISTRICT:
        return nNumberAs<CDistrict>(object);
    case OBJECT_KIND_ITEM:
        return nNumberAs<CItem>(object);
    case OBJECT_KIND_GUNZEI:
        return nNumberAs<CGunzei>(object);
    case OBJECT_KIND_FOREIGNER_FORCE:
        return nNumberAs<CForeignerForce>(object);
    case OBJECT_KIND_FOREIGNER_GUNZEI:
        return nNumberAs<CForeignerGunzei>(object);
    case OBJECT_KIND_FOREIGNER_CITY:
        return nNumberAs<CForeignerCity>(object);
    case OBJECT_KIND_FOREIGNER_DISTRICT:
        return nNumberAs<CForeignerDistrict>(object);
    default:
        return -1;
    }
}

// The snapshot of the newest message built with exactly this text, or null.
const SMesArgSnapshot* pFindMade(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    const uint32_t kept = s_uiMadeCount < kMadeKept ? s_uiMadeCount : kMadeKept;
    for (uint32_t back = 1; back <= kept; ++back) {
        const SMadeMessage& made = s_aMade[(s_uiMadeCount - back) % kMadeKept];
        if (std::strncmp(made.szText, text, SMesTranscriptEntry::kTextMax) == 0) {
            return &made.snapshot;
        }
    }
    return nullptr;
}

}  // namespace

namespace mes_transcript {

void RememberMade(const CMsgArgs& args, const char* text) {
    SMadeMessage& made = s_aMade[s_uiMadeCount++ % kMadeKept];
    std::memset(&made, 0, sizeof(made));
    made.snapshot.nMessage = static_cast<int32_t>(args.uiGetMessageNumber());
    for (uint32_t i = 0; const CMsgArgs::SArg* arg = args.pGetArg(i); ++i) {
        SMesArg& copy = made.snapshot.aArg[made.snapshot.uiArgCount++];
        copy.eKind = arg->eKind;
        copy.nSlot = arg->nSlot;
        copy.nObjectKind = arg->nObjectKind;
        copy.nObjectNumber = arg->eKind == CMsgArgs::ARG_BASE ? nObjectNumber(arg->pObject) : -1;
        copy.nValue = arg->eKind == CMsgArgs::ARG_NUM ? arg->nValue : 0;
        CopyText(copy.szText, SMesArg::kTextMax, arg->eKind == CMsgArgs::ARG_STR ? arg->pszText : nullptr);
    }
    CopyText(made.szText, SMesTranscriptEntry::kTextMax, text);
}

int32_t nSpeakerNumber(const CPerson* speaker) { return nObjectNumber(speaker); }

SMesTranscriptEntry* pAdd(EMesKind kind, int32_t speaker, const char* text) {
    SMesTranscriptEntry& entry = s_aEntry[s_uiEntryCount++ % kKept];
    std::memset(&entry, 0, sizeof(entry));
    entry.eKind = kind;
    entry.nSpeaker = speaker;
    entry.nStillKind = -1;
    entry.nStill = -1;
    entry.nAnswer = -1;
    if (const SMesArgSnapshot* made = pFindMade(text)) {
        entry.message = *made;
    } else {
        entry.message.nMessage = -1;
    }
    CopyText(entry.szText, SMesTranscriptEntry::kTextMax, text);
    return &entry;
}

uint32_t uiGetCount() { return s_uiEntryCount; }

const SMesTranscriptEntry* pGetEntry(uint32_t i) {
    if (i >= s_uiEntryCount || s_uiEntryCount - i > kKept) {
        return nullptr;
    }
    return &s_aEntry[i % kKept];
}

void Clear() {
    s_uiEntryCount = 0;
    s_uiMadeCount = 0;
}

}  // namespace mes_transcript
