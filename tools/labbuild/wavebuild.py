#!/usr/bin/env python3
"""Writes a short RIFF WAVE file (PCM, mono) of a generated sound.

Sounds:
  tone   a sine of the given frequency, faded in and out over 5 ms
  click  a decaying burst of the given frequency, a few milliseconds long
  chime  two sines, the frequency and its fifth, decaying over the whole length

usage: wavebuild.py SOUND out.wav [--rate 11025|22050] [--bits 8|16] [--freq HZ] [--ms MS]
                    [--volume 0..1]
"""
import argparse
import math
import struct
import sys

RATES = (11025, 22050)
BITS = (8, 16)
MAX_MS = 10000


def samples(sound, rate, freq, ms):
    """Sample values in [-1, 1]."""
    count = rate * ms // 1000
    fade = max(1, rate * 5 // 1000)
    for i in range(count):
        t = i / rate
        if sound == 'tone':
            envelope = min(1.0, i / fade, (count - 1 - i) / fade)
            yield envelope * math.sin(2 * math.pi * freq * t)
        elif sound == 'click':
            yield math.exp(-t * 1500) * math.sin(2 * math.pi * freq * t)
        else:
            envelope = math.exp(-3 * t * 1000 / ms) * min(1.0, i / fade)
            yield envelope * 0.5 * (math.sin(2 * math.pi * freq * t) +
                                    math.sin(2 * math.pi * freq * 1.5 * t))


def build_wave(sound, rate, bits, freq, ms, volume):
    """The bytes of the wave file."""
    if sound not in ('tone', 'click', 'chime'):
        raise ValueError(f'unknown sound "{sound}"')
    if rate not in RATES or bits not in BITS:
        raise ValueError(f'rate must be one of {RATES} and bits one of {BITS}')
    if not 0 < ms <= MAX_MS or not 0 < freq < rate / 2 or not 0 <= volume <= 1:
        raise ValueError('length, frequency or volume out of range')
    data = bytearray()
    for value in samples(sound, rate, freq, ms):
        value *= volume
        if bits == 8:
            data.append(max(0, min(255, round(128 + 127 * value))))
        else:
            data += struct.pack('<h', max(-32767, min(32767, round(32767 * value))))
    frame = bits // 8
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate * frame, frame, bits)
    if len(data) % 2:
        data.append(0x80 if bits == 8 else 0)  # chunks are word aligned
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt
    body += b'data' + struct.pack('<I', len(data)) + bytes(data)
    return b'RIFF' + struct.pack('<I', len(body)) + body


def main(argv):
    parser = argparse.ArgumentParser(description='Writes a generated PCM wave file.')
    parser.add_argument('sound', choices=('tone', 'click', 'chime'))
    parser.add_argument('out')
    parser.add_argument('--rate', type=int, default=11025, choices=RATES)
    parser.add_argument('--bits', type=int, default=8, choices=BITS)
    parser.add_argument('--freq', type=float, default=880.0)
    parser.add_argument('--ms', type=int, default=300)
    parser.add_argument('--volume', type=float, default=0.6)
    args = parser.parse_args(argv[1:])
    try:
        data = build_wave(args.sound, args.rate, args.bits, args.freq, args.ms, args.volume)
    except ValueError as e:
        sys.exit(f'wavebuild: {e}')
    with open(args.out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main(sys.argv)
