#!/usr/bin/env python3
"""Draws the fashion contest's make-up and jewellery: closed eyes with their
eye shadows, lips, necklaces, earrings, glasses and bracelets.

Every worn picture is drawn on the 640x1080 figure canvas at the anchors of
content/art/dressup/README.md (the geometry comes from dressup_figure.py), so
it sits on either body by construction. The closed eyes are painted lids that
cover the figure's open eyes completely (lashes included); each eye shadow is a
soft glow drawn under its closed eyes. Every item except the eye shadows gets a
180x180 icon: the same drawing fitted into 80 % of the square, its outlines
thickened so they stay 3-4 px at icon size.

Drawing order, back to front: body, eyeshadow, closedeyes, lips, necklace,
earrings, glasses, bracelet.

Run from anywhere: python3 scripts/art/contest_makeup.py [item ...]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dressup_figure as F  # noqa: E402
import studio_svg as S  # noqa: E402
import art_shapes as A  # noqa: E402
from art_shapes import RAINBOW, RAINBOW_L, cloud, heart, round_star, sparkle, star  # noqa: E402,F401

lgrad = A.linear_gradient

from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'contest')

K = 1.0            # outline factor: 1 on the canvas, larger in icons
ICON_MODE = False  # icons draw a piece alone (both earrings side by side, a whole bracelet ring)

PLUM = '#4A2040'
LASH = '#4E2446'
GOLD, GOLD_L, GOLD_HI = '#FFC83D', '#C98A00', '#FFF1B8'
SILVER, SILVER_L = '#E4E8F2', '#8C93AD'


def sw(n):
    return '%.2f' % (n * K)


def dw(n):
    return '%.2f' % (n * max(1.0, K * 0.6))


def path(d, fill, line, w=3.5, extra=''):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, fill, line, sw(w), extra))


def stroke(d, colour, w, extra=''):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, w, extra))


def rgrad(gid, inner, outer, op_in=1.0, op_out=0.0, cx=0.5, cy=0.5, r=0.5):
    """A soft glow: the inner colour held to the middle, fading out to the outer."""
    return A.radial_gradient(gid, [(0, inner, op_in), (0.55, inner, op_in * 0.7), (1, outer, op_out)], cx, cy, r)


def gem(gid, light, deep):
    return ('<radialGradient id="%s" cx="0.36" cy="0.32" r="0.75"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="0.35" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>' % (gid, light, deep))


def moon(x, y, r, tilt=-20):
    """A crescent opening to the right, r its outer radius, tilted."""
    return '<g transform="rotate(%g %g %g)"><path d="%s"/></g>' % (tilt, x, y, A.moon(x, y, r))


# --- closed eyes and eye shadows ---------------------------------------------------
# An eye is drawn in local coordinates round its centre, the outer corner towards
# -x; the right eye is the same drawing mirrored. The lid covers the open eye
# (x -24..24, y -28..28) and the outer-corner lashes of the deep-skinned figure.

LID = ('M -44 4 C -46 -24 -26 -36 -2 -35 C 18 -34 33 -22 32 4 '
       'C 24 24 10 31 -4 31 C -20 31 -36 24 -44 4 Z')
LASH_LINE = 'M -44 4 C -36 24 -20 31 -4 31 C 10 31 24 24 32 4'
CREASE = 'M -34 -2 C -26 13 -14 18 -4 18 C 8 18 18 13 24 0'
LASH_SEGS = [((-44, 4), (-36, 24), (-20, 31), (-4, 31)), ((-4, 31), (10, 31), (24, 24), (32, 4))]


def lash_pt(t):
    """A point on the lash line (t 0 outer corner .. 1 inner corner) and its outward normal."""
    segs = LASH_SEGS
    if t < 0.55:
        u, (a, b, c, d) = t / 0.55, segs[0]
    else:
        u, (a, b, c, d) = (t - 0.55) / 0.45, segs[1]

    def bz(i):
        return (1 - u) ** 3 * a[i] + 3 * u * (1 - u) ** 2 * b[i] + 3 * u * u * (1 - u) * c[i] + u ** 3 * d[i]

    def db(i):
        return 3 * (1 - u) ** 2 * (b[i] - a[i]) + 6 * u * (1 - u) * (c[i] - b[i]) + 3 * u * u * (d[i] - c[i])
    x, y = bz(0), bz(1)
    tx, ty = db(0), db(1)
    n = math.hypot(tx, ty) or 1
    return x, y, -ty / n, tx / n       # normal points out of the lid (downwards / outwards)


def lashes(ts, lengths, colour=LASH, w=4.0, curl=0.5, tips=None):
    out = []
    for t, ln in zip(ts, lengths):
        x, y, nx, ny = lash_pt(t)
        # sweep towards the outer corner
        dx, dy = 0.35 * nx - 0.55 * curl, 0.7 * ny + 0.55
        n = math.hypot(dx, dy)
        dx, dy = dx / n, dy / n
        ex, ey = x + dx * ln - ln * curl * 0.35, y + dy * ln * 0.9
        cx, cy = x + dx * ln * 0.55, y + dy * ln * 0.75
        out.append(stroke('M %.1f %.1f Q %.1f %.1f %.1f %.1f' % (x, y, cx, cy, ex, ey), colour, '%.2f' % w))
        if tips:
            out.append(tips(ex, ey))
    return ''.join(out)


def eye_pair(draw):
    """Both eyes: `draw` returns the left eye in local coordinates."""
    (lx, ly), (rx, ry) = F.EYES
    one = draw()
    return ('<g transform="translate(%d %d)">%s</g><g transform="translate(%d %d) scale(-1 1)">%s</g>'
            % (lx, ly, one, rx, ry, one))


def lid(p, top, bottom, line, extra=''):
    """The painted lid with its crease, then `extra` (glitter, hearts) clipped to it."""
    out = [path(LID, 'url(#%sl)' % p, line, 3.5, ' stroke-opacity="0.75"')]
    if extra:
        out.append('<g clip-path="url(#%sc)">%s</g>' % (p, extra))
    out.append(stroke(CREASE, line, dw(2.6), ' opacity="0.6"'))
    out.append('<ellipse cx="-8" cy="-6" rx="11" ry="6" fill="#FFFFFF" opacity="0.45"/>')
    out.append('<circle cx="6" cy="-12" r="2.2" fill="#FFFFFF" opacity="0.8"/>')
    defs = (lgrad(p + 'l', [(0, bottom), (0.55, top), (1, top)]) +
            '<clipPath id="%sc"><path d="%s"/></clipPath>' % (p, LID))
    return defs, ''.join(out)


def liner(w=6.5, colour=PLUM):
    return stroke(LASH_LINE, colour, '%.2f' % w)


SHADOWS = {
    1: ('#FF8FC0', None), 2: ('#A98AEF', None), 3: ('#FFB35C', None),
    4: ('#7DBDF2', None), 5: (None, RAINBOW), 6: ('#FF6F9E', None),
}


def eyeshadow(i):
    """A soft glow above each closed eye, strongest over the lid, fading out towards the brow and the temple."""
    p = 'ces%d' % i
    col, bands = SHADOWS[i]
    if bands:
        stops = ''.join('<stop offset="%g" stop-color="%s"/>' % (k / (len(bands) - 1), c) for k, c in enumerate(bands))
        defs = ('<linearGradient id="%sb" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % (p, stops) +
                '<radialGradient id="%sf" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/>'
                '<stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.6"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
                '<mask id="%sm" maskContentUnits="objectBoundingBox"><rect width="1" height="1" fill="url(#%sf)"/></mask>' % (p, p, p))
        fill = 'url(#%sb)' % p
        shape = '<ellipse cx="-8" cy="-24" rx="62" ry="36" fill="%s" mask="url(#%sm)"/>' % (fill, p)
    else:
        defs = rgrad(p + 'g', col, col, 0.85, 0.0)
        shape = '<ellipse cx="-8" cy="-20" rx="60" ry="34" fill="url(#%sg)" opacity="0.8"/>' % p
    # a little extra flick towards the temple
    flick = '<ellipse cx="-46" cy="-22" rx="24" ry="16" transform="rotate(-25 -46 -22)" fill="%s" opacity="0.35"/>' % (
        col or bands[1])

    def draw():
        return shape + flick
    return defs, eye_pair(draw), (220, 170, 420, 255)


def closedeyes_1():
    """Long lashes: soft pink lids with a plum lash line and long curled lashes."""
    p = 'cce1'
    defs, lidsvg = lid(p, '#FFE4EE', '#FBB3CD', '#D3789C')

    def draw():
        return (lidsvg + liner() +
                lashes([0.06, 0.16, 0.27, 0.38, 0.5, 0.62], [22, 21, 19, 16, 13, 10], w=4.2, curl=0.55))
    return defs, eye_pair(draw), None


def closedeyes_2():
    """Winged liner: lilac lids and a bold plum liner that flicks up into a wing."""
    p = 'cce2'
    defs, lidsvg = lid(p, '#F1EAFE', '#CDB6F3', '#8F71C9')
    wing = ('M -44 4 C -50 0 -58 -8 -66 -18 C -60 -4 -52 12 -38 20 '
            'C -30 27 -18 32 -4 33 C -18 30 -34 24 -44 4 Z')

    def draw():
        return (lidsvg + liner(7) + path(wing, PLUM, '#3A1832', 2.5) +
                lashes([0.14, 0.27, 0.4], [15, 13, 10], w=3.6, curl=0.5))
    return defs, eye_pair(draw), None


def closedeyes_3():
    """Glitter lids: golden peach lids sprinkled with glitter and twinkles."""
    p = 'cce3'
    dots = []
    for k, (x, y, r) in enumerate([(-30, -14, 2.2), (-18, -24, 1.8), (-6, -8, 2.4), (8, -22, 2.0), (18, -6, 1.8),
                                   (-22, 6, 2.0), (-4, 16, 1.7), (14, 10, 2.2), (-36, 2, 1.6), (2, -32, 1.6),
                                   (24, -16, 1.5), (-12, 26, 1.6), (6, 26, 1.5), (-28, -28, 1.4)]):
        c = ('#FFFFFF', '#FFE27A', '#FFB0C8')[k % 3]
        dots.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, r, c))
    dots.append(path(sparkle(-12, -14, 8), '#FFFFFF', '#E3A33A', 1.5))
    dots.append(path(sparkle(12, 2, 6), '#FFFFFF', '#E3A33A', 1.5))
    dots.append(path(sparkle(-30, 14, 5), '#FFFFFF', '#E3A33A', 1.2))
    defs, lidsvg = lid(p, '#FFF3CC', '#FFCB7A', '#D89A3A', ''.join(dots))

    def draw():
        return (lidsvg + liner(6) +
                lashes([0.08, 0.2, 0.32, 0.44, 0.56], [16, 15, 13, 11, 9], w=3.8, curl=0.5))
    return defs, eye_pair(draw), None


def closedeyes_4():
    """Star lashes: sky-blue lids with lashes that end in little golden stars."""
    p = 'cce4'
    defs, lidsvg = lid(p, '#E6F5FF', '#A9D6F6', '#5C9FD0')

    def tip(x, y):
        return path(star(x, y, 6.5), GOLD, GOLD_L, 1.8)

    def draw():
        return (lidsvg + liner() +
                lashes([0.08, 0.24, 0.4, 0.56], [20, 19, 16, 13], w=3.6, curl=0.5, tips=tip))
    return defs, eye_pair(draw), None


def closedeyes_5():
    """Rainbow liner: pearly mint lids lined in rainbow stripes over the lashes."""
    p = 'cce5'
    defs, lidsvg = lid(p, '#F5FFFB', '#CDEFE3', '#62B59A')
    bands = []
    for k, c in enumerate(reversed(RAINBOW)):
        off = (len(RAINBOW) - 1 - k) * 3.2
        bands.append('<path d="%s" fill="none" stroke="%s" stroke-width="4.2" stroke-linecap="round" '
                     'transform="translate(%.1f %.1f)"/>' % (LASH_LINE, c, -off * 0.25, -off))

    def draw():
        rb = '<g clip-path="url(#%sc)">%s</g>' % (p, ''.join(bands))
        return (lidsvg + rb + liner(5.5) +
                lashes([0.06, 0.2, 0.34, 0.48, 0.62], [18, 17, 15, 12, 10], w=3.8, curl=0.5))
    return defs, eye_pair(draw), None


def closedeyes_6():
    """Heart lids: rosy lids set with tiny heart gems, a pink heart at each outer corner."""
    p = 'cce6'
    hearts = ''.join(path(heart(x, y, s), '#FF7FA6', '#C5305D', 1.4) for x, y, s in
                     [(-22, -16, 5), (0, -22, 6), (18, -8, 5), (-6, 4, 4.5), (-30, 6, 4)])
    hl = ''.join('<circle cx="%g" cy="%g" r="1.3" fill="#FFFFFF"/>' % (x - 2, y - 2) for x, y in
                 [(-22, -16), (0, -22), (18, -8)])
    defs, lidsvg = lid(p, '#FFE6EE', '#FFB0C8', '#D46A8E', hearts + hl)

    def draw():
        return (lidsvg + liner() +
                lashes([0.1, 0.24, 0.38, 0.52], [18, 16, 14, 11], w=3.8, curl=0.5) +
                path(heart(-54, -12, 8), '#FF5C8A', '#B82A58', 2) +
                '<circle cx="-57" cy="-15" r="2" fill="#FFFFFF"/>')
    return defs, eye_pair(draw), None


# --- lips ----------------------------------------------------------------------------
# over the figure's mouth: x 296-344, y 274-292

LIPS = ('M 290 281 C 296 272 305 267 312 268 C 316 268 318 271 320 273 C 322 271 324 268 328 268 '
        'C 335 267 344 272 350 281 C 344 293 333 301 320 301 C 307 301 296 293 290 281 Z')
LIP_SEAM = 'M 293 281 C 304 286 312 289 320 289 C 328 289 336 286 347 281'
UPPER = ('M 290 281 C 296 272 305 267 312 268 C 316 268 318 271 320 273 C 322 271 324 268 328 268 '
         'C 335 267 344 272 350 281 C 336 286 328 289 320 289 C 312 289 304 286 290 281 Z')


def lips_base(p, fill_defs, fill, line, upper_shade, gloss=True):
    out = [path(LIPS, fill, line, 3.2)]
    out.append('<path d="%s" fill="%s" opacity="0.45"/>' % (UPPER, upper_shade))
    out.append(stroke(LIP_SEAM, line, sw(3)))
    if gloss:
        out.append('<ellipse cx="311" cy="294" rx="7" ry="3" fill="#FFFFFF" opacity="0.85" transform="rotate(-8 311 294)"/>')
        out.append('<circle cx="327" cy="295" r="2" fill="#FFFFFF" opacity="0.8"/>')
        out.append(stroke('M 304 274 q 4 -3 8 -2', '#FFFFFF', dw(2.5), ' opacity="0.75"'))
    return fill_defs, ''.join(out)


def lips_1():
    """Glossy pink: a bright bubblegum pink with a wet shine."""
    p = 'cl1'
    return lips_base(p, lgrad(p + 'g', [(0, '#FF9CC2'), (1, '#F2679E')]), 'url(#%sg)' % p, '#C2386E', '#D94C84')


def lips_2():
    """Berry: a deep berry red with a soft shine."""
    p = 'cl2'
    return lips_base(p, lgrad(p + 'g', [(0, '#C9457F'), (1, '#9A2A5E')]), 'url(#%sg)' % p, '#6E1D44', '#7E2250')


def lips_3():
    """Coral: a warm sunny coral."""
    p = 'cl3'
    return lips_base(p, lgrad(p + 'g', [(0, '#FFA58F'), (1, '#F6735E')]), 'url(#%sg)' % p, '#C04A3A', '#DB5A48')


def lips_4():
    """Lilac: a soft pastel violet."""
    p = 'cl4'
    return lips_base(p, lgrad(p + 'g', [(0, '#DDB8F5'), (1, '#B686E2')]), 'url(#%sg)' % p, '#7E50B0', '#9A68CC')


def lips_5():
    """Rainbow gloss: pastel rainbow stripes under a clear shine."""
    p = 'cl5'
    stops = [(k / 5.0, c) for k, c in enumerate(RAINBOW)]
    defs = lgrad(p + 'g', stops, 0, 0, 1, 0)
    d, body = lips_base(p, defs, 'url(#%sg)' % p, '#9A5AA8', '#FFFFFF')
    return d, body


def lips_6():
    """Glitter: rosy pink lips dusted with gold and white glitter."""
    p = 'cl6'
    defs = lgrad(p + 'g', [(0, '#FFB8D2'), (1, '#F5829F')]) + '<clipPath id="%sc"><path d="%s"/></clipPath>' % (p, LIPS)
    d, body = lips_base(p, defs, 'url(#%sg)' % p, '#C9456E', '#E0648C', gloss=False)
    dots = []
    for k, (x, y) in enumerate([(300, 280), (308, 274), (316, 278), (326, 276), (334, 274), (342, 280), (298, 288),
                                (306, 294), (314, 297), (322, 293), (330, 297), (338, 291), (318, 284), (344, 286)]):
        dots.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, 1.6 + (k % 3) * 0.5, (GOLD, '#FFFFFF', '#FFE27A')[k % 3]))
    body = body.replace(stroke(LIP_SEAM, '#C9456E', sw(3)), '')
    body += '<g clip-path="url(#%sc)">%s</g>' % (p, ''.join(dots))
    body += stroke(LIP_SEAM, '#C9456E', sw(3))
    body += path(sparkle(312, 292, 5.5), '#FFFFFF', '#E3A33A', 1.2) + path(sparkle(331, 280, 4), '#FFFFFF', '#E3A33A', 1)
    return d, body


# --- necklaces -------------------------------------------------------------------
# along the collarbone: from (282, 372) through (320, 425) to (358, 372)

NECK_CURVE, NECK_BACK, neck_pt, neck_even = F.NECK_CURVE, F.NECK_BACK, F.neck_pt, F.neck_even


def chain(colour, line, w=3):
    out = []
    if ICON_MODE:
        out.append(stroke(NECK_BACK, line, '%g' % (w + 2 * K), ' opacity="0.45"'))
    out.append(stroke(NECK_CURVE, line, '%g' % (w + 2.5 * K)))
    out.append(stroke(NECK_CURVE, colour, '%g' % w, ' stroke-dasharray="4 3"'))
    return ''.join(out)


def bail(y=428):
    return '<circle cx="320" cy="%g" r="5" fill="none" stroke="%s" stroke-width="%s"/>' % (y, GOLD_L, sw(3))


def unicorn_head(x, y, s, face='#FFFFFF', mane=('#FF9EC4', '#C4A8F0', '#8CCBF5'), flip=False):
    """A cute unicorn head in profile, facing right, about 2s across."""
    g = []
    head = ('M -0.55 0.75 C -0.75 0.2 -0.6 -0.45 -0.1 -0.6 C 0.25 -0.7 0.5 -0.45 0.62 -0.1 '
            'C 0.85 0.05 0.95 0.3 0.8 0.48 C 0.65 0.66 0.35 0.6 0.15 0.5 C 0.05 0.7 -0.1 0.8 -0.55 0.75 Z')
    horn = 'M 0.08 -0.56 L 0.42 -1.15 L 0.3 -0.5 Z'
    ear = 'M -0.18 -0.55 L -0.12 -0.92 L 0.06 -0.6 Z'
    manes = ['M -0.1 -0.62 C -0.55 -0.7 -0.8 -0.3 -0.72 0.1 C -0.6 -0.2 -0.4 -0.4 -0.1 -0.45 Z',
             'M -0.5 -0.35 C -0.95 -0.1 -0.95 0.35 -0.7 0.7 C -0.7 0.3 -0.6 0 -0.42 -0.15 Z',
             'M -0.3 -0.6 C -0.1 -0.85 0.2 -0.7 0.18 -0.5 C 0 -0.55 -0.15 -0.52 -0.3 -0.45 Z']
    t = 'translate(%g %g) scale(%g %g)' % (x, y, -s if flip else s, s)
    lw = 3.0 * K / s
    g.append('<g transform="%s" stroke-linejoin="round" stroke-linecap="round">' % t)
    g.append('<path d="%s" fill="%s" stroke="#A8A2C8" stroke-width="%g"/>' % (ear, face, lw))
    g.append('<path d="%s" fill="%s" stroke="#A8A2C8" stroke-width="%g"/>' % (head, face, lw))
    g.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%g"/>' % (horn, GOLD, GOLD_L, lw))
    for d, c in zip(manes, mane):
        g.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%g"/>' % (d, c, S.line(c), lw))
    g.append('<circle cx="0.25" cy="-0.1" r="0.09" fill="%s"/>' % PLUM)
    g.append('<circle cx="0.22" cy="-0.13" r="0.035" fill="#FFFFFF"/>')
    g.append('<ellipse cx="0.42" cy="0.22" rx="0.13" ry="0.08" fill="#FF9EBB" opacity="0.7"/>')
    g.append('<circle cx="0.7" cy="0.3" r="0.04" fill="#A8A2C8"/>')
    g.append('</g>')
    return ''.join(g)


def necklace_1():
    """Star pendant: a fine gold chain with a plump golden star and a pink gem."""
    p = 'cn1'
    defs = gem(p + 'g', '#FFB3CF', '#F0609A')
    out = [chain(GOLD, GOLD_L), bail()]
    out.append(path(round_star(320, 452, 24), GOLD, GOLD_L, 3))
    out.append('<circle cx="320" cy="453" r="7" fill="url(#%sg)" stroke="#C5305D" stroke-width="%s"/>' % (p, sw(2)))
    out.append(stroke('M 306 446 q 3 -8 10 -10', GOLD_HI, dw(3)))
    out.append(path(sparkle(346, 432, 7), '#FFFFFF', '#E3A33A', 1.5))
    return defs, ''.join(out)


def necklace_2():
    """Unicorn charm: a gold chain with a little unicorn head in a pastel mane."""
    out = [chain(GOLD, GOLD_L), bail()]
    out.append(unicorn_head(320, 460, 26))
    out.append(path(star(296, 436, 5), GOLD, GOLD_L, 1.5) + path(star(344, 440, 4.5), GOLD, GOLD_L, 1.5))
    return '', ''.join(out)


def necklace_3():
    """Pearl and crystal: creamy pearls between pink crystals, a crystal drop in the middle."""
    p = 'cn3'
    defs = (('<radialGradient id="%sp" cx="0.38" cy="0.34" r="0.7"><stop offset="0" stop-color="#FFFFFF"/>'
             '<stop offset="1" stop-color="#E9DCEB"/></radialGradient>' % p) + gem(p + 'c', '#FFC6DD', '#E870A8')
            + gem(p + 'b', '#D6EEFF', '#7FB8EC'))
    out = [chain('#E6D6EA', '#B8A2C0', 2)]
    for i, (x, y) in enumerate(neck_even(15)):
        if i == 7:
            continue
        if i % 2:
            out.append('<path d="M %.1f %.1f l 6 -7 l 6 7 l -6 7 Z" fill="url(#%sc)" stroke="#C5417E" stroke-width="%s" stroke-linejoin="round"/>'
                       % (x - 6, y, p, sw(1.8)))
        else:
            out.append('<circle cx="%.1f" cy="%.1f" r="6.5" fill="url(#%sp)" stroke="#B8A2C0" stroke-width="%s"/>' % (x, y, p, sw(2)))
    drop = 'M 320 430 C 328 442 334 452 334 460 C 334 470 327 476 320 476 C 313 476 306 470 306 460 C 306 452 312 442 320 430 Z'
    out.append('<circle cx="320" cy="425" r="8" fill="url(#%sp)" stroke="#B8A2C0" stroke-width="%s"/>' % (p, sw(2)))
    out.append(path(drop, 'url(#%sb)' % p, '#4A90C4', 2.5))
    out.append(stroke('M 313 456 L 320 446 L 327 456 L 320 470 Z', '#FFFFFF', dw(1.5), ' opacity="0.8"'))
    out.append(stroke('M 312 462 q -1 -6 3 -10', '#FFFFFF', dw(2.5)))
    return defs, ''.join(out)


def necklace_4():
    """Cloud chain: a silver chain strung with little white clouds, a rainbow-dropped cloud in the middle."""
    out = [chain(SILVER, SILVER_L)]
    for k, t in enumerate((0.16, 0.33, 0.67, 0.84)):
        x, y = neck_pt(t)
        out.append(path(cloud(x, y + 2, 20), '#FFFFFF', '#8FB8DE', 2.2))
    # the middle cloud with a little rainbow underneath
    for k, c in enumerate(RAINBOW[:4]):
        out.append(stroke('M %g 440 Q 320 %g %g 440' % (304 + k * 3.5, 470 - k * 3.5, 336 - k * 3.5), c, '3.5'))
    out.append(path(cloud(320, 436, 40), '#FFFFFF', '#8FB8DE', 2.8))
    out.append('<ellipse cx="308" cy="432" rx="5" ry="3" fill="#E6F3FF"/>')
    out.append('<g fill="#FF9EBB" opacity="0.7"><circle cx="310" cy="440" r="2.5"/><circle cx="330" cy="440" r="2.5"/></g>')
    out.append(stroke('M 316 441 q 4 3 8 0', '#6E9CC8', dw(2)))
    return '', ''.join(out)


def necklace_5():
    """Rainbow beads: glossy beads in rainbow order with little white spacers."""
    out = [chain('#E8DDF0', '#B8A2C0', 2)]
    pts = neck_even(19)
    for i, (x, y) in enumerate(pts):
        if i % 2:
            out.append('<circle cx="%.1f" cy="%.1f" r="4" fill="#FFFFFF" stroke="#B8A2C0" stroke-width="%s"/>' % (x, y, sw(1.8)))
        else:
            k = (i // 2) % 6
            r = 10 if i == 8 or i == 10 else 8.5
            out.append('<circle cx="%.1f" cy="%.1f" r="%g" fill="%s" stroke="%s" stroke-width="%s"/>'
                       % (x, y, r, RAINBOW[k], RAINBOW_L[k], sw(2.4)))
            out.append('<circle cx="%.1f" cy="%.1f" r="2.6" fill="#FFFFFF" opacity="0.85"/>' % (x - 3, y - 3))
    out.append(path(heart(320, 442, 9), '#FF8FB1', '#D4587E', 2.2))
    return '', ''.join(out)


def necklace_6():
    """Moon locket: a gold chain with a round locket engraved with a crescent and a star."""
    p = 'cn6'
    defs = lgrad(p + 'g', [(0, '#FFE08A'), (1, '#F2B53A')])
    out = [chain(GOLD, GOLD_L), bail(427)]
    out.append('<circle cx="320" cy="456" r="24" fill="url(#%sg)" stroke="%s" stroke-width="%s"/>' % (p, GOLD_L, sw(3)))
    out.append('<circle cx="320" cy="456" r="17" fill="#D9C8F5" stroke="#8467BD" stroke-width="%s"/>' % sw(2))
    out.append('<g fill="#FFF6D8" stroke="#C9A02A" stroke-width="%s" stroke-linejoin="round">%s</g>' % (sw(1.6), moon(316, 456, 11, -20)))
    out.append(path(star(328, 450, 4), '#FFF6D8', '#C9A02A', 1.2))
    out.append(stroke('M 302 446 q 4 -10 14 -12', GOLD_HI, dw(3)))
    return defs, ''.join(out)


# --- earrings ------------------------------------------------------------------------

def pair(draw, d=30):
    if ICON_MODE:
        return draw(320 - d, 250, 1) + draw(320 + d, 250, -1)
    return draw(F.LOBES[0][0], F.LOBES[0][1], 1) + draw(F.LOBES[1][0], F.LOBES[1][1], -1)


def stud(x, y, r=4.5):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%s"/>' % (x, y, r, GOLD, GOLD_L, sw(2))


def earrings_1():
    """Star drops: a gold stud, a fine chain and a golden star twinkling below."""
    def one(x, y, s):
        return (stud(x, y) + stroke('M %g %g L %g %g' % (x, y + 4, x, y + 22), GOLD_L, sw(2.5)) +
                path(round_star(x, y + 34, 14), GOLD, GOLD_L, 2.5) +
                '<circle cx="%g" cy="%g" r="2.4" fill="#FFFFFF"/>' % (x - 4, y + 30))
    return '', pair(one, 24)


def earrings_2():
    """Unicorn studs: tiny unicorn heads with golden horns, facing outwards."""
    def one(x, y, s):
        return unicorn_head(x - 2 * s, y + 4, 13, flip=(s > 0))
    return '', pair(one, 22)


def earrings_3():
    """Moon hoops: golden crescent hoops with a tiny star inside."""
    def one(x, y, s):
        return (stud(x, y, 3.5) +
                '<g fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</g>'
                % (GOLD, GOLD_L, sw(2.5), moon(x - 3 * s, y + 22, 18, 200 if s < 0 else -20)) +
                path(star(x + 4 * s, y + 22, 5), '#FFF6D8', '#C9A02A', 1.4))
    return '', pair(one, 26)


def earrings_4():
    """Crystal drops: faceted lilac crystals under small pearl studs."""
    p = 'ce4'
    defs = gem(p + 'g', '#E9DCFF', '#A581E6')

    def one(x, y, s):
        d = 'M %g %g L %g %g L %g %g L %g %g Z' % (x, y + 10, x + 11, y + 26, x, y + 48, x - 11, y + 26)
        return ('<circle cx="%g" cy="%g" r="5" fill="#FFFFFF" stroke="#B8A2C0" stroke-width="%s"/>' % (x, y, sw(2)) +
                path(d, 'url(#%sg)' % p, '#7A55C0', 2.5) +
                stroke('M %g %g L %g %g L %g %g' % (x - 11, y + 26, x, y + 22, x + 11, y + 26), '#FFFFFF', dw(1.5), ' opacity="0.8"') +
                stroke('M %g %g L %g %g' % (x, y + 22, x, y + 46), '#FFFFFF', dw(1.2), ' opacity="0.6"'))
    return defs, pair(one, 22)


def earrings_5():
    """Cloud danglers: fluffy white clouds dangling pastel raindrops."""
    def one(x, y, s):
        out = [stud(x, y, 3.5), stroke('M %g %g L %g %g' % (x, y + 3, x, y + 12), SILVER_L, sw(2.2))]
        for k, (dx, c) in enumerate(((-8, '#FF9EC4'), (0, '#8CCBF5'), (8, '#C4A8F0'))):
            yy = y + 34 + (6 if k == 1 else 0)
            out.append(stroke('M %g %g L %g %g' % (x + dx, y + 26, x + dx, yy - 4), SILVER_L, sw(1.6)))
            out.append(path('M %g %g q 5 7 0 10 q -5 -3 0 -10 Z' % (x + dx, yy - 4), c, S.line(c), 1.6))
        out.append(path(cloud(x, y + 20, 28), '#FFFFFF', '#8FB8DE', 2.4))
        return ''.join(out)
    return '', pair(one, 26)


def earrings_6():
    """Heart hoops: pink hoops bent into hearts."""
    def one(x, y, s):
        d = heart(x, y + 22, 15)
        return (stroke(d, '#C5305D', '%g' % (5 + 5 * K)) + stroke(d, '#FF7FA6', '5') +
                stroke('M %g %g q 3 -6 9 -6' % (x - 14, y + 16), '#FFD6E4', dw(2)) +
                stud(x, y, 3.5))
    return '', pair(one, 26)


# --- glasses -------------------------------------------------------------------------
# across the eyes: x 236-404 around y 215

def bar(x0, y0, x1, y1, colour, line, w=7):
    return (stroke('M %g %g L %g %g' % (x0, y0, x1, y1), line, '%g' % (w + 6 * K)) +
            stroke('M %g %g L %g %g' % (x0, y0, x1, y1), colour, '%g' % w))


def frame(d, colour, line, w, lens='#FFFFFF', lens_op=0.3, grad_fill=None):
    return ('<path d="%s" fill="%s" fill-opacity="%g" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (d, lens, lens_op, line, w + 6 * K, d, grad_fill or colour, w))


def glare(x, y):
    return stroke('M %g %g q 8 -10 20 -10' % (x, y), '#FFFFFF', dw(4), ' opacity="0.9"')


def bridge(colour, line, w=7, y=206):
    d = 'M 310 %d Q 320 %d 330 %d' % (y, y - 10, y)
    return stroke(d, line, '%g' % (w + 6 * K)) + stroke(d, colour, '%g' % w)


def glasses_1():
    """Heart glasses: bubblegum heart frames with rosy see-through lenses."""
    col, line = '#FF7FA6', '#C5305D'
    out = [bar(236, 204, 210, 198, col, line), bar(404, 204, 430, 198, col, line)]
    for cx in (276, 364):
        out.append(frame(heart(cx, 214, 42), col, line, 9, '#FFB3CF', 0.45))
        out.append(glare(cx - 28, 204))
        out.append('<circle cx="%g" cy="224" r="3.5" fill="#FFFFFF" opacity="0.7"/>' % (cx - 24))
    out.append(bridge(col, line))
    return '', ''.join(out)


def glasses_2():
    """Star glasses: sunny star-shaped frames with lemon lenses and a sparkle."""
    col, line = '#FFD84D', '#C98A00'
    out = [bar(238, 204, 210, 198, col, line), bar(402, 204, 430, 198, col, line)]
    for cx in (276, 364):
        out.append(frame(round_star(cx, 218, 50), col, line, 8, '#FFF3B0', 0.45))
        out.append(glare(cx - 24, 214))
    out.append(bridge(col, line, 7, 210))
    out.append(path(sparkle(404, 176, 9), '#FFFFFF', '#C98A00', 1.6))
    return '', ''.join(out)


def glasses_3():
    """Rainbow frames: round frames striped in the pastel rainbow."""
    out = [bar(240, 208, 210, 202, '#C4A8F0', '#8467BD'), bar(400, 208, 430, 202, '#C4A8F0', '#8467BD')]
    for cx in (276, 364):
        out.append('<circle cx="%d" cy="215" r="32.2" fill="#FFFFFF" fill-opacity="0.3" stroke="#8467BD" stroke-width="%g"/>' % (cx, 15.6 + 6 * K))
        for k, c in enumerate(RAINBOW):
            out.append('<circle cx="%d" cy="215" r="%.2f" fill="none" stroke="%s" stroke-width="2.6"/>' % (cx, 38.7 - 2.6 * k, c))
        out.append(glare(cx - 22, 206))
    out.append(bridge('#FFE27A', '#C9A62A', 6, 208))
    return '', ''.join(out)


def glasses_4():
    """Cloud shades: puffy white cloud frames with sky-blue tinted lenses."""
    p = 'cg4'
    defs = lgrad(p + 'l', [(0, '#7DBDF2'), (1, '#4A8FD0')])
    out = [bar(236, 206, 210, 200, '#FFFFFF', '#8FB8DE'), bar(404, 206, 430, 200, '#FFFFFF', '#8FB8DE')]
    for cx in (276, 364):
        d = cloud(cx, 218, 96)
        out.append('<path d="%s" fill="url(#%sl)" fill-opacity="0.78" stroke="#8FB8DE" stroke-width="%g" stroke-linejoin="round"/>' % (d, p, 10 + 6 * K))
        out.append('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"/>' % d)
        out.append(glare(cx - 26, 212))
    out.append(bridge('#FFFFFF', '#8FB8DE', 7, 210))
    return defs, ''.join(out)


def glasses_5():
    """Butterfly glasses: lilac wing frames with pink wing tips and little antennae."""
    col, line = '#C4A8F0', '#7E5AB8'

    def wing(cx, s):
        # upper wing bigger, lower smaller; s = -1 for the left lens (outer edge to the left)
        o = lambda dx: cx + dx * s  # noqa: E731
        return ('M %g 212 C %g 186 %g 168 %g 172 C %g 176 %g 196 %g 212 '
                'C %g 228 %g 250 %g 250 C %g 250 %g 234 %g 212 Z'
                % (o(-34), o(-26), o(10), o(42), o(56), o(48), o(36),
                   o(40), o(20), o(4), o(-14), o(-30), o(-34)))
    out = [bar(244, 204, 212, 198, col, line), bar(396, 204, 428, 198, col, line)]
    for cx, s in ((282, -1), (358, 1)):
        # the left lens is mirrored so its big upper wing sweeps out to the temple
        d = wing(cx, s)
        out.append(frame(d, col, line, 8, '#F4DDFF', 0.45))
        out.append('<circle cx="%g" cy="186" r="6" fill="#FF9EC4" stroke="#D4587E" stroke-width="%s"/>' % (cx + 34 * s, sw(2)))
        out.append(glare(cx - 20, 208))
    out.append(bridge(col, line, 7, 208))
    out.append(stroke('M 316 200 C 312 188 304 182 298 180 M 324 200 C 328 188 336 182 342 180', line, sw(3)))
    out.append('<circle cx="297" cy="179" r="4" fill="#FF9EC4" stroke="#D4587E" stroke-width="%s"/>' % sw(2))
    out.append('<circle cx="343" cy="179" r="4" fill="#FF9EC4" stroke="#D4587E" stroke-width="%s"/>' % sw(2))
    return '', ''.join(out)


def glasses_6():
    """Crystal cat-eye: aqua cat-eye frames with crystals at the upswept corners."""
    p = 'cg6'
    col, line = '#8FE0E0', '#3E9A9E'
    defs = gem(p + 'c', '#E6FAFF', '#7FC8F0')

    def lens(cx, s):
        o = lambda dx: cx + dx * s  # noqa: E731
        return ('M %g 198 C %g 190 %g 186 %g 172 C %g 196 %g 214 %g 226 '
                'C %g 248 %g 252 %g 250 C %g 250 %g 242 %g 222 C %g 208 %g 200 %g 198 Z'
                % (o(-38), o(0), o(34), o(50), o(48), o(42), o(36),
                   o(28), o(10), o(0), o(-20), o(-36), o(-38), o(-38), o(-38), o(-38)))
    out = [bar(240, 204, 212, 198, col, line), bar(400, 204, 428, 198, col, line)]
    for cx, s in ((276, -1), (364, 1)):
        out.append(frame(lens(cx, s), col, line, 9, '#E6FAFF', 0.35))
        out.append(glare(cx - 18, 214))
        for k, (dx, dy, r) in enumerate(((44, 178, 6), (34, 186, 4), (24, 191, 3))):
            out.append('<path d="M %g %g l %g %g l %g %g l %g %g Z" fill="url(#%sc)" stroke="#4A90C4" stroke-width="%s" stroke-linejoin="round"/>'
                       % (cx + dx * s, dy - r, r, r, -r, r, -r, -r, p, sw(1.6)))
    out.append(bridge(col, line, 7, 204))
    return defs, ''.join(out)


# --- bracelets ------------------------------------------------------------------------
# round both wrists, just above the hands: the forearm leans 9 degrees outwards

WRISTS = ((184.5, 632, 9.0), (455.5, 632, -9.0))


def both(draw):
    """One bracelet in local coordinates (across the wrist along +x, centred), put on both wrists."""
    if ICON_MODE:
        return '<g transform="translate(320 540)">%s</g>' % draw(True)
    one = draw(False)
    return ''.join('<g transform="translate(%g %g) rotate(%g)">%s</g>' % (x, y, a, one) for x, y, a in WRISTS)


def band(ring, front, back, line, w=7, sag=4):
    """A round band: its front half across the wrist (and, in an icon, the back half too)."""
    out = []
    if ring:
        out.append(stroke('M -22 0 Q 0 %g 22 0' % (-sag * 2.4), line, '%g' % (w + 6 * K)))
        out.append(stroke('M -22 0 Q 0 %g 22 0' % (-sag * 2.4), back, '%g' % w))
    out.append(stroke('M -22 0 Q 0 %g 22 0' % (sag * 2), line, '%g' % (w + 6 * K)))
    out.append(stroke('M -22 0 Q 0 %g 22 0' % (sag * 2), front, '%g' % w))
    return ''.join(out)


def front_pt(u, sag=4):
    """A point on the front of the band, u from -1 (outer end) to 1."""
    t = (u + 1) / 2
    return -22 + 44 * t, 2 * t * (1 - t) * sag * 2


def bracelet_1():
    """Star charm: a gold chain bracelet with three dangling stars."""
    def draw(ring):
        out = [band(ring, GOLD, '#E8B22C', GOLD_L, 4)]
        out.append(stroke("M -22 0 Q 0 8 22 0", GOLD_HI, '1.6', ' stroke-dasharray="3 3"'))
        for u, r in ((-0.55, 7), (0.0, 9), (0.55, 7)):
            x, y = front_pt(u)
            out.append(stroke('M %g %g L %g %g' % (x, y, x, y + 6), GOLD_L, sw(2)))
            out.append(path(round_star(x, y + 6 + r, r), GOLD, GOLD_L, 2))
        return ''.join(out)
    return '', both(draw)


def bracelet_2():
    """Crystal bangle: a lilac bangle set with aqua and pink crystals."""
    p = 'cb2'
    defs = gem(p + 'a', '#E6FAFF', '#6FC6E6') + gem(p + 'b', '#FFE0EC', '#F07AAE')

    def draw(ring):
        out = [band(ring, '#C9B2F0', '#B399E6', '#7E5AB8', 9)]
        out.append(stroke('M -20 2 Q 0 7 20 2', '#F1EAFE', '2', ' opacity="0.8"'))
        for k, u in enumerate((-0.7, -0.35, 0, 0.35, 0.7)):
            x, y = front_pt(u)
            r = 5 if k == 2 else 4
            out.append('<path d="M %g %g l %g %g l %g %g l %g %g Z" fill="url(#%s%s)" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                       % (x, y - r, r, r, -r, r, -r, -r, p, 'a' if k % 2 == 0 else 'b',
                          '#3E8FB0' if k % 2 == 0 else '#C5417E', sw(1.4)))
        return ''.join(out)
    return defs, both(draw)


def bracelet_3():
    """Rainbow beads: a stretchy string of glossy rainbow beads."""
    def draw(ring):
        out = []
        if ring:
            for k in range(7):
                a = math.pi + math.pi * k / 6
                x, y = 22 * math.cos(a), 10 * math.sin(a)
                c = (k + 3) % 6
                out.append('<circle cx="%.1f" cy="%.1f" r="5" fill="%s" stroke="%s" stroke-width="%s" opacity="0.8"/>'
                           % (x, y, RAINBOW[c], RAINBOW_L[c], sw(1.8)))
        for k in range(7):
            x, y = front_pt(-1 + 2 * k / 6)
            out.append('<circle cx="%.1f" cy="%.1f" r="5.6" fill="%s" stroke="%s" stroke-width="%s"/>'
                       % (x, y, RAINBOW[k % 6], RAINBOW_L[k % 6], sw(1.8)))
            out.append('<circle cx="%.1f" cy="%.1f" r="1.8" fill="#FFFFFF" opacity="0.85"/>' % (x - 1.8, y - 1.8))
        return ''.join(out)
    return '', both(draw)


def bracelet_4():
    """Flower cuff: a wide pink cuff with white daisies and a mint leaf."""
    def flower(x, y, r):
        pet = ''.join('<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (x + r * 0.62 * math.cos(math.radians(i * 72 - 90)),
                                                                y + r * 0.62 * math.sin(math.radians(i * 72 - 90)), r * 0.5)
                      for i in range(5))
        return ('<g fill="#FFFFFF" stroke="#C9A8B8" stroke-width="%s">%s</g><circle cx="%g" cy="%g" r="%.1f" fill="#FFD27A" stroke="#D09A2A" stroke-width="%s"/>'
                % (sw(1.4), pet, x, y, r * 0.34, sw(1)))

    def draw(ring):
        out = [band(ring, '#FFB3CF', '#F59ABF', '#D4587E', 13)]
        out.append(stroke('M -21 -4 Q 0 3 21 -4', '#FFD6E4', '1.6', ' opacity="0.9"'))
        out.append(path('M -4 10 q -8 -2 -10 6 q 8 2 10 -6 Z', '#9EE6B8', '#4FAE78', 1.4))
        for u, r in ((-0.6, 7), (0.05, 9), (0.62, 7)):
            x, y = front_pt(u)
            out.append(flower(x, y, r))
        return ''.join(out)
    return '', both(draw)


def bracelet_5():
    """Pearl strand: two strands of creamy pearls."""
    p = 'cb5'
    defs = ('<radialGradient id="%sp" cx="0.38" cy="0.34" r="0.7"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#E9DCEB"/></radialGradient>' % p)

    def draw(ring):
        out = []
        for row in (-4, 5):
            if ring:
                for k in range(8):
                    a = math.pi + math.pi * k / 7
                    out.append('<circle cx="%.1f" cy="%.1f" r="3" fill="#E9DCEB" stroke="#B8A2C0" stroke-width="%s" opacity="0.6"/>'
                               % (22 * math.cos(a), row * 0.6 - 3 + 9 * math.sin(a), sw(1.2)))
            for k in range(9):
                x, y = front_pt(-1 + 2 * k / 8)
                out.append('<circle cx="%.1f" cy="%.1f" r="4" fill="url(#%sp)" stroke="#B8A2C0" stroke-width="%s"/>'
                           % (x, y + row, p, sw(1.5)))
        out.append('<circle cx="0" cy="14" r="5" fill="url(#%sp)" stroke="#B8A2C0" stroke-width="%s"/>' % (p, sw(1.6)))
        return ''.join(out)
    return defs, both(draw)


def bracelet_6():
    """Moon chain: a fine silver chain with a golden crescent moon and a tiny star."""
    def draw(ring):
        out = [band(ring, SILVER, '#CBD1E2', SILVER_L, 3.5)]
        out.append(stroke("M -22 0 Q 0 8 22 0", "#FFFFFF", '1.4', ' stroke-dasharray="2.5 3"'))
        out.append(stroke('M 0 6 L 0 10', SILVER_L, sw(2)))
        out.append('<g fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</g>' % (GOLD, GOLD_L, sw(2), moon(-1, 19, 10, -30)))
        x, y = front_pt(0.6)
        out.append(stroke('M %g %g L %g %g' % (x, y, x, y + 5), SILVER_L, sw(1.6)))
        out.append(path(star(x, y + 10, 5.5), '#FFF6D8', '#C9A02A', 1.5))
        return ''.join(out)
    return '', both(draw)


# --- files ----------------------------------------------------------------------------

ITEMS = {}
for _i in range(1, 7):
    for _cat in ('closedeyes', 'lips', 'necklace', 'earrings', 'glasses', 'bracelet'):
        ITEMS['%s_%d' % (_cat, _i)] = globals()['%s_%d' % (_cat, _i)]


def svg(w, h, defs, body, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n  <defs>%s</defs>\n  %s\n</svg>\n' % (w, h, w, h, comment, defs, body))


def call(fn):
    r = fn()
    return r[0], r[1]


def render(name, fn, icon=True):
    global K, ICON_MODE
    K, ICON_MODE = 1.0, False
    defs, body = call(fn)
    what = ' '.join(fn.__doc__.split())
    files = {name + '.svg': svg(640, 1080, defs, body, what + ' Worn on the 640x1080 dress-up canvas, at the anchors of the figure.')}
    if icon:
        ICON_MODE = True
        d0, b0 = call(fn)
        x0, y0, x1, y1 = S.drawn_bbox(svg(640, 1080, d0, b0, ''), zoom=2)
        s = 144.0 / max(x1 - x0, y1 - y0)
        K = 1.0 / s
        d1, b1 = call(fn)
        # a second pass: thicker outlines grow the drawing a little
        x0, y0, x1, y1 = S.drawn_bbox(svg(640, 1080, d1, b1, ''), zoom=2)
        s = 144.0 / max(x1 - x0, y1 - y0)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        ib = '<g transform="translate(90 90) scale(%.4f) translate(%g %g)">%s</g>' % (s, -cx, -cy, b1)
        files[name + '_icon.svg'] = svg(180, 180, d1, ib, what + ' Icon for its card.')
        K, ICON_MODE = 1.0, False
    os.makedirs(OUT, exist_ok=True)
    for fname, text in files.items():
        with open(os.path.join(OUT, fname), 'w') as f:
            f.write(text)


def closed_with_shadow(i):
    """The closed eyes' icon shows them over their own eye shadow."""
    ce = ITEMS['closedeyes_%d' % i]

    def fn():
        d1, b1 = call(lambda: eyeshadow(i))
        d2, b2 = call(ce)
        return d1 + d2, b1 + b2
    fn.__doc__ = ce.__doc__
    return fn


def main():
    only = sys.argv[1:]
    for name, fn in ITEMS.items():
        if only and name not in only:
            continue
        if name.startswith('closedeyes_'):
            i = int(name.split('_')[1])
            es = lambda i=i: eyeshadow(i)  # noqa: E731
            es.__doc__ = ('Eye shadow %d, worn with closed eyes %d: ' % (i, i) + eyeshadow.__doc__ +
                          ' Drawn under the closed eyes.')
            render('eyeshadow_%d' % i, es, icon=False)
            render(name, fn, icon=False)
            # its icon: the pair of closed eyes over their shadow
            global K, ICON_MODE
            tmp = closed_with_shadow(i)
            ICON_MODE = True
            d0, b0 = call(tmp)
            x0, y0, x1, y1 = S.drawn_bbox(svg(640, 1080, d0, b0, ''), zoom=2)
            s = 144.0 / max(x1 - x0, y1 - y0)
            K = 1.0 / s
            d1, b1 = call(tmp)
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            ib = '<g transform="translate(90 90) scale(%.4f) translate(%g %g)">%s</g>' % (s, -cx, -cy, b1)
            what = ' '.join(fn.__doc__.split())
            with open(os.path.join(OUT, name + '_icon.svg'), 'w') as f:
                f.write(svg(180, 180, d1, ib, what + ' Icon for its card, shown over its eye shadow.'))
            K, ICON_MODE = 1.0, False
        else:
            render(name, fn)
    print('wrote', len(only) or len(ITEMS), 'items to', os.path.relpath(OUT, CONTENT))


if __name__ == '__main__':
    main()
