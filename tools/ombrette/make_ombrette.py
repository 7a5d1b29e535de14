#!/usr/bin/python3
"""Builds the silhouette font "OmbrettE KVB" (ombrette.ttf).

Every glyph is a plain filled shape: a word set in this font shows only its
outline (x-height body, ascenders, descenders), never its letters. The
advance widths and the legacy kern table are those of the clear-text serif
font, so a word takes exactly the same room in silhouette and in clear text.

The shapes are derived from the extents of the serif font's own contours:
  - lower-case letters: a body over the whole advance up to the x-height,
    with a column up to the ascender where the letter rises (b d f h k l t)
    and one down to the descender where it falls (g j p q y);
  - capitals and digits: the whole advance up to the cap height;
  - contours lying wholly above the body (dots, accents) or below the
    baseline (cedillas) become little marks;
  - punctuation and other signs: one small block per contour;
  - spaces and glyphs no character reaches stay empty.

Debian's fontTools runs only under /usr/bin/python3.
"""

import argparse
import sys
import unicodedata

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "OmbrettE KVB"
POSTSCRIPT_NAME = "OmbrettE-KVB"
VERSION = "1.000"

# Tables that belong to the source's letters or hinting, not to our shapes.
# The metrics (hmtx, hhea, OS/2, post) and the kern table are kept.
DROPPED_TABLES = ("GSUB", "GPOS", "GDEF", "fpgm", "prep", "cvt ", "gasp", "FFTM",
                  "DSIG", "hdmx", "LTSH", "VDMX", "BASE", "JSTF", "MATH", "vhea", "vmtx")

# Name records kept from the source: its copyright notice and licence.
KEPT_NAMES = (0, 13, 14)


class Metrics:
    def __init__(self, font):
        os2 = font["OS/2"]
        self.em = font["head"].unitsPerEm
        self.x_height = os2.sxHeight
        self.cap_height = os2.sCapHeight
        # A contour point this far beyond the body makes an ascender or a
        # descender; the overshoot of round letters stays well within it.
        self.rise = self.em * 150 // 2048
        self.min_column = 0.3  # of the advance
        # Little marks (dots, accents, cedillas).
        self.mark_gap = self.em * 90 // 2048
        self.seam = self.em * 48 // 2048


def contours_of(glyph_set, name):
    """The glyph's contours, composites decomposed, as lists of points."""
    pen = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(pen)
    contours, current = [], []
    for operator, points in pen.value:
        if operator in ("closePath", "endPath"):
            if current:
                contours.append(current)
            current = []
        else:
            current.extend(points)
    if current:
        contours.append(current)
    return contours


def bbox(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def rectangle(x0, y0, x1, y1):
    """A clockwise rectangle (outer contour in TrueType's direction)."""
    x0, y0, x1, y1 = (int(round(v)) for v in (x0, y0, x1, y1))
    if x1 - x0 < 1 or y1 - y0 < 1:
        return None
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def column(points, advance, metrics):
    """Horizontal span of the points, widened to a readable stem."""
    x0 = max(0, min(p[0] for p in points))
    x1 = min(advance, max(p[0] for p in points))
    minimum = advance * metrics.min_column
    if x1 - x0 < minimum:
        centre = (x0 + x1) / 2
        x0 = max(0, centre - minimum / 2)
        x1 = min(advance, x0 + minimum)
        x0 = max(0, x1 - minimum)
    return int(round(x0)), int(round(x1))


def skyline(advance, base_top, ascender, descender, seam):
    """One clockwise contour: the body from 0 to base_top over the advance,
    raised over the ascender column and lowered under the descender one.
    ascender / descender: (x0, x1, y) or None. The body reaches `seam` past
    the advance, so the letters of a word join without a hairline between."""
    cuts = {0, advance}
    for part in (ascender, descender):
        if part:
            cuts.update(part[:2])
    xs = sorted(x for x in cuts if 0 <= x <= advance)
    spans = []
    for left, right in zip(xs, xs[1:]):
        middle = (left + right) / 2
        top = base_top
        bottom = 0
        if ascender and ascender[0] <= middle <= ascender[1]:
            top = ascender[2]
        if descender and descender[0] <= middle <= descender[1]:
            bottom = descender[2]
        spans.append((left, right, bottom, top))
    left, right, bottom, top = spans[-1]
    spans[-1] = (left, right + seam, bottom, top)
    # Up the left side, right along the tops, down, left along the bottoms.
    outline = [(0, spans[0][2])]
    for left, right, _, top in spans:
        outline += [(left, top), (right, top)]
    for left, right, bottom, _ in reversed(spans):
        outline += [(right, bottom), (left, bottom)]
    return simplified(outline)


def simplified(points):
    """Drops repeated points and points in the middle of a straight edge."""
    out = []
    for p in points:
        if not out or out[-1] != p:
            out.append(p)
    if len(out) > 1 and out[0] == out[-1]:
        out.pop()
    changed = True
    while changed and len(out) > 3:
        changed = False
        for i in range(len(out)):
            a, b, c = out[i - 1], out[i], out[(i + 1) % len(out)]
            if (a[0] == b[0] == c[0]) or (a[1] == b[1] == c[1]):
                del out[i]
                changed = True
                break
    return [(int(x), int(y)) for x, y in out]


def mark(box, advance, above, anchor, metrics):
    """A little block over (or under) the letter, where its accent was."""
    x0, _, x1, _ = box
    width = max(x1 - x0, advance * 0.22)
    width = min(width, advance * 0.5)
    centre = min(max((x0 + x1) / 2, width / 2), advance - width / 2) if advance > width else (x0 + x1) / 2
    height = metrics.em * 150 // 2048
    if above:
        y0 = anchor + metrics.mark_gap
        return rectangle(centre - width / 2, y0, centre + width / 2, y0 + height)
    y1 = -metrics.mark_gap // 2
    return rectangle(centre - width / 2, y1 - height, centre + width / 2, y1)


def letter_shapes(contours, advance, body_top, metrics):
    """Body with its ascender and descender columns, plus its marks."""
    body_points, marks_above, marks_below = [], [], []
    for contour in contours:
        box = bbox(contour)
        if box[1] >= body_top - metrics.rise // 3:
            marks_above.append(box)
        elif box[3] <= metrics.rise // 3 and box[1] < 0:
            marks_below.append(box)
        else:
            body_points.extend(contour)
    if not body_points or advance <= 0:
        return block_shapes(contours)

    high = [p for p in body_points if p[1] > body_top + metrics.rise]
    low = [p for p in body_points if p[1] < -metrics.rise]
    ascender = column(high, advance, metrics) + (max(p[1] for p in high),) if high else None
    descender = column(low, advance, metrics) + (min(p[1] for p in low),) if low else None
    shapes = [skyline(advance, body_top, ascender, descender, metrics.seam)]

    # Accents keep their order from the lowest up; stacked ones get a row each.
    above_anchor = max(body_top, ascender[2] if ascender else body_top)
    step = metrics.em * 150 // 2048 + metrics.mark_gap
    marks = [mark(box, advance, True, above_anchor, metrics)
             for box in sorted(marks_above, key=lambda b: (b[1], b[0]))]
    shapes += merge_mark_rows(marks, step)
    for box in marks_below:
        shapes.append(mark(box, advance, False, 0, metrics))
    return [s for s in shapes if s]


def merge_mark_rows(marks, step):
    """Marks that overlap horizontally (stacked accents) are moved up one
    row each; side-by-side marks (a diaeresis) share the row."""
    placed = []
    for m in marks:
        if not m:
            continue
        lifted = m
        while any(overlaps(lifted, other) for other in placed):
            lifted = [(x, y + step) for x, y in lifted]
        placed.append(lifted)
    return placed


def overlaps(a, b):
    ax0, ay0, ax1, ay1 = bbox(a)
    bx0, by0, bx1, by1 = bbox(b)
    return ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1


def block_shapes(contours):
    """One block per contour: punctuation and signs keep their place and size."""
    shapes = []
    for contour in contours:
        x0, y0, x1, y1 = bbox(contour)
        shape = rectangle(x0, y0, x1, y1)
        if shape:
            shapes.append(shape)
    return shapes


def shapes_for(char, contours, advance, metrics):
    category = unicodedata.category(char)
    if not contours or category[0] in "ZC":
        return []
    if category in ("Lu", "Lt") or category == "Nd":
        return letter_shapes(contours, advance, metrics.cap_height, metrics)
    if category == "Ll":
        return letter_shapes(contours, advance, metrics.x_height, metrics)
    return block_shapes(contours)


def glyph_from(shapes):
    pen = TTGlyphPen(None)
    for shape in shapes:
        pen.moveTo(shape[0])
        for point in shape[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def rename(font):
    table = font["name"]
    kept = [r for r in table.names if r.nameID in KEPT_NAMES]
    table.names = kept
    names = {
        1: FAMILY,
        2: "Regular",
        3: f"{FAMILY} {VERSION}",
        4: FAMILY,
        5: f"Version {VERSION}",
        6: POSTSCRIPT_NAME,
        10: "Police de silhouettes de mots d'ODRA pour la famille : chaque mot "
            "apparait comme sa forme. Chasses et crenages de Liberation Serif.",
    }
    for name_id, value in names.items():
        table.setName(value, name_id, 3, 1, 0x409)
        table.setName(value, name_id, 1, 0, 0)


def build(source_path, output_path):
    font = TTFont(source_path)
    metrics = Metrics(font)
    glyph_set = font.getGlyphSet()
    hmtx = font["hmtx"]

    # The lowest character that reaches each glyph decides its shape.
    char_of = {}
    for code, name in sorted(font.getBestCmap().items()):
        char_of.setdefault(name, chr(code))

    glyf = font["glyf"]
    new_glyphs = {}
    for name in font.getGlyphOrder():
        advance = hmtx[name][0]
        if name == ".notdef":
            shapes = [rectangle(advance * 0.1, 0, advance * 0.9, metrics.cap_height)]
        elif name in char_of:
            shapes = shapes_for(char_of[name], contours_of(glyph_set, name), advance, metrics)
        else:
            shapes = []
        new_glyphs[name] = glyph_from([s for s in shapes if s])

    for name, glyph in new_glyphs.items():
        glyf[name] = glyph
        glyph.recalcBounds(glyf)
        lsb = glyph.xMin if glyph.numberOfContours else 0
        hmtx[name] = (hmtx[name][0], lsb)

    for tag in DROPPED_TABLES:
        if tag in font:
            del font[tag]
    maxp = font["maxp"]
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                  "maxInstructionDefs", "maxStackElements", "maxSizeOfInstructions"):
        if hasattr(maxp, field):
            setattr(maxp, field, 1 if field == "maxZones" else 0)

    rename(font)
    os2 = font["OS/2"]
    os2.achVendID = "KVB "
    head = font["head"]
    head.fontRevision = float(VERSION)
    # Fixed dates: the same sources always give the same file.
    head.created = head.modified = 3_786_825_600  # 2024-01-01, seconds since 1904
    font.recalcTimestamp = False
    font.save(output_path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="clear-text serif font (TrueType)")
    parser.add_argument("--output", required=True, help="ombrette.ttf to write")
    args = parser.parse_args(argv)
    build(args.source, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
