// Which numbered messages the code under test made and showed, read back by number and arguments:
// without a started message manager every made text is empty, so tests tell messages apart by the
// records of made messages and by the message a shown text was built from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/object.h"
#include "text/mes_transcript.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace made_messages {

// One call in a numbered form: " b<kind>.<slot>" for a record (kind -1 for a null one),
// " n<slot>=<value>" for a number and " s<slot>=<text>" for a text.
inline void AppendArg(std::string& form, CMsgArgs::EArgKind kind, int32_t slot, int32_t objectKind, int32_t value,
                      const char* text) {
    switch (kind) {
    case CMsgArgs::ARG_BASE:
        form += " b" + std::to_string(objectKind) + "." + std::to_string(slot);
        break;
    case CMsgArgs::ARG_NUM:
        form += " n" + std::to_string(slot) + "=" + std::to_string(value);
        break;
    case CMsgArgs::ARG_STR:
        form += " s" + std::to_string(slot) + "=" + (text != nullptr ? text : "");
        break;
    }
}

// A message's numbered form: its number and the calls that set its arguments, in the order first
// made: "#<number>" and each call as AppendArg writes it.
inline std::string strForm(const CMsgArgs& args) {
    std::string form = "#" + std::to_string(args.uiGetMessageNumber());
    for (uint32_t i = 0; const CMsgArgs::SArg* arg = args.pGetArg(i); ++i) {
        AppendArg(form, arg->eKind, arg->nSlot, arg->nObjectKind, arg->nValue, arg->pszText);
    }
    return form;
}

// The same form for a message as the record of a shown text keeps it; "#-1" for a text built from no
// numbered message.
inline std::string strForm(const SMesArgSnapshot& message) {
    std::string form = "#" + std::to_string(message.nMessage);
    for (uint32_t i = 0; i < message.uiArgCount && i < CMsgArgs::kArgMax; ++i) {
        const SMesArg& arg = message.aArg[i];
        AppendArg(form, arg.eKind, arg.nSlot, arg.nObjectKind, arg.nValue, arg.szText);
    }
    return form;
}

// A shown message's arguments with the records by number, in the order first set: " p<slot>=<n>" for
// an officer, c a city, f a force, g an army, t a foreign force, ? another record, and
// " n<slot>=<value>" for a number (texts are left out).
inline std::string strArgNumbers(const SMesArgSnapshot& message) {
    std::string text;
    for (uint32_t a = 0; a < message.uiArgCount && a < CMsgArgs::kArgMax; ++a) {
        const SMesArg& arg = message.aArg[a];
        if (arg.eKind == CMsgArgs::ARG_NUM) {
            text += " n" + std::to_string(arg.nSlot) + "=" + std::to_string(arg.nValue);
            continue;
        }
        if (arg.eKind != CMsgArgs::ARG_BASE) {
            continue;
        }
        const char* kind = arg.nObjectKind == OBJECT_KIND_PERSON            ? "p"
                           : arg.nObjectKind == OBJECT_KIND_CITY            ? "c"
                           : arg.nObjectKind == OBJECT_KIND_FORCE           ? "f"
                           : arg.nObjectKind == OBJECT_KIND_GUNZEI          ? "g"
                           : arg.nObjectKind == OBJECT_KIND_FOREIGNER_FORCE ? "t"
                                                                            : "?";
        text += std::string(" ") + kind + std::to_string(arg.nSlot) + "=" + std::to_string(arg.nObjectNumber);
    }
    return text;
}

// The forms of the messages made since ClearCreatedMessages (the kept ones), in order.
inline std::vector<std::string> astrMade() {
    std::vector<std::string> forms;
    for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
        forms.push_back(strForm(made->args));
    }
    return forms;
}

// The form of the newest kept message made since ClearCreatedMessages; empty when there is none.
inline std::string strLastMade() {
    const std::vector<std::string> forms = astrMade();
    return forms.empty() ? std::string() : forms.back();
}

// The number of the message a form names.
inline int32_t nNumberOf(const std::string& form) {
    return form.size() > 1 && form[0] == '#' ? static_cast<int32_t>(std::stoi(form.substr(1))) : -1;
}

// Whether a kept narration call showed a text made from the message.
inline bool bNarrated(int32_t message) {
    for (uint32_t i = 0; const SNarrationCall* call = pGetNarrationCall(i); ++i) {
        if (call->message.nMessage == message) {
            return true;
        }
    }
    return false;
}

}  // namespace made_messages
