#!/usr/bin/env python3
"""Checks that an installed laboratory is consistent: the topic tree, the data list and the
files they name.

- labdesk.dfl and labdesk.hrh have whole records; every place's parent comes before it; links
  name an earlier place; simulation nodes name one of the program's identifier strings;
- every data-list key a node carries is in the data list, and every listed file exists;
- problem nodes find a value-problem block in their data file and its statement in PROBLEM.TXT;
- explanation nodes find their context in their help file, and labdesk.hlp is a valid help file;
- sound nodes name a sound of the sound module's resource script (--sounds), whose wave files
  (found in --waves) are PCM RIFF WAVE files.

usage: checklab.py START_DIR [--optional FILE ...] [--sounds sounds.rc --waves DIR]
  --optional FILE  a listed file that may be missing (built by a part not in this build)
"""
import argparse
import os
import re
import struct
import sys

from helpbuild import parse_help
from hrhbuild import FIRST_SIMULATION_IDENTIFIER, NAME_IDS, PROGRAM_ICONS, SIMULATION_IDENTIFIERS
from labsource import SourceError

DATALIST = 'labdesk.dfl'
TREE = 'labdesk.hrh'
STATEMENTS = 'PROBLEM.TXT'
PROGRAM_HELP = 'labdesk.hlp'
SOUND_TYPE = 2300


class Checker:
    def __init__(self, start, optional):
        self.start = start
        self.optional = {o.replace('\\', '/') for o in optional}
        self.faults = []

    def fault(self, text):
        self.faults.append(text)

    def path(self, name):
        return os.path.join(self.start, name.replace('\\', '/'))

    def read(self, name):
        try:
            with open(self.path(name), 'rb') as f:
                return f.read()
        except OSError:
            return None

    def datalist(self):
        data = self.read(DATALIST)
        if data is None:
            self.fault(f'{DATALIST} is missing')
            return {}
        if len(data) % 132:
            self.fault(f'{DATALIST}: {len(data)} bytes is not a whole number of records')
        files = {}
        for offset in range(0, len(data) - len(data) % 132, 132):
            key = struct.unpack_from('<i', data, offset)[0]
            field = data[offset + 4:offset + 132]
            if b'\0' not in field:
                self.fault(f'{DATALIST}: key {key}: the file name is not terminated')
                continue
            name = field[:field.index(b'\0')].decode('cp1251')
            if key in files:
                self.fault(f'{DATALIST}: key {key} is listed twice')
            files[key] = name
            if not os.path.isfile(self.path(name)) and name not in self.optional:
                self.fault(f'{DATALIST}: key {key}: {name} is not in the start directory')
        return files

    def tree(self):
        data = self.read(TREE)
        if data is None:
            self.fault(f'{TREE} is missing')
            return []
        if len(data) % 32:
            self.fault(f'{TREE}: {len(data)} bytes is not a whole number of records')
        records = [struct.unpack_from('<8i', data, o)
                   for o in range(0, len(data) - len(data) % 32, 32)]
        seen = set()
        for kind, place, parent, visibility, icon, name, _p1, p2 in records:
            where = f'{TREE}: place {place}'
            if place <= 0 or place in seen:
                self.fault(f'{where}: the id is not positive or not unique')
            if parent != 0 and parent not in seen:
                self.fault(f'{where}: parent {parent} does not come before it')
            if not 0 <= kind <= 6 or not 0 <= visibility <= 2:
                self.fault(f'{where}: kind {kind} or visibility {visibility} is unknown')
            if icon and icon not in PROGRAM_ICONS:
                self.fault(f'{where}: icon {icon} is not an icon of the program')
            if name and name not in NAME_IDS:
                self.fault(f'{where}: name {name} is not a string of the program')
            last = FIRST_SIMULATION_IDENTIFIER + len(SIMULATION_IDENTIFIERS) - 1
            if kind == 1 and not FIRST_SIMULATION_IDENTIFIER <= p2 <= last:
                self.fault(f'{where}: {p2} is not a simulation identifier string')
            if kind == 6 and p2 not in seen:
                self.fault(f'{where}: the link names {p2}, not an earlier place')
            seen.add(place)
        return records

    def file_of(self, files, place, key):
        if key not in files:
            self.fault(f'{TREE}: place {place}: key {key} is not in the data list')
            return None
        return files[key]

    def problem(self, files, statements, place, key, block):
        name = self.file_of(files, place, key)
        data = self.read(name) if name else None
        if name and data is None:
            self.fault(f'place {place}: data file {name} cannot be read')
        if data is None:
            return
        count = struct.unpack_from('<i', data, 0)[0] if len(data) >= 4 else 0
        for i in range(max(0, count)):
            if 4 + 12 * (i + 1) > len(data):
                break
            entry_id, offset, size = struct.unpack_from('<iII', data, 4 + 12 * i)
            if entry_id != block:
                continue
            start = 4 + 12 * count + offset
            body = data[start:start + (size & 0xFFFF)]
            if len(body) < 34 or (size & 0xFFFF) != len(body):
                self.fault(f'place {place}: block {block} of {name} is short')
            elif struct.unpack_from('<i', body, 0)[0] != 0:
                self.fault(f'place {place}: block {block} of {name} is not a value problem')
            elif struct.unpack_from('<i', body, 4)[0] not in statements:
                self.fault(f'place {place}: the statement of block {block} is not in '
                           f'{STATEMENTS}')
            return
        self.fault(f'place {place}: {name} has no block {block}')

    def help_topics(self, name):
        data = self.read(name)
        if data is None:
            self.fault(f'help file {name} cannot be read')
            return None
        try:
            return parse_help(name, data.decode('cp1251')).topics
        except (SourceError, UnicodeDecodeError) as e:
            self.fault(str(e))
            return None

    def statements(self):
        data = self.read(STATEMENTS)
        if data is None:
            self.fault(f'{STATEMENTS} is missing')
            return set()
        return {int(m.group(1)) for m in
                re.finditer(rb'^[ \t]*\.problem[ \t]+(-?\d+)[ \t]*\r?$', data, re.M)}

    def wave(self, path):
        try:
            with open(path, 'rb') as f:
                data = f.read()
        except OSError:
            self.fault(f'wave file {path} is missing')
            return
        if len(data) < 12 or data[:4] != b'RIFF' or data[8:12] != b'WAVE':
            self.fault(f'{path} is not a RIFF WAVE file')
            return
        chunks = {}
        pos = 12
        while pos + 8 <= len(data):
            tag, size = data[pos:pos + 4], struct.unpack_from('<I', data, pos + 4)[0]
            chunks[tag] = data[pos + 8:pos + 8 + size]
            pos += 8 + size + (size & 1)
        fmt = chunks.get(b'fmt ', b'')
        if len(fmt) < 16 or struct.unpack_from('<H', fmt)[0] != 1:
            self.fault(f'{path} is not PCM')
        if len(chunks.get(b'data', b'')) < 4:
            self.fault(f'{path} has no sound data')


def sound_ids(checker, script, waves):
    """The type-2300 resource ids of a resource script, each wave file checked."""
    ids = set()
    with open(script, encoding='utf-8') as f:
        for line in f:
            m = re.match(rf'\s*(\d+)\s+{SOUND_TYPE}\s+"([^"]+)"', line)
            if m:
                ids.add(int(m.group(1)))
                checker.wave(os.path.join(waves, m.group(2)))
    return ids


def check(start, optional=(), sounds=None, waves=None):
    """The faults found in the start directory."""
    c = Checker(start, optional)
    files = c.datalist()
    records = c.tree()
    statements = c.statements()
    ids = sound_ids(c, sounds, waves) if sounds else None
    for kind, place, _parent, _vis, _icon, _name, p1, p2 in records:
        if kind == 3:
            c.file_of(files, place, p1)
            if ids is not None and p2 not in ids:
                c.fault(f'place {place}: the sound module has no sound {p2}')
        elif kind == 2:
            c.file_of(files, place, p1)
        elif kind == 4:
            c.problem(files, statements, place, p1, p2)
        elif kind == 5:
            name = c.file_of(files, place, p1)
            topics = c.help_topics(name) if name else None
            if topics is not None and p2 not in topics:
                c.fault(f'place {place}: {name} has no topic {p2}')
    c.help_topics(PROGRAM_HELP)
    return c.faults


def main(argv):
    parser = argparse.ArgumentParser(description='Checks an installed laboratory.')
    parser.add_argument('start')
    parser.add_argument('--optional', action='append', default=[])
    parser.add_argument('--sounds')
    parser.add_argument('--waves')
    args = parser.parse_args(argv[1:])
    faults = check(args.start, args.optional, args.sounds, args.waves)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main(sys.argv)
