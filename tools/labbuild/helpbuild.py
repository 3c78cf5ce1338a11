#!/usr/bin/env python3
"""Checks a help file written in UTF-8 and writes it in code page 1251 for the help viewer.

The file format is the help viewer's (docs/helpfile.md): ';' comments, ".title TEXT",
".topic NUMBER TITLE", ".contents", ".." for a text line that starts with '.', blank lines
between paragraphs, other lines text. A file the viewer would reject is refused here with the
line and the reason.

usage: helpbuild.py source.hlp out.hlp [--context N ...]
  --context N  also require a topic with context number N
"""
import argparse
import sys

from labsource import SourceError

MAX_CONTEXT = 2 ** 32 - 1


class HelpFile:
    def __init__(self):
        self.title = None
        self.topics = {}      # context -> title
        self.contents = None  # context of the contents topic


def parse_help(path, text):
    """The topics of a help file's text; SourceError when the viewer would reject it."""
    help_file = HelpFile()
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if raw.startswith(';') or not line:
            continue
        if raw.startswith('.') and not raw.startswith('..'):
            name, _, rest = raw[1:].partition(' ')
            name = name.strip().lower()
            rest = rest.strip()
            if name == 'title':
                help_file.title = rest
            elif name == 'topic':
                word, _, title = rest.partition(' ')
                if not word.isdigit() or int(word) > MAX_CONTEXT:
                    raise SourceError(path, number, f'"{word}" is not a context number')
                context = int(word)
                if context in help_file.topics:
                    raise SourceError(path, number, f'topic {context} is given twice')
                help_file.topics[context] = title.strip()
                current = context
            elif name == 'contents':
                if current is None:
                    raise SourceError(path, number, '.contents before the first topic')
                if help_file.contents is not None:
                    raise SourceError(path, number, 'a second contents topic')
                help_file.contents = current
            else:
                raise SourceError(path, number, f'unknown directive ".{name}"')
        elif current is None:
            raise SourceError(path, number, 'text before the first topic')
    if not help_file.topics:
        raise SourceError(path, 0, 'the file has no topic')
    if help_file.contents is None:
        help_file.contents = next(iter(help_file.topics))
    return help_file


def build_help(path, text, contexts=()):
    """The file in code page 1251, CR LF line ends."""
    help_file = parse_help(path, text)
    for context in contexts:
        if context not in help_file.topics:
            raise SourceError(path, 0, f'no topic with context {context}')
    out = bytearray()
    for number, line in enumerate(text.splitlines(), 1):
        try:
            out += line.rstrip().encode('cp1251') + b'\r\n'
        except UnicodeEncodeError:
            raise SourceError(path, number, 'a character outside code page 1251') from None
    return bytes(out)


def main(argv):
    parser = argparse.ArgumentParser(description='Checks and converts a help file.')
    parser.add_argument('source')
    parser.add_argument('out')
    parser.add_argument('--context', type=int, action='append', default=[])
    args = parser.parse_args(argv[1:])
    try:
        with open(args.source, encoding='utf-8-sig') as f:
            text = f.read()
        data = build_help(args.source, text, args.context)
    except (OSError, UnicodeDecodeError) as e:
        sys.exit(f'{args.source}: cannot read: {e}')
    except SourceError as e:
        sys.exit(str(e))
    with open(args.out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main(sys.argv)
