// House-design utilities: result outputs, design types and names, and the officer value a design relies on.
#include "rules/design_util.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"

namespace {

// The result kinds decide how a record's values are read. Under kinds 0, 2 and 3 value 1 is an
// amount; under kind 4 value 1 is the arm number and value 2 the amount, so the kind has to be
// tested before a value is used.
constexpr int32_t kResultKindZero = 0;
constexpr int32_t kResultKindTwo = 2;
constexpr int32_t kResultKindThree = 3;
constexpr int32_t kResultKindSeizou = 4;

// Indexed directly by EDESIGNTYPE, so the order must follow the enum. DESIGNTYPE_NONE is -1 and
// has no entry; pGetDesignTypeStr screens it out.
constexpr const char* kDesignTypeText[DESIGNTYPE_NUM] = {
    "\x8e\xfb\x93\xfc",          // income
    "\x82\xbb\x82\xcc\x91\xbc",  // other
};
constexpr const char* kAkichiText = "\x8b\xf3\x92\x6e";  // a vacant plot

// The result's record and the kind of its design; false when either does not exist.
bool bReadResult(EResult r, const CResult*& result, int32_t& designKind) {
    // result is written before the design is checked, so after a false answer it may be null or
    // set while designKind keeps the caller's value. Callers must test the answer first.
    result = cGetResultElement()->pcGetResult(r);
    if (result == nullptr) {
        return false;
    }
    const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(result->eGetDesign());
    if (design == nullptr) {
        return false;
    }
    designKind = design->eGetKind();
    return true;
}

// Value 1 of a gold, food or soldier result: the result kinds that report it, or kind 0 when value 1
// is at least 1.
int32_t nGetIncomeResult(EResult r, int32_t wantedKind, bool acceptKindThree) {
    const CResult* result = nullptr;
    int32_t designKind = -1;
    // The order matters: a failed read returns here, before result is dereferenced below.
    if (!bReadResult(r, result, designKind) || designKind != wantedKind) {
        return 0;
    }
    const int32_t kind = result->eGetResultKind();
    const int32_t value = result->nGetResultValue(0);
    // Kind 2 passes value 1 through whatever its sign, while kind 0 needs it positive: value 250
    // gives 250 under both, value -30 gives -30 under kind 2 and 0 under kind 0.
    if (kind == kResultKindTwo || (acceptKindThree && kind == kResultKindThree) || (kind == kResultKindZero && value >= 1)) {
        return value;
    }
    return 0;
}

// A workshop's result for arm: 1 (the arm was made) when amount is false, else the amount made.
int32_t nGetSeizouResult(EResult r, int32_t arm, bool amount) {
    const CResult* result = nullptr;
    int32_t designKind = -1;
    // bReadResult has to stay first in this chain, because the later tests dereference the result
    // it fills in.
    if (!bReadResult(r, result, designKind) || designKind != HOUSE_DESIGN_KIND_KOUBOU ||
        result->eGetResultKind() != kResultKindSeizou || result->nGetResultValue(0) != arm) {
        return 0;
    }
    // With kind 4 and values (4, 300), nGetKogaiResult gives 300 and nGetOotateResult 0; with
    // values (0, 300), nGetShoushaResult gives 1.
    return amount ? result->nGetResultValue(1) : 1;
}

}  // namespace

namespace design_util {

int32_t nGetGoldResult(EResult r) { return nGetIncomeResult(r, HOUSE_DESIGN_KIND_ICHIBA, true); }
int32_t nGetFoodResult(EResult r) { return nGetIncomeResult(r, HOUSE_DESIGN_KIND_HATAKE, true); }
int32_t nGetSoldierResult(EResult r) { return nGetIncomeResult(r, HOUSE_DESIGN_KIND_BOHEIJO, false); }
// The arm numbers 0 to 6 must match those stored in value 1. A record holds one arm, so at most
// one of these seven getters answers non-zero for it.
int32_t nGetShoushaResult(EResult r) { return nGetSeizouResult(r, 0, false); }
int32_t nGetTousekiResult(EResult r) { return nGetSeizouResult(r, 1, false); }
int32_t nGetJuusouResult(EResult r) { return nGetSeizouResult(r, 2, true); }
int32_t nGetOotateResult(EResult r) { return nGetSeizouResult(r, 3, true); }
int32_t nGetKogaiResult(EResult r) { return nGetSeizouResult(r, 4, true); }
int32_t nGetSenshaResult(EResult r) { return nGetSeizouResult(r, 5, true); }
int32_t nGetRendoResult(EResult r) { return nGetSeizouResult(r, 6, true); }

int32_t nGetMeiseiResult(EResult r) {
    const CResult* result = nullptr;
    int32_t designKind = -1;
    if (!bReadResult(r, result, designKind)) {
        return 0;
    }
    const int32_t kind = result->eGetResultKind();
    // Unlike the income outputs, kind 0 gives no fame here, even with a positive value.
    if (designKind == HOUSE_DESIGN_KIND_JUNSATSU && kind == kResultKindTwo) {
        return result->nGetResultValue(0);
    }
    // The same kind 3 record also answers nGetGoldResult or nGetFoodResult with its value 1, so
    // one record can report both income and fame.
    if ((designKind == HOUSE_DESIGN_KIND_ICHIBA || designKind == HOUSE_DESIGN_KIND_HATAKE) && kind == kResultKindThree) {
        return 1;
    }
    return 0;
}

EDESIGNTYPE eGetDesignType(EHouseDesign d) {
    const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(d);
    if (design == nullptr) {
        return DESIGNTYPE_NONE;
    }
    // A design kind not listed here has no type, and its type text is then null.
    switch (design->eGetKind()) {
        case HOUSE_DESIGN_KIND_ICHIBA:
        case HOUSE_DESIGN_KIND_HATAKE:
            return DESIGNTYPE_SHUUNYUU;
        case HOUSE_DESIGN_KIND_BOHEIJO:
        case HOUSE_DESIGN_KIND_KOUBOU:
        case HOUSE_DESIGN_KIND_KEIRYAKUFU:
        case HOUSE_DESIGN_KIND_TANSAKU:
        case HOUSE_DESIGN_KIND_JUNSATSU:
            return DESIGNTYPE_SONOTA;
        default:
            return DESIGNTYPE_NONE;
    }
}

const char* pGetDesignTypeStr(EDESIGNTYPE t) {
    // The unsigned comparison rejects negative types as well: -1 becomes 4294967295, which is not
    // below 2.
    return static_cast<uint32_t>(t) < static_cast<uint32_t>(DESIGNTYPE_NUM) ? kDesignTypeText[t] : nullptr;
}

// A design without a type arrives as -1 and gives null, so callers must check before printing.
const char* pGetDesignTypeStr(EHouseDesign d) { return pGetDesignTypeStr(eGetDesignType(d)); }

const char* pGetDesignName(EHouseDesign d) {
    // The buffer belongs to g_RingStringBuffer, not to the caller, and the size passed on must
    // match its capacity.
    char* text = g_RingStringBuffer.strGetBuffer();
    GetDesignNameStr(text, CRingStringBuffer::kBufferSize, d);
    return text;
}

void GetDesignNameStr(char* buffer, uint32_t size, EHouseDesign d) {
    // Size 0 must leave here, since size - 1 below would wrap to a huge length.
    if (buffer == nullptr || size == 0) {
        return;
    }
    std::string_view name;
    // A number that is neither -1 nor a known design leaves name empty, so the buffer receives
    // just the terminator.
    if (d == -1) {
        name = kAkichiText;
    } else if (const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(d); design != nullptr) {
        name = design->strGetName();
    }
    // One byte is kept for the terminator: an 8-byte name in a 5-byte buffer is cut to 4 bytes.
    const size_t length = name.size() < size - 1 ? name.size() : size - 1;
    // An empty view may hold a null pointer, which memcpy must not be given even for length 0.
    if (length > 0) {
        std::memcpy(buffer, name.data(), length);
    }
    buffer[length] = '\0';
}

int32_t nGetKanrenValue(const CHouseDesign* design, const CPerson* officer) {
    if (design == nullptr || officer == nullptr) {
        return 0;
    }
    // Fields 0 to 3 go through the officer's own getters, while 4, 6 and 7 are read straight from
    // the save record. Field 5 falls to the default.
    switch (design->nGetKanrenParam()) {
        case 0: return officer->nGetTousotsu();
        case 1: return officer->nGetBuryoku();
        case 2: return officer->nGetChiryoku();
        case 3: return officer->nGetSeiji();
        case 4: return officer->pGetRecord()->nGet<SPersonSaveData::kChuusei>();
        case 6: return officer->pGetRecord()->nGet<SPersonSaveData::kHeika>();
        case 7: return officer->pGetRecord()->nGet<SPersonSaveData::kTactics>();
        default: return 0;
    }
}

int32_t nGetKanrenValue(const CPerson* officer) {
    if (officer == nullptr) {
        return 0;
    }
    const CHouse* house = cGetHouseElement()->pcGetHouse(officer->eGetHouse());
    // A house without a design passes null on, and the other overload turns that into 0.
    return house != nullptr ? nGetKanrenValue(house->pGetDesign(), officer) : 0;
}

}  // namespace design_util
