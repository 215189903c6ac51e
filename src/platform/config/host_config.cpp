// The host configuration's parser: options, the two folder variables and the folder checks.
#include "platform/config/host_config.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

// The options; each is given at most once.
enum EOption : int32_t {
    // The values index both kOptions and the given array of bParseHostConfig, which turns the row
    // a name was found in straight into an EOption. An enumerator and its table row must therefore
    // be added, moved or removed together, or a name would run another option's case.
    OPTION_HEADLESS,
    OPTION_CONTENT,
    OPTION_SAVE,
    OPTION_ACCOUNT,
    OPTION_CLOCK,
    OPTION_EXIT_AFTER_FRAMES,
    OPTION_GPU,
    OPTION_WINDOW,
    OPTION_AUDIO,
    OPTION_BOSS_DIR,
    OPTION_ERREULA_ANSWER,
    OPTION_NEW,
    OPTION_FORCE,
    OPTION_SEED,
    OPTION_LOAD,
    OPTION_QUIT,
    OPTION_ONLINE,
    OPTION_ONLINE_SCRIPT,
    OPTION_ONLINE_LOG,
    OPTION_ONLINE_NAME,
    OPTION_INPUT,
    OPTION_MONTHS,
    OPTION_SAVE_AT,
    OPTION_SLOT,
    OPTION_CHRONICLE,
    OPTION_BATTLE,
    OPTION_BATTLE_SHOWN,
    OPTION_BATTLE_LOG,
    OPTION_BATTLE_TICKS,
    OPTION_BATTLE_UNITS,
    OPTION_BATTLE_ORDERS,
    OPTION_BATTLE_AI,
    OPTION_BATTLE_AI_LOG,
    OPTION_BATTLE_ALGO,
    OPTION_BATTLE_INPUT,
    OPTION_BATTLE_PLAYER,
    OPTION_DUEL,
    OPTION_DUEL_MODE,
    OPTION_DUEL_LOG,
    OPTION_BASE_SAVE,
    OPTION_BASE_TITLE,
    OPTION_UTC_OFFSET,
    OPTION_WINDOW_CHECK,
    OPTION_HELP,
    // Stays last, since it sizes the table and the given array. A table short of a row would still
    // compile, with a null pcName in the row left over, and the name search would pass that null
    // to strlen.
    OPTION_COUNT,
};

// An option: its name, the form of its value (null: it takes none) and its meaning, one line of help
// per '\n'. The help text and README's list of options are made from this table.
struct SOptionName {
    const char* pcName;
    const char* pcValue;
    const char* pcMeaning;

    // Decides in the parser whether an argument without "=" takes the next argument as its value,
    // and in the help text whether "=" and the value's form are printed.
    bool isTakingValue() const { return pcValue != nullptr; }
};

// The ranges in these texts are written out by hand, while the checks in bApplyOption and its
// helpers use constants, so a changed bound has to be edited in both places. A '\n' starts a new
// help line, which strHostOptionList indents to the column of the meanings, so the texts carry no
// indentation of their own.
constexpr SOptionName kOptions[OPTION_COUNT] = {
    {"--headless", nullptr,
     "no window: the error viewer prints each message to standard error\nand answers it by itself"},
    {"--content", "DIR", "the disc content (else $QUOR_CONTENT_DIR, else the sample content)"},
    {"--save", "DIR",
     "the save data (else $QUOR_SAVE_DIR, else $XDG_DATA_HOME/quor, else\n~/.local/share/quor), made with "
     "its parents when missing"},
    {"--account", "N", "the account slot, 1 to 12"},
    {"--clock", "stepped|real",
     "the platform clock: real time, or one frame (1/60 s) per presented\nframe and per sleep (headless runs step unless real is asked)"},
    {"--exit-after-frames", "N", "ask the program to exit after N presented frames"},
    {"--gpu", "null|gl",
     "the GPU renderer: none (the default, else $QUOR_GPU), or OpenGL ES\nthrough EGL without a window (Mesa); "
     "QUOR_GPU_DUMP=DIR writes\npresented frames as PNG files"},
    {"--window", nullptr,
     "the desktop window (excludes --headless; QUOR_DISPLAY=window does\nthe same)"},
    {"--audio", "null|sdl",
     "the sound's output: none, written only with QUOR_AUDIO_DUMP=DIR (the\ndefault), or the desktop's "
     "audio device (the default with --window)"},
    {"--boss-dir", "DIR",
     "the folder content delivery takes its data from (its tasks are kept\nin the folder boss of the save data)"},
    {"--erreula-answer", "BUTTON[@FRAMES]",
     "the error viewer's automatic answer, right or left, FRAMES frames\nafter a message shows (default "
     "right@10)"},
    {"--new", "SCENARIO",
     "run script: set up a new game of this scenario (--months, --battle and\n--duel without --new, --load, "
     "--quit or --input set up one of\nscenario 0)"},
    {"--force", "F", "its player's force (default: the first existing force)"},
    {"--seed", "K", "its seed, 0 to 4294967295 (default: the platform time); with --input,\nthe seed of a new game the script starts"},
    {"--load", "SLOT", "run script: load this save slot (0 to 14) instead"},
    {"--quit", nullptr, "run script: quit at the first menu"},
    {"--online", nullptr,
     "run script: enter the online room at the first menu instead, and quit\nat the next"},
    {"--online-script", "FILE",
     "the online scenes' answers, one a line: leave, battle, mock0, mock1,\ndeck K1..K6, compose BASE M1..., ranking [ID], customize B A P, save,\ndump NAME, gpu gl|null (the next scene ready to answer written as\nNAME.png under QUOR_GPU_DUMP; the next scene made, or the one ready to\nanswer, drawn by that backend), surrender (the next battle's player\nholds ZL and ZR and presses - again and again; default: leave)"},
    {"--online-log", "PATH",
     "the online layer's transcript: its state changes, application errors,\nhandlers and sockets; its folder must exist"},
    {"--online-name", "NAME",
     "the name a new player registers on the first entry, typed on the\nkeyboard (default: QUOR1)"},
    {"--input", "PATH",
     "play this input script into the GamePad from the first frame instead\n(press, hold, wait, stick, touch, "
     "drag, keyboard: one a line)"},
    {"--months", "N",
     "hand the game to the computer and play it to the end of month N\n(1 to 32768), writing its chronicle; "
     "then the orderly end"},
    {"--save-at", "M", "after month M (at most N) save the game to the slot of --slot and go on"},
    {"--slot", "K", "the save slot of --save-at, 0 to 14"},
    {"--chronicle", "PATH",
     "the chronicle's file (default standard output); its folder must exist;\nwith --input and no --months "
     "the player's game is chronicled month by\nmonth, not handed to the computer"},
    {"--battle", "first|A:D|campaign:S|tutorial:T|setup",
     "after the new game is set up, fight one battle and end: the first\npair of neighbouring cities of "
     "different forces in city order, the\nlower city attacking, or city A against city D (0 to 39); a map\n"
     "war unless --battle-shown; or campaign stage S's battle (0 to 29) or\ntutorial battle T (0 to 2), both "
     "shown; or the battle the battle\nset-up editor composes, which the script of --battle-input plays"},
    {"--battle-shown", nullptr, "the battle runs shown, frame by frame on the stepped clock"},
    {"--battle-log", "PATH",
     "the battle's per-tick log (default standard output); its folder\nmust exist; with --input and --chronicle, "
     "the orders of the battles\nthe player's game fights"},
    {"--battle-ticks", "N", "end the battle after N ticks (1 to 2147483647), without settlement"},
    {"--battle-units", nullptr,
     "the units' lines in the battle's log every tenth tick"},
    {"--battle-orders", "PATH",
     "the order lines of a battle log given to the battle at their steps,\nwhere the battle AI gives its orders"},
    {"--battle-ai", "on|off", "off: the battle AI gives no orders (default on)"},
    {"--battle-ai-log", nullptr, "the battle AI's lines in the battle's log at each AI step"},
    {"--battle-algo", "A:D",
     "the battle AI's strategies of side 0 and side 1 (0 to 12, - keeps the\nchoice) set after the choice at battle start"},
    {"--battle-input", "PATH",
     "play this input script (the --input lines) into the shown battle, the\nplayer commanding the attacker's "
     "first army in operation mode 0, or\ninto the duel on its screen (--duel-mode=screen), the player playing\n"
     "side 0's cards"},
    {"--battle-player", "S",
     "with --battle-input, the player commands side S's first army (0 or 1,\ndefault 0); with 1 he places "
     "the defenders' armies before the battle;\nin a duel he plays side S's cards, placing his army first"},
    {"--duel", "first|A:B",
     "after the new game is set up, fight one duel and end: the two officers\nof highest war ability of different "
     "forces, or officers A and B (0 to\n1499), each leading a one-unit army of his force"},
    {"--duel-mode", "rules|short|screen",
     "the duel without a screen (default), with its short presentation, or\non the duel screen"},
    {"--duel-log", "PATH", "the duel's log (default standard output); its folder must exist"},
    {"--base-save", "DIR", "the base edition's save data, read only (else none: nothing to import)"},
    {"--base-title", "HEX", "the base edition's title identifier, 16 hexadecimal digits"},
    {"--utc-offset", "+HH:MM",
     "the local time the save slots' times are shown in, -12:00 to +14:00\n(default +00:00)"},
    {"--window-check", nullptr,
     "open the desktop window and close it again, nothing else: exit 0 when\nit opens, else 1 with the reason "
     "on standard error (./dev run asks it\nwhether to play in the window)"},
    {"--help", nullptr, "this list of options, on standard output"},
};

// The column where the meanings start in the list of options.
constexpr size_t kMeaningColumn = 32;
constexpr const char* kOptionIndent = "    ";

// The largest scenario number: the game keeps it in a byte whose last value means none.
constexpr uint32_t kMaxScenario = 254;
// 2147483647, the largest int32_t. Numbers are parsed as uint32_t and then cast to signed fields;
// this bound keeps the cast from changing the value.
constexpr uint32_t kMaxNumber = 0x7FFFFFFFu;

// Each of these variables yields to its option on the command line, and one set to nothing counts
// as not set.
constexpr const char* kContentVariable = "QUOR_CONTENT_DIR";
constexpr const char* kSaveVariable = "QUOR_SAVE_DIR";
constexpr const char* kDisplayVariable = "QUOR_DISPLAY";
constexpr const char* kGpuVariable = "QUOR_GPU";
// The file layer takes volume folders of fewer bytes than this.
constexpr size_t kMaxFolderLength = 1024;

// A value as the error line shows it: control bytes become '?', so the line stays one line.
std::string strShown(const char* text)
{
    std::string shown(text);
    for (char& c : shown) {
        // The cast matters where char is signed: the bytes of a UTF-8 name from 0x80 up would be
        // negative there, compare below 0x20 and be replaced. As unsigned values they pass
        // unchanged.
        if (static_cast<unsigned char>(c) < 0x20u || c == 0x7F) {
            c = '?';
        }
    }
    return shown;
}

// A decimal number of digits only, from min to max; false for anything else (no sign, no spaces).
bool bParseNumber(const char* text, size_t length, uint32_t min, uint32_t max, uint32_t* out)
{
    // Reached by the halves of a split value: in ":5" the part before the colon has length 0 and
    // is refused instead of being read as 0.
    if (length == 0) {
        return false;
    }
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        const uint32_t digit = static_cast<uint32_t>(c - '0');
        // A digit above the bound itself would wrap the bound's remainder.
        if (digit > max || value > (max - digit) / 10u) {
            return false;
        }
        value = value * 10u + digit;
    }
    // The lower bound can only be tested once all digits are in: a value on its way to 12 is 1
    // after the first digit. The result is stored after this test, so a refused text leaves the
    // caller's number as it was.
    if (value < min) {
        return false;
    }
    *out = value;
    return true;
}

// Exactly 16 hexadecimal digits, not all zero.
bool bParseTitleId(const char* text, uint64_t* out)
{
    // The exact length also keeps the shifts below within range: 16 digits of 4 bits fill the 64
    // bits, and no digit is pushed out at the top.
    if (std::strlen(text) != 16) {
        return false;
    }
    uint64_t value = 0;
    for (int i = 0; i < 16; ++i) {
        const char c = text[i];
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return false;
        }
        // Shifts the digits so far up by one hexadecimal place and puts the new one below; "1A" at
        // the end of a text adds 0x1 and then 0xA, giving 0x1A.
        value = value << 4 | digit;
    }
    if (value == 0) {
        return false;
    }
    *out = value;
    return true;
}

// +HH:MM or -HH:MM, from -12:00 to +14:00, minutes below 60.
bool bParseUtcOffset(const char* text, int32_t* out)
{
    // The length is tested first, so the fixed positions read here and below lie inside the text.
    // It also makes both fields two digits wide: "+9:00" is refused, "+09:00" is taken.
    if (std::strlen(text) != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') {
        return false;
    }
    uint32_t hours = 0;
    uint32_t minutes = 0;
    // Hours may reach 14 with either sign at this point; the total's own check below sets the
    // different limits of the two directions.
    if (!bParseNumber(text + 1, 2, 0, 14, &hours) || !bParseNumber(text + 4, 2, 0, 59, &minutes)) {
        return false;
    }
    // The sign applies to hours and minutes together: "-03:30" is 3 * 60 + 30 = 210, then -210
    // minutes, not -180 + 30.
    const int32_t total = static_cast<int32_t>(hours * 60u + minutes) * (text[0] == '-' ? -1 : 1);
    // Catches what the separate fields let through: "+14:30" has valid hours and minutes but comes
    // to 870 minutes, past the 840 of +14:00, and "-13:00" comes to -780, below the -720 of
    // -12:00.
    if (total < kHostUtcOffsetMin || total > kHostUtcOffsetMax) {
        return false;
    }
    *out = total;
    return true;
}

// Null when path names an existing folder the file layer can take (or, when missing is allowed, names
// nothing yet), else why not.
const char* pcFolderFault(const std::string& path, bool bMissingAllowed = false)
{
    // The faults returned are string literals, so callers may keep the pointer and have nothing to
    // free. The length counts bytes, and a name of exactly 1024 is already too long.
    if (path.size() >= kMaxFolderLength) {
        return "folder name too long";
    }
    struct stat st {};
    // stat follows symbolic links, so a link to a folder is accepted as one. Only ENOENT counts as
    // missing; any other failure, such as a parent that may not be searched, is a fault even where
    // a missing folder is allowed.
    if (::stat(path.c_str(), &st) != 0) {
        return bMissingAllowed && errno == ENOENT ? nullptr : "no such folder";
    }
    return S_ISDIR(st.st_mode) ? nullptr : "not a folder";
}

// The folder named by an option or, when none was given, by the variable (null: none); empty when
// neither names one. False (with the error line) when the one chosen is not a usable folder; a folder
// the file layer makes when first used may be missing.
bool bChooseFolder(const std::string& option, const char* optionName, HostEnvLookup lookup, void* context,
                   const char* variable, std::string* out, std::string* error, bool bMadeWhenMissing = false)
{
    // Remembers which of the two named the folder, so that the error line blames the right one, as
    // in "QUOR_SAVE_DIR=/tmp/x: not a folder" or "--save=/tmp/x: not a folder".
    std::string source;
    if (!option.empty()) {
        *out = option;
        source = optionName;
    } else {
        // A caller that passes a null variable or a null lookup gets no fallback at all;
        // --boss-dir and --base-save are chosen that way.
        const char* value = variable != nullptr && lookup != nullptr ? lookup(context, variable) : nullptr;
        if (value == nullptr || value[0] == '\0') {
            // Naming no folder is a success with an empty result, not an error; a caller tells the
            // two apart by the return value.
            out->clear();
            return true;
        }
        *out = value;
        source = variable;
    }
    // The option's folder is checked without trying the variable after it: a bad --content is an
    // error even when QUOR_CONTENT_DIR names a good folder.
    if (const char* fault = pcFolderFault(*out, bMadeWhenMissing); fault != nullptr) {
        *error = source + "=" + strShown(out->c_str()) + ": " + fault;
        return false;
    }
    return true;
}

// BUTTON[@FRAMES].
bool bParseAnswer(const char* value, SHostConfig* out)
{
    // The button ends at the '@' or at the end of the text. For "left@30" buttonLength is 4 and
    // the frame count is read from "30".
    const char* at = std::strchr(value, '@');
    const size_t buttonLength = at != nullptr ? static_cast<size_t>(at - value) : std::strlen(value);
    // The length has to match as well as the letters, since strncmp over 5 characters alone would
    // also accept "rightmost".
    if (buttonLength == 5 && std::strncmp(value, "right", 5) == 0) {
        out->eErrEulaButton = ERREULA_BUTTON_RIGHT;
    } else if (buttonLength == 4 && std::strncmp(value, "left", 4) == 0) {
        out->eErrEulaButton = ERREULA_BUTTON_LEFT;
    } else {
        return false;
    }
    // The default goes in first and stays when there is no '@'. With one, a number from 0 to
    // 1000000 must follow, so "right@" is malformed and does not mean the default.
    out->uiErrEulaFrames = kHostErrEulaDefaultFrames;
    if (at != nullptr && !bParseNumber(at + 1, std::strlen(at + 1), 0, 1000000, &out->uiErrEulaFrames)) {
        return false;
    }
    out->bErrEulaAnswer = true;
    return true;
}

// Null when the chronicle can be written at path (a file, new or not, in an existing folder), else
// why not.
const char* pcChronicleFault(const std::string& path)
{
    if (path.size() >= kMaxFolderLength) {
        return "file name too long";
    }
    struct stat st {};
    // A failing stat is no fault at this point: the file may be new. Only a name already taken by
    // a folder is refused, then the parent folder is checked.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        return "a folder";
    }
    const size_t slash = path.find_last_of('/');
    // A bare file name lies in the current folder, so there is no parent to check. An empty path
    // ends up here too and yields null, which lets bParseHostConfig ask about logs that were not
    // given.
    if (slash == std::string::npos) {
        return nullptr;
    }
    // For "/run.txt" the slash is at 0 and the part before it is empty, which stat would not find,
    // so the root is named outright. For "out/run.txt" the folder is "out".
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    return pcFolderFault(folder);
}

// "first", A:D with two different cities 0..39, campaign:S with a stage 0..29, tutorial:T with a
// tutorial type 0..2, or "setup".
bool bParseBattle(const char* value, SHeadlessBattle* out)
{
    // Each accepted form leaves bFirst in step with the rest: it defaults to true in
    // SHeadlessBattle, so every form but this one has to clear it. The fields of the forms not
    // chosen keep their defaults.
    if (std::strcmp(value, "first") == 0) {
        out->bFirst = true;
        return true;
    }
    if (std::strcmp(value, "setup") == 0) {
        out->bFirst = false;
        out->bSetup = true;
        return true;
    }
    struct SKind {
        const char* pcPrefix;
        uint32_t uiMax;
        // A pointer to member lets one loop store the number in nCampaignStage or nTutorialType,
        // so another numbered kind needs a table row and a field, not another branch.
        int32_t SHeadlessBattle::*pMember;
    };
    const SKind kinds[] = {{"campaign:", kHeadlessBattleStageMax, &SHeadlessBattle::nCampaignStage},
                           {"tutorial:", kHeadlessBattleTutorialMax, &SHeadlessBattle::nTutorialType}};
    for (const SKind& kind : kinds) {
        const size_t length = std::strlen(kind.pcPrefix);
        // Once a prefix matches, the value is settled as that kind: "campaign:30" fails on its
        // range and does not fall through to the city form below.
        if (std::strncmp(value, kind.pcPrefix, length) == 0) {
            uint32_t number = 0;
            if (!bParseNumber(value + length, std::strlen(value + length), 0, kind.uiMax, &number)) {
                return false;
            }
            out->bFirst = false;
            out->*kind.pMember = static_cast<int32_t>(number);
            return true;
        }
    }
    const char* colon = std::strchr(value, ':');
    uint32_t attack = 0;
    uint32_t defence = 0;
    const uint32_t max = static_cast<uint32_t>(kHeadlessBattleCityMax);
    // The first colon splits the value, and the digits-only rule refuses a second one: "3:7:9"
    // leaves "7:9" as the defender. "3:7" gives attacker 3 and defender 7, while "3:3" is refused
    // because a city cannot fight itself.
    if (colon == nullptr || !bParseNumber(value, static_cast<size_t>(colon - value), 0, max, &attack) ||
        !bParseNumber(colon + 1, std::strlen(colon + 1), 0, max, &defence) || attack == defence) {
        return false;
    }
    out->bFirst = false;
    out->nAttackCity = static_cast<int32_t>(attack);
    out->nDefenceCity = static_cast<int32_t>(defence);
    return true;
}

// --battle-algo=A:D: each side's strategy 0..12, or - to keep the side's choice (-1).
bool bParseBattleAlgo(const char* value, SHeadlessBattle* out)
{
    const char* colon = std::strchr(value, ':');
    if (colon == nullptr) {
        return false;
    }
    const char* parts[2] = {value, colon + 1};
    // The first part has no terminator of its own, as it ends at the colon, so both parts are
    // handled by pointer and length.
    const size_t lengths[2] = {static_cast<size_t>(colon - value), std::strlen(colon + 1)};
    for (int32_t side = 0; side < 2; ++side) {
        uint32_t index = 0;
        // Only a lone '-' keeps the choice. "-:4" gives -1 for side 0 and 4 for side 1, while
        // "-3:4" has a first part of length 2, goes to bParseNumber and fails on the sign.
        if (lengths[side] == 1 && parts[side][0] == '-') {
            out->anAlgo[side] = -1;
        } else if (bParseNumber(parts[side], lengths[side], 0, kHeadlessBattleAlgoMax, &index)) {
            out->anAlgo[side] = static_cast<int32_t>(index);
        } else {
            // Side 0 may already be stored when side 1 fails. The whole parse then ends with an
            // error, so the half-filled pair is not a result to use.
            return false;
        }
    }
    return true;
}

// "first", or A:B with two different officers 0..1499.
bool bParseDuel(const char* value, SHeadlessBattle* out)
{
    if (std::strcmp(value, "first") == 0) {
        out->bDuelFirst = true;
        return true;
    }
    const char* colon = std::strchr(value, ':');
    uint32_t a = 0;
    uint32_t b = 0;
    const uint32_t max = static_cast<uint32_t>(kHeadlessDuelOfficerMax);
    // "12:40" gives officers 12 and 40. Both numbers and the a == b test must pass before
    // bDuelFirst is cleared, so a refused value leaves the duel fields untouched.
    if (colon == nullptr || !bParseNumber(value, static_cast<size_t>(colon - value), 0, max, &a) ||
        !bParseNumber(colon + 1, std::strlen(colon + 1), 0, max, &b) || a == b) {
        return false;
    }
    out->bDuelFirst = false;
    out->anDuelOfficer[0] = static_cast<int32_t>(a);
    out->anDuelOfficer[1] = static_cast<int32_t>(b);
    return true;
}

// Takes one option's value into out; false when the value is malformed.
bool bApplyOption(EOption option, const char* value, SHostConfig* out, std::string* contentOption,
                  std::string* saveOption, std::string* bossOption, std::string* baseSaveOption)
{
    // Serves the command line and, once more, the value of QUOR_GPU. That second call passes null
    // for the four folder strings, which is sound only because the OPTION_GPU case does not touch
    // them.
    uint32_t number = 0;
    const uint32_t slotMin = static_cast<uint32_t>(kHostSaveSlotMin);
    const uint32_t slotMax = static_cast<uint32_t>(kHostSaveSlotMax);
    const uint32_t monthMax = static_cast<uint32_t>(kHeadlessMonthMax);
    switch (option) {
    case OPTION_HEADLESS:
        out->bHeadless = true;
        return true;
    case OPTION_WINDOW:
        out->bWindow = true;
        return true;
    case OPTION_HELP:
        out->bHelp = true;
        return true;
    case OPTION_WINDOW_CHECK:
        out->bWindowCheck = true;
        return true;
    // The folder options are only noted down here. Whether the folder exists, and whether a
    // variable stands in for a missing option, is settled by bChooseFolder at the end of the
    // parse.
    case OPTION_CONTENT:
        *contentOption = value;
        return true;
    case OPTION_SAVE:
        *saveOption = value;
        return true;
    case OPTION_BOSS_DIR:
        *bossOption = value;
        return true;
    case OPTION_ACCOUNT:
        if (!bParseNumber(value, std::strlen(value), kHostAccountSlotMin, kHostAccountSlotMax, &number)) {
            return false;
        }
        out->nAccountSlot = static_cast<int32_t>(number);
        return true;
    case OPTION_CLOCK:
        // Tells a clock that was asked for from the default, which eClock alone cannot:
        // bHostSteppedClock needs it to let --clock=real win over --headless.
        out->bClockGiven = true;
        if (std::strcmp(value, "stepped") == 0) {
            out->eClock = HOST_CLOCK_STEPPED;
        } else if (std::strcmp(value, "real") == 0) {
            out->eClock = HOST_CLOCK_REAL;
        } else {
            return false;
        }
        return true;
    case OPTION_GPU:
        if (std::strcmp(value, "null") == 0) {
            out->eGpu = HOST_GPU_NULL;
        } else if (std::strcmp(value, "gl") == 0) {
            out->eGpu = HOST_GPU_GL;
        } else {
            return false;
        }
        return true;
    case OPTION_AUDIO:
        if (std::strcmp(value, "null") == 0) {
            out->eAudio = HOST_AUDIO_NULL;
        } else if (std::strcmp(value, "sdl") == 0) {
            out->eAudio = HOST_AUDIO_SDL;
        } else {
            return false;
        }
        return true;
    case OPTION_EXIT_AFTER_FRAMES:
        // The lower bound of 1 refuses "0", so a given option always names a real frame count.
        if (!bParseNumber(value, std::strlen(value), 1, 0x7FFFFFFFu, &number)) {
            return false;
        }
        out->uiExitAfterFrames = number;
        return true;
    case OPTION_ERREULA_ANSWER:
        return bParseAnswer(value, out);
    case OPTION_NEW:
        if (!bParseNumber(value, std::strlen(value), 0, kMaxScenario, &number)) {
            return false;
        }
        out->RunScript.nNewScenario = static_cast<int32_t>(number);
        return true;
    case OPTION_FORCE:
        // Only the number's range is checked; the scenario's forces are not consulted here, so a
        // number that fits no force still parses.
        if (!bParseNumber(value, std::strlen(value), 0, kMaxNumber, &number)) {
            return false;
        }
        out->RunScript.nNewForce = static_cast<int32_t>(number);
        return true;
    case OPTION_SEED:
        if (!bParseNumber(value, std::strlen(value), 0, 0xFFFFFFFFu, &number)) {
            return false;
        }
        // 0 is a seed like any other, so a flag and not a special value records that one was
        // given.
        out->RunScript.bHasSeed = true;
        out->RunScript.uiSeed = number;
        return true;
    case OPTION_LOAD:
        if (!bParseNumber(value, std::strlen(value), slotMin, slotMax, &number)) {
            return false;
        }
        out->RunScript.nLoadSlot = static_cast<int32_t>(number);
        return true;
    case OPTION_QUIT:
        out->RunScript.bQuit = true;
        return true;
    case OPTION_ONLINE:
        out->RunScript.bOnline = true;
        return true;
    case OPTION_ONLINE_SCRIPT:
        // The online texts are stored as they come. Paths are tested after the loop, once it is
        // known which options were given together.
        out->strOnlineScript = value;
        return true;
    case OPTION_ONLINE_LOG:
        out->strOnlineLog = value;
        return true;
    case OPTION_ONLINE_NAME:
        out->strOnlineName = value;
        return true;
    case OPTION_INPUT:
        out->strInputScript = value;
        return true;
    case OPTION_BASE_SAVE:
        *baseSaveOption = value;
        return true;
    case OPTION_BASE_TITLE:
        return bParseTitleId(value, &out->ullBaseTitleId);
    case OPTION_UTC_OFFSET:
        return bParseUtcOffset(value, &out->nUtcOffsetMinutes);
    case OPTION_MONTHS:
        if (!bParseNumber(value, std::strlen(value), 1, monthMax, &number)) {
            return false;
        }
        out->HeadlessRun.nMonths = static_cast<int32_t>(number);
        return true;
    case OPTION_SAVE_AT:
        // Compared with --months only after the loop, because the options may come in either order
        // and the month bound may not be known yet.
        if (!bParseNumber(value, std::strlen(value), 1, monthMax, &number)) {
            return false;
        }
        out->HeadlessRun.nSaveAtMonth = static_cast<int32_t>(number);
        return true;
    case OPTION_SLOT:
        if (!bParseNumber(value, std::strlen(value), slotMin, slotMax, &number)) {
            return false;
        }
        out->HeadlessRun.nSaveSlot = static_cast<int32_t>(number);
        return true;
    case OPTION_CHRONICLE:
        out->HeadlessRun.strChronicle = value;
        return true;
    case OPTION_BATTLE:
        // Set before the value is parsed; a malformed value makes the whole parse fail, so no run
        // starts from the flag alone.
        out->HeadlessBattle.bActive = true;
        return bParseBattle(value, &out->HeadlessBattle);
    case OPTION_BATTLE_SHOWN:
        out->HeadlessBattle.bShown = true;
        return true;
    case OPTION_BATTLE_LOG:
        out->HeadlessBattle.strLog = value;
        return true;
    case OPTION_BATTLE_TICKS:
        if (!bParseNumber(value, std::strlen(value), 1, kMaxNumber, &number)) {
            return false;
        }
        out->HeadlessBattle.nTicks = static_cast<int32_t>(number);
        return true;
    case OPTION_BATTLE_UNITS:
        out->HeadlessBattle.bUnits = true;
        return true;
    case OPTION_BATTLE_ORDERS:
        out->HeadlessBattle.strOrders = value;
        return !out->HeadlessBattle.strOrders.empty();
    case OPTION_BATTLE_INPUT:
        out->HeadlessBattle.strInput = value;
        return !out->HeadlessBattle.strInput.empty();
    case OPTION_BATTLE_PLAYER:
        // Compared as whole texts, so "01" is refused although it is a number in range; after that
        // the first character alone gives the side, '1' - '0' = 1.
        if (std::strcmp(value, "0") != 0 && std::strcmp(value, "1") != 0) {
            return false;
        }
        out->HeadlessBattle.nPlayerSide = value[0] - '0';
        return true;
    case OPTION_BATTLE_AI:
        if (std::strcmp(value, "on") != 0 && std::strcmp(value, "off") != 0) {
            return false;
        }
        out->HeadlessBattle.bAi = std::strcmp(value, "on") == 0;
        return true;
    case OPTION_BATTLE_AI_LOG:
        out->HeadlessBattle.bAiLog = true;
        return true;
    case OPTION_BATTLE_ALGO:
        return bParseBattleAlgo(value, &out->HeadlessBattle);
    case OPTION_DUEL:
        out->HeadlessBattle.bDuel = true;
        return bParseDuel(value, &out->HeadlessBattle);
    case OPTION_DUEL_MODE:
        // A name's place in kHeadlessDuelModeNames is its mode: "short" is at index 1, which is
        // kHeadlessDuelModeShort. The names and the constants must keep the same order.
        for (int32_t mode = 0; mode < kHeadlessDuelModeNum; ++mode) {
            if (std::strcmp(value, kHeadlessDuelModeNames[mode]) == 0) {
                out->HeadlessBattle.nDuelMode = mode;
                return true;
            }
        }
        return false;
    case OPTION_DUEL_LOG:
        out->HeadlessBattle.strDuelLog = value;
        return !out->HeadlessBattle.strDuelLog.empty();
    // Listed instead of a default label, so that a compiler that warns about unhandled enumerators
    // can point at a new option without a case. Such an option would otherwise end in false and be
    // reported as a bad value.
    case OPTION_COUNT:
        break;
    }
    return false;
}

}  // namespace

// Has the shape of the lookup bParseHostConfig takes, so another source of variables can be passed
// in its place. The text belongs to the environment; the parser copies what it keeps. An unset
// name gives null.
const char* pcHostEnvironment(void* /*context*/, const char* name) { return std::getenv(name); }

bool bHostSteppedClock(const SHostConfig& config)
{
    // Without --clock a headless run is stepped. With "--headless --clock=real" the first test
    // fails and bClockGiven makes the second fail too, so the clock is real.
    return config.eClock == HOST_CLOCK_STEPPED || (config.bHeadless && !config.bClockGiven);
}

std::string strHostUsage()
{
    // One line without a newline at its end, unlike strHostOptionList, whose lines each end in
    // one.
    return "usage: quor [OPTION[=VALUE]]... (quor --help lists the options)";
}

std::string strHostOptionList()
{
    std::string list;
    for (const SOptionName& option : kOptions) {
        std::string head = std::string(kOptionIndent) + option.pcName;
        if (option.isTakingValue()) {
            head += std::string("=") + option.pcValue;
        }
        // A long name and value stand on a line of their own.
        if (head.size() + 1 > kMeaningColumn) {
            head += "\n";
            head.append(kMeaningColumn, ' ');
        } else {
            head.append(kMeaningColumn - head.size(), ' ');
        }
        list += head;
        for (const char* line = option.pcMeaning; *line != '\0';) {
            const char* end = std::strchr(line, '\n');
            const size_t length = end != nullptr ? static_cast<size_t>(end - line) : std::strlen(line);
            // The first line of a meaning follows the head, which is already padded to the column;
            // only the later ones need their own blanks.
            if (line != option.pcMeaning) {
                list.append(kMeaningColumn, ' ');
            }
            list.append(line, length);
            list += '\n';
            // Steps over the '\n' when there was one. After the last line the pointer rests on the
            // terminator, which ends the loop.
            line += length + (end != nullptr ? 1 : 0);
        }
    }
    return list;
}

// Works in stages: a search for --help, then each argument by itself, then the rules between
// options, then the environment and the folders. The first fault ends it with false and one line
// in error; out may be partly filled by then and is not to be used.
bool bParseHostConfig(int argc, const char* const* argv, HostEnvLookup lookup, void* context, SHostConfig* out,
                      std::string* error)
{
    *out = SHostConfig();
    error->clear();
    // The list of options is all that is asked for, whatever else is given.
    for (int i = 1; i < argc; ++i) {
        // Looks at every argument, even one standing where another option's value would. Only the
        // exact text counts: "--help=x" is not found here and is later refused as an option that
        // takes no value.
        if (argv[i] != nullptr && std::strcmp(argv[i], kOptions[OPTION_HELP].pcName) == 0) {
            out->bHelp = true;
            return true;
        }
    }
    // Which options appeared, by EOption. The rules below ask this and not the stored values,
    // since a value equal to its default would look as if it had not been given.
    bool given[OPTION_COUNT] = {};
    std::string contentOption;
    std::string saveOption;
    std::string bossOption;
    std::string baseSaveOption;
    for (int i = 1; i < argc; ++i) {
        // A null argument is treated as an empty one; no option has an empty name, so it is
        // reported as unknown and not dereferenced.
        const char* arg = argv[i] != nullptr ? argv[i] : "";
        const char* equals = std::strchr(arg, '=');
        const size_t nameLength = equals != nullptr ? static_cast<size_t>(equals - arg) : std::strlen(arg);
        int32_t found = -1;
        for (int32_t k = 0; k < OPTION_COUNT; ++k) {
            const char* name = kOptions[k].pcName;
            // Names must be equal in length as well: "--battle=first" has a name of 8 characters,
            // so it matches --battle and not --battle-log, which begins the same way.
            if (std::strlen(name) == nameLength && std::strncmp(name, arg, nameLength) == 0) {
                found = k;
                break;
            }
        }
        if (found < 0) {
            *error = "unknown option: " + strShown(arg);
            return false;
        }
        const EOption option = static_cast<EOption>(found);
        // Both spellings count as the same option, so "--seed=1 --seed 2" is refused and neither
        // value quietly wins.
        if (given[option]) {
            *error = "option given twice: " + strShown(arg);
            return false;
        }
        given[option] = true;
        // The option as the error line names it: with its value when that came as the next argument.
        std::string shown = strShown(arg);
        const char* value = equals != nullptr ? equals + 1 : "";
        // The next argument is taken whatever it begins with, because real values can start with a
        // dash, such as "-03:00" for --utc-offset or "-:4" for --battle-algo. The increment of i
        // keeps the loop from reading it again as an option.
        if (kOptions[option].isTakingValue() && equals == nullptr && i + 1 < argc && argv[i + 1] != nullptr) {
            value = argv[++i];
            shown += " " + strShown(value);
        } else if (kOptions[option].isTakingValue() != (equals != nullptr)) {
            *error = std::string(kOptions[option].isTakingValue() ? "option needs a value: " : "option takes no value: ") +
                     shown;
            return false;
        }
        // Catches "--save=" and an empty next argument alike. Without it an empty path would pass
        // as if the option had not been given, since bChooseFolder and the log fields read empty
        // as none.
        if (kOptions[option].isTakingValue() && value[0] == '\0') {
            *error = "option needs a value: " + shown;
            return false;
        }
        if (!bApplyOption(option, value, out, &contentOption, &saveOption, &bossOption, &baseSaveOption)) {
            *error = "bad value: " + shown;
            return false;
        }
    }
    // The run script answers one way into the game: a new game, a load, or quitting at once.
    // --months, --battle and --duel without one of them play a new game of the first scenario, so that
    // the script answers the title and the menus whether or not a window or controller is there.
    const bool impliedNew = (given[OPTION_MONTHS] || given[OPTION_BATTLE] || given[OPTION_DUEL]) &&
                            !given[OPTION_NEW] && !given[OPTION_LOAD] && !given[OPTION_QUIT] && !given[OPTION_INPUT] &&
                            !given[OPTION_ONLINE];
    // From here on an implied game counts as a new one, so "--months=3 --force=2" is accepted
    // although --new was not typed.
    if (impliedNew) {
        out->RunScript.nNewScenario = 0;
    }
    const bool newGame = given[OPTION_NEW] || impliedNew;
    if (given[OPTION_FORCE] && !newGame) {
        *error = "--force goes only with --new";
        return false;
    }
    // An input script's player may start a new game from the menus: the seed is that game's.
    if (given[OPTION_SEED] && !newGame && !given[OPTION_INPUT]) {
        *error = "--seed goes only with --new or --input";
        return false;
    }
    // Each flag adds 0 or 1, so a sum above 1 means at least two ways into the game were named;
    // none at all is allowed.
    if (static_cast<int32_t>(given[OPTION_NEW]) + static_cast<int32_t>(given[OPTION_LOAD]) +
            static_cast<int32_t>(given[OPTION_QUIT]) + static_cast<int32_t>(given[OPTION_INPUT]) +
            static_cast<int32_t>(given[OPTION_ONLINE]) >
        1) {
        *error = "--new, --load, --quit, --online and --input exclude each other";
        return false;
    }
    // The online run: the room at the first menu, the scenes' script and the layer's transcript.
    for (const EOption option : {OPTION_ONLINE_SCRIPT, OPTION_ONLINE_LOG, OPTION_ONLINE_NAME}) {
        if (given[option] && !given[OPTION_ONLINE]) {
            *error = std::string(kOptions[option].pcName) + " goes only with --online";
            return false;
        }
    }
    // Has to be its own rule: --online switches off the implied new game, and nothing further down
    // would refuse --online together with --months.
    if (given[OPTION_ONLINE] && (given[OPTION_MONTHS] || given[OPTION_BATTLE] || given[OPTION_DUEL])) {
        *error = "--online excludes --months, --battle and --duel";
        return false;
    }
    // The file is only looked at when the option was given, as && stops before stat otherwise. A
    // script is read, so it must already exist as a regular file, while a log may be new.
    if (struct stat st {}; given[OPTION_ONLINE_SCRIPT] &&
                           (::stat(out->strOnlineScript.c_str(), &st) != 0 || !S_ISREG(st.st_mode))) {
        *error = "--online-script=" + strShown(out->strOnlineScript.c_str()) + ": no such file";
        return false;
    }
    if (const char* fault = pcChronicleFault(out->strOnlineLog); given[OPTION_ONLINE_LOG] && fault != nullptr) {
        *error = "--online-log=" + strShown(out->strOnlineLog.c_str()) + ": " + fault;
        return false;
    }
    // The computer-only run: the chronicle and the save belong to a month bound, or to the game a
    // player's input script plays and chronicles.
    if (given[OPTION_CHRONICLE] && !given[OPTION_MONTHS] && !given[OPTION_INPUT]) {
        *error = "--chronicle goes only with --months or --input";
        return false;
    }
    // A player's game with a chronicle unlocks options otherwise tied to a computer-only or battle
    // run: --save-at and --slot here, and --battle-log further down.
    const bool playerChronicle = given[OPTION_INPUT] && given[OPTION_CHRONICLE] && !given[OPTION_MONTHS];
    for (const EOption option : {OPTION_SAVE_AT, OPTION_SLOT}) {
        if (given[option] && !given[OPTION_MONTHS] && !playerChronicle) {
            *error = std::string(kOptions[option].pcName) + " goes only with --months or --input and --chronicle";
            return false;
        }
    }
    // True when exactly one of the two is given: a month without a slot has nowhere to save, and a
    // slot without a month has no time to.
    if (given[OPTION_SAVE_AT] != given[OPTION_SLOT]) {
        *error = "--save-at and --slot go together";
        return false;
    }
    // Equal months pass: --save-at=12 with --months=12 saves after the last month. A player's
    // chronicled game has no month bound, so the comparison is left out for it.
    if (given[OPTION_MONTHS] && out->HeadlessRun.nSaveAtMonth > out->HeadlessRun.nMonths) {
        *error = "--save-at=" + std::to_string(out->HeadlessRun.nSaveAtMonth) + " is past --months=" +
                 std::to_string(out->HeadlessRun.nMonths);
        return false;
    }
    // The fault is worked out even without the option, but the empty default path yields none, and
    // the test of given decides.
    if (const char* fault = pcChronicleFault(out->HeadlessRun.strChronicle);
        given[OPTION_CHRONICLE] && fault != nullptr) {
        *error = "--chronicle=" + strShown(out->HeadlessRun.strChronicle.c_str()) + ": " + fault;
        return false;
    }
    // The battle run: a new game's one battle, with its own options.
    // The player's input script and side also play a duel on its screen.
    const bool screenDuel = given[OPTION_DUEL] && out->HeadlessBattle.nDuelMode == kHeadlessDuelModeScreen;
    // An option that belongs to the battle run has to be in this list, or it would be accepted and
    // ignored without --battle.
    for (const EOption option : {OPTION_BATTLE_SHOWN, OPTION_BATTLE_LOG, OPTION_BATTLE_TICKS, OPTION_BATTLE_UNITS,
                                 OPTION_BATTLE_ORDERS, OPTION_BATTLE_AI, OPTION_BATTLE_AI_LOG, OPTION_BATTLE_ALGO,
                                 OPTION_BATTLE_INPUT, OPTION_BATTLE_PLAYER}) {
        const bool duelInput = screenDuel && (option == OPTION_BATTLE_INPUT || option == OPTION_BATTLE_PLAYER);
        // A player's chronicled game logs the orders of the battles it fights.
        const bool gameLog = playerChronicle && option == OPTION_BATTLE_LOG;
        // "--duel=first --duel-mode=screen --battle-input=p.txt" passes through duelInput, while
        // the same line with --duel-mode=short is refused here.
        if (given[option] && !given[OPTION_BATTLE] && !duelInput && !gameLog) {
            *error = std::string(kOptions[option].pcName) +
                     (option == OPTION_BATTLE_LOG ? " goes only with --battle, or --input and --chronicle" : " goes only with --battle");
            return false;
        }
    }
    // The duel run: a new game's one duel, with its own options.
    for (const EOption option : {OPTION_DUEL_MODE, OPTION_DUEL_LOG}) {
        if (given[option] && !given[OPTION_DUEL]) {
            *error = std::string(kOptions[option].pcName) + " goes only with --duel";
            return false;
        }
    }
    // Asking for newGame also refuses "--duel=first --load=3": a given --load prevents the implied
    // new game, and the duel would have no fresh game to be fought in.
    if (given[OPTION_DUEL] && (!newGame || given[OPTION_BATTLE] || given[OPTION_MONTHS])) {
        *error = "--duel goes only with --new, and without --battle and --months";
        return false;
    }
    if (const char* fault = pcChronicleFault(out->HeadlessBattle.strDuelLog); given[OPTION_DUEL_LOG] && fault != nullptr) {
        *error = "--duel-log=" + strShown(out->HeadlessBattle.strDuelLog.c_str()) + ": " + fault;
        return false;
    }
    // "--battle=first" alone passes, since it implies a new game; together with --load, --quit or
    // --input it does not, and it ends here.
    if (given[OPTION_BATTLE] && !newGame) {
        *error = "--battle goes only with --new";
        return false;
    }
    if (given[OPTION_BATTLE] && given[OPTION_MONTHS]) {
        *error = "--battle and --months exclude each other";
        return false;
    }
    if (const char* fault = pcChronicleFault(out->HeadlessBattle.strLog); given[OPTION_BATTLE_LOG] && fault != nullptr) {
        *error = "--battle-log=" + strShown(out->HeadlessBattle.strLog.c_str()) + ": " + fault;
        return false;
    }
    if (struct stat st {}; given[OPTION_BATTLE_ORDERS] &&
                           (::stat(out->HeadlessBattle.strOrders.c_str(), &st) != 0 || !S_ISREG(st.st_mode))) {
        *error = "--battle-orders=" + strShown(out->HeadlessBattle.strOrders.c_str()) + ": no such file";
        return false;
    }
    // Without a script nobody commands an army, so a side alone would have no effect.
    if (given[OPTION_BATTLE_PLAYER] && !given[OPTION_BATTLE_INPUT]) {
        *error = "--battle-player goes only with --battle-input";
        return false;
    }
    const bool setup = given[OPTION_BATTLE] && out->HeadlessBattle.bSetup;
    // The script needs a battle that is shown. A set-up battle and a duel on its screen satisfy
    // that by themselves, so they do not ask for --battle-shown.
    if (given[OPTION_BATTLE_INPUT] && !given[OPTION_BATTLE_SHOWN] && !screenDuel && !setup) {
        *error = "--battle-input goes only with --battle-shown, --battle=setup or --duel-mode=screen";
        return false;
    }
    // Nobody else sits at the set-up editor: its script fills and decides it.
    if (setup && !given[OPTION_BATTLE_INPUT]) {
        *error = "--battle=setup needs --battle-input";
        return false;
    }
    if (struct stat st {}; given[OPTION_BATTLE_INPUT] &&
                           (::stat(out->HeadlessBattle.strInput.c_str(), &st) != 0 || !S_ISREG(st.st_mode))) {
        *error = "--battle-input=" + strShown(out->HeadlessBattle.strInput.c_str()) + ": no such file";
        return false;
    }
    // The display: the window when asked for by the option or the environment, unless headless.
    if (given[OPTION_WINDOW] && given[OPTION_HEADLESS]) {
        *error = "--window and --headless exclude each other";
        return false;
    }
    // The variable is read only when --window was not given and is not empty, so a bad
    // QUOR_DISPLAY does not stop a run whose option already decides.
    if (const char* display = lookup != nullptr ? lookup(context, kDisplayVariable) : nullptr;
        !given[OPTION_WINDOW] && display != nullptr && display[0] != '\0') {
        if (std::strcmp(display, "window") == 0) {
            // --headless wins over the variable without an error, unlike over --window: the
            // variable is a standing preference, the option a request for this one run.
            out->bWindow = !out->bHeadless;
        } else if (std::strcmp(display, "headless") != 0) {
            *error = std::string(kDisplayVariable) + "=" + strShown(display) + ": window or headless";
            return false;
        }
    }
    // The renderer from the environment when the option does not name one.
    if (const char* gpu = lookup != nullptr ? lookup(context, kGpuVariable) : nullptr;
        !given[OPTION_GPU] && gpu != nullptr && gpu[0] != '\0' &&
        !bApplyOption(OPTION_GPU, gpu, out, nullptr, nullptr, nullptr, nullptr)) {
        *error = std::string(kGpuVariable) + "=" + strShown(gpu) + ": null or gl";
        return false;
    }
    // Comes after QUOR_GPU has been read, so the window's need for OpenGL ES overrides the
    // variable and --gpu=null as well. The sound is only a default: "--window --audio=null" stays
    // silent.
    if (out->bWindow) {
        out->eGpu = HOST_GPU_GL;
        if (!given[OPTION_AUDIO]) {
            out->eAudio = HOST_AUDIO_SDL;
        }
    }
    // The checks run in order and stop at the first fault, so error keeps that one's line. Only
    // the save folder may be missing; the others must exist when they are named.
    if (!bChooseFolder(contentOption, kOptions[OPTION_CONTENT].pcName, lookup, context, kContentVariable,
                       &out->strContentRoot, error) ||
        !bChooseFolder(saveOption, kOptions[OPTION_SAVE].pcName, lookup, context, kSaveVariable, &out->strSaveRoot,
                       error, true) ||
        !bChooseFolder(bossOption, kOptions[OPTION_BOSS_DIR].pcName, nullptr, nullptr, nullptr, &out->strBossDir,
                       error) ||
        !bChooseFolder(baseSaveOption, kOptions[OPTION_BASE_SAVE].pcName, nullptr, nullptr, nullptr,
                       &out->strBaseSaveRoot, error)) {
        return false;
    }
    return true;
}

}  // namespace plat
