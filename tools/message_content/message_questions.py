#!/usr/bin/env python3
"""The message numbers the game asks as yes/no questions, found by a scan of src/ (the callers of the
question window), and their table message_questions.tsv, which the message layout test reads: a
question's buttons stand over the message window's third line, so its text keeps to two.

  message_questions.py table [--src DIR] [--events DIR]
                                               print the table: number, then the calls that ask it
  message_questions.py check [--src DIR] [--events DIR] [--table FILE]
                                               fail (status 1) when the table file is not the scan's
                                               (QUOR_UPDATE_GOLDEN=1 rewrites it)

A call of the question window (bYesNoNarration, bYesNoPersonMes, bInpYesNo) asks the messages its
argument names, and those the statements of its function before it name where they make the
argument's locals: the constants and numbers message_uses.py takes for messages (a constant of the
file or of its header before one of the same name elsewhere), and those a function of the file named
for messages (uiConfirmMessage) names when the argument calls it, and the column of the file's table
rows that the argument takes its question from (deal.pForm->nQuestion), and the messages given to
the functions that store their parameter in the member the argument reads (decide.anQuestion[i]), and
those the statements writing a record's field the argument reads name (a copy into it, a table it is
pointed at, in the files sharing the header that declares it), and those of the function of another
file that answers a record holding the message (why.nMessage). Where the
question is a number parameter of that function or of a lambda (or a local made from one), the
function asks for its callers: the messages named at its calls (in its file and in the files that
include its header) are asked too. The event scripts (tools/event_content/) ask too: a speech, a
monologue or a narration in the question mode (converse 2 ..., masked 2 ..., soliloquy 2 ...,
narration 2 ...) asks the messages its text inserts (\\%XXXX, message 25000 + hex XXXX). A number the
rules take wrongly goes into NOT_QUESTIONS.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import message_uses  # noqa: E402

ASK = re.compile(r'\b(bYesNoNarration|bYesNoPersonMes|bInpYesNo)\s*\(')
IDENTIFIER = re.compile(r'\b[A-Za-z_]\w*\b')
LAMBDA = re.compile(r'\b([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*\(([^)]*)\)')
# The question window's own definitions.
WINDOW_FILES = {'text/mes_win.h', 'text/mes_win_messages.cpp', 'text/yes_no_narration.h', 'text/yes_no_narration.cpp',
                'ui/widgets/yn_window.h', 'ui/widgets/yn_window.cpp'}
# Numbers a function names besides its question: (file, number).
NOT_QUESTIONS = set()
EVENTS = os.path.join(message_uses.ROOT, 'tools', 'event_content')
# An event script's command that asks in its question mode, and the message a text inserts.
EVENT_ASK = re.compile(r'^\s*(converse|masked|soliloquy|narration)\s+2\s')
EVENT_SET = re.compile(r'^set\s+(\S+)')
EVENT_CHUNK = re.compile(r'^\s*chunk\s+(\d+)\s*$')
EVENT_MESSAGE = re.compile(r'\\%([0-9A-Fa-f]{4})')
EVENT_MESSAGE_BASE = 25000
# The heads of blocks that are no function's.
NOT_HEADS = ('if', 'for', 'while', 'switch')


def function_heads(code, end=None):
    """The FUNCTION_HEAD matches of code (before end) that head a function, not an if, for, while or
    switch."""
    return [h for h in message_uses.FUNCTION_HEAD.finditer(code, 0, len(code) if end is None else end)
            if h.group(1) not in NOT_HEADS]


def event_questions(events):
    """{number: [places]} of the messages the event scripts' questions insert, the place the source
    file, the set and the chunk of the command."""
    questions = {}
    if not os.path.isdir(events):
        return questions
    for name in sorted(os.listdir(events)):
        if not name.endswith('.txt'):
            continue
        where, chunk = '', ''
        with open(os.path.join(events, name), encoding='utf-8') as f:
            for line in f:
                if EVENT_SET.match(line):
                    where, chunk = EVENT_SET.match(line).group(1), ''
                elif EVENT_CHUNK.match(line):
                    chunk = EVENT_CHUNK.match(line).group(1)
                elif EVENT_ASK.match(line):
                    place = f'event_content/{name} set {where}' + (f' chunk {chunk}' if chunk else '')
                    for m in EVENT_MESSAGE.finditer(line):
                        questions.setdefault(EVENT_MESSAGE_BASE + int(m.group(1), 16), []).append(place)
    return questions


def read_sources(src, window_files=WINDOW_FILES):
    """{file: code with comments and strings blanked} of the scanned sources but window_files (the
    window's own definitions), and {file: its include lines}."""
    sources = {}
    includes = {}
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            if rel.startswith(message_uses.SKIPPED_DIRS) or rel in window_files:
                continue
            with open(path, encoding='latin-1') as f:
                text = f.read()
            sources[rel] = message_uses.strip_code(text)
            includes[rel] = '\n'.join(line for line in text.splitlines() if line.startswith('#include'))
    return sources, includes


def scan(src, uses=None, events=EVENTS):
    """{number: [call places]} of every message asked as a yes/no question, by the code and by the
    event scripts."""
    questions = scan_callers(src, ASK, WINDOW_FILES, NOT_QUESTIONS, uses)
    for number, places in event_questions(events).items():
        questions.setdefault(number, []).extend(places)
    return questions


# The parameters a question is handed in: a number or the message's arguments.
QUESTION_PARAMETERS = r'(?:uint32_t|int32_t|CMsgArgs\s*&)'


def scan_callers(src, calls, window_files, not_numbers, uses=None, parameters_of=QUESTION_PARAMETERS):
    """{number: [call places]} of every message the calls of a window (calls: the pattern of their
    names and opening parenthesis) show, by the rules above; window_files are the window's own
    definitions, not_numbers the (file, number) the rules take wrongly, parameters_of the types of
    the parameters whose callers name the message."""
    uses = message_uses.scan(src) if uses is None else uses
    by_name = {}
    for number, entries in uses.items():
        for where, what in entries:
            by_name.setdefault(what, {}).setdefault(where, set()).add(number)
    # A range the code computes in a function of its own ("uiConfirmMessage()"): a call of the
    # function names the range.
    ranged = set()
    for numbers, where, what in message_uses.RANGES:
        if what.endswith('()'):
            by_name.setdefault(what[:-2], {}).setdefault(where, set()).update(numbers)
            ranged.add(what[:-2])
    sources, includes = read_sources(src, window_files)
    questions = {}

    def named(rel, text):
        stem = os.path.splitext(rel)[0]
        numbers = set()
        for ident in set(IDENTIFIER.findall(text)):
            files = by_name.get(ident, {})
            own = [f for f in files if os.path.splitext(f)[0] == stem]
            # A member (m_eMode, state.uiMessage) is its own class's: only a constant or a function
            # is taken from another file.
            shared = files if re.match(r'k[A-Z]|[A-Z]', ident) or ident in ranged else []
            for f in own or shared:
                numbers |= files[f]
        for m in message_uses.LITERAL.finditer(text):
            number = int(m.group(1))
            if any(where == rel for where, _ in uses.get(number, [])):
                numbers.add(number)
        return {n for n in numbers if (rel, n) not in not_numbers}

    parameter = re.compile(r'\b' + parameters_of + r'\s*(\w+)')

    def parameter_names(text):
        """The names of text's parameters of the types parameters_of names."""
        return set(parameter.findall(text))

    def calls_of(function, rel):
        """The statements that call function, each (file, the statement and its argument's names, the
        head of the function it stands in or None): in rel and in the files that include a header of
        rel's declaring it, a member call (m_pcView->SetRefusal(...)) as well. A name after a type (a
        word other than return, or * or &) is the function's head, not a call."""
        call = re.compile(r'(?<!\w)(?:\w+::)*' + re.escape(function) + r'\s*\(')
        headers = [h for h in sources if h.endswith('.h') and f'#include "{h}"' in includes[rel] and
                   call.search(sources[h])]
        found = []
        for f in sorted(sources):
            if f == rel or any(f'#include "{h}"' in includes[f] for h in headers):
                code = sources[f]
                for m in call.finditer(code):
                    if is_head(code, m.start()):
                        continue
                    statement, _, _ = message_uses.statement_at(code, m.start(), m.end())
                    functions = function_heads(code, m.start())
                    # The locals made from the function's head on (not only those after the last if).
                    argument = ' '.join(argument_names(code, functions[-1].start() if functions else 0, m.end()))
                    found.append((f, statement + ' ' + argument, functions[-1] if functions else None))
        return found

    def from_callers(function, rel, depth=0):
        """The messages named at the calls of function (of rel), and at the calls of a function that
        hands its own parameter on in such a call, two steps up at most."""
        numbers = set()
        for f, call, head in calls_of(function, rel):
            numbers |= named(f, call) | answered(set(IDENTIFIER.findall(call)))
            for member in set(FIELD.findall(call)):
                numbers |= stored(member, f, follow=depth == 0)
            if head is not None and depth < 2:
                text = head.group(0)
                handed = parameter_names(text[text.find('(') + 1:text.rfind(')')])
                if handed & set(IDENTIFIER.findall(call)):
                    numbers |= from_callers(head.group(1).split('::')[-1], f, depth + 1)
        return numbers

    member_cache = {}

    def member_messages(rel, member):
        """The messages the statements that set member name, in rel and in the files that include a
        header of rel's declaring it."""
        key = (rel, member)
        if key not in member_cache:
            word = re.compile(r'\b' + re.escape(member) + r'\b')
            headers = [h for h in sources if h.endswith('.h') and (h == rel or f'#include "{h}"' in includes[rel])
                       and word.search(sources[h])]
            numbers = set()
            for f in sorted(sources):
                if f == rel or any(f'#include "{h}"' in includes[f] for h in headers):
                    if word.search(sources[f]):
                        for written in member_writes(sources[f], member):
                            numbers |= named(f, written)
            member_cache[key] = numbers
        return member_cache[key]

    closure = {}

    def headers_of(rel):
        """The headers rel includes, and those they include in turn."""
        if rel not in closure:
            found, pending = set(), [rel]
            while pending:
                for h in re.findall(r'#include "([^"]+)"', includes.get(pending.pop(), '')):
                    if h in sources and h not in found:
                        found.add(h)
                        pending.append(h)
            closure[rel] = found
        return closure[rel]

    stored_cache = {}

    def stored(field, rel, follow=True):
        """The messages the statements that write field of a record (decide.anQuestion[i] = message,
        std::snprintf(info[0].szDisable, ...), data.pDisableMsg = messages) name, with the locals they
        are made of, in rel and in the files that include a header of rel's declaring the field; and
        those at the calls of the function when it writes a parameter there (when follow)."""
        word = re.compile(r'\b' + re.escape(field) + r'\b')
        headers = tuple(sorted(h for h in headers_of(rel) | {rel} if h.endswith('.h') and word.search(sources[h])))
        key = (field, headers or rel, follow)
        if key in stored_cache:
            return stored_cache[key]
        numbers = stored_cache[key] = set()
        store = re.compile(r'[.>]' + re.escape(field) + r'\s*(?:\[[^\]]*\]\s*)*=(?!=)|\b' + COPY_INTO +
                           r'\s*\(\s*[\w\[\].>-]*[.>]' + re.escape(field) + r'\s*,')
        for f in sorted(sources):
            if f != rel and not headers_of(f) & set(headers):
                continue
            code = sources[f]
            for m in store.finditer(code):
                heads = function_heads(code, m.start())
                statement, _, _ = message_uses.statement_at(code, m.start(), m.end())
                start = heads[-1].start() if heads else 0
                names = names_with_locals(code[start:m.start()], statement)
                numbers |= named(f, ' '.join(names))
                if not heads or not follow:
                    continue
                head = heads[-1].group(0)
                if parameter_names(head[head.find('('):]) & names:
                    numbers |= from_callers(heads[-1].group(1).split('::')[-1], f, 2)
        return numbers

    def message_bodies(rel):
        """{name: body} of the functions of rel named for messages (uiConfirmMessage) that do not
        show one themselves."""
        code = sources[rel]
        bodies = {}
        for h in function_heads(code):
            name = h.group(1).split('::')[-1]
            if message_uses.MESSAGE_WORDS.search(name):
                body = code[h.start():closing_end(code, h.end(), '{', '}')]
                if not calls.search(body):
                    bodies[name] = body
        return bodies

    bodies_of = {rel: message_bodies(rel) for rel in sources}

    # The functions named for messages that one file alone defines: their name says which.
    defined_in = {}
    for rel in sorted(bodies_of):
        for name in bodies_of[rel]:
            defined_in.setdefault(name, []).append(rel)

    def other_bodies(rel, idents):
        """The messages the functions named for messages among idents name, defined in another file
        and in that one alone (uiGetMapButtonDisableMsg of the sortie's checks)."""
        numbers = set()
        for ident in idents - set(bodies_of[rel]):
            files = defined_in.get(ident, [])
            if len(files) == 1:
                numbers |= named(files[0], bodies_of[files[0]][ident])
        return numbers

    # The functions that answer a record holding a message (SGaikouDisable{nMessage, nNumber}): {name:
    # [(file, body, the record's members named for messages)]}.
    answering = {}
    declared = {}
    for code in sources.values():
        for struct in re.finditer(r'\bstruct\s+(\w+)\s*\{([^{}]*)\}', code):
            members = {IDENTIFIER.findall(m)[-1] for m in struct.group(2).split(';') if IDENTIFIER.findall(m)}
            held = {m for m in members if message_uses.MESSAGE_WORDS.search(m)}
            if held:
                declared[struct.group(1)] = held
    for rel in sorted(sources):
        code = sources[rel]
        for h in message_uses.FUNCTION_HEAD.finditer(code):
            answer = re.search(r'(\w+)\s+$', code[max(0, h.start() - 60):h.start()])
            if answer and answer.group(1) in declared:
                body = code[h.start():closing_end(code, h.end(), '{', '}')]
                answering.setdefault(h.group(1).split('::')[-1], []).append((rel, body, declared[answer.group(1)]))

    def answered(idents):
        """The messages the functions among idents answer in a record, when idents read the record's
        member that holds them (why.nMessage of CalcGaikouMarkerDisable's answer): each defined in
        one file alone."""
        numbers = set()
        for ident in idents & set(answering):
            if len(answering[ident]) == 1 and answering[ident][0][2] & idents:
                numbers |= named(answering[ident][0][0], answering[ident][0][1])
        return numbers

    for rel, code in sources.items():
        heads = function_heads(code)
        bodies = bodies_of[rel]
        tables = None
        for m in calls.finditer(code):
            if is_head(code, m.start()):
                continue
            if tables is None:
                header = '\n'.join(sources[h] for h in sorted(sources) if f'#include "{h}"' in includes[rel])
                tables = struct_tables(code, header)
                # The rows the files using the file's own header (or a header of theirs that includes
                # it) write of its structs (a menu's rows).
                own = os.path.splitext(rel)[0] + '.h'
                if own != rel and own in sources:
                    users = {h for h in sources if h.endswith('.h') and f'#include "{own}"' in includes[h]} | {own}
                    for f in sorted(sources):
                        if f != rel and any(f'#include "{h}"' in includes[f] for h in users):
                            tables += [(members, rows, f) for members, rows in struct_tables(sources[f], sources[own])]
            before = [h for h in heads if h.start() < m.start()]
            place = f'{rel} {before[-1].group(1).split("::")[-1]}' if before else rel
            start = before[-1].start() if before else 0
            statement, _, _ = message_uses.statement_at(code, m.start(), m.end())
            # The call's argument asks, and what its locals are made of.
            argument = argument_names(code, start, m.end())
            asked = named(rel, ' '.join(argument))
            # A question taken from a table's column (deal.pForm->nQuestion): the column of the
            # file's rows of that struct.
            for ident in argument:
                for cell, where in column_cells(tables, ident):
                    asked |= named(where or rel, cell)
            # A question a record holds (decide.anQuestion[i], d.szDisable copied into a local): what
            # the statements that write the field name, or the callers of the function that stores its
            # parameter there.
            for member in argument_fields(code, start, m.end()):
                asked |= stored(member, rel)
            # A member of the file's class set elsewhere (m_szNarration): in the file, or in a file of
            # its class (one that includes the header declaring it).
            for ident in argument:
                if ident.startswith('m_'):
                    asked |= member_messages(rel, ident)
            # A function of the file that names a message and gives the question.
            for ident in argument & set(bodies):
                asked |= named(rel, bodies[ident])
            asked |= other_bodies(rel, argument)
            asked |= answered(argument)
            # A question taken as a parameter: of a lambda in the statement or holding the call, or of
            # the function.
            lam = LAMBDA.search(statement) or enclosing_lambda(code, start, m.start())
            if lam:
                function, parameters = lam.group(1), lam.group(2)
            elif before:
                function = before[-1].group(1).split('::')[-1]
                head = before[-1].group(0)
                parameters = head[head.find('(') + 1:head.rfind(')')]
            else:
                function, parameters = '', ''
            # A parameter among the argument's names that is a number is the message.
            numbers = parameter_names(parameters)
            names = numbers & argument
            if function and names:
                asked |= from_callers(function, rel)
            for number in asked:
                questions.setdefault(number, []).append(place)
    return questions


# The field a record's member ends in (deal.pForm->nQuestion: nQuestion), not a call.
FIELD = re.compile(r'(?:\.|->)([A-Za-z_]\w*)\b(?!\s*(?:\(|\.|->))')
# The calls that copy a text into their first argument.
COPY_INTO = r'(?:v?snprintf|szStr\w*|strn?cpy|mem(?:cpy|move)|Copy\w*)'


def is_head(code, at):
    """Whether the name at at (of a call's pattern) is a function's declaration or definition, not a
    call: a name after a type (a word other than return, else or do, or * or &), its class's name
    between them."""
    before = re.sub(r'(?:\w+::)+$', '', code[max(0, at - 80):at].rstrip()).rstrip()
    word = re.search(r'(\w+)$', before)
    typed = before.endswith(('*', '&')) and not before.endswith('&&')
    return bool(word and word.group(1) not in ('return', 'else', 'do')) or typed


def writes(ident):
    """The pattern of a statement that makes or sets ident: ident = ..., ident(...), ident{...},
    ident.Set...(...), an element of it (ident[i] = ...), or a copy into it (std::snprintf(ident, ...))."""
    name = re.escape(ident)
    return (r'(?:\b' + name + r'\s*(?:\[[^\]]*\]\s*)*(?:=(?!=)|\(|\{|\.Set)|\b' + COPY_INTO + r'\s*\(\s*' + name +
            r'\s*,)')


def member_writes(code, member):
    """The names of the statements of code that set member (m_szNarration: its text written in
    another function than the one that shows it), with those of the statements before them in their
    function that make their locals (CMsgArgs args(kMsgTurnCaption) before CopyTurnCaption(m_sz...,
    CreateMessage(args))), one text for each."""
    written = []
    for w in re.finditer(writes(member), code):
        statement, _, _ = message_uses.statement_at(code, w.start(), w.end())
        heads = [h.start() for h in message_uses.FUNCTION_HEAD.finditer(code, 0, w.start())]
        start = heads[-1] if heads else 0
        written.append(' '.join(names_with_locals(code[start:w.start()], statement)))
    return written


def enclosing_lambda(code, start, at):
    """The innermost lambda given a name (auto lock = [&](uint32_t message) {...}) between start and
    at whose body holds at, as a LAMBDA match; None when there is none."""
    inner = None
    for lam in LAMBDA.finditer(code, start, at):
        brace = code.find('{', lam.end())
        if 0 <= brace < at and closing_end(code, brace + 1, '{', '}') > at:
            inner = lam
    return inner


def argument_names(code, start, at):
    """The names of the call's argument (its opening parenthesis ending at at), and those of the
    statements from start to the call that make or set its locals (CMsgArgs args(message),
    args.SetNum(...), message = ...)."""
    return names_with_locals(code[start:at], code[at:closing_end(code, at)])


def argument_fields(code, start, at):
    """The fields of records (d.szDisable, data.pDisableMsg[i], lines[i].narration) the call's
    argument reads, itself or through the statements that make its locals (a copy of d.szNarration
    into a local), each the last of its chain (deal.pForm->nQuestion: nQuestion)."""
    fields = set()
    for text in text_with_locals(code[start:at], code[at:closing_end(code, at)]):
        fields |= set(FIELD.findall(text))
    return fields


def names_with_locals(before, text):
    """The names of text, and those of the statements of before (the code before it in its function)
    that make or set its locals, and theirs in turn."""
    names = set()
    for statement in text_with_locals(before, text):
        names |= set(IDENTIFIER.findall(statement))
    return names


def text_with_locals(before, text):
    """text, and the statements of before (the code before it in its function) that make or set its
    locals, and theirs in turn."""
    def locals_of(text):
        return set(re.findall(r'\b([a-z]\w*)\b(?!\s*(?:\(|::))', text)) - {'nullptr', 'true', 'false', 'this'}

    texts = [text]
    statements = before.split(';')
    followed = set()
    pending = locals_of(text)
    # The locals of the statements that make them in turn (const uint32_t message = a ? kA : kB).
    for _ in range(3):
        found = set()
        for ident in pending - followed:
            for statement in statements:
                if re.search(writes(ident), statement) and statement not in texts:
                    texts.append(statement)
                    found |= locals_of(statement)
        followed |= pending
        pending = found
    return texts


def struct_tables(code, header=''):
    """The tables of rows (SForm kRow{...}, SForm kRows[] = {{...}, ...}, struct {...} rows[] = {...})
    of the structs the code or its header declares: (the struct's members, the table's rows, each its
    cells)."""
    tables = []

    def add(members_text, body):
        members = [IDENTIFIER.findall(m)[-1] for m in members_text.split(';') if IDENTIFIER.findall(m)]
        items = top_level_items(body)
        rows = [i[1:-1] for i in items] if items and all(i.startswith('{') for i in items) else [body]
        tables.append((members, [top_level_items(row) for row in rows]))

    for struct in re.finditer(r'\bstruct\s+(\w+)\s*\{([^{}]*)\}', header + '\n' + code):
        for table in re.finditer(r'\b' + struct.group(1) + r'\s+\w+\s*(?:\[[^\]]*\]\s*)?=?\s*\{', code):
            add(struct.group(2), code[table.end():closing_end(code, table.end(), '{', '}') - 1])
    # A table of a struct of its own (const struct {...} rows[n] = {...}).
    for table in re.finditer(r'\bstruct\s*\{([^{}]*)\}\s*\w+\s*(?:\[[^\]]*\]\s*)?=?\s*\{', code):
        add(table.group(1), code[table.end():closing_end(code, table.end(), '{', '}') - 1])
    return tables


def column_cells(tables, field):
    """The cells in column field of the tables' rows (struct_tables, each table with the file it
    stands in when that is not the caller's) whose struct has that member, each (cell, file or None)."""
    cells = []
    for members, rows, *where in tables:
        if field in members:
            column = members.index(field)
            cells += [(row[column], where[0] if where else None) for row in rows if column < len(row)]
    return cells


def top_level_items(text):
    """The items of a braced list's inside, split at its own commas (not those of a nested {x, y})."""
    items, depth, start = [], 0, 0
    for at, c in enumerate(text):
        depth += {'{': 1, '(': 1, '}': -1, ')': -1}.get(c, 0)
        if c == ',' and depth == 0:
            items.append(text[start:at].strip())
            start = at + 1
    if text[start:].strip():
        items.append(text[start:].strip())
    return items


def closing_end(code, at, opening='(', closing=')'):
    """The end of the bracket whose opening ends at at (a call's parenthesis, a body's brace): past
    its closing one."""
    depth = 1
    while at < len(code) and depth > 0:
        depth += {opening: 1, closing: -1}.get(code[at], 0)
        at += 1
    return at


def table_text(questions):
    lines = ['# The messages the game asks as yes/no questions: number, then the calls of the question window',
             '# that ask it (file under src/ and the function holding the call, or the event script\'s file, set',
             '# and chunk under tools/). Written by message_questions.py',
             '# (QUOR_UPDATE_GOLDEN=1 on the message_questions test rewrites it); the message layout test holds',
             '# each text to two lines.']
    for number in sorted(questions):
        lines.append(f'{number}\t{"; ".join(sorted(set(questions[number])))}')
    return '\n'.join(lines) + '\n'


def check(questions, table_path):
    """The faults of the table file against the scan (QUOR_UPDATE_GOLDEN=1 rewrites it)."""
    return message_uses.check_table(table_path, table_text(questions), 'the table of the sources\' questions')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('mode', choices=['table', 'check'])
    parser.add_argument('--src', default=os.path.join(message_uses.ROOT, 'src'))
    parser.add_argument('--table', default=os.path.join(HERE, 'message_questions.tsv'))
    parser.add_argument('--events', default=EVENTS)
    args = parser.parse_args()
    questions = scan(args.src, events=args.events)
    if args.mode == 'table':
        sys.stdout.write(table_text(questions))
        return 0
    faults = check(questions, args.table)
    for fault in faults:
        print(fault)
    print(f'{len(questions)} messages asked as questions')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
