#!/usr/bin/env python3
"""Builds the topic tree labdesk.hrh from its readable source.

The source holds one place of the tree a line:
  KIND LABEL [FIELD=VALUE ...] [hidden | closed]
Indentation (blanks) makes a place the child of the nearest place above it that is indented
less; places that are not indented hang from the implicit root. LABEL names the place for links
(letters, digits, '.', '_', '-'; unique). Places are numbered 1, 2, ... in source order.

Kinds and their fields:
  section LABEL                          a section
  simulation LABEL id=IDENTIFIER         a simulation, by its identifier ("ph.mh.acceleration")
  movie LABEL file=ENTRY                 a movie; ENTRY names an entry of the data list
  sound LABEL file=ENTRY sound=N         sound resource N (type 2300) of the module ENTRY
  problem LABEL file=ENTRY block=N       problem block N of the data file ENTRY
  explanation LABEL file=ENTRY context=N help topic N of the help file ENTRY
  link LABEL to=LABEL                    shares the description of an earlier place
Fields of every kind but links:
  name=TEXT   one of the program's own texts (a section title or a default name), or its
              string id; without it the kind's default name
  icon=N      one of the program's icons; without it the kind's default picture
A place marked hidden is listed only when the navigator shows all; closed is listed but not
expandable.

Each place becomes a 32-byte record: kind, id, parent id, visibility, icon id, name string id,
parameter 1, parameter 2 (int32, little-endian).

usage: hrhbuild.py topics.txt datalist.txt labdesk.hrh
"""
import re
import struct
import sys

from dflbuild import parse_datalist
from labsource import INT32_MAX, SourceError, parse_int, read_lines, split_words

RECORD_SIZE = 32

KINDS = {'section': 0, 'simulation': 1, 'movie': 2, 'sound': 3, 'problem': 4,
         'explanation': 5, 'link': 6}
VISIBILITY = {'hidden': 1, 'closed': 2}

SECTION_TITLES = ['Lumetra', 'Механика', 'Термодинамика и молекулярная физика',
                  'Механические колебания и волны', 'Электричество и магнетизм', 'Оптика',
                  'Квантовая физика']
FIRST_SECTION_TITLE = 3000
SIMULATION_IDENTIFIERS = [
    'ph.td.kinetic', 'ph.td.diffusion', 'ph.td.membrane', 'ph.td.maxwell', 'ph.td.brown',
    'ph.td.isobaric', 'ph.td.isohoric', 'ph.td.isothermal', 'ph.td.adiabatic', 'ph.td.gaswork',
    'ph.td.heatcap', 'ph.td.cycles', 'ph.td.carnot', 'ph.td.evaporation', 'ph.td.real_gas',
    'mt.vectors', 'ph.mh.acceleration', 'ph.mh.boat', 'ph.mh.shooting', 'ph.mh.rotate',
    'ph.mh.lift', 'ph.mh.sldbody', 'ph.mc.carts', 'ph.mh.collision', 'ph.mh.reactive motion',
    'as.kepler', 'ph.mh.momint.shot', 'ph.mh.bernoulli', 'ph.mh.oscillations.spring',
    'ph.mh.oscillations.pendulum', 'ph.mh.forced_oscillations', 'ph.wv.nsmodes',
    'ph.wv.ripples.1', 'ph.wv.ripples.2', 'ph.wv.beats', 'ph.wv.doppler',
    'ph.el.chargemap.charges', 'ph.el.constr.re', 'ph.op.shadow', 'ph.op.eye', 'ph.op.young',
    'ph.op.lens.two', 'ph.at.lightquanta', 'ph.str.length', 'ph.str.time']
FIRST_SIMULATION_IDENTIFIER = 3007
DEFAULT_NAMES = {31100: 'Объяснение', 31101: 'Задача', 31102: 'Звук', 31103: 'Секция'}
# Names of the program for nodes whose kind's default does not fit (a movie shows its path).
NODE_NAMES = {3100: 'Падение и отскок мяча'}
# Icons of the program: main frame, navigator, and the kinds' default pictures.
PROGRAM_ICONS = {100, 101, 31003, 31004, 31005, 31006, 31007, 31008}

PROGRAM_TEXTS = {text: FIRST_SECTION_TITLE + i for i, text in enumerate(SECTION_TITLES)}
PROGRAM_TEXTS.update({text: sid for sid, text in DEFAULT_NAMES.items()})
PROGRAM_TEXTS.update({text: sid for sid, text in NODE_NAMES.items()})
IDENTIFIER_IDS = {text: FIRST_SIMULATION_IDENTIFIER + i
                  for i, text in enumerate(SIMULATION_IDENTIFIERS)}
NAME_IDS = set(PROGRAM_TEXTS.values())
LABEL_PATTERN = re.compile(r'[A-Za-z0-9][A-Za-z0-9._-]*$')

# Fields each kind takes (besides name and icon), in the order of parameters 1 and 2.
KIND_FIELDS = {
    'section': (), 'simulation': ('id',), 'movie': ('file',), 'sound': ('file', 'sound'),
    'problem': ('file', 'block'), 'explanation': ('file', 'context'), 'link': ('to',)}


class TreeRecord:
    def __init__(self, kind, place, parent, visibility, icon, name, param1, param2, line):
        self.kind = kind
        self.place = place
        self.parent = parent
        self.visibility = visibility
        self.icon = icon
        self.name = name
        self.param1 = param1
        self.param2 = param2
        self.line = line

    def pack(self):
        return struct.pack('<8i', self.kind, self.place, self.parent, self.visibility,
                           self.icon, self.name, self.param1, self.param2)


def parse_topics(path, data_entries):
    """The records of a topic source; data_entries are the data list's entries."""
    keys = {e.name: e.key for e in data_entries}
    labels = {}         # label -> place id
    stack = []          # (indent, place id) of the open ancestors
    records = []

    for number, text in read_lines(path):
        if '\t' in text[:len(text) - len(text.lstrip())]:
            raise SourceError(path, number, 'indent with blanks, not tabs')
        indent = len(text) - len(text.lstrip(' '))
        words = split_words(path, number, text)
        kind_word = words[0]
        if kind_word not in KINDS:
            raise SourceError(path, number, f'unknown kind "{kind_word}"')
        if len(words) < 2 or '=' in words[1] or words[1] in VISIBILITY:
            raise SourceError(path, number, f'a {kind_word} needs a label')
        label = words[1]
        if not LABEL_PATTERN.match(label):
            raise SourceError(path, number, f'"{label}" is not a valid label')
        if label in labels:
            raise SourceError(path, number, f'label "{label}" is already used')

        fields = {}
        visibility = 0
        for word in words[2:]:
            if word in VISIBILITY:
                if visibility:
                    raise SourceError(path, number, 'hidden and closed exclude each other')
                visibility = VISIBILITY[word]
                continue
            key, eq, value = word.partition('=')
            if not eq:
                raise SourceError(path, number, f'expected FIELD=VALUE, not "{word}"')
            allowed = KIND_FIELDS[kind_word] + (() if kind_word == 'link' else ('name', 'icon'))
            if key not in allowed:
                raise SourceError(path, number, f'a {kind_word} has no field "{key}"')
            if key in fields:
                raise SourceError(path, number, f'field "{key}" given twice')
            fields[key] = value
        for key in KIND_FIELDS[kind_word]:
            if key not in fields:
                raise SourceError(path, number, f'a {kind_word} needs {key}=')

        while stack and stack[-1][0] >= indent:
            stack.pop()
        parent = stack[-1][1] if stack else 0
        place = len(records) + 1

        icon = 0
        if 'icon' in fields:
            icon = parse_int(path, number, 'the icon id', fields['icon'], 1, 65535)
            if icon not in PROGRAM_ICONS:
                raise SourceError(path, number, f'unknown icon id {icon}')
        name = 0
        if 'name' in fields:
            value = fields['name']
            if value in PROGRAM_TEXTS:
                name = PROGRAM_TEXTS[value]
            elif value.isdigit() and int(value) in NAME_IDS:
                name = int(value)
            else:
                raise SourceError(path, number, f'unknown name "{value}"')

        def data_key():
            entry = fields['file']
            if entry not in keys:
                raise SourceError(path, number, f'unknown data-list entry "{entry}"')
            return keys[entry]

        param1 = param2 = 0
        if kind_word == 'simulation':
            identifier = fields['id']
            if identifier not in IDENTIFIER_IDS:
                raise SourceError(path, number, f'unknown simulation identifier "{identifier}"')
            param2 = IDENTIFIER_IDS[identifier]
        elif kind_word == 'movie':
            param1 = data_key()
        elif kind_word == 'sound':
            param1 = data_key()
            param2 = parse_int(path, number, 'the sound id', fields['sound'], 1, 65535)
        elif kind_word == 'problem':
            param1 = data_key()
            param2 = parse_int(path, number, 'the block id', fields['block'], 0, INT32_MAX)
        elif kind_word == 'explanation':
            param1 = data_key()
            param2 = parse_int(path, number, 'the help context', fields['context'], 0,
                               INT32_MAX)
        elif kind_word == 'link':
            target = fields['to']
            if target not in labels:
                raise SourceError(path, number, f'unknown place "{target}" (a link names an '
                                  'earlier place)')
            param2 = labels[target]

        records.append(TreeRecord(KINDS[kind_word], place, parent, visibility, icon, name,
                                  param1, param2, number))
        labels[label] = place
        stack.append((indent, place))
    if not records:
        raise SourceError(path, 0, 'the tree has no place')
    return records


def build_tree(records):
    """The bytes of labdesk.hrh."""
    return b''.join(r.pack() for r in records)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    try:
        data = build_tree(parse_topics(argv[1], parse_datalist(argv[2])))
    except SourceError as e:
        sys.exit(str(e))
    with open(argv[3], 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main(sys.argv)
