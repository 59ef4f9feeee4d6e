#!/usr/bin/python3
"""Writes the page's web fonts as WOFF2 into FONTS_DIR and prints their @font-face rules.

The window's captions draw from a small face holding only their glyphs, which the page preloads;
the rest of Z003, which typed, pasted or computed text may need, is a second face the browser
fetches only when such a character is shown. The vertical metrics the program takes text heights
from (controls/web/font.cpp) are checked against the files, so a changed face fails the build.

Usage: scripts/web-fonts.py FONTS_DIR
"""

import ast
import collections
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
# The window's texts: its captions, the window's title and what screen readers read (every
# literal with a letter beyond ASCII).
TEXTS = os.path.join(TOP, 'window', 'form1_looks.cpp')
METRICS = os.path.join(TOP, 'controls', 'web', 'font.cpp')
# What the result shows besides the captions: a number, with either decimal separator and an
# exponent.
RESULT_CHARACTERS = '0123456789.,E+-'


Face = collections.namedtuple('Face', 'family path style weight name')

FACES = [
    Face('Z003', '/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf', 'italic', 500,
         'Z003'),
    Face('Liberation Serif', '/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf',
         'normal', 400, 'LiberationSerif'),
]
# Only its metrics: the window's own font, which no control draws with.
WINDOW_FACE = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'


def caption_characters():
    with open(TEXTS, encoding='utf-8') as source:
        literals = re.findall(r'"(?:[^"\\]|\\.)*"', source.read())
    texts = [ast.literal_eval(literal) for literal in literals]
    return set(''.join(text for text in texts if not text.isascii())) | set(RESULT_CHARACTERS)


def check_metrics(path, family):
    """Fails unless the program's table gives this face's units per em, ascent and descent."""
    with open(METRICS, encoding='utf-8') as source:
        found = re.search(r'\{"%s", (\d+), (\d+), (\d+)\}' % re.escape(family), source.read())
    font = TTFont(path)
    actual = (font['head'].unitsPerEm, font['OS/2'].usWinAscent, font['OS/2'].usWinDescent)
    if not found or tuple(map(int, found.groups())) != actual:
        sys.exit('%s: %s has units per em, ascent and descent %s' % (METRICS, path, actual))


def ranges(code_points):
    """CSS unicode-range for a set of code points, runs joined."""
    runs = []
    for point in sorted(code_points):
        if runs and runs[-1][1] == point - 1:
            runs[-1][1] = point
        else:
            runs.append([point, point])
    return ', '.join('U+%X' % first if first == last else 'U+%X-%X' % (first, last)
                     for first, last in runs)


def write_subset(face, code_points, suffix, fonts_dir):
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = ['*']
    subsetter = subset.Subsetter(options)
    # The face keeps its own modification time, as the subsetting tool's command leaves it:
    # stamped with the build's time, every build would give other files.
    font = TTFont(face.path, recalcTimestamp=False)
    subsetter.populate(unicodes=code_points)
    subsetter.subset(font)
    name = '%s-%s.woff2' % (face.name, suffix)
    font.flavor = 'woff2'
    font.save(os.path.join(fonts_dir, name))
    return ('@font-face {\n  font-family: "%s";\n  src: url("fonts/%s") format("woff2");\n'
            '  font-style: %s;\n  font-weight: %d;\n  unicode-range: %s;\n}\n' %
            (face.family, name, face.style, face.weight, ranges(code_points)))


def main():
    fonts_dir = sys.argv[1]
    captions = {ord(character) for character in caption_characters()}
    check_metrics(WINDOW_FACE, 'DejaVu Sans')
    for face in FACES:
        check_metrics(face.path, face.family)
        has = set(TTFont(face.path).getBestCmap())
        sys.stdout.write(write_subset(face, captions & has, 'captions', fonts_dir))
        if face.family == 'Z003':
            sys.stdout.write(write_subset(face, has - captions, 'rest', fonts_dir))


if __name__ == '__main__':
    main()
