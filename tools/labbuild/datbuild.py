#!/usr/bin/env python3
"""Builds a problem data file and the statements file from the readable problem source.

The source is a sequence of problems:
  .problem BLOCK
  .values answer=R tolerance=R decimals=N tries=N show=yes|no [statement=N] [kind=N]
  the statement's text, any number of lines
BLOCK is the problem's block id in the data file. The values: answer the right value,
tolerance the allowed relative deviation (0.02 = 2 %), decimals of the shown answer (0 to 15),
tries (0 = unlimited), show whether the right answer is shown after the last try, statement the
number of the statement (the block id when not given), kind the problem kind (0, a value
problem, when not given). Lines starting with ';' before the first problem or between the
directives are comments; text lines are kept as written, blank lines at both ends dropped.

The data file: a 32-bit count, a directory of {id, offset, size} (int32 each) and then the
blocks, each a 34-byte problem block: kind, statement, decimals, tries (int32), answer,
tolerance (double), show (int16), all little-endian. The statements file holds ".problem N"
and the text of each statement, in code page 1251.

usage: datbuild.py problems.txt PROBLEMS.DAT PROBLEM.TXT
"""
import math
import struct
import sys

from labsource import (INT16_MAX, INT32_MAX, INT32_MIN, SourceError, encode_cp1251, parse_int,
                       split_words)

PROBLEM_BLOCK_SIZE = 34
DIRECTORY_ENTRY_SIZE = 12
VALUE_FIELDS = ('answer', 'tolerance', 'decimals', 'tries', 'show')
OPTIONAL_FIELDS = ('statement', 'kind')


class Problem:
    def __init__(self, block, line):
        self.block = block
        self.line = line
        self.kind = 0
        self.statement = block
        self.decimals = 0
        self.tries = 0
        self.answer = 0.0
        self.tolerance = 0.0
        self.show = 0
        self.text = []
        self.has_values = False

    def pack(self):
        return struct.pack('<4idd h', self.kind, self.statement, self.decimals, self.tries,
                           self.answer, self.tolerance, self.show)


def parse_real(path, number, what, text):
    try:
        value = float(text.replace(',', '.'))
    except ValueError:
        raise SourceError(path, number, f'{what} must be a number, not "{text}"') from None
    if not math.isfinite(value):
        raise SourceError(path, number, f'{what} must be finite')
    return value


def parse_values(path, number, problem, words):
    given = {}
    for word in words:
        key, eq, value = word.partition('=')
        if not eq or key not in VALUE_FIELDS + OPTIONAL_FIELDS:
            raise SourceError(path, number, f'unknown value "{word}"')
        if key in given:
            raise SourceError(path, number, f'value "{key}" given twice')
        given[key] = value
    for key in VALUE_FIELDS:
        if key not in given:
            raise SourceError(path, number, f'.values needs {key}=')
    problem.answer = parse_real(path, number, 'the answer', given['answer'])
    problem.tolerance = parse_real(path, number, 'the tolerance', given['tolerance'])
    if problem.tolerance < 0:
        raise SourceError(path, number, 'the tolerance must not be negative')
    problem.decimals = parse_int(path, number, 'decimals', given['decimals'], 0, 15)
    problem.tries = parse_int(path, number, 'tries', given['tries'], 0, INT16_MAX)
    if given['show'] not in ('yes', 'no'):
        raise SourceError(path, number, 'show must be yes or no')
    problem.show = 1 if given['show'] == 'yes' else 0
    if 'statement' in given:
        problem.statement = parse_int(path, number, 'the statement number',
                                      given['statement'], 1, INT16_MAX)
    elif not 1 <= problem.block <= INT16_MAX:
        raise SourceError(path, number, f'block {problem.block} cannot be a statement number; '
                          'give statement=')
    if 'kind' in given:
        problem.kind = parse_int(path, number, 'the kind', given['kind'], INT32_MIN, INT32_MAX)
    problem.has_values = True


def trimmed(lines):
    while lines and not lines[-1].strip():
        lines = lines[:-1]
    while lines and not lines[0].strip():
        lines = lines[1:]
    return lines


def parse_problems(path):
    """The problems of a source, in order."""
    try:
        with open(path, encoding='utf-8-sig') as f:
            source = f.read()
    except OSError as e:
        raise SourceError(path, 0, f'cannot read: {e.strerror}') from None
    except UnicodeDecodeError:
        raise SourceError(path, 0, 'not UTF-8 text') from None
    problems = []
    blocks = {}
    current = None
    for number, raw in enumerate(source.splitlines(), 1):
        line = raw.rstrip()
        stripped = line.strip()
        if stripped.startswith('.problem') and stripped[8:9] in ('', ' ', '\t'):
            words = split_words(path, number, stripped)
            if len(words) != 2:
                raise SourceError(path, number, 'expected ".problem BLOCK"')
            block = parse_int(path, number, 'the block id', words[1], INT32_MIN, INT32_MAX)
            if block in blocks:
                raise SourceError(path, number, f'block {block} already given at line '
                                  f'{blocks[block]}')
            if current and not current.has_values:
                raise SourceError(path, current.line, 'the problem has no .values line')
            blocks[block] = number
            current = Problem(block, number)
            problems.append(current)
        elif stripped.startswith('.values') and stripped[7:8] in ('', ' ', '\t'):
            if current is None:
                raise SourceError(path, number, '.values before the first .problem')
            if current.has_values or current.text:
                raise SourceError(path, number, '.values must follow .problem directly')
            parse_values(path, number, current, split_words(path, number, stripped)[1:])
        elif stripped.startswith('.'):
            raise SourceError(path, number, f'unknown directive "{stripped.split()[0]}"')
        elif current is None or not current.has_values:
            if stripped and not stripped.startswith(';'):
                raise SourceError(path, number, 'text outside a problem')
        else:
            encode_cp1251(path, number, 'the statement', line)
            if stripped.startswith(';'):
                raise SourceError(path, number, 'a statement line must not start with ";"')
            current.text.append(line)
    if current and not current.has_values:
        raise SourceError(path, current.line, 'the problem has no .values line')
    if not problems:
        raise SourceError(path, 0, 'no problem')
    statements = {}
    for p in problems:
        p.text = trimmed(p.text)
        if not p.text:
            raise SourceError(path, p.line, 'the problem has no statement text')
        other = statements.get(p.statement)
        if other and other.text != p.text:
            raise SourceError(path, p.line, f'statement {p.statement} has another text at '
                              f'line {other.line}')
        statements.setdefault(p.statement, p)
    return problems


def build_data_file(blocks):
    """A data file of (id, bytes) blocks, in that order."""
    if not blocks:
        raise ValueError('a data file holds at least one block')
    directory = bytearray(struct.pack('<i', len(blocks)))
    area = bytearray()
    for block_id, data in blocks:
        if len(data) > 0xFFFF:
            raise ValueError(f'block {block_id} is larger than 65535 bytes')
        directory += struct.pack('<iII', block_id, len(area), len(data))
        area += data
    return bytes(directory + area)


def build_statements(problems):
    """The statements file, in code page 1251 with CR LF line ends."""
    out = []
    seen = set()
    for p in problems:
        if p.statement in seen:
            continue
        seen.add(p.statement)
        out.append(f'.problem {p.statement}')
        out.extend(p.text)
        out.append('')
    return '\r\n'.join(out).encode('cp1251')


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    try:
        problems = parse_problems(argv[1])
    except SourceError as e:
        sys.exit(str(e))
    with open(argv[2], 'wb') as f:
        f.write(build_data_file([(p.block, p.pack()) for p in problems]))
    with open(argv[3], 'wb') as f:
        f.write(build_statements(problems))


if __name__ == '__main__':
    main(sys.argv)
