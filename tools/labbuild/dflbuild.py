#!/usr/bin/env python3
"""Builds the data list labdesk.dfl from its readable source.

The source holds one entry a line: NAME KEY FILE
  NAME  the entry's name, used by the topic source (letters, digits, '.', '_', '-');
  KEY   the 32-bit key the nodes carry;
  FILE  the file's name relative to the start directory ('/' separates folders), at most
        127 bytes in code page 1251.
Names and keys are unique. The list is written as 132-byte records in source order: the key
(int32, little-endian) and the file name, NUL-padded to 128 bytes.

usage: dflbuild.py datalist.txt labdesk.dfl
"""
import re
import sys

from labsource import (INT32_MAX, INT32_MIN, SourceError, encode_cp1251, int32, parse_int,
                       read_lines, split_words)

RECORD_SIZE = 132
NAME_FIELD = 128
NAME_PATTERN = re.compile(r'[A-Za-z][A-Za-z0-9._-]*$')


class DataEntry:
    def __init__(self, name, key, file, line):
        self.name = name
        self.key = key
        self.file = file
        self.line = line


def check_file_name(path, number, file):
    """The file name in code page 1251; refused when it does not fit or leaves the directory."""
    encoded = encode_cp1251(path, number, 'the file name', file)
    if not encoded:
        raise SourceError(path, number, 'the file name is empty')
    if len(encoded) > NAME_FIELD - 1:
        raise SourceError(path, number, f'the file name is {len(encoded)} bytes, '
                          f'more than {NAME_FIELD - 1}')
    parts = file.replace('\\', '/').split('/')
    if file.startswith(('/', '\\')) or ':' in file or '..' in parts or '' in parts:
        raise SourceError(path, number, f'"{file}" is not a plain path inside the start directory')
    return encoded


def parse_datalist(path):
    """The entries of a data-list source, in order."""
    entries = []
    names = {}
    keys = {}
    for number, text in read_lines(path):
        words = split_words(path, number, text)
        if len(words) != 3:
            raise SourceError(path, number, 'expected "NAME KEY FILE"')
        name, key_text, file = words
        if not NAME_PATTERN.match(name):
            raise SourceError(path, number, f'"{name}" is not a valid entry name')
        if name in names:
            raise SourceError(path, number, f'entry "{name}" already given at line {names[name]}')
        key = parse_int(path, number, 'the key', key_text, INT32_MIN, INT32_MAX)
        if key in keys:
            raise SourceError(path, number, f'key {key} already given at line {keys[key]}')
        check_file_name(path, number, file)
        names[name] = number
        keys[key] = number
        entries.append(DataEntry(name, key, file, number))
    return entries


def build_datalist(entries):
    """The bytes of labdesk.dfl."""
    out = bytearray()
    for e in entries:
        encoded = e.file.encode('cp1251')
        out += int32(e.key) + encoded + b'\0' * (NAME_FIELD - len(encoded))
    return bytes(out)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    try:
        data = build_datalist(parse_datalist(argv[1]))
    except SourceError as e:
        sys.exit(str(e))
    with open(argv[2], 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main(sys.argv)
