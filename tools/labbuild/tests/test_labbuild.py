"""Unit tests of the laboratory's builders: each reads a small source and writes exactly the
record layout its reader expects; faults in a source are reported with their line."""
import os
import re
import struct
import tempfile
import unittest

import checklab
import datbuild
import dflbuild
import helpbuild
import hrhbuild
import wavebuild
from labsource import SourceError

LAB_SOURCES = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'lab')
PROGRAM_RESOURCES = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'labdesk', 'res')


class SourceFiles(unittest.TestCase):
    """Writes sources into a temporary directory."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def write(self, name, text):
        path = os.path.join(self.tmp.name, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        return path

    def assertSourceError(self, call, line, fragment):
        with self.assertRaises(SourceError) as caught:
            call()
        self.assertEqual(caught.exception.line, line, str(caught.exception))
        self.assertIn(fragment, caught.exception.message)


DATALIST = """\
; data list
movie   10  movies/FALL.MOV
sounds  -20 SOUNDS.DLL
probs   30  PROBLEMS.DAT
help    40  HELP.HLP
"""


class DataListTest(SourceFiles):
    def test_records_are_key_and_nul_padded_name(self):
        data = dflbuild.build_datalist(dflbuild.parse_datalist(self.write('d.txt', DATALIST)))
        self.assertEqual(len(data), 4 * 132)
        self.assertEqual(struct.unpack_from('<i', data, 0)[0], 10)
        self.assertEqual(data[4:4 + 16], b'movies/FALL.MOV\0')
        self.assertEqual(data[4:132].rstrip(b'\0'), b'movies/FALL.MOV')
        self.assertEqual(data[132:136], b'\xec\xff\xff\xff')  # -20, little-endian
        self.assertEqual(data[136:146], b'SOUNDS.DLL')

    def test_names_are_counted_in_code_page_1251_bytes(self):
        # 127 Cyrillic letters are 127 bytes in code page 1251 (254 in UTF-8): they fit.
        name = 'ж' * 127
        data = dflbuild.build_datalist(
            dflbuild.parse_datalist(self.write('d.txt', f'a 1 {name}\n')))
        self.assertEqual(data[4:131], b'\xe6' * 127)
        self.assertEqual(data[131], 0)

    def test_faults_are_reported_with_their_line(self):
        cases = [
            ('a 1 ' + 'x' * 128 + '\n', 1, 'more than 127'),
            ('a 1 A\nb 1 B\n', 2, 'key 1 already given at line 1'),
            ('a 1 A\na 2 B\n', 2, 'entry "a" already given'),
            ('a 1 ../A\n', 1, 'not a plain path'),
            ('a 1 /etc/passwd\n', 1, 'not a plain path'),
            ('a 1 C:\\A\n', 1, 'not a plain path'),
            ('a 1\n', 1, 'expected "NAME KEY FILE"'),
            ('\n; c\na x A\n', 3, 'must be an integer'),
            ('a 4294967296 A\n', 1, 'out of range'),
            ('a 1 "A\u4e00"\n', 1, 'outside code page 1251'),
            ('a 1 ""\n', 1, 'empty'),
        ]
        for text, line, fragment in cases:
            with self.subTest(text=text[:30]):
                path = self.write('d.txt', text)
                self.assertSourceError(lambda: dflbuild.parse_datalist(path), line, fragment)


TOPICS = """\
section root name="Lumetra"
  section mech name="Механика"
    simulation accel id=ph.mh.acceleration
      sound click file=sounds sound=2
      problem p file=probs block=7 hidden
    movie fall file=movie name=Задача icon=31005
  link again to=accel closed
explanation top file=help context=120
"""


class TopicTreeTest(SourceFiles):
    def records(self, text):
        entries = dflbuild.parse_datalist(self.write('d.txt', DATALIST))
        return hrhbuild.parse_topics(self.write('t.txt', text), entries)

    def test_records_carry_kind_place_parent_and_parameters(self):
        data = hrhbuild.build_tree(self.records(TOPICS))
        self.assertEqual(len(data), 8 * 32)
        rows = [struct.unpack_from('<8i', data, o) for o in range(0, len(data), 32)]
        # kind, id, parent, visibility, icon, name, parameter 1, parameter 2
        self.assertEqual(rows, [
            (0, 1, 0, 0, 0, 3000, 0, 0),
            (0, 2, 1, 0, 0, 3001, 0, 0),
            (1, 3, 2, 0, 0, 0, 0, 3023),
            (3, 4, 3, 0, 0, 0, -20, 2),
            (4, 5, 3, 1, 0, 0, 30, 7),
            (2, 6, 2, 0, 31005, 31101, 10, 0),
            (6, 7, 1, 2, 0, 0, 0, 3),
            (5, 8, 0, 0, 0, 0, 40, 120),
        ])

    def test_identifier_strings_are_numbered_from_3007(self):
        ids = hrhbuild.IDENTIFIER_IDS
        self.assertEqual(len(ids), 45)
        self.assertEqual(ids['ph.td.kinetic'], 3007)
        self.assertEqual(ids['ph.mh.acceleration'], 3023)
        self.assertEqual(ids['ph.el.chargemap.charges'], 3043)
        self.assertEqual(ids['ph.str.time'], 3051)
        self.assertEqual(hrhbuild.PROGRAM_TEXTS['Квантовая физика'], 3006)

    def test_unknown_ids_are_reported_with_their_line(self):
        cases = [
            ('section a\n  simulation b id=ph.mh.unknown\n', 2, 'unknown simulation identifier'),
            ('movie a file=nowhere\n', 1, 'unknown data-list entry "nowhere"'),
            ('section a\nlink b to=c\nsection c\n', 2, 'unknown place "c"'),
            ('folder a\n', 1, 'unknown kind "folder"'),
            ('section a name="Алгебра"\n', 1, 'unknown name'),
            ('section a name=3007\n', 1, 'unknown name'),
            ('section a icon=31009\n', 1, 'unknown icon id 31009'),
            ('section a\n\n; c\nsound b file=sounds\n', 4, 'needs sound='),
            ('sound b file=sounds sound=70000\n', 1, 'out of range'),
            ('section a\nsection a\n', 2, 'already used'),
            ('section a colour=red\n', 1, 'has no field "colour"'),
            ('link a to=b name=Звук\n', 1, 'no field'),
            ('section a hidden closed\n', 1, 'exclude'),
            ('section\n', 1, 'needs a label'),
            ('section a\n\tsection b\n', 2, 'not tabs'),
            ('section a name="Lumetra\n', 1, 'unterminated quote'),
        ]
        for text, line, fragment in cases:
            with self.subTest(text=text[:40]):
                self.assertSourceError(lambda: self.records(text), line, fragment)

    def test_an_empty_tree_is_refused(self):
        self.assertSourceError(lambda: self.records('; nothing\n'), 0, 'no place')


PROBLEMS = """\
; problems
.problem 3
.values answer=2,5 tolerance=0.02 decimals=2 tries=3 show=yes
Найдите период.

Ответ в секундах.

.problem 9
.values answer=-1e-3 tolerance=0 decimals=0 tries=0 show=no statement=2 kind=1
Второе условие.
"""


class ProblemDataTest(SourceFiles):
    def test_data_file_holds_a_directory_and_34_byte_blocks(self):
        problems = datbuild.parse_problems(self.write('p.txt', PROBLEMS))
        data = datbuild.build_data_file([(p.block, p.pack()) for p in problems])
        self.assertEqual(len(data), 4 + 2 * 12 + 2 * 34)
        self.assertEqual(struct.unpack_from('<i', data, 0)[0], 2)
        self.assertEqual(struct.unpack_from('<iII', data, 4), (3, 0, 34))
        self.assertEqual(struct.unpack_from('<iII', data, 16), (9, 34, 34))
        area = 4 + 2 * 12
        self.assertEqual(struct.unpack_from('<4iddh', data, area), (0, 3, 2, 3, 2.5, 0.02, 1))
        self.assertEqual(struct.unpack_from('<4iddh', data, area + 34),
                         (1, 2, 0, 0, -1e-3, 0.0, 0))

    def test_statements_file_holds_each_text_in_code_page_1251(self):
        problems = datbuild.parse_problems(self.write('p.txt', PROBLEMS))
        text = datbuild.build_statements(problems).decode('cp1251')
        self.assertEqual(text.split('\r\n'), [
            '.problem 3', 'Найдите период.', '', 'Ответ в секундах.', '',
            '.problem 2', 'Второе условие.', ''])

    def test_faults_are_reported_with_their_line(self):
        values = '.values answer=1 tolerance=0.1 decimals=1 tries=1 show=yes'
        cases = [
            ('.problem 1\nТекст\n', 2, 'text outside a problem'),
            ('Текст\n', 1, 'text outside a problem'),
            ('.problem 1\n.values answer=1 tolerance=0.1 decimals=1 tries=1\nТ\n', 2,
             'needs show='),
            (f'.problem 1\n{values.replace("tries=1", "tries=40000")}\nТ\n', 2, 'out of range'),
            (f'.problem 1\n{values.replace("decimals=1", "decimals=16")}\nТ\n', 2,
             'out of range'),
            (f'.problem 1\n{values.replace("answer=1", "answer=nan")}\nТ\n', 2, 'finite'),
            (f'.problem 1\n{values.replace("tolerance=0.1", "tolerance=-1")}\nТ\n', 2,
             'negative'),
            (f'.problem 1\n{values}\nТ\n.problem 1\n{values}\nТ\n', 4, 'already given'),
            (f'.problem 1\n{values}\n\n', 1, 'no statement text'),
            (f'.problem 1\n{values}\nСимвол \u4e00\n', 3, 'outside code page 1251'),
            (f'.problem 70000\n{values}\nТ\n', 2, 'give statement='),
            (f'.problem 1\n{values}\n.answer 3\n', 3, 'unknown directive'),
            (f'.problem 1\n{values}\nА\n.problem 2\n{values} statement=1\nБ\n', 4,
             'another text'),
            ('; only comments\n', 0, 'no problem'),
        ]
        for text, line, fragment in cases:
            with self.subTest(text=text[:40]):
                path = self.write('p.txt', text)
                self.assertSourceError(lambda: datbuild.parse_problems(path), line, fragment)

    def test_oversized_block_is_refused(self):
        with self.assertRaises(ValueError):
            datbuild.build_data_file([(1, b'\0' * 65536)])
        with self.assertRaises(ValueError):
            datbuild.build_data_file([])


def wave_chunks(data):
    chunks = {}
    pos = 12
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack_from('<I', data, pos + 4)[0]
        chunks[tag] = data[pos + 8:pos + 8 + size]
        pos += 8 + size + (size & 1)
    return chunks


class WaveTest(unittest.TestCase):
    def test_pcm_mono_layout(self):
        for rate, bits, ms in [(11025, 8, 61), (22050, 16, 400), (11025, 16, 10),
                               (22050, 8, 1000)]:
            with self.subTest(rate=rate, bits=bits):
                data = wavebuild.build_wave('tone', rate, bits, 440, ms, 0.5)
                self.assertEqual(data[:4], b'RIFF')
                self.assertEqual(struct.unpack_from('<I', data, 4)[0], len(data) - 8)
                self.assertEqual(data[8:12], b'WAVE')
                chunks = wave_chunks(data)
                frame = bits // 8
                self.assertEqual(struct.unpack('<HHIIHH', chunks[b'fmt ']),
                                 (1, 1, rate, rate * frame, frame, bits))
                samples = rate * ms // 1000
                self.assertEqual(len(chunks[b'data']), samples * frame + samples * frame % 2)

    def test_duration_as_the_player_measures_it(self):
        data = wavebuild.build_wave('tone', 22050, 16, 440, 400, 0.5)
        length = len(wave_chunks(data)[b'data'])
        # The player skips 4 bytes and truncates the division.
        self.assertEqual((length - 4) * 1000 // 44100, 399)

    def test_samples_stay_in_range_and_start_silent(self):
        eight = wave_chunks(wavebuild.build_wave('chime', 11025, 8, 660, 300, 1.0))[b'data']
        self.assertEqual(eight[0], 128)
        sixteen = wave_chunks(wavebuild.build_wave('click', 22050, 16, 2000, 60, 1.0))[b'data']
        values = struct.unpack(f'<{len(sixteen) // 2}h', sixteen)
        self.assertEqual(values[0], 0)
        self.assertGreater(max(values), 10000)
        self.assertGreaterEqual(min(values), -32767)

    def test_bad_parameters_are_refused(self):
        for args in [('tone', 44100, 16, 440, 100, 0.5), ('tone', 11025, 24, 440, 100, 0.5),
                     ('tone', 11025, 8, 6000, 100, 0.5), ('tone', 11025, 8, 440, 0, 0.5),
                     ('tone', 11025, 8, 440, 100, 1.5), ('noise', 11025, 8, 440, 100, 0.5)]:
            with self.subTest(args=args):
                with self.assertRaises(ValueError):
                    wavebuild.build_wave(*args)


HELP = """\
; comment
.title Проба
.topic 1 Содержание
Первая строка
вторая строка.
..точка в начале
.topic 20 Второй раздел
.CONTENTS
Текст.
"""


class HelpFileTest(unittest.TestCase):
    def test_valid_file_is_written_in_code_page_1251(self):
        data = helpbuild.build_help('h.hlp', HELP, contexts=[20])
        self.assertEqual(data.split(b'\r\n')[2], '.topic 1 Содержание'.encode('cp1251'))
        self.assertTrue(data.endswith(b'\r\n'))
        parsed = helpbuild.parse_help('h.hlp', HELP)
        self.assertEqual(parsed.topics, {1: 'Содержание', 20: 'Второй раздел'})
        self.assertEqual(parsed.contents, 20)
        self.assertEqual(helpbuild.parse_help('h', '.topic 5\nТ\n').contents, 5)

    def test_faults_the_viewer_rejects_are_reported_with_their_line(self):
        cases = [
            ('; only a comment\n', 0, 'no topic'),
            ('.title T\nТекст\n.topic 1\n', 2, 'text before the first topic'),
            ('.topic x Заголовок\n', 1, 'not a context number'),
            ('.topic 4294967296\n', 1, 'not a context number'),
            ('.topic 1\n.topic 1\n', 2, 'given twice'),
            ('.contents\n.topic 1\n', 1, 'before the first topic'),
            ('.topic 1\n.contents\n.topic 2\n.contents\n', 4, 'second contents'),
            ('.topic 1\n.link 2\n', 2, 'unknown directive'),
        ]
        for text, line, fragment in cases:
            with self.subTest(text=text[:30]):
                with self.assertRaises(SourceError) as caught:
                    helpbuild.parse_help('h.hlp', text)
                self.assertEqual(caught.exception.line, line)
                self.assertIn(fragment, caught.exception.message)

    def test_missing_context_and_foreign_characters_are_refused(self):
        with self.assertRaises(SourceError):
            helpbuild.build_help('h', HELP, contexts=[30])
        with self.assertRaises(SourceError) as caught:
            helpbuild.build_help('h', '.topic 1\nСимвол π\n')
        self.assertEqual(caught.exception.line, 2)


class InstallationCheckTest(SourceFiles):
    """checklab over a small start directory built by the builders, then broken on purpose."""

    def setUp(self):
        super().setUp()
        self.start = os.path.join(self.tmp.name, 'start')
        os.makedirs(os.path.join(self.start, 'movies'))
        entries = dflbuild.parse_datalist(self.write('d.txt', DATALIST))
        self.put('labdesk.dfl', dflbuild.build_datalist(entries))
        tree = ('section s\n  simulation a id=ph.mh.acceleration\n'
                '    sound b file=sounds sound=1\n    problem c file=probs block=3\n'
                '    explanation d file=help context=20\n  movie m file=movie\n')
        self.put('labdesk.hrh', hrhbuild.build_tree(
            hrhbuild.parse_topics(self.write('t.txt', tree), entries)))
        problems = datbuild.parse_problems(self.write('p.txt', PROBLEMS))
        self.put('PROBLEMS.DAT', datbuild.build_data_file([(p.block, p.pack())
                                                           for p in problems]))
        self.put('PROBLEM.TXT', datbuild.build_statements(problems))
        self.put('HELP.HLP', helpbuild.build_help('h', HELP))
        self.put('labdesk.hlp', helpbuild.build_help('h', HELP))
        self.put('SOUNDS.DLL', b'')
        self.put('movies/FALL.MOV', b'')
        self.waves = os.path.join(self.tmp.name, 'waves')
        os.makedirs(self.waves)
        with open(os.path.join(self.waves, 'a.wav'), 'wb') as f:
            f.write(wavebuild.build_wave('click', 11025, 8, 2000, 60, 0.5))
        self.script = self.write('sounds.rc', '// sounds\n1 2300 "a.wav"\n')

    def put(self, name, data):
        with open(os.path.join(self.start, name), 'wb') as f:
            f.write(data)

    def faults(self):
        return checklab.check(self.start, (), self.script, self.waves)

    def test_consistent_installation_has_no_fault(self):
        self.assertEqual(self.faults(), [])

    def test_each_broken_part_is_found(self):
        cases = [
            (lambda: os.remove(os.path.join(self.start, 'movies', 'FALL.MOV')),
             'movies/FALL.MOV is not in the start directory'),
            (lambda: self.put('PROBLEM.TXT', b'.problem 2\r\nX\r\n'),
             'statement of block 3 is not in'),
            (lambda: self.put('HELP.HLP', helpbuild.build_help('h', '.topic 1\nT\n')),
             'has no topic 20'),
            (lambda: self.put('HELP.HLP', b'text first\r\n'), 'text before the first topic'),
            (lambda: self.write('sounds.rc', '2 2300 "a.wav"\n'), 'has no sound 1'),
            (lambda: self.put('labdesk.hrh', struct.pack('<8i', 4, 1, 0, 0, 0, 0, 99, 3)),
             'key 99 is not in the data list'),
            (lambda: self.put('labdesk.hrh', struct.pack('<8i', 4, 1, 0, 0, 0, 0, 30, 9)),
             'is not a value problem'),
            (lambda: self.put('labdesk.hrh', struct.pack('<8i', 0, 1, 5, 0, 0, 0, 0, 0)),
             'parent 5 does not come before it'),
            (lambda: self.put('labdesk.hrh', struct.pack('<8i', 1, 1, 0, 0, 0, 0, 0, 3052)),
             'not a simulation identifier'),
            (lambda: self.put('labdesk.hrh', struct.pack('<8i', 6, 1, 0, 0, 0, 0, 0, 1)),
             'not an earlier place'),
            (lambda: self.put('labdesk.hrh', b'\0' * 33), 'not a whole number of records'),
            (lambda: self.put('labdesk.dfl', b'\1\0\0\0' + b'A' * 128), 'not terminated'),
        ]
        for breakage, fragment in cases:
            with self.subTest(fragment=fragment):
                self.setUp()
                breakage()
                faults = self.faults()
                self.assertTrue(any(fragment in f for f in faults), faults)

    def test_optional_file_may_be_missing(self):
        os.remove(os.path.join(self.start, 'movies', 'FALL.MOV'))
        self.assertEqual(checklab.check(self.start, ['movies/FALL.MOV'], self.script,
                                        self.waves), [])


class LabSourcesTest(unittest.TestCase):
    """The installation's own sources hold what the program's features need."""

    @classmethod
    def setUpClass(cls):
        entries = dflbuild.parse_datalist(os.path.join(LAB_SOURCES, 'datalist.txt'))
        cls.records = hrhbuild.parse_topics(os.path.join(LAB_SOURCES, 'topics.txt'), entries)
        cls.problems = datbuild.parse_problems(os.path.join(LAB_SOURCES, 'problems.txt'))

    def test_every_simulation_of_the_system_has_a_node(self):
        wanted = ['ph.el.chargemap.charges', 'ph.wv.ripples.1', 'ph.wv.ripples.2',
                  'ph.el.constr.re', 'ph.mh.oscillations.pendulum', 'ph.mh.oscillations.spring',
                  'ph.mh.acceleration', 'ph.mc.carts', 'ph.td.adiabatic', 'ph.td.diffusion',
                  'ph.at.lightquanta', 'ph.op.lens.two', 'ph.op.young', 'ph.str.time']
        present = {r.param2 for r in self.records if r.kind == 1}
        for identifier in wanted:
            self.assertIn(hrhbuild.IDENTIFIER_IDS[identifier], present, identifier)

    def test_sections_and_node_kinds(self):
        root = [r for r in self.records if r.parent == 0]
        self.assertEqual([(r.kind, r.name) for r in root], [(0, 3000)])
        topics = sorted(r.name for r in self.records if r.kind == 0 and r.parent == root[0].place)
        self.assertEqual(topics, list(range(3001, 3007)))
        kinds = [r.kind for r in self.records]
        for kind, least in [(2, 1), (3, 2), (4, 2), (5, 2), (6, 1)]:
            self.assertGreaterEqual(kinds.count(kind), least, kind)
        self.assertTrue(any(r.visibility == 1 for r in self.records))

    def test_a_simulation_carries_sound_explanation_and_problem(self):
        def children(place):
            return {r.kind for r in self.records if r.parent == place}
        self.assertTrue(any({3, 4, 5} <= children(r.place)
                            for r in self.records if r.kind == 1))

    def test_every_problem_node_names_a_value_problem(self):
        blocks = {p.block: p for p in self.problems}
        for r in self.records:
            if r.kind == 4:
                self.assertIn(r.param2, blocks)
                self.assertEqual(blocks[r.param2].kind, 0)


class ProgramResourcesTest(unittest.TestCase):
    """The builder's tables of the program's strings and icons match the program's resources."""

    @classmethod
    def setUpClass(cls):
        cls.strings = {}
        cls.icons = set()
        if not os.path.isdir(PROGRAM_RESOURCES):
            raise unittest.SkipTest('the program\'s resource scripts are not in this tree')
        symbols = {}
        ids_header = os.path.join(PROGRAM_RESOURCES, '..', 'src', 'app', 'labdesk_ids.h')
        if os.path.isfile(ids_header):
            with open(ids_header, encoding='utf-8') as f:
                for m in re.finditer(r'^#define\s+(\w+)\s+(\d+)\s*$', f.read(), re.M):
                    symbols[m.group(1)] = m.group(2)
        for name in os.listdir(PROGRAM_RESOURCES):
            if name.endswith('.rc'):
                with open(os.path.join(PROGRAM_RESOURCES, name), encoding='utf-8') as f:
                    for line in f:
                        m = re.match(r'\s*(\d+)\s*,\s*"([^"]*)"', line)
                        if m:
                            cls.strings[int(m.group(1))] = m.group(2)
                        m = re.match(r'\s*(\w+)\s+ICON\b', line)
                        if m:
                            icon = symbols.get(m.group(1), m.group(1))
                            if icon.isdigit():
                                cls.icons.add(int(icon))

    def test_texts_and_identifiers_are_the_programs_strings(self):
        tables = list(hrhbuild.PROGRAM_TEXTS.items()) + list(hrhbuild.IDENTIFIER_IDS.items())
        for text, string_id in tables:
            with self.subTest(string_id=string_id):
                self.assertEqual(self.strings.get(string_id), text)

    def test_icons_are_the_programs_icons(self):
        for icon in hrhbuild.PROGRAM_ICONS:
            with self.subTest(icon=icon):
                self.assertIn(icon, self.icons)


if __name__ == '__main__':
    unittest.main()
