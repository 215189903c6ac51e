#!/usr/bin/env python3
"""The arguments each message text reads against the arguments its callers set.

  message_args.py check [--src DIR] [--content DIR]   fail (status 1) when a text reads an argument
                                                     that no caller of its number sets
  message_args.py report [--src DIR] [--content DIR]  every number with its verdict: ok, a slot the
                                                     text reads and no caller sets ("unset"), slots
                                                     callers set that the text leaves out ("unread"),
                                                     or callers that cannot be read mechanically

A text reads an argument by its code ({officer1.name}, {num0}, {text2}, and the operands of "select"
and "when"). A caller is a function of the game's sources that names the message's number or constant
(the uses message_uses.py finds); it sets an argument with CMsgArgs's setters (SetSp, SetCity, SetNum,
SetStr, SetBase...). SetBase's record kind is taken from the record's declaration or its expression
where one says it, else the slot counts for any record kind; a slot given by a variable counts for
every slot of its kind. When the caller hands the number to a function of the same file, that
function's setters count as well. Callers that set nothing and only hand the number on (to a function
of another file, a table or a computed base) are reported as not derived: they are gone through by
hand.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import message_uses  # noqa: E402

# The record kinds of the message source's codes and CMsgArgs's setter of each.
KINDS = ('officer', 'force', 'district', 'city', 'army', 'unit', 'plan', 'tech', 'item', 'fforce', 'fdistrict',
         'farmy', 'citytech')
SETTERS = {
    'Sp': 'officer', 'Force': 'force', 'District': 'district', 'City': 'city', 'Gunzei': 'army', 'Butai': 'unit',
    'Hisaku': 'plan', 'Technology': 'tech', 'Item': 'item', 'ForeignerForce': 'fforce',
    'ForeignerDistrict': 'fdistrict', 'ForeignerGunzei': 'farmy', 'CityTech': 'citytech', 'Num': 'num',
    'Str': 'text', 'Base': 'record',
}
# The record classes behind each kind, for SetBase's record.
CLASSES = {
    'Person': 'officer', 'Force': 'force', 'District': 'district', 'City': 'city', 'Gunzei': 'army',
    'Butai': 'unit', 'Hisaku': 'plan', 'Technology': 'tech', 'Item': 'item', 'ForeignerForce': 'fforce',
    'ForeignerDistrict': 'fdistrict', 'ForeignerGunzei': 'farmy', 'CityTech': 'citytech',
}
# Words of a record's expression that say its kind, checked in this order.
EXPRESSION_KINDS = (
    (re.compile(r'CityTech|citytech', re.I), 'citytech'),
    (re.compile(r'Foreigner\w*Gunzei', re.I), 'farmy'),
    (re.compile(r'Foreigner\w*District', re.I), 'fdistrict'),
    (re.compile(r'Foreigner', re.I), 'fforce'),
    (re.compile(r'Person|Bushou|officer|speaker|listener|ruler|sovereign|governor|envoy|captive|adviser|'
                r'advisor|leader|lord|general|heir|rival|spouse|kunshu|gunshi|taishu|prisoner|commander', re.I),
     'officer'),
    (re.compile(r'Gunzei|army', re.I), 'army'),
    (re.compile(r'Butai', re.I), 'unit'),
    (re.compile(r'Hisaku|plan', re.I), 'plan'),
    (re.compile(r'Tech', re.I), 'tech'),
    (re.compile(r'Item|treasure', re.I), 'item'),
    (re.compile(r'District|Shuu\b', re.I), 'district'),
    (re.compile(r'City|town|castle', re.I), 'city'),
    (re.compile(r'Force|house|realm', re.I), 'force'),
)
WILD = -1  # a slot given by a variable

# Functions that build a message's arguments handed to them, not its number: (name, [(kind, slot)]).
HELPERS = {
    'MakeSpeechArgs': [('officer', 0), ('officer', 1)],
    'Args': [('officer', 0), ('officer', 1)],
    'bSetRewardPersons': [('officer', WILD)],  # a reward's officers, 0 upwards
    'SetDesignName': [('text', 0)],  # the extended facility's design
    'SpeakAsAdviser': [('officer', 0), ('officer', 1)],  # the petitions' adviser and ruler
    # a subjugation's request for help: the army's city, the city asked, the army, the tribe's army
    'SetToubatsuRequestArgs': [('city', 0), ('city', 1), ('army', 0), ('farmy', 0)],
    # a travelling sage's service: the traveller, the ruler or the officer served, the city
    'ServiceArgs': [('officer', 0), ('officer', 1), ('city', 0)],
    'SetProductYields': [('num', 2), ('num', 3)],  # its yield now and after the extension
    # the movement and transport reports: the sovereign's block, the others' summary
    'SetSovereignArgs': [('officer', 0), ('officer', 1), ('city', 0), ('num', 0)],
    'SetSummaryArgs': [('officer', 0), ('officer', 1), ('officer', 2), ('city', WILD), ('num', WILD)],
}

CODE = re.compile(r'\{([^{}]*)\}')
HEAD = re.compile(r'^(?:when|select)\s+(.*):')
OBJECT_PARAM = re.compile(r'\b(' + '|'.join(KINDS) + r')(\d)\s*\.')
VALUE_PARAM = re.compile(r'\b(num|text)(\d)\b')
MESSAGE_LINE = re.compile(r'^message\s+(\d+)\b')


def text_params(content):
    """{number: set of (kind, slot)} of the arguments each message of the content reads."""
    params = {}
    current = None
    for _, k, line in message_uses.content_lines(content):
        m = MESSAGE_LINE.match(line)
        if k is None:
            current = None
            continue
        if m:
            current = params.setdefault(int(m.group(1)), set())
        elif line.startswith(('section', '#')) or not line.strip():
            continue
        if current is None:
            continue
        pieces = CODE.findall(line)
        head = HEAD.match(line.strip())
        if head:
            pieces.append(head.group(1))
        for piece in pieces:
            for kind, slot in OBJECT_PARAM.findall(piece):
                current.add((kind, int(slot)))
            for kind, slot in VALUE_PARAM.findall(piece):
                current.add((kind, int(slot)))
    return params


FUNCTION_HEAD = re.compile(r'\b([A-Za-z_][\w:~]*)\s*\(([^;{}]*)\)\s*(?:const\s*)?(?:override\s*)?(?:->[^{;]*)?\{')
NOT_FUNCTIONS = {'if', 'for', 'while', 'switch', 'catch', 'do'}
SETTER = re.compile(r'\.\s*Set(' + '|'.join(sorted(SETTERS, key=len, reverse=True)) +
                    r')\s*\(\s*([^,();]+(?:\([^()]*\))?)\s*,\s*([^;]*)\)\s*;')


def functions(code):
    """[(start, end, name, parameters)] of the function bodies of code (stripped), outermost only."""
    found = []
    for m in FUNCTION_HEAD.finditer(code):
        name = m.group(1).split('::')[-1]
        if name in NOT_FUNCTIONS:
            continue
        start = m.end() - 1
        if found and start < found[-1][1]:
            continue  # inside the previous function
        depth = 0
        end = len(code)
        for k in range(start, len(code)):
            c = code[k]
            if c == '{':
                depth += 1
            elif c == '}':
                depth -= 1
                if depth == 0:
                    end = k + 1
                    break
        found.append((start, end, name, m.group(2)))
    return found


def record_kind(expression, body, code=''):
    """The record kind of SetBase's record expression: the declaration in body of the names it reads,
    or in code of the function it calls (a ternary's branches each), else its words."""
    kinds = set()
    for branch in re.split(r'[?:](?!:)', expression.replace('::', '##'))[-2:] if '?' in expression else [expression]:
        branch = branch.replace('##', '::').strip().lstrip('&*').strip()
        kind = None
        ident = re.fullmatch(r'[A-Za-z_]\w*', branch)
        if ident:
            decl = re.search(r'\bC(' + '|'.join(sorted(CLASSES, key=len, reverse=True)) +
                             r')\s*(?:const\s*)?[*&]?\s*(?:const\s*)?' + re.escape(branch) + r'\b', body)
            if decl:
                kind = CLASSES[decl.group(1)]
            else:
                assigned = re.search(r'\bauto\s*[*&]?\s*' + re.escape(branch) + r'\s*=\s*([^;]*);', body)
                if assigned:
                    branch = assigned.group(1)
        call = re.fullmatch(r'([A-Za-z_]\w*)\s*\(.*\)', branch, re.S)
        if kind is None and call and code:
            decl = re.search(r'\bC(' + '|'.join(sorted(CLASSES, key=len, reverse=True)) +
                             r')\s*\*\s*' + re.escape(call.group(1)) + r'\s*\(', code)
            if decl:
                kind = CLASSES[decl.group(1)]
        member = re.fullmatch(r'.*(?:\.|->)\s*([A-Za-z_]\w*)', branch, re.S)
        if kind is None and member and member.group(1) in MEMBERS:
            kind = MEMBERS[member.group(1)]
        if kind is None:
            for pattern, word_kind in EXPRESSION_KINDS:
                if pattern.search(branch):
                    kind = word_kind
                    break
        kinds.add(kind or 'record')
    return kinds.pop() if len(kinds) == 1 else 'record'


# Record members of the sources' structures and classes, whose kind one declaration says:
# {member: kind}, filled by caller_sets.
MEMBERS = {}
MEMBER_DECL = re.compile(r'\b(?:const\s+)?C(' + '|'.join(sorted(CLASSES, key=len, reverse=True)) +
                         r')\s*\*\s*(?:const\s*)?([A-Za-z_]\w*)\s*(?:=[^;]*)?;')


def read_members(src):
    seen = {}
    for root, _, files in os.walk(src):
        for name in files:
            if name.endswith(('.h', '.cpp')):
                with open(os.path.join(root, name), encoding='latin-1') as f:
                    for cls, member in MEMBER_DECL.findall(message_uses.strip_code(f.read())):
                        seen.setdefault(member, set()).add(CLASSES[cls])
    MEMBERS.clear()
    MEMBERS.update({m: k.pop() for m, k in seen.items() if len(k) == 1})


def setters(body, context, code=''):
    """set of (kind, slot) that body sets (slot WILD for a variable; kind 'record' for a record of
    unknown kind); context is the text the record declarations are looked up in."""
    sets = set()
    for setter, slot, value in SETTER.findall(body):
        kind = SETTERS[setter]
        if kind == 'record':
            kind = record_kind(value, context, code)
        slot = slot.strip()
        sets.add((kind, int(slot) if slot.isdigit() else WILD))
    for helper, helper_sets in HELPERS.items():
        if re.search(r'\b' + helper + r'\s*\(', body):
            sets.update(helper_sets)
    return sets


def covers(sets, kind, slot):
    for k, s in sets:
        if (k == kind or (k == 'record' and kind in KINDS)) and (s == slot or s == WILD):
            return True
    return False


def caller_sets(src, uses):
    """{number: (sets, derived)}: the union of what the callers of each number set, and whether every
    use stood in a function whose arguments could be read."""
    codes = {}

    def code_of(rel):
        if rel not in codes:
            path = os.path.join(src, rel)
            try:
                with open(path, encoding='latin-1') as f:
                    code = message_uses.strip_code(f.read())
            except OSError:
                code = ''
            codes[rel] = (code, functions(code))
        return codes[rel]

    def siblings(rel):
        # A constant declared in a header is used by the sources beside it.
        if not rel.endswith('.h'):
            return [rel]
        folder = os.path.dirname(rel)
        names = sorted(n for n in os.listdir(os.path.join(src, folder)) if n.endswith('.cpp'))
        return [rel] + [os.path.join(folder, n).replace(os.sep, '/') for n in names]

    read_members(src)
    result = {}
    for number, entries in uses.items():
        sets = set()
        derived = True
        for rel, name in entries:
            if not os.path.exists(os.path.join(src, rel)):
                derived = False  # a computed range
                continue
            words = [str(number)]
            if name and not name.endswith('()'):
                words.append(name)
            pattern = re.compile(r'(?<![\w.])(' + '|'.join(re.escape(w) for w in words) + r')[uU]?(?![\w])')
            reached = False
            for file in siblings(rel):
                code, bodies = code_of(file)
                for m in pattern.finditer(code):
                    inside = [b for b in bodies if b[0] <= m.start() < b[1]]
                    if not inside:
                        continue
                    start, end, _, params = inside[0]
                    body = code[start:end]
                    found = setters(body, params + body, code)
                    # The number handed to a function of the same file: that function's setters too,
                    # and those of the functions of the file it hands its own parameters on to.
                    calls = set(re.findall(r'\b([A-Za-z_]\w*)\s*\(', code[start:m.start()].rsplit(';', 1)[-1]))
                    seen = {start}
                    while calls:
                        reached_bodies = [b for b in bodies if b[2] in calls and b[0] not in seen]
                        calls = set()
                        for b in reached_bodies:
                            seen.add(b[0])
                            callee = code[b[0]:b[1]]
                            found |= setters(callee, b[3] + callee, code)
                            own = set(re.findall(r'\b[A-Za-z_]\w*\b', b[3]))
                            for call in re.finditer(r'\b([A-Za-z_]\w*)\s*\(([^;]*)', callee):
                                if own & set(re.findall(r'\b[A-Za-z_]\w*\b', call.group(2))):
                                    calls.add(call.group(1))
                    if not found and 'CMsgArgs' not in body:
                        continue  # handed on: not read here
                    reached = True
                    sets |= found
            derived = derived and reached
        result[number] = (sets, derived)
    return result


def verdicts(src, content):
    """[(number, verdict, unset, unread)] for every number the sources use and the content has."""
    uses = message_uses.scan(src)
    params = text_params(content)
    callers = caller_sets(src, uses)
    out = []
    for number in sorted(uses):
        if number not in params:
            continue
        reads = params[number]
        sets, derived = callers[number]
        unset = sorted(p for p in reads if not covers(sets, *p))
        unread = sorted((k, s) for k, s in sets if s != WILD and k != 'record' and (k, s) not in reads)
        if not derived and not sets:
            verdict = 'not derived' if reads else 'ok'
            unset = []
        elif unset:
            verdict = 'unset'
        else:
            verdict = 'ok'
        out.append((number, verdict, unset, unread, derived))
    return out


def param_text(params):
    return ', '.join(f'{k}{"*" if s == WILD else s}' for k, s in params)


# Numbers whose callers' arguments the scan cannot read, gone through by hand: (numbers, who sets
# what). A number not derived and not listed here fails the check, so that a new one is looked at.
BY_HAND = [
    (list(range(5091, 5106)) + [5107, 5114, 5115],
     'CKaisouCallback::Narrate, 5090 + the category: SetBase(0, the officer), SetBase(1, the city), '
     'SetNum(0-4, the year, the player\'s entry, the value, the year\'s magnitude, the ability text 1 names), '
     'SetStr(0-3, the texts, the year)'),
    (range(5397, 5407), 'btl_settlement.cpp: SetSp(0, the officer), SetForce(1, the winner)'),
    ([6786, 6787, 6788], 'online_get_card_view.cpp: SetStr(0-3, the four rarity rates)'),
    ([6836, 6925, 6926, 7052, 7089], 'CBtlDirectionMsgAdvice::Speak form 0: SetBase(0, the adviser), SetBase(1, the player)'),
    ([6869], 'CBtlDirectionMsgAdvice::Speak form 1: SetStr(0, the army\'s address)'),
    ([10573, 10575, 10576, 10578, 10580, 10581],
     'haizoku_cmd::bWriteWorkMessage: SetBase(0, the officer or the city), SetWorkArgs: the plan 0, the tech 0, '
     'or number 0 and text 0 the arm'),
    ([10153, 10154, 10155, 10156], 'ReportTouyou: officers 0 the recruiter, 1 the ruler, 2 the officer sought'),
    ([10326], 'MakeSpeechArgs(proposer, ruler), SetCity(0, the found officer\'s city), SetNum(0, the points)'),
    ([10332], 'MakeSpeechArgs(proposer, ruler), SetBase(2, the officer to win), SetNum(0, the points)'),
    ([10338], 'MakeSpeechArgs(proposer, ruler), SetNum(0, the points)'),
    (range(10383, 10388), 'MakeSpeechArgs(proposer, ruler) only'),
    (range(10344, 10381, 6), 'uiHisakuOfferMsg for plans 3 to 9: MakeSpeechArgs(proposer, ruler), SetNum(0, the cost)'),
    ([10422, 10423, 10425, 10426, 10435, 10437, 10438, 10440, 10441, 10443, 10444, 10445],
     'BoostEffectKensaku through ReportOutcomeKensaku: MakeSpeechArgs(proposer, ruler)'),
    ([10436, 10439, 10442, 10451, 10461],
     'WarnForceKensaku: MakeSpeechArgs(adviser, the warned ruler), SetBase(2, the proposer)'),
    ([11067, 11070], 'jogen_topics.cpp nAdviseAbout: MakeSpeechArgs(adviser, ruler), SetBase(2, the officer advised '
                     'about)'),
    (range(11121, 11131), 'CBattekiSelectPersonButton::DrawText: SetStr(0-1, the abilities uiTextMessage counts)'),
    ([11134, 11135, 11138, 11145, 11211, 11212, 11260], 'batteki::Say(speaker, n, first, second): officers 0 and 1'),
    (range(11228, 11256), 'batteki_expedition.cpp: Args(officer, ruler), officer 2 the one met, SetBase(0, the city), '
                          'SetStr(0, its province)'),
    ([10948, 10950], 'UpdateMarkerButton of the negotiation: CMsgArgs(the refusal CalcGaikouMarkerDisable answers), '
                     'SetNum(0, the most months it answers with it)'),
    ([11438], 'ReportEnvoyDeparture from CStrategyIminzokuCmdCtrl: SetBase(0, the envoy), SetBase(1, his ruler), '
              'SetBase(0, the tribe\'s foreign force)'),
    (range(11409, 11429), 'foreigner_visit_deal.cpp: leader and officer, SetDealArgs by kind (city 0 the target, '
                          'foreign army 0, numbers 0 price, 1 gold or amount, 2 amount), CloseDeal'),
]


def by_hand(number):
    return any(number in numbers for numbers, _ in BY_HAND)


def faults(rows):
    """The check's faults: texts reading an unset argument, and numbers neither derived nor gone
    through by hand."""
    out = []
    for number, verdict, unset, _, _ in rows:
        if verdict == 'unset':
            out.append(f'message {number} reads {param_text(unset)}, which no caller sets')
        elif verdict == 'not derived' and not by_hand(number):
            out.append(f'message {number}: the callers\' arguments are not derived; go through them and '
                       'list the number in BY_HAND')
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('mode', choices=['check', 'report'])
    parser.add_argument('--src', default=os.path.join(ROOT, 'src'))
    parser.add_argument('--content', default=HERE)
    args = parser.parse_args()
    rows = verdicts(args.src, args.content)
    counts = {}
    for number, verdict, unset, unread, derived in rows:
        verdict = 'by hand' if verdict == 'not derived' and by_hand(number) else verdict
        counts[verdict] = counts.get(verdict, 0) + 1
        if args.mode == 'report':
            line = f'{number}\t{verdict}'
            if unset:
                line += f'\tunset: {param_text(unset)}'
            if unread:
                line += f'\tunread: {param_text(unread)}'
            print(line)
    found = faults(rows)
    for fault in found:
        print(fault)
    print(f'{len(rows)} messages checked: ' + ', '.join(f'{v} {n}' for v, n in sorted(counts.items())))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
