// The chronicle's month blocks: the header, the transcript's messages, the AI's commits, what the
// secret plans did, the battle notes, the realm's changes and the forces' summaries.
#include "shell/headless/chronicle.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "shell/headless/sjis_text.h"
#include "events/event_file_reader.h"
#include "events/event_manager.h"
#include "modes/promotion/batteki_notes.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/hisaku_outcome_journal.h"
#include "text/mes_transcript.h"
#include "text/msg_text_util.h"

namespace chronicle {

namespace {

// The decisions of the strategy AI by number, as the commit lines name them.
constexpr const char* kDecisionNames[] = {
    "treatment of captives", "punishment",        "ranks",              "rewards",
    "stipend increase",      "surrender advice",  "sortie",             "secret plan",
    "search",                "research",          "goods negotiation",  "alliance",
    "alliance extension",    "officer movement",  "transport",          "recruitment and search",
    "weapon production",     "officer assignment", "construction",      "facility extension",
    "withdrawal request",    "raid request",      "goods purchase",     "subjugation",
};
// Taken from the table itself, so the bound checked in strCommitter follows any added entry. An
// entry's position is its decision number (6 is "sortie"), so a name inserted in the middle would
// relabel every decision after it.
constexpr int32_t kDecisionNameNum = static_cast<int32_t>(sizeof(kDecisionNames) / sizeof(kDecisionNames[0]));

// The officers' statuses by number, as the change lines name them.
constexpr const char* kMibunNames[] = {"not appeared", "undiscovered", "free", "serving", "captive", "dead",
                                       "out of play"};
// The position in the table is the status number here too, and strMibunName relies on this count
// to stay inside it.
constexpr int32_t kMibunNameNum = static_cast<int32_t>(sizeof(kMibunNames) / sizeof(kMibunNames[0]));

// A number outside the table is still printed, as "status 9" for 9, so an unexpected value shows
// up in the log instead of reading past the array.
std::string strMibunName(int32_t mibun) {
    return mibun >= 0 && mibun < kMibunNameNum ? kMibunNames[mibun] : "status " + std::to_string(mibun);
}

// " <name>" in UTF-8, or nothing for an empty name.
std::string strNamePart(const char* sjis) {
    const std::string name = headless_text::strSjisToUtf8(sjis);
    return name.empty() ? std::string() : " " + name;
}

// Null means the force is not there. TakeRealmPicture stores that as false, AppendForceSummaries
// skips the force and strForce falls back on a remembered name. The number is not checked here, so
// strForce turns negative ones away first.
CForce* pcChronicleForce(int32_t f) { return pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f))); }

std::string strDistrict(int32_t d) {
    return d < 0 ? std::string("no district") : "district " + std::to_string(d);
}

// Who made a commit: the AI decision and its district, or nobody of the AI.
std::string strCommitter(int32_t decision, int32_t district) {
    // A negative decision marks a commit that no AI decision made; its district is then left out.
    if (decision < 0) {
        return "outside the AI";
    }
    // A decision past the table keeps its number: 30 in district 2 gives "decision, decision 30,
    // district 2", while 6 gives "sortie, decision 6, district 2".
    const std::string name = decision < kDecisionNameNum ? kDecisionNames[decision] : "decision";
    return name + ", decision " + std::to_string(decision) + ", " + strDistrict(district);
}

// A record argument of a message by its kind and number.
std::string strMessageRecord(const SMesArg& arg) {
    const int32_t n = arg.nObjectNumber;
    switch (arg.nObjectKind) {
    case -1:
        return "none";
    case OBJECT_KIND_PERSON:
        return strOfficer(n);
    case OBJECT_KIND_CITY:
        return strCity(n);
    case OBJECT_KIND_FORCE:
        return strForce(n);
    case OBJECT_KIND_DISTRICT:
        return strDistrict(n);
    case OBJECT_KIND_ITEM: {
        // The sign is tested before the cast and the lookup, so a negative item number prints as a
        // bare number without touching the item table.
        const CItem* item = n >= 0 ? pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n))) : nullptr;
        return "item " + std::to_string(n) + (item != nullptr ? strNamePart(item->strGetName()) : std::string());
    }
    case OBJECT_KIND_GUNZEI:
        return "army " + std::to_string(n);
    case OBJECT_KIND_FOREIGNER_FORCE:
        return "foreign force " + std::to_string(n);
    case OBJECT_KIND_FOREIGNER_GUNZEI:
        return "foreign army " + std::to_string(n);
    case OBJECT_KIND_FOREIGNER_CITY:
        return "foreign city " + std::to_string(n);
    case OBJECT_KIND_FOREIGNER_DISTRICT:
        return "foreign district " + std::to_string(n);
    default:
        // An unlisted kind prints its number, and the record number only when that is not
        // negative, so nothing in the message is silently dropped.
        return "record of kind " + std::to_string(arg.nObjectKind) + (n >= 0 ? " " + std::to_string(n) : "");
    }
}

// Joins the arguments in their stored order, ": " before the first and ", " before the others. A
// message with the numbers 5 and 12 gives ": 5, 12", and one without arguments gives an empty
// string, so the caller needs no case for it.
std::string strMessageArgs(const SMesArgSnapshot& message) {
    std::string out;
    // Bounded by the array's size as well as by the recorded count, so a larger count cannot read
    // past aArg.
    for (uint32_t i = 0; i < message.uiArgCount && i < CMsgArgs::kArgMax; ++i) {
        const SMesArg& arg = message.aArg[i];
        out += i == 0 ? ": " : ", ";
        switch (arg.eKind) {
        case CMsgArgs::ARG_BASE:
            out += strMessageRecord(arg);
            break;
        case CMsgArgs::ARG_NUM:
            out += std::to_string(arg.nValue);
            break;
        case CMsgArgs::ARG_STR:
            out += "\"" + headless_text::strSjisToUtf8(arg.szText) + "\"";
            break;
        }
    }
    return out;
}

// A shown text without its font and link codes, in UTF-8.
std::string strPlainText(const char* text) {
    // The codes are cut out while the text is still Shift-JIS and the rest is converted in one go.
    // Testing single bytes is sound because the second byte of a Shift-JIS pair is never below
    // 0x40, so it cannot be mistaken for 0x1B, 0x1C or 0x1D.
    std::string plain;
    for (const char* p = text; *p != '\0';) {
        int32_t length = 0;
        const auto c = static_cast<uint8_t>(*p);
        if (c == 0x1B) {
            CheckEscapeCode(p, nullptr, nullptr, &length);
        } else if (c == 0x1C || c == 0x1D) {
            CheckLinkPopCode(p, nullptr, &length);
        } else {
            plain += *p++;
            continue;
        }
        // A code whose length comes back as zero is stepped over by one byte; without that the
        // loop would stay on it for ever.
        p += length > 0 ? static_cast<size_t>(length) : 1;
    }
    return headless_text::strSjisToUtf8(plain.c_str());
}

// Entries the transcript no longer holds come back as null. They are counted and reported in one
// line ahead of the next entry that was kept: with entries 0 to 2 gone and 3 kept, the line says 3
// earlier messages.
void AppendMessages(std::string& out) {
    const uint32_t count = mes_transcript::uiGetCount();
    uint32_t lost = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i);
        if (entry == nullptr) {
            ++lost;
            continue;
        }
        if (lost != 0) {
            out += "  (" + std::to_string(lost) + " earlier messages of the month were not kept)\n";
            // Reset so that the same gap is not announced again before each later message.
            lost = 0;
        }
        std::string line = "  ";
        switch (entry->eKind) {
        case MES_KIND_PERSON:
            line += "speech of " + strOfficer(entry->nSpeaker) + ", ";
            break;
        case MES_KIND_STILL:
            line += "still " + std::to_string(entry->nStillKind) + "/" + std::to_string(entry->nStill) + ", ";
            break;
        case MES_KIND_YES_NO:
            // Only 1 counts as yes; every other answer value prints as no.
            line += std::string("question answered ") + (entry->nAnswer == 1 ? "yes" : "no") + ", ";
            break;
        case MES_KIND_NARRATION:
            break;
        }
        // A numbered message prints its shown text when there is one, otherwise its arguments, so
        // it can still be identified. An entry with a negative number has only its text to print.
        if (entry->message.nMessage >= 0 && entry->szText[0] != '\0') {
            line += "message " + std::to_string(entry->message.nMessage) + ": \"" + strPlainText(entry->szText) + "\"";
        } else if (entry->message.nMessage >= 0) {
            line += "message " + std::to_string(entry->message.nMessage) + strMessageArgs(entry->message);
        } else {
            line += "text \"" + headless_text::strSjisToUtf8(entry->szText) + "\"";
        }
        out += line + "\n";
    }
}

// The events fired in the month, each after its script ended: its number, trigger kind, file set and
// chunk.
void AppendEvents(std::string& out) {
    for (uint32_t i = 0; i < event_fired_journal::uiGetCount(); ++i) {
        const SEventFired* fired = event_fired_journal::pGet(i);
        if (fired == nullptr) {
            continue;
        }
        char title[kEventFileNameBytes] = {};
        if (!bGetEventFileTitle(title, fired->id)) {
            title[0] = '?';
        }
        // The marker for an event without a number is written as "none", since printed as a number
        // it would look like a real event.
        out += "  event " +
               (fired->uiNumber == EventFileHeader::kNoEventNumber ? std::string("none") : std::to_string(fired->uiNumber)) +
               " kind " + std::to_string(fired->nKind) + " file " + title + " chunk " + std::to_string(fired->uiChunk) +
               "\n";
    }
}

void AppendCommits(std::string& out) {
    for (uint32_t i = 0; i < g_CommitJournal.uiGetCount(); ++i) {
        const SCommitEntry* entry = g_CommitJournal.pGetEntry(i);
        // A null command name becomes "?", because building a std::string from a null pointer is
        // undefined.
        std::string line = "  commit " + std::string(entry->pszCommand != nullptr ? entry->pszCommand : "?") + " (" +
                           strCommitter(entry->nDecision, entry->nDistrict) + "):";
        // The fields are printed raw, in the order the commit stored them; the capacity test keeps
        // a larger recorded count inside anField.
        for (uint32_t f = 0; f < entry->uiFieldNum && f < SCommitEntry::kFieldCapacity; ++f) {
            line += " " + std::to_string(entry->anField[f]);
        }
        out += line + "\n";
    }
}

// The secret plans' guards and effects of the month: an aimed plan's guard (not guarded, or the
// guard officer's rate against the draw and whether it blocked), plan 4's hastened units, plan 24's
// sealed techniques and, when it ends, those applied again.
void AppendPlans(std::string& out) {
    // Here the first null ends the list, the opposite of the messages, where the early entries are
    // the ones lost. All from that point on are counted as missing: with 10 outcomes and a null at
    // index 8, the line reports 2 later ones.
    const uint32_t count = hisaku_outcome_journal::uiGetCount();
    for (uint32_t i = 0; i < count; ++i) {
        const SHisakuOutcome* o = hisaku_outcome_journal::pGet(i);
        if (o == nullptr) {
            out += "  (" + std::to_string(count - i) + " later plan outcomes of the month were not kept)\n";
            break;
        }
        const std::string plan = "  plan " + std::to_string(o->eHisaku);
        switch (o->eKind) {
        case SHisakuOutcome::KIND_GUARD:
            out += plan + " of " + strForce(o->eForce) + " against " + strForce(o->eTargetForce) + ": ";
            // No guard attempt was made, so rate and draw are not printed; a negative guard number
            // tells a missing officer from one who did not guard.
            if (o->bTried == 0) {
                out += o->eGuard < 0 ? "no guard officer\n" : "not guarded by " + strOfficer(o->eGuard) + "\n";
            } else {
                // Whether the plan was blocked is read from the stored flag and not worked out
                // again from rate and draw, so the line shows what the game decided.
                out += "guarded by " + strOfficer(o->eGuard) + ", rate " + std::to_string(o->nRate) + " against draw " +
                       std::to_string(o->nDraw) + (o->bBlocked != 0 ? ", blocked\n" : ", passes\n");
            }
            break;
        case SHisakuOutcome::KIND_HASTE:
            out += plan + " of " + strForce(o->eForce) + ": " + std::to_string(o->nCount) +
                   " moves and transports set to one turn\n";
            break;
        case SHisakuOutcome::KIND_SEAL:
            out += plan + " of " + strForce(o->eForce) + ": " + std::to_string(o->nCount) + " city techniques of " +
                   strForce(o->eTargetForce) + " sealed\n";
            break;
        case SHisakuOutcome::KIND_UNSEAL:
            out += plan + " against " + strForce(o->eTargetForce) + " ends: " + std::to_string(o->nCount) +
                   " city techniques work again\n";
            break;
        }
    }
}

// The start picture goes to strForce for both sides, so a force destroyed later in the same month
// is still named.
void AppendNegotiations(std::string& out, const std::vector<SGaikouKoushouNote>& notes, const SRealmPicture& start) {
    for (const SGaikouKoushouNote& note : notes) {
        out += "  negotiation of " + strForce(note.nForce, &start) + " (envoy " + strOfficer(note.nEnvoy) + ") with " +
               strForce(note.nTarget, &start);
        // An envoy who was not received made no offer to report, so the line ends here without
        // demand or tribute.
        if (!note.bReceived) {
            out += ": not received\n";
            continue;
        }
        out += ": demand " + std::to_string(note.nDemandKind) + "/" + std::to_string(note.nDemandValue) + ", tribute " +
               std::to_string(note.nOfferKind) + "/" + std::to_string(note.nOfferValue) + "; " +
               (note.bAgreed ? "agreed" : "not agreed") + "\n";
    }
}

// Side 0 is the attacker and side 1 the defender, as the winner texts in AppendBattles assume. The
// soldier count is the one from before the battle.
std::string strBattleSide(const STurnBattleNote& note, int32_t side, const SRealmPicture& start) {
    return strForce(note.anForce[side], &start) + " (army " + std::to_string(note.anArmy[side]) + ", " +
           std::to_string(note.anArmies[side]) + (note.anArmies[side] == 1 ? " army, " : " armies, ") +
           std::to_string(note.anSoldiersBefore[side]) + " soldiers)";
}

void AppendBattles(std::string& out, const std::vector<STurnBattleNote>& battles, const SRealmPicture& start) {
    for (const STurnBattleNote& note : battles) {
        switch (note.eKind) {
        case STurnBattleNote::KIND_CAPTURE:
            out += "  capture of " + strCity(note.nCity) + " by " + strForce(note.anForce[0], &start) + " from " +
                   strForce(note.nCityForceBefore, &start) + " without a battle\n";
            break;
        case STurnBattleNote::KIND_BATTLE: {
            const char* outcome = note.nOutcome == kAvanBattleShown ? "shown" : "unseen";
            // Any winner value other than 0 or 1 reads as no winner.
            const char* winner = note.nWinnerSide == 0 ? "the attackers win"
                                 : note.nWinnerSide == 1 ? "the defenders hold" : "no side wins";
            // Losses are soldiers before less soldiers after: 5000 and 4200 give 800. The note's
            // separate wounded counts are not included, though the check in OnTurnBattle does add
            // them.
            out += "  battle at " + strCity(note.nCity) + " (" + outcome + "): " + strBattleSide(note, 0, start) +
                   " against " + strBattleSide(note, 1, start) + "; " + winner + "; losses " +
                   std::to_string(note.anSoldiersBefore[0] - note.anSoldiersAfter[0]) + " and " +
                   std::to_string(note.anSoldiersBefore[1] - note.anSoldiersAfter[1]) + "; ticks " +
                   std::to_string(note.nTicks) + ", end reason " + std::to_string(note.nEndReason) + "\n";
            break;
        }
        case STurnBattleNote::KIND_NONE:
            break;
        }
    }
}

// Compares two pictures and sees nothing in between, so a city taken and retaken within the month
// leaves no line here, while its battles are still listed by AppendBattles.
void AppendRealmChanges(std::string& out, const SRealmPicture& start, const SRealmPicture& end) {
    for (int32_t c = 0; c < SRealmPicture::kCityNum; ++c) {
        if (start.anCityForce[c] != end.anCityForce[c]) {
            out += "  " + strCity(c) + " passes from " + strForce(start.anCityForce[c], &start) + " to " +
                   strForce(end.anCityForce[c], &end) + "\n";
        }
    }
    // A destroyed force is named from the start picture, as its live record is gone by now; a
    // risen one takes the end picture.
    for (int32_t f = 0; f < SRealmPicture::kForceNum; ++f) {
        if (start.abForce[f] && !end.abForce[f]) {
            out += "  " + strForce(f, &start) + " is destroyed\n";
        } else if (!start.abForce[f] && end.abForce[f]) {
            out += "  " + strForce(f, &end) + " rises\n";
        }
    }
    for (int32_t p = 0; p < SRealmPicture::kOfficerNum; ++p) {
        // A slot without an officer counts as not appeared, in both pictures, so a record created
        // during the month is handled like one whose status changed.
        const int32_t before = start.abOfficer[p] ? start.anMibun[p] : kMibunMitoujou;
        const int32_t after = end.abOfficer[p] ? end.anMibun[p] : kMibunMitoujou;
        const int32_t from = start.anServing[p];
        const int32_t to = end.anServing[p];
        if (before == after && from == to) {
            continue;
        }
        const std::string who = "  " + strOfficer(p);
        // A record entered already dead (the promoted officer, held out of play while he trains and
        // travels) has neither appeared nor died: he appears when he comes into play from it.
        const bool enteredDead = before == kMibunMitoujou && after == kMibunShibou;
        if (enteredDead) {
            out += who + " is entered out of play\n";
        } else if ((before == kMibunMitoujou || before == kMibunShibou) && after != kMibunMitoujou &&
                   after != kMibunShibou) {
            // An officer can get two lines: one who appears already serving is listed here and
            // again below as joining his force. Changes between other statuses, such as
            // undiscovered to free, write nothing by themselves.
            out += who + " appears (" + strMibunName(after) + ")\n";
        } else if (before != kMibunShibou && after == kMibunShibou) {
            out += who + " dies\n";
        }
        // The dead stop here, so a death is not also told as leaving a force.
        if (from == to || after == kMibunShibou) {
            continue;
        }
        // Here -1 stands for serving nobody. Two real forces make a move, only the first a
        // departure with the status he now has, only the second a joining.
        if (from != -1 && to != -1) {
            out += who + " leaves " + strForce(from, &start) + " for " + strForce(to, &end) + "\n";
        } else if (from != -1) {
            out += who + " leaves " + strForce(from, &start) + " (now " + strMibunName(after) + ")\n";
        } else {
            out += who + " joins " + strForce(to, &end) + "\n";
        }
    }
}

// Reads the live records, not a picture, so the figures are those at the moment of the call.
void AppendForceSummaries(std::string& out) {
    for (int32_t f = 0; f < SRealmPicture::kForceNum; ++f) {
        const CForce* force = pcChronicleForce(f);
        if (force == nullptr) {
            continue;
        }
        // Summed in 64 bits, so adding up many districts cannot overflow the total.
        int64_t soldiers = 0;
        int32_t districts = 0;
        CDistrict* const* managed = force->pGetManagingDistrictsArray(&districts);
        for (int32_t i = 0; i < districts; ++i) {
            // The managed array can hold empty entries, which are passed over.
            if (managed[i] != nullptr) {
                soldiers += managed[i]->CalcTotalAllSoldier(1);
            }
        }
        out += "  " + strForce(f) + ": cities " + std::to_string(force->CalcTotalCityNum()) + ", officers " +
               std::to_string(force->CalcTotalPersonNum()) + ", gold " +
               std::to_string(force->nGetGoldTotal()) + ", food " + std::to_string(force->nGetFoodTotal()) +
               ", soldiers " + std::to_string(soldiers) + "\n";
    }
}

// Turn and month both count from zero, hence the two additions: turn 0 prints as "month 1 (month
// counter 0)". The year is printed as it is.
std::string strCalendar() {
    const int32_t turn = g_GameData.nGetCurrentTurn();
    return "month " + std::to_string(turn + 1) + " (month counter " + std::to_string(turn) + "), year " +
           std::to_string(g_GameData.nGetCurrentYear()) + " month " +
           std::to_string(static_cast<int32_t>(g_GameData.eGetCurrentMonth()) + 1);
}

}  // namespace

int32_t nPlayMonth() { return g_GameData.nGetCurrentTurn() + 1; }

// Copies plain numbers and converted names, no pointers, so a picture stays valid after the
// records change or vanish.
SRealmPicture TakeRealmPicture() {
    SRealmPicture picture{};
    for (int32_t c = 0; c < SRealmPicture::kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // A missing city is stored as -1, which strForce prints as "no force".
        picture.anCityForce[c] = city != nullptr ? static_cast<int32_t>(city->eGetForce()) : -1;
    }
    for (int32_t f = 0; f < SRealmPicture::kForceNum; ++f) {
        const CForce* force = pcChronicleForce(f);
        picture.abForce[f] = force != nullptr;
        // Kept so that strForce can name the force once its record is gone.
        picture.astrForceName[f] = force != nullptr ? headless_text::strSjisToUtf8(force->strGetName()) : std::string();
    }
    for (int32_t p = 0; p < SRealmPicture::kOfficerNum; ++p) {
        const CPerson* person = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        picture.abOfficer[p] = person != nullptr;
        picture.anMibun[p] = person != nullptr ? static_cast<int32_t>(person->eGetMibun()) : kMibunMitoujou;
        // Serving needs an officer in service and a force that exists. When a force falls, those
        // still recorded under it therefore read as -1 and are listed as leaving it. The null test
        // must come first, as the later terms use the person.
        picture.anServing[p] = person != nullptr && person->IsGeneki() && pcChronicleForce(person->eGetForce()) != nullptr
                                   ? static_cast<int32_t>(person->eGetForce())
                                   : -1;
    }
    return picture;
}

std::string strOfficer(int32_t officer) {
    const CPerson* person =
        officer >= 0 ? pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(officer))) : nullptr;
    return "officer " + std::to_string(officer) + (person != nullptr ? strNamePart(person->strGetFullName()) : "");
}

std::string strCity(int32_t city) {
    if (city < 0) {
        return "no city";
    }
    const CCity* record = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(city)));
    return "city " + std::to_string(city) + (record != nullptr ? strNamePart(record->strGetName()) : "");
}

// The live name wins; the fallback picture is used only when the force has no record. A force that
// has neither prints as its number alone.
std::string strForce(int32_t force, const SRealmPicture* fallback) {
    if (force < 0) {
        return "no force";
    }
    std::string name;
    if (const CForce* record = pcChronicleForce(force)) {
        name = headless_text::strSjisToUtf8(record->strGetName());
    } else if (fallback != nullptr && force < SRealmPicture::kForceNum) {
        name = fallback->astrForceName[force];
    }
    return "force " + std::to_string(force) + (name.empty() ? std::string() : " " + name);
}

std::string strNewGameLine() {
    const SScenarioHeader& header = *g_GameData.pGetScenarioHeader();
    // The title field has a fixed length and may fill it completely, so the extra zeroed byte
    // guarantees the terminator that strNamePart needs.
    char title[SScenarioHeader::kTitle.uiLength + 1] = {};
    std::memcpy(title, header.pbyGet<SScenarioHeader::kTitle>(), SScenarioHeader::kTitle.uiLength);
    int32_t player = -1;
    // Stops at the first player's force, so the lowest number is named when there are several;
    // with none, player stays -1 and prints as "no force".
    for (int32_t f = 0; f < SRealmPicture::kForceNum && player < 0; ++f) {
        const CForce* force = pcChronicleForce(f);
        player = force != nullptr && force->IsPlayers() ? f : -1;
    }
    return "== a new game from the menu: scenario " + std::to_string(header.nGet<SScenarioHeader::kScenario>()) +
           strNamePart(title) + ", year " + std::to_string(header.nGet<SScenarioHeader::kStartYear>()) + " month " +
           std::to_string(header.nGet<SScenarioHeader::kStartMonth>() + 1) + ", the player's " + strForce(player) +
           " ==\n";
}

// The listeners were registered with a raw pointer to this object, so they must be released before
// it goes away.
CChronicle::~CChronicle() { End(); }

// May be called again while listening: the registration is skipped and only the record starts
// afresh.
void CChronicle::Begin() {
    if (!m_bListening) {
        SetTurnBattleListener(this);
        SetGaikouKoushouListener(this);
        batteki::SetNoteListener(&HearBatteki, this);
        m_bListening = true;
    }
    Restart();
}

void CChronicle::End() {
    // Released only while it is still this object, so a listener registered by somebody else in
    // the meantime is left in place.
    if (m_bListening && pGetTurnBattleListener() == this) {
        SetTurnBattleListener(nullptr);
    }
    if (m_bListening && pGetGaikouKoushouListener() == this) {
        SetGaikouKoushouListener(nullptr);
    }
    if (m_bListening) {
        batteki::SetNoteListener(nullptr, nullptr);
    }
    m_bListening = false;
}

// Empties the shared journals as well as the object's own lists, so whatever they still held is
// dropped. m_BattleProblems is left alone and waits for TakeBattleProblems.
void CChronicle::Restart() {
    m_Start = TakeRealmPicture();
    m_Battles.clear();
    m_Negotiations.clear();
    m_Batteki.clear();
    mes_transcript::Clear();
    g_CommitJournal.Clear();
    hisaku_outcome_journal::Clear();
    event_fired_journal::Clear();
}

// A loaded game's first pass plays the month it was saved in from the player's turn on (his commands,
// the computer's turn, the battles): what it showed and did is listed under the loaded line as a
// month's block lists it, without the forces' lines; a pass that did nothing is the line alone.
std::string CChronicle::strLoadedPass(int32_t slot) {
    std::string out = "== loaded from slot " + std::to_string(slot) + ": " + strCalendar() + " ==\n";
    AppendPassRecord(out);
    // Must follow AppendPassRecord, which reads the very lists and journals that are cleared here.
    Restart();
    return out;
}

// Only reads the record; each caller has to clear it afterwards or the next block repeats it. The
// picture taken for the comparison is returned so that it can serve as the next month's start.
SRealmPicture CChronicle::AppendPassRecord(std::string& out) {
    AppendMessages(out);
    for (const std::string& line : m_Batteki) {
        out += "  " + line + "\n";
    }
    AppendEvents(out);
    AppendCommits(out);
    AppendPlans(out);
    AppendNegotiations(out, m_Negotiations, m_Start);
    AppendBattles(out, m_Battles, m_Start);
    SRealmPicture end = TakeRealmPicture();
    AppendRealmChanges(out, m_Start, end);
    return end;
}

std::string CChronicle::strMonthPassed() {
    std::string out = "== " + strCalendar() + " ==\n";
    const SRealmPicture end = AppendPassRecord(out);
    AppendForceSummaries(out);
    // Starting from the picture just compared, and not from a new one, leaves no gap between two
    // months in which a change could go unlisted.
    m_Start = end;
    m_Battles.clear();
    m_Negotiations.clear();
    m_Batteki.clear();
    mes_transcript::Clear();
    g_CommitJournal.Clear();
    hisaku_outcome_journal::Clear();
    event_fired_journal::Clear();
    return out;
}

std::string CChronicle::strMonthSoFar(int32_t loadedSlot) {
    std::string record;
    AppendPassRecord(record);
    // Tested before the summaries are added, since they would make an uneventful month look as if
    // something had happened. A pass from a loaded game gets no summaries.
    if (!record.empty() && loadedSlot < 0) {
        AppendForceSummaries(record);
    }
    const std::string header = loadedSlot >= 0 ? "== loaded from slot " + std::to_string(loadedSlot) + ": " + strCalendar() + ", so far ==\n"
                                               : "== so far in " + strCalendar() + " ==\n";
    // Runs even when nothing was recorded, so the next block starts from the present state.
    Restart();
    return record.empty() ? std::string() : header + record;
}

// Takes only messages and events and clears only those two journals; battles, negotiations,
// commits and the start picture stay as they are.
std::string CChronicle::strAfterLastMonth() {
    std::string out;
    AppendMessages(out);
    AppendEvents(out);
    mes_transcript::Clear();
    event_fired_journal::Clear();
    return out;
}

void CChronicle::OnTurnBattle(const STurnBattleNote& note) {
    if (note.eKind != STurnBattleNote::KIND_NONE) {
        m_Battles.push_back(note);
    }
    // A capture has no fight to check, so only real battles go on to the soldier count.
    if (note.eKind != STurnBattleNote::KIND_BATTLE) {
        return;
    }
    // No battle makes soldiers: each side's soldiers, reserves and wounded after it are at most those
    // before it.
    for (int32_t side = 0; side < STurnBattleNote::kSideNum; ++side) {
        // Widened before the addition, so two large 32-bit counts cannot overflow.
        const int64_t before = static_cast<int64_t>(note.anSoldiersBefore[side]) + note.anWoundedBefore[side];
        const int64_t after = static_cast<int64_t>(note.anSoldiersAfter[side]) + note.anWoundedAfter[side];
        // With 5000 soldiers and 300 wounded before, 5100 and 200 after is accepted, as 5300 is
        // not more than 5300; 5100 and 250 is recorded as a problem.
        if (after > before) {
            m_BattleProblems.push_back("the battle at " + strCity(note.nCity) + " left side " + std::to_string(side) +
                                       " " + std::to_string(after) + " soldiers and wounded of " +
                                       std::to_string(before));
        }
    }
}

std::vector<std::string> CChronicle::TakeBattleProblems() {
    std::vector<std::string> problems;
    // The swap hands the list over and leaves the member empty, so each problem is reported once.
    problems.swap(m_BattleProblems);
    return problems;
}

void CChronicle::OnGaikouKoushou(const SGaikouKoushouNote& note) { m_Negotiations.push_back(note); }

// Static because the notes' listener is a plain function with a context pointer; Begin passes this
// as that context, which makes the cast back valid.
void CChronicle::HearBatteki(void* context, const char* line) {
    static_cast<CChronicle*>(context)->m_Batteki.emplace_back(line);
}

}  // namespace chronicle
