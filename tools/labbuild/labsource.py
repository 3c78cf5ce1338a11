"""Reading of the laboratory's readable sources: errors with the line, comments, fields.

A source line is split into words at blanks; a word may be written in double quotes to hold
blanks ("Квантовая физика"). A field is a word KEY=VALUE, the value quoted or not. Lines whose
first non-blank character is ';' are comments.
"""
import struct


class SourceError(Exception):
    """A fault in a source file, reported as "path:line: message"."""

    def __init__(self, path, line, message):
        super().__init__(f'{path}:{line}: {message}' if line else f'{path}: {message}')
        self.path = path
        self.line = line
        self.message = message


INT32_MIN = -2 ** 31
INT32_MAX = 2 ** 31 - 1
INT16_MIN = -2 ** 15
INT16_MAX = 2 ** 15 - 1


def read_lines(path):
    """(number, text) of every line of a UTF-8 file that is neither blank nor a comment."""
    try:
        with open(path, encoding='utf-8-sig') as f:
            text = f.read()
    except OSError as e:
        raise SourceError(path, 0, f'cannot read: {e.strerror}') from None
    except UnicodeDecodeError:
        raise SourceError(path, 0, 'not UTF-8 text') from None
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if stripped and not stripped.startswith(';'):
            yield number, line.rstrip()


def split_words(path, number, text):
    """The words of a line; quotes group blanks into one word and are dropped."""
    words = []
    word = None
    quoted = False
    for ch in text:
        if quoted:
            if ch == '"':
                quoted = False
            else:
                word += ch
        elif ch == '"':
            quoted = True
            word = word if word is not None else ''
        elif ch in ' \t':
            if word is not None:
                words.append(word)
                word = None
        else:
            word = (word or '') + ch
    if quoted:
        raise SourceError(path, number, 'unterminated quote')
    if word is not None:
        words.append(word)
    return words


def parse_int(path, number, what, text, low, high):
    """A decimal (or 0x hexadecimal) integer in [low, high]."""
    try:
        value = int(text, 0)
    except ValueError:
        raise SourceError(path, number, f'{what} must be an integer, not "{text}"') from None
    if not low <= value <= high:
        raise SourceError(path, number, f'{what} {value} is out of range {low} to {high}')
    return value


def encode_cp1251(path, number, what, text):
    try:
        return text.encode('cp1251')
    except UnicodeEncodeError:
        raise SourceError(path, number, f'{what} has a character outside code page 1251') from None


def int32(value):
    return struct.pack('<i', value)
