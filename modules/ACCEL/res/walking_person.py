#!/usr/bin/env python3
"""Draws the walking person of the constant-acceleration simulation as picture texts.

Writes, into the folder given (default: this script's folder):
  man_right.txt, man_right_mask.txt  15 frames of 80 x 100 stacked from the top, facing +x
  man_left.txt, man_left_mask.txt    the same frames mirrored, facing -x
  accel.ico.txt                      the simulation's 32 x 32 icon

Frame 0 stands, frames 1 to 7 start walking (the stride grows from nothing), frames 8 to 14 are
one stride that repeats (frame 14 is followed by frame 8). The figure stands on the frame's
bottom row and keeps the top 22 rows clear for the arrows and their labels drawn above it. The
colours are bright ones of the 16-colour palette, so that the person reads on a black strip.

usage: walking_person.py [OUT_DIR]    (--check OUT_DIR: fail when a file differs)
"""
import math
import os
import sys

WIDTH, HEIGHT, FRAMES = 80, 100, 15
STRIDE_FIRST, STRIDE_FRAMES = 8, 7
CLEAR_TOP = 22

# Palette characters of the picture builder (tools/bmpbuild).
BACKGROUND = '#'
SKIN = 'Y'
HAIR = 'r'
SHIRT = 'G'
SHIRT_FAR = 'g'
TROUSERS = '-'
TROUSERS_FAR = '='
SHOE = 'R'
SHOE_FAR = 'r'
EYE = '#'


class Canvas:
    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    def paint(self, inside, colour):
        """Every pixel whose centre the predicate takes."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.rows[y][x] = colour

    def text(self):
        return [''.join(row) for row in self.rows]


def capsule(a, b, radius):
    """A thick segment with round ends."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= radius * radius
    return inside


def disc(centre, radius):
    cx, cy = centre

    def inside(x, y):
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def box(left, top, right, bottom):
    def inside(x, y):
        return left <= x < right and top <= y < bottom
    return inside


def towards(point, angle, length):
    """The point length pixels from point at angle degrees from straight down, positive
    forward (+x)."""
    r = math.radians(angle)
    return (point[0] + length * math.sin(r), point[1] + length * math.cos(r))


def pose(frame):
    """Stride amplitude 0..1 and phase in radians of a frame."""
    if frame == 0:
        return 0.0, 0.0
    phase = 2 * math.pi * (frame - STRIDE_FIRST) / STRIDE_FRAMES
    amplitude = 1.0 if frame >= STRIDE_FIRST else frame / STRIDE_FIRST
    return amplitude, phase


def limbs(amplitude, phase):
    """Angles of the thigh, the shin, the upper arm and the forearm of the near (phase) and the
    far (phase + pi) side."""
    out = []
    for side in (phase, phase + math.pi):
        thigh = 28 * amplitude * math.sin(side)
        # The knee bends while the leg swings forward, most in the middle of the swing.
        knee = 50 * amplitude * max(0.0, math.cos(side)) ** 2
        arm = -24 * amplitude * math.sin(side)
        elbow = 12 + 30 * amplitude
        out.append((thigh, thigh - knee, arm, arm + elbow))
    return out


def figure(frame):
    """The frame facing +x on a black canvas."""
    amplitude, phase = pose(frame)
    near, far = limbs(amplitude, phase)
    hip = (39.0, 60.0)
    thigh_len, shin_len = 18.0, 17.0

    def leg_points(thigh, shin):
        knee = towards(hip, thigh, thigh_len)
        ankle = towards(knee, shin, shin_len)
        return knee, ankle

    # Stand the lower foot on the bottom row: the figure bobs with the stride.
    lowest = max(leg_points(near[0], near[1])[1][1], leg_points(far[0], far[1])[1][1])
    drop = (HEIGHT - 3.5) - lowest
    lean = 2.0 * amplitude  # a walker leans a little forward

    def at(p, dy=0.0):
        return (p[0], p[1] + drop + dy)

    c = Canvas(WIDTH, HEIGHT, BACKGROUND)
    neck = (hip[0] + lean + 1.0, 40.0)
    shoulder = (neck[0] - 0.5, 44.0)

    def draw_arm(angles, colour):
        upper, fore = angles[2], angles[3]
        elbow = towards(shoulder, upper, 13.0)
        wrist = towards(elbow, fore, 11.0)
        c.paint(capsule(at(shoulder), at(elbow), 2.8), colour)
        c.paint(capsule(at(elbow), at(wrist), 2.5), colour)
        c.paint(disc(at(wrist), 2.6), SKIN)

    def draw_leg(angles, colour, shoe):
        knee, ankle = leg_points(angles[0], angles[1])
        c.paint(capsule(at(hip), at(knee), 3.8), colour)
        c.paint(capsule(at(knee), at(ankle), 3.4), colour)
        # The shoe points forward, flat when the shin is upright.
        toe = (ankle[0] + 7.0, ankle[1] + 1.0)
        c.paint(capsule(at(ankle), at(toe), 2.4), shoe)

    draw_arm(far, SHIRT_FAR)
    draw_leg(far, TROUSERS_FAR, SHOE_FAR)
    draw_leg(near, TROUSERS, SHOE)
    # The body: trunk from the hip to the neck, a little wider at the shoulders.
    c.paint(capsule(at(hip, -2.0), at(neck, 4.0), 6.5), SHIRT)
    c.paint(capsule(at(neck), at(neck, 3.0), 3.0), SKIN)
    head = (neck[0] + 2.0, 31.0)
    c.paint(disc(at(head), 7.5), SKIN)
    # Nose forward, hair over the crown and the back of the head, one eye.
    c.paint(disc(at((head[0] + 7.3, head[1] + 1.0)), 1.8), SKIN)
    hair_centre = at((head[0] - 1.0, head[1] - 1.5))

    def hair(x, y):
        return disc(hair_centre, 7.6)(x, y) and (y < hair_centre[1] - 1.0 or x < hair_centre[0] - 3.0)
    c.paint(hair, HAIR)
    c.paint(box(*_eye(at(head))), EYE)
    draw_arm(near, SHIRT)
    rows = c.text()
    assert all(set(row) == {BACKGROUND} for row in rows[:CLEAR_TOP]), frame
    return rows


def _eye(head):
    x, y = int(head[0] + 3.5), int(head[1] - 1.5)
    return x, y, x + 2, y + 2


def mask(rows):
    """Opaque pixels '#' (clear bits), the background '.' (set bits: transparent)."""
    return [''.join('.' if ch == BACKGROUND else '#' for ch in row) for row in rows]


def mirror(rows):
    return [row[::-1] for row in rows]


def icon():
    """A small walker on an axis with a cyan velocity arrow above, on a black tile."""
    big = figure(STRIDE_FIRST + 2)
    c = Canvas(32, 32, '#')
    # The figure scaled to 24 rows (every pixel the majority of its block).
    scale = 76.0 / 22.0
    top = CLEAR_TOP
    for y in range(22):
        for x in range(20):
            counts = {}
            for sy in range(int(top + y * scale), int(top + (y + 1) * scale)):
                for sx in range(int(12 + x * scale), int(12 + (x + 1) * scale)):
                    if 0 <= sx < WIDTH and sy < HEIGHT:
                        ch = big[sy][sx]
                        counts[ch] = counts.get(ch, 0) + 1
            ink = {k: v for k, v in counts.items() if k != BACKGROUND}
            if ink and sum(ink.values()) * 3 >= sum(counts.values()):
                c.rows[7 + y][4 + x] = max(ink, key=ink.get)
    for x in range(1, 31):
        c.rows[29][x] = '+'
    for x in range(6, 27):
        c.rows[3][x] = 'C'
        c.rows[4][x] = 'C'
    for d in range(1, 4):
        c.rows[3 - d][27 - d] = 'C'
        c.rows[4 + d][27 - d] = 'C'
    c.rows[3][27] = 'C'
    c.rows[4][27] = 'C'
    return c.text()


def picture(header, rows, comment):
    return '\n'.join([f'; {comment}', '; Generated by walking_person.py; do not edit.', header] +
                     rows) + '\n'


def outputs():
    right = []
    for frame in range(FRAMES):
        right += figure(frame)
    left = [row for frame in range(FRAMES) for row in mirror(figure(frame))]
    strip = f'bitmap {WIDTH} {HEIGHT * FRAMES}'
    return {
        'man_right.txt': picture(strip, right, 'The walking person facing +x, 15 frames.'),
        'man_right_mask.txt': picture(strip + ' mono', mask(right), 'Its mask.'),
        'man_left.txt': picture(strip, left, 'The walking person facing -x, 15 frames.'),
        'man_left_mask.txt': picture(strip + ' mono', mask(left), 'Its mask.'),
        'accel.ico.txt': picture('icon 32 32', icon(), 'Motion with constant acceleration.'),
    }


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == '--check'
    if check:
        args = args[1:]
    out = args[0] if args else os.path.dirname(os.path.abspath(__file__))
    stale = []
    for name, text in outputs().items():
        path = os.path.join(out, name)
        if check:
            try:
                with open(path, encoding='utf-8') as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
    if stale:
        sys.exit('walking_person.py: out of date: ' + ', '.join(stale))


if __name__ == '__main__':
    main()
