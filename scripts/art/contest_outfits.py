#!/usr/bin/env python3
"""Draws the fashion contest's fantasy hairdos, gowns and wings.

Every worn picture is drawn on the 640x1080 dress-up canvas around the
figure's anchors (content/art/dressup/README.md; the geometry comes from
dressup_figure.py), and each gets a 180x180 icon: the same drawing fitted
into 80 % of the square, with its outlines thickened so that they stay
3-4 px at icon size. The headbands, wands and bags are drawn by
contest_accessories.py with the helpers below.

Run from anywhere: python3 scripts/art/contest_outfits.py [name ...]
(with SALON_CONTENT_OUT=DIR the pictures go to DIR/art instead, to try changes out).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dressup_figure as F  # noqa: E402
from studio_svg import drawn_bbox, line, svg_doc  # noqa: E402
import art_shapes as A  # noqa: E402
from art_shapes import heart, star  # noqa: E402,F401

from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'contest')

K = 1.0          # outline factor: 1 on the canvas, larger in icons
ICON_MODE = False


def sw(n):
    return '%.2f' % (n * K)


def dw(n):
    """Width of a detail line: grows less than the outlines in icons."""
    return '%.2f' % (n * max(1.0, K * 0.6))


def lgrad(gid, stops, x1=0, y1=0, x2=0, y2=1080):
    return A.linear_gradient(gid, stops, x1, y1, x2, y2, user_space=True)


def vgrad(gid, top, bottom, y1, y2):
    return lgrad(gid, ((0, top), (1, bottom)), 0, y1, 0, y2)


def rgrad(gid, stops, cx, cy, r):
    return A.radial_gradient(gid, stops, cx, cy, r, user_space=True)


def P(d, fill, stroke=None, w=3.5, extra=''):
    """A closed shape with a soft outline of the fill's own darker hue."""
    if stroke is None:
        stroke = line(fill)
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>'
            % (d, fill, stroke, sw(w), extra))


def L(d, stroke, w=3, extra=''):
    """An open detail line."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>'
            % (d, stroke, dw(w), extra))


def C(x, y, r, fill, stroke=None, w=3):
    if stroke is None:
        stroke = line(fill)
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%s"/>' % (x, y, r, fill, stroke, sw(w))


def dot(x, y, r, fill, op=1):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%s"/>' % (x, y, r, fill, op)


def mirror(body):
    """The same drawing mirrored about the figure's centre line x = 320."""
    return '<g transform="matrix(-1 0 0 1 640 0)">%s</g>' % body


mx, sym = F.mx, F.sym


def round_star(x, y, r, rot=-90):
    """A chubby five-pointed star with rounded points."""
    return A.round_star(x, y, r, rot=rot)


def sparkle(x, y, r, fill='#FFFFFF', op=0.95):
    """A four-pointed twinkle."""
    return '<path d="%s" fill="%s" opacity="%s"/>' % (A.sparkle(x, y, r), fill, op)


def flower(x, y, r, petal, centre, n=5, rot=-90):
    out = []
    ln = line(petal)
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a), r * 0.5))
    return ('<g fill="%s" stroke="%s" stroke-width="%s">%s</g>%s'
            % (petal, ln, sw(2.5), ''.join(out), C(x, y, r * 0.34, centre, None, 2)))


def scallops(pts, depth):
    """Q-curve bumps through a list of points, each bulging `depth` px to the
    right of the walking direction (down, for a left-to-right walk upside down)."""
    d = ''
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mxp, myp = (x0 + x1) / 2, (y0 + y1) / 2
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        d += ' Q %.1f %.1f %.1f %.1f' % (mxp - dy / n * depth, myp + dx / n * depth, x1, y1)
    return d


def clip(cid, d):
    return '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)


# --- hair ------------------------------------------------------------------------
# A contest hairdo replaces the studio hair. The part of the hair behind the
# figure goes into a mask that leaves out what the head, ears, neck, body and
# arms hide; the crown and fringe lie in front, above the brows (y < 160 over
# the eyes) and above the ear lobes, which stay free.

def hide(mid):
    """The mask for the hair behind the figure. On the canvas it leaves out what
    the head, ears, neck, body and arms hide; in the icon, where the hairdo is
    shown alone, only the face is left open."""
    if not ICON_MODE:
        return F.hidden_mask(mid)
    cx, cy, rx, ry = F.HEAD
    return ('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="640" height="1080">'
            '<rect width="640" height="1080" fill="#FFFFFF"/>'
            '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#000"/></mask>' % (mid, cx, cy, rx - 2, ry - 2))


def crown(fringe, top=50, side=(196, 226)):
    """The crown over the top of the head down to the temples, its lower edge
    following `fringe` (points from the right temple to the left one)."""
    lx, ly = side
    d = 'M %g %g C %g 116 %g %g 320 %g C %g %g %g 116 %g %g' % (
        lx, ly, lx - 10, 232, top, top, 408, top, mx(lx) + 10, mx(lx), ly)
    x0, y0 = mx(lx), ly
    pts = [(x0, y0)] + fringe + [(lx, ly)]
    return d + scallops(pts, 7) + ' Z'


FRINGE_SWEEP = [(428, 186), (404, 150), (370, 140), (336, 148), (304, 154), (272, 156), (244, 168), (220, 192)]


def hair_1():
    """Pastel rainbow waves: long waves from pink through peach, lemon, mint and sky to lilac."""
    p = 'ch1'
    bands = ((0, '#F9B9D4'), (0.25, '#FFD3B0'), (0.4, '#FFF0A8'), (0.55, '#C4EEDB'), (0.72, '#BFDDF7'), (1, '#D9C8F5'))
    ln = '#B77BAA'
    defs = lgrad(p + 'g', bands, 0, 60, 0, 640) + lgrad(p + 'c', bands[:3], 0, 40, 0, 320) + hide(p + 'm')
    # the lengths: a wavy curtain behind the figure down to the chest
    right, left = [], []
    for i in range(9):
        y = 230 + i * 46
        right.append((474 + (10 if i % 2 else -4), y))
        left.append((166 - (10 if i % 2 else -4), y))
    d = 'M 320 40 C 424 40 476 110 470 210'
    prev = (470, 210)
    for x, y in right:
        d += ' Q %.0f %.0f %.0f %.0f' % (prev[0] + (18 if x > prev[0] else -18), (prev[1] + y) / 2, x, y)
        prev = (x, y)
    bottom = [(474, 618)] + [(x, 636 + (14 if i % 2 else 0)) for i, x in enumerate(range(440, 180, -40))] + [(166, 618)]
    d += ' L 474 618' + scallops(bottom, 14)
    prev = (166, 618)
    for x, y in reversed(left):
        d += ' Q %.0f %.0f %.0f %.0f' % (prev[0] + (18 if x > prev[0] else -18), (prev[1] + y) / 2, x, y)
        prev = (x, y)
    d += ' L 170 210 C 164 110 216 40 320 40 Z'
    out = ['<g mask="url(#%sm)">' % p, P(d, 'url(#%sg)' % p, ln)]
    for x in (186, 206, 434, 454):
        out.append(L('M %d 300 q 16 40 0 80 q -16 40 0 80 q 16 40 0 80 q -10 30 0 60' % x, '#FFFFFF', 5, ' opacity="0.6"'))
    out.append('</g>')
    fr = [(426, 190), (402, 152), (366, 136), (330, 150), (300, 140), (268, 152), (240, 168), (218, 194)]
    cr = crown(fr, 44, (192, 232))
    out.append(P(cr, 'url(#%sc)' % p, ln))
    out.append(L('M 250 90 C 290 64 350 64 392 84', '#FFFFFF', 9, ' opacity="0.7"'))
    out.append(L('M 372 136 C 396 116 420 140 430 170 M 300 140 C 280 116 246 130 232 156', ln, 3, ' opacity="0.7"'))
    for x, y, r in ((258, 112, 9), (404, 106, 7), (190, 420, 8), (452, 500, 8)):
        out.append(sparkle(x, y, r * 1.8))
    return defs, ''.join(out)


def hair_2():
    """Lilac space buns: two round buns on top, swirled and pinned with little stars."""
    p = 'ch2'
    fill, fill2 = '#E0D0FA', '#BFA4EC'
    ln = '#8467BD'
    defs = vgrad(p + 'g', fill, fill2, 20, 330) + hide(p + 'm')
    back = 'M 320 44 C 426 44 466 110 462 214 C 460 270 452 310 436 330 L 204 330 C 188 310 180 270 178 214 C 174 110 214 44 320 44 Z'
    out = ['<g mask="url(#%sm)">' % p, P(back, 'url(#%sg)' % p, ln), '</g>']
    for bx in (222, 418):
        s = -1 if bx < 320 else 1
        by = 62
        out.append(C(bx, by, 60, 'url(#%sg)' % p, ln, 3.5))
        out.append(L('M %d %d m -36 0 a 36 36 0 1 1 36 36 a 24 24 0 1 1 -22 -26 a 11 11 0 1 1 13 11' % (bx, by), ln, 3.5, ' opacity="0.75"'))
        out.append(L('M %d %d a 48 48 0 0 1 %d 22' % (bx - 22 * s, by - 46, 38 * s), '#FFFFFF', 7, ' opacity="0.7"'))
        out.append(P(star(bx + 44 * s, by + 48, 15), '#FFE27A', '#C98A00', 2.5))
    fr = [(426, 188), (410, 150), (380, 138), (350, 146), (320, 136), (290, 146), (260, 138), (230, 150), (214, 188)]
    out.append(P(crown(fr, 52, (198, 228)), 'url(#%sg)' % p, ln))
    out.append(L('M 320 56 L 320 100', ln, 3, ' opacity="0.6"'))
    out.append(L('M 268 80 C 290 66 308 62 316 62 M 372 80 C 350 66 332 62 324 62', '#FFFFFF', 7, ' opacity="0.65"'))
    # wispy tendrils at the temples
    for s in (-1, 1):
        x = 320 + 118 * s
        out.append(L('M %d 196 q %d 30 0 56 q %d 20 %d 40' % (x, 14 * s, -12 * s, 4 * s), ln, 6))
        out.append(L('M %d 196 q %d 30 0 56 q %d 20 %d 40' % (x, 14 * s, -12 * s, 4 * s), fill, 3))
    out.append(sparkle(250, 120, 12) + sparkle(394, 44, 10))
    return defs, ''.join(out)


def braid(points, w, fill, fill2, ln):
    """A plaited braid along a list of points: overlapping slanted lobes."""
    out = []
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0)) - 90
        tilt = 28 if i % 2 else -28
        r = w / 2 * (1 - 0.25 * i / len(points))
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" transform="rotate(%.1f %.1f %.1f)" fill="%s" stroke="%s" stroke-width="%s"/>'
                   % (cx, cy, r * 1.02, r * 0.72, ang + tilt, cx, cy, fill if i % 2 else fill2, ln, sw(3.5)))
        out.append(L('M %.1f %.1f q %.1f %.1f %.1f %.1f' % (cx - r * 0.5, cy - 2, r * 0.5, -r * 0.3, r, 0), '#FFFFFF', 3, ' opacity="0.6"'))
    return ''.join(out)


def hair_3():
    """Mint braid: a smooth mint crown with a side part and one long braid hanging behind the shoulder on the right of the picture."""
    p = 'ch3'
    fill, fill2 = '#C9F0DF', '#9ADBC0'
    ln = '#4FA585'
    defs = vgrad(p + 'g', fill, fill2, 30, 330) + hide(p + 'm')
    back = 'M 320 46 C 424 46 462 110 458 214 C 458 260 452 296 440 314 L 200 314 C 188 296 182 260 182 214 C 178 110 216 46 320 46 Z'
    pts = [(444, 272), (458, 314), (470, 356), (478, 398), (482, 440), (482, 482), (480, 524), (478, 566), (478, 604)]
    out = ['<g mask="url(#%sm)">' % p, P(back, 'url(#%sg)' % p, ln),
           braid(pts, 56, fill, fill2, ln)]
    # the bow and the tuft at the braid's end
    out.append(P('M 478 604 C 466 630 462 650 470 668 C 478 656 482 650 484 668 C 496 650 492 628 478 604 Z', fill2, ln))
    out.append('</g>')
    out.append(P('M 478 598 C 452 578 440 600 452 612 C 462 620 472 606 478 598 Z', '#FFB8D2', None, 3))
    out.append(P('M 478 598 C 504 578 516 600 504 612 C 494 620 484 606 478 598 Z', '#FFB8D2', None, 3))
    out.append(C(478, 600, 7, '#FF9EC2', None, 3))
    fr = [(430, 196), (420, 160), (396, 138), (360, 132), (330, 120)]
    d = ('M 196 228 C 186 116 232 50 320 50 C 408 50 454 116 444 228' + scallops([(444, 228)] + fr, 6)
         + ' C 300 128 260 140 236 166 C 222 182 214 200 206 228 Z')
    out.append(P(d, 'url(#%sg)' % p, ln))
    out.append(L('M 330 120 C 320 96 314 74 316 54', ln, 3, ' opacity="0.8"'))
    out.append(L('M 254 84 C 276 68 296 62 312 60 M 346 66 C 376 66 404 86 420 110', '#FFFFFF', 7, ' opacity="0.7"'))
    out.append(L('M 300 128 C 270 110 240 130 224 170 M 372 140 C 404 144 420 170 428 196', ln, 3, ' opacity="0.6"'))
    out.append(flower(236, 140, 20, '#FFF4E6', '#FFC83D'))
    out.append(flower(260, 118, 13, '#FFB8D2', '#FFF4E6'))
    return defs, ''.join(out)


def hair_4():
    """Pink long curls: ringlets down past the shoulders and a curly fringe."""
    p = 'ch4'
    fill, fill2 = '#FAC6DB', '#EE98BC'
    ln = '#C2577F'
    hi = '#FFE4EF'
    defs = vgrad(p + 'g', fill, fill2, 30, 640) + hide(p + 'm')
    core = 'M 320 40 C 430 40 478 106 476 210 L 480 580 L 160 580 L 164 210 C 162 106 210 40 320 40 Z'
    ring = []
    for i in range(10):
        y = 230 + i * 40
        ring += [(166 - (6 if i % 2 else 0), y, 28), (474 + (6 if i % 2 else 0), y, 28)]
    for x in range(174, 480, 40):
        ring.append((x, 590 + (10 if (x // 40) % 2 else 0), 28))
    ring.append((212, 600, 24))
    circ = ''.join('<circle cx="%.0f" cy="%.0f" r="%.0f"/>' % c for c in ring)
    out = ['<g mask="url(#%sm)">' % p,
           '<g fill="%s" stroke="%s" stroke-width="%s"><path d="%s"/>%s</g>' % (ln, ln, sw(7.5), core, circ),
           '<g fill="url(#%sg)"><path d="%s"/>%s</g>' % (p, core, circ)]
    out.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round">%s</g>' % (
        ln, dw(3), ''.join('<path d="M %.0f %.0f a 10 10 0 1 1 10 10"/>' % (x - 4, y) for x, y, r in ring[::2])))
    out.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.8">%s</g>' % (
        hi, dw(4), ''.join('<path d="M %.0f %.0f a 16 16 0 0 1 14 -12"/>' % (x - 14, y - 6) for x, y, r in ring[1::2])))
    out.append('</g>')
    front = [(206, 196, 22), (214, 158, 26), (238, 122, 28), (272, 96, 30), (314, 84, 32), (356, 88, 30), (392, 104, 28),
             (420, 132, 26), (432, 168, 24), (436, 200, 20), (262, 138, 22), (300, 126, 24), (342, 126, 24), (380, 136, 22)]
    fc = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % c for c in front)
    base = 'M 204 210 C 198 120 250 64 320 64 C 390 64 442 120 436 210 C 420 170 390 146 320 146 C 250 146 220 170 204 210 Z'
    out.append('<g fill="%s" stroke="%s" stroke-width="%s"><path d="%s"/>%s</g>' % (ln, ln, sw(7.5), base, fc))
    out.append('<g fill="url(#%sg)"><path d="%s"/>%s</g>' % (p, base, fc))
    out.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round">%s</g>' % (
        ln, dw(3), ''.join('<path d="M %d %d a 9 9 0 1 1 9 9"/>' % (x - 4, y - 2) for (x, y, r) in front[:10])))
    out.append(L('M 280 74 C 304 62 340 62 364 72', hi, 8, ' opacity="0.9"'))
    out.append(P(heart(402, 112, 16), '#FF8FB1', '#D95C86', 3))
    out.append(sparkle(236, 104, 14) + sparkle(180, 520, 12) + sparkle(466, 420, 12))
    return defs, ''.join(out)


def hair_5():
    """Starry blue bob: a glossy chin-length bob with a blunt fringe, sprinkled with stars."""
    p = 'ch5'
    fill, fill2 = '#BED3F6', '#8FAEE6'
    ln = '#4F6FB0'
    defs = vgrad(p + 'g', fill, fill2, 30, 330) + hide(p + 'm')
    bob = ('M 320 44 C 430 44 474 112 470 214 C 468 262 470 292 478 318 C 462 332 440 330 424 320 '
           'L 216 320 C 200 330 178 332 162 318 C 170 292 172 262 170 214 C 166 112 210 44 320 44 Z')
    out = ['<g mask="url(#%sm)">' % p, P(bob, 'url(#%sg)' % p, ln)]
    out.append(L('M 186 230 C 184 270 186 296 194 314 M 454 230 C 456 270 454 296 446 314', '#FFFFFF', 6, ' opacity="0.6"'))
    out.append('</g>')
    fr = [(428, 196), (414, 150)] + [(x, 150 + (4 if (x // 26) % 2 else 0)) for x in range(388, 240, -26)] + [(226, 150), (212, 196)]
    d = crown(fr, 48, (194, 230))
    out.append(P(d, 'url(#%sg)' % p, ln))
    for x in range(252, 400, 26):
        out.append(L('M %d 150 L %d 124' % (x, x + 4), ln, 3, ' opacity="0.55"'))
    out.append(L('M 246 90 C 286 66 354 66 396 88', '#FFFFFF', 9, ' opacity="0.65"'))
    for x, y, r, c in ((396, 112, 15, '#FFE27A'), (262, 96, 10, '#FFFFFF'), (330, 74, 8, '#FFE27A'), (208, 204, 8, '#FFFFFF'),
                       (452, 290, 10, '#FFE27A'), (186, 292, 9, '#FFE27A'), (226, 122, 7, '#FFFFFF'), (430, 150, 8, '#FFFFFF')):
        out.append(P(round_star(x, y, r), c, '#C98A00' if c != '#FFFFFF' else '#8FA7D6', 2.5))
    out.append(sparkle(360, 96, 9) + sparkle(200, 260, 8) + sparkle(440, 240, 8))
    return defs, ''.join(out)


def hair_6():
    """Golden high ponytail: hair swept up into a long ponytail tied on top with a pink scrunchie."""
    p = 'ch6'
    fill, fill2 = '#FFE28F', '#F2B84B'
    ln = '#B98520'
    defs = vgrad(p + 'g', fill, fill2, 0, 520) + hide(p + 'm')
    back = 'M 320 48 C 424 48 462 110 458 214 C 458 226 454 236 446 244 L 194 244 C 186 236 182 226 182 214 C 178 110 216 48 320 48 Z'
    # the tail: up from the tie, over to the right and down behind the shoulder
    tail = ('M 304 50 C 300 20 330 2 372 6 C 440 12 488 60 496 140 C 504 220 490 300 504 380 '
            'C 512 420 500 446 486 456 C 490 430 480 410 470 420 C 470 380 460 340 458 290 '
            'C 456 220 462 160 436 110 C 414 72 380 56 344 60 Z')
    out = ['<g mask="url(#%sm)">' % p, P(back, 'url(#%sg)' % p, ln), P(tail, 'url(#%sg)' % p, ln)]
    out.append(L('M 400 30 C 456 50 476 110 478 170 C 480 240 472 300 486 380', '#FFFFFF', 7, ' opacity="0.6"'))
    out.append(L('M 382 50 C 430 74 450 130 452 190 M 460 180 C 464 260 470 330 490 420', ln, 3, ' opacity="0.6"'))
    out.append('</g>')
    d = ('M 196 226 C 186 116 232 56 320 56 C 408 56 454 116 444 226'
         + scallops([(444, 226), (430, 186), (410, 156), (380, 140), (350, 146), (318, 138), (290, 150), (262, 146), (236, 162), (214, 190), (196, 226)], 6) + ' Z')
    out.append(P(d, 'url(#%sg)' % p, ln))
    for s in (-1, 1):
        out.append(L('M %d 190 C %d 130 %d 86 %d 62' % (320 + 104 * s, 320 + 96 * s, 320 + 56 * s, 320 + 12 * s), ln, 3, ' opacity="0.65"'))
        out.append(L('M %d 160 C %d 120 %d 90 %d 70' % (320 + 62 * s, 320 + 56 * s, 320 + 32 * s, 320 + 8 * s), ln, 3, ' opacity="0.5"'))
    out.append(L('M 250 104 C 270 80 292 70 306 66', '#FFFFFF', 8, ' opacity="0.7"'))
    # the scrunchie
    out.append(P('M 290 56 C 288 34 304 26 320 28 C 336 26 352 34 350 56 C 352 72 336 78 320 76 C 304 78 288 72 290 56 Z', '#FF9EC2', None, 3.5))
    out.append(L('M 298 46 Q 306 56 298 66 M 320 32 L 320 72 M 342 46 Q 334 56 342 66', '#D95C86', 2.5))
    out.append(sparkle(470, 230, 12) + sparkle(420, 70, 10) + sparkle(236, 140, 9))
    return defs, ''.join(out)


# --- dresses -------------------------------------------------------------------------
# The bodices cover the plain vest underneath (straps x 268-282, scoop down to
# y 430); the skirts stay clear of the hands (x > 210 on the left at y 640-690).

BODICE = [('C', 308, 402, 296, 392, 280, 396), ('C', 264, 400, 252, 420, 250, 446),
          ('C', 254, 490, 266, 530, 266, 562), ('L', 320, 562)]


def straps(fill, ln, w=16):
    out = ''
    for x in (266, 358):
        out += P('M %d 410 L %d 372 Q %d 364 %d 372 L %d 406 Z' % (x, x + 1, x + w / 2, x + w - 1, x + w), fill, ln, 3)
    return out


def puff_sleeves(fill, ln, r=30):
    out = ''
    for s in (-1, 1):
        x = 320 + 88 * s
        d = ('M %d 384 C %d 360 %d 352 %d 372 C %d 394 %d 424 %d 434 C %d 446 %d 440 %d 418 Z'
             % (x + 20 * s, x - 6 * s, x - 40 * s, x - 46 * s, x - 50 * s, x - 40 * s, x - 28 * s, x - 14 * s, x + 6 * s, x + 20 * s))
        out += P(d, fill, ln)
        out += L('M %d 432 C %d 426 %d 418 %d 410' % (x - 34 * s, x - 24 * s, x - 8 * s, x + 6 * s), ln, 2.5, ' opacity="0.7"')
        out += L('M %d 372 C %d 380 %d 396 %d 410' % (x - 26 * s, x - 26 * s, x - 24 * s, x - 20 * s), ln, 2.5, ' opacity="0.5"')
    return out


def waist_band(fill, ln, y=556, h=24):
    return P('M 262 %d Q 320 %d 378 %d L 380 %d Q 320 %d 260 %d Z' % (y - 6, y + 6, y - 6, y + h - 6, y + h + 6, y + h - 6), fill, ln)


def tutu_layer(y_top, hem, half, fill, ln, n=9, depth=14):
    """One scalloped layer of tulle from the waist out to a hem."""
    pts = [(320 + half - i * 2 * half / n, hem + (6 if i % 2 else 0)) for i in range(n + 1)]
    d = 'M 266 %d C 240 %d %d %d %d %d' % (y_top, y_top + 40, 320 - half + 6, hem - 50, 320 - half, hem)
    pts = list(reversed(pts))
    d += scallops(pts, -depth)
    d += ' C %d %d 400 %d 374 %d Z' % (320 + half - 6, hem - 50, y_top + 40, y_top)
    return P(d, fill, ln)


def dress_1():
    """Unicorn tutu: a pearly bodice with a golden horn badge, a rainbow sash and a fluffy tulle tutu."""
    p = 'cd1'
    defs = vgrad(p + 'b', '#FFF7FB', '#F9D5E5', 380, 570) + vgrad(p + 't1', '#E6D8FB', '#CDB6F2', 560, 760) \
        + vgrad(p + 't2', '#D3F3E5', '#A9E3CB', 560, 730) + vgrad(p + 't3', '#FFDCEA', '#F6AECB', 560, 700)
    bod = sym((320, 424), BODICE)
    out = [straps('#FFFFFF', '#C9A1B8')]
    out.append(tutu_layer(556, 750, 120, 'url(#%st1)' % p, '#8F72C4'))
    out.append(tutu_layer(556, 716, 110, 'url(#%st2)' % p, '#4FA585'))
    out.append(tutu_layer(556, 682, 98, 'url(#%st3)' % p, '#D0668F'))
    out.append(L('M 280 600 C 270 630 262 650 258 676 M 320 600 L 320 684 M 360 600 C 370 630 378 650 382 676', '#D0668F', 2.5, ' opacity="0.55"'))
    for x, y in ((250, 700), (390, 702), (236, 734), (406, 738), (300, 650), (348, 640), (320, 716)):
        out.append(sparkle(x, y, 9))
    out.append(P(bod, 'url(#%sb)' % p, '#C9A1B8'))
    # rainbow sash
    for i, c in enumerate(('#FFB8D2', '#FFE27A', '#BDEBD9', '#BFDDF7', '#D9C8F5')):
        y = 540 + i * 6
        out.append(L('M 264 %d Q 320 %d 376 %d' % (y, y + 10, y), c, 6))
    out.append(L('M 264 538 Q 320 548 376 538 M 264 568 Q 320 578 376 568', '#B48FB0', 2.5))
    # horn badge with a little star
    out.append(P('M 310 500 L 320 440 L 330 500 Q 320 506 310 500 Z', '#FFE27A', '#C98A00', 3))
    out.append(L('M 312 488 L 328 480 M 314 472 L 326 466 M 316 456 L 324 452', '#C98A00', 2))
    for s in (-1, 1):
        out.append(P('M %d 498 Q %d 478 %d 470 Q %d 488 %d 498 Z' % (320 + 10 * s, 320 + 26 * s, 320 + 34 * s, 320 + 30 * s, 320 + 14 * s), '#FFB8D2', None, 2.5))
    out.append(sparkle(290, 470, 8, '#FFD1E3') + sparkle(352, 420, 7, '#FFD1E3'))
    return defs, ''.join(out)


def dress_2():
    """Cloud dress: a sky-blue dress with puffy cloud sleeves, a cloud hem, little clouds and golden stars."""
    p = 'cd2'
    defs = vgrad(p + 'g', '#D8ECFC', '#A9CFF3', 380, 860)
    sk = ('M 264 556 C 256 600 238 650 226 690 C 214 730 204 780 198 820 L 442 820 C 436 780 426 730 414 690 '
          'C 402 650 384 600 376 556 Z')
    out = []
    out.append(P(sk, 'url(#%sg)' % p, '#5E8FC7'))
    out.append(L('M 290 600 C 282 680 270 750 262 810 M 350 600 C 358 680 370 750 378 810', '#5E8FC7', 2.5, ' opacity="0.5"'))
    # the cloud hem
    puffs = [(206, 818, 26), (244, 832, 28), (284, 840, 28), (320, 842, 28), (356, 840, 28), (396, 832, 28), (434, 818, 26)]
    c = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % q for q in puffs)
    out.append('<g fill="#A8C3E0" stroke="#A8C3E0" stroke-width="%s">%s</g><g fill="#FFFFFF">%s</g>' % (sw(7), c, c))
    out.append(L('M 222 830 q 10 -14 24 -8 M 300 846 q 10 -14 24 -8 M 376 840 q 10 -14 24 -8', '#C9DAEE', 3))
    # small clouds and golden stars on the skirt
    for x, y in ((270, 700), (368, 760)):
        cc = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % (x + dx, y + dy, r) for dx, dy, r in ((-14, 4, 11), (0, -4, 14), (14, 4, 11)))
        out.append('<g fill="#A8C3E0" stroke="#A8C3E0" stroke-width="%s">%s</g><g fill="#FFFFFF">%s</g>' % (sw(5), cc, cc))
    for x, y, r in ((330, 640, 10), (250, 772, 9), (392, 680, 9), (316, 784, 8), (292, 604, 7)):
        out.append(P(round_star(x, y, r), '#FFE27A', '#C98A00', 2.5))
    out.append(P(sym((320, 424), BODICE), 'url(#%sg)' % p, '#5E8FC7'))
    out.append(straps('#D8ECFC', '#5E8FC7'))
    # cloud sleeves at the shoulders
    for s in (-1, 1):
        cx = 320 + 86 * s
        cc = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % (cx + dx * s, 396 + dy, r) for dx, dy, r in ((-6, -8, 22), (-24, 8, 20), (4, 14, 18), (-14, 28, 16)))
        out.append('<g fill="#A8C3E0" stroke="#A8C3E0" stroke-width="%s">%s</g><g fill="#FFFFFF">%s</g>' % (sw(7), cc, cc))
    out.append(waist_band('#FFFFFF', '#A8C3E0'))
    out.append(P(round_star(320, 562, 14), '#FFE27A', '#C98A00', 3))
    out.append(L('M 290 420 C 300 430 310 434 318 436', '#FFFFFF', 4, ' opacity="0.7"'))
    return defs, ''.join(out)


def dress_3():
    """Starry night gown: a full-length gown fading from periwinkle to deep lilac, strewn with gold stars and a moon."""
    p = 'cd3'
    defs = vgrad(p + 'g', '#B7C0F4', '#7C73D4', 380, 1020)
    sk = ('M 264 556 C 258 600 246 640 240 690 C 226 780 180 900 150 1000 '
          'Q 236 1028 320 1016 Q 404 1028 490 1000 C 460 900 414 780 400 690 C 394 640 382 600 376 556 Z')
    defs += clip(p + 'c', sk)
    out = [P(sk, 'url(#%sg)' % p, '#5450A8')]
    out.append('<g clip-path="url(#%sc)">' % p)
    out.append(L('M 286 600 C 270 760 236 880 212 1010 M 320 600 L 320 1016 M 354 600 C 370 760 404 880 428 1010', '#5450A8', 3, ' opacity="0.45"'))
    out.append('<path d="M 140 980 Q 230 1010 320 998 Q 410 1010 500 980 L 500 1040 L 140 1040 Z" fill="#5C58B8" opacity="0.6"/>')
    out.append('</g>')
    out.append(P(sym((320, 424), BODICE), 'url(#%sg)' % p, '#5450A8'))
    out.append(straps('#FFE27A', '#C98A00', 12))
    out.append(P('M 262 548 Q 320 560 378 548 L 378 566 Q 320 578 262 566 Z', '#FFE27A', '#C98A00', 3))
    stars = ((276, 470, 9), (356, 452, 7), (300, 640, 10), (352, 700, 12), (270, 760, 9), (384, 820, 11), (226, 880, 12),
             (330, 880, 9), (420, 920, 10), (262, 960, 9), (360, 970, 12), (196, 960, 8), (448, 970, 8), (314, 780, 7))
    for x, y, r in stars:
        out.append(P(round_star(x, y, r), '#FFE27A', '#C98A00', 2.5))
    for x, y in ((250, 820), (390, 760), (300, 920), (330, 520), (406, 880), (286, 700)):
        out.append(sparkle(x, y, 8))
    # a crescent moon on the skirt
    out.append(P('M 336 606 A 30 30 0 1 0 376 646 A 24 24 0 1 1 336 606 Z', '#FFF1B8', '#C98A00', 3))
    out.append(sparkle(320, 556, 10, '#FFFFFF'))
    return defs, ''.join(out)


def dress_4():
    """Rainbow layered skirt: a cream puff-sleeved top over ruffled tiers of pink, peach, lemon, mint and sky."""
    p = 'cd4'
    defs = vgrad(p + 'g', '#FFF8EE', '#FCE9D2', 380, 570)
    tiers = (('#FFB8D2', 620, 90), ('#FFD3B0', 680, 100), ('#FFF0A8', 740, 110), ('#BDEBD9', 800, 120), ('#BFDDF7', 856, 130))
    out = []
    for i in range(len(tiers) - 1, -1, -1):
        c, hem, half = tiers[i]
        top = 556 if i == 0 else tiers[i - 1][1] - 14
        tophalf = 58 if i == 0 else tiers[i - 1][2] - 6
        n = 7 + i
        pts = [(320 + half - k * 2 * half / n, hem) for k in range(n + 1)]
        d = 'M %d %d L %d %d' % (320 - tophalf, top, 320 - half, hem)
        d += scallops(list(reversed(pts)), -12)
        d += ' L %d %d Z' % (320 + tophalf, top)
        ln = line(c)
        out.append(P(d, c, ln))
        out.append(L('M %d %d Q 320 %d %d %d' % (320 - half + 10, hem - 12, hem - 4, 320 + half - 10, hem - 12), '#FFFFFF', 3, ' stroke-dasharray="2 10" opacity="0.9"'))
    out.append(puff_sleeves('#FFF8EE', '#CFAE86'))
    out.append(P(sym((320, 430), [('C', 300, 428, 290, 396, 286, 380), ('L', 262, 382), ('C', 248, 392, 248, 420, 250, 446),
                                 ('C', 254, 490, 266, 530, 266, 562), ('L', 320, 562)]), 'url(#%sg)' % p, '#CFAE86'))
    out.append(L('M 290 384 C 296 414 306 428 320 430 C 334 428 344 414 350 384', '#FFB8D2', 5))
    out.append(waist_band('#D9C8F5', '#8467BD'))
    out.append(P('M 320 562 C 300 540 282 548 288 566 C 294 582 310 576 320 562 Z', '#D9C8F5', '#8467BD', 3))
    out.append(P('M 320 562 C 340 540 358 548 352 566 C 346 582 330 576 320 562 Z', '#D9C8F5', '#8467BD', 3))
    out.append(C(320, 562, 7, '#C9B4EE', '#8467BD'))
    for x, y in ((296, 470), (344, 500), (310, 520)):
        out.append(P(heart(x, y, 7), '#FFB8D2', '#D0668F', 2))
    return defs, ''.join(out)


def petal(cx, cy, w, h, ang, fill, ln):
    d = 'M 0 0 C %g %g %g %g 0 %g C %g %g %g %g 0 0 Z' % (-w, h * 0.3, -w * 0.5, h * 0.85, h, w * 0.5, h * 0.85, w, h * 0.3)
    return ('<g transform="translate(%.1f %.1f) rotate(%.1f)">%s%s</g>'
            % (cx, cy, ang, P(d, fill, ln, 3), L('M 0 %g L 0 %g' % (h * 0.15, h * 0.75), ln, 2, ' opacity="0.5"')))


def dress_5():
    """Fairy petal dress: a leafy mint bodice and a skirt of rosy petals in two rows, with dewdrop sparkles."""
    p = 'cd5'
    defs = vgrad(p + 'g', '#D2F4E4', '#9ADBC0', 380, 570) + vgrad(p + 'p', '#FFE0EC', '#F7A9C8', 560, 800) \
        + vgrad(p + 'q', '#FFEBDC', '#FFC3A6', 560, 760)
    out = []
    # an underskirt, then a back row of long petals and a front row of shorter ones
    out.append(P('M 266 556 C 256 620 238 690 226 760 Q 320 780 414 760 C 402 690 384 620 374 556 Z', '#FFD6E6', '#D0668F'))
    for a in range(-40, 41, 10):
        out.append(petal(320 + a * 1.0, 552, 38, 236 - abs(a) * 0.9, -a * 0.42, 'url(#%sp)' % p, '#D0668F'))
    for a in range(-36, 37, 18):
        out.append(petal(320 + a * 1.1, 552, 34, 160 - abs(a) * 0.7, -a * 0.5, 'url(#%sq)' % p, '#D98058'))
    bod = sym((320, 412), [('C', 312, 404, 302, 388, 288, 386), ('C', 270, 384, 254, 414, 250, 446),
                           ('C', 254, 490, 266, 530, 266, 562), ('L', 320, 562)])
    out.append(straps('#BDEBD9', '#4FA585', 14))
    out.append(P(bod, 'url(#%sg)' % p, '#4FA585'))
    # leaf points along the neckline and the waist
    for x, y, a in ((262, 420, -30), (290, 396, -10), (350, 396, 10), (378, 420, 30)):
        out.append('<g transform="translate(%d %d) rotate(%d)">%s</g>' % (x, y, a, P('M 0 0 C -10 -12 -6 -26 0 -32 C 6 -26 10 -12 0 0 Z', '#A8E0CB', '#4FA585', 2.5)))
    for x in range(272, 372, 16):
        out.append(P('M %d 556 L %d 580 L %d 556 Z' % (x, x + 8, x + 16), '#A8E0CB', '#4FA585', 2.5))
    out.append(L('M 320 412 C 318 460 322 510 320 556 M 300 440 Q 310 470 318 480 M 340 440 Q 330 470 322 480', '#4FA585', 2.5, ' opacity="0.6"'))
    out.append(flower(320, 416, 16, '#FFFFFF', '#FFC83D'))
    for x, y in ((256, 700), (380, 720), (300, 760), (350, 640), (238, 620), (402, 610)):
        out.append(sparkle(x, y, 9))
    for x, y in ((286, 670), (360, 780)):
        out.append(C(x, y, 5, '#E8F8FF', '#8FB7D6', 2))
    return defs, ''.join(out)


def dress_6():
    """Crystal princess gown: an icy lilac-blue ball gown with puff sleeves, a crystal heart and faceted skirt."""
    p = 'cd6'
    defs = vgrad(p + 'g', '#E4F1FD', '#BFD2F6', 380, 1020) + vgrad(p + 'o', '#EEE4FC', '#CDB8F2', 560, 1000)
    sk = ('M 262 556 C 256 600 244 640 236 690 C 210 780 160 900 132 1004 '
          'Q 226 1032 320 1020 Q 414 1032 508 1004 C 480 900 430 780 404 690 C 396 640 384 600 378 556 Z')
    defs += clip(p + 'c', sk)
    out = [P(sk, 'url(#%sg)' % p, '#6F8FC9')]
    out.append('<g clip-path="url(#%sc)">' % p)
    # facets: a diamond lattice across the skirt
    for k in range(-8, 9):
        x = 320 + k * 44
        out.append(L('M %d 560 L %d 1040' % (x, x + 200), '#FFFFFF', 2.5, ' opacity="0.55"'))
        out.append(L('M %d 560 L %d 1040' % (x, x - 200), '#9FB6E2', 2.5, ' opacity="0.55"'))
    out.append('</g>')
    # the lilac overskirt, gathered up in scallops
    over = ('M 262 556 C 250 620 230 680 214 740 Q 250 790 282 730 Q 320 800 358 730 Q 390 790 426 740 '
            'C 410 680 390 620 378 556 Z')
    out.append(P(over, 'url(#%so)' % p, '#8F72C4'))
    for x, y in ((282, 730), (358, 730), (214, 740), (426, 740)):
        out.append(P(heart(x, y + 2, 9), '#C7E9FF', '#6F8FC9', 2.5))
    out.append(puff_sleeves('#EEE4FC', '#8F72C4'))
    out.append(P(sym((320, 430), [('C', 306, 410, 290, 396, 274, 404), ('C', 258, 412, 250, 430, 250, 446),
                                 ('C', 254, 490, 266, 530, 266, 562), ('L', 320, 562)]), 'url(#%sg)' % p, '#6F8FC9'))
    out.append(L('M 276 404 C 270 380 262 378 256 384 M 364 404 C 370 380 378 378 384 384', '#6F8FC9', 3))
    out.append(waist_band('#CDB8F2', '#8F72C4', 552, 18))
    # crystal heart on the bodice and gems on the waist
    out.append(P('M 320 506 L 296 478 L 304 462 L 320 470 L 336 462 L 344 478 Z', '#C7E9FF', '#5E8FC7', 3))
    out.append(L('M 304 462 L 320 482 L 336 462 M 296 478 L 320 482 L 344 478 M 320 482 L 320 506', '#FFFFFF', 2, ' opacity="0.8"'))
    for x in (280, 300, 340, 360):
        out.append(P('M %d 552 l 6 8 l -6 8 l -6 -8 Z' % x, '#E4D4FF', '#8F72C4', 2))
    for x, y in ((250, 900), (390, 840), (300, 960), (430, 960), (210, 980), (330, 860), (270, 810), (360, 940)):
        out.append(sparkle(x, y, 10))
    for x, y in ((300, 440), (350, 520)):
        out.append(sparkle(x, y, 7))
    return defs, ''.join(out)


# --- wings ----------------------------------------------------------------------------
# Drawn behind the figure, whole: both wings root at the shoulder blades
# around (320, 420) and spread out beyond the arms.

def wing_1():
    """Fairy wings: clear lilac-to-mint wings with fine white veins."""
    p = 'cw1'
    defs = lgrad(p + 'g', ((0, '#E9DFFC'), (1, '#C3EEDC')), 320, 420, 40, 160) + lgrad(p + 'h', ((0, '#E9DFFC'), (1, '#F7C6D9')), 320, 420, 90, 760)
    up = 'M 318 420 C 270 330 170 150 90 150 C 30 150 28 230 60 290 C 100 360 220 410 318 420 Z'
    lo = 'M 318 430 C 250 450 150 520 120 620 C 100 690 150 740 200 700 C 250 660 300 540 318 430 Z'
    half = (P(up, 'url(#%sg)' % p, '#9C82CF', 3.5, ' fill-opacity="0.92"')
            + L('M 316 418 C 240 330 160 240 90 200 M 240 360 C 180 330 110 300 70 270 M 230 340 C 210 280 160 210 130 170', '#FFFFFF', 3.5, ' opacity="0.85"')
            + P(lo, 'url(#%sh)' % p, '#B48FC5', 3.5, ' fill-opacity="0.92"')
            + L('M 316 432 C 260 500 200 580 160 680 M 270 500 C 240 520 190 560 140 600', '#FFFFFF', 3.5, ' opacity="0.85"')
            + sparkle(110, 200, 12) + sparkle(170, 640, 10) + sparkle(210, 300, 8))
    return defs, half + mirror(half)


def wing_2():
    """Butterfly wings: big pink-to-peach upper wings and lilac lower wings with white spots, eyespots and a deeper rim."""
    p = 'cw2'
    defs = rgrad(p + 'u', ((0, '#FFE3C2'), (0.6, '#FFB8D2'), (1, '#F28DB5')), 300, 420, 280) \
        + rgrad(p + 'l', ((0, '#F1E9FF'), (1, '#C9B1F0')), 300, 440, 260)
    up = 'M 316 410 C 260 300 180 160 90 150 C 30 146 20 220 40 290 C 60 370 140 420 200 440 C 250 450 300 440 316 410 Z'
    lo = 'M 316 440 C 270 440 190 470 150 540 C 110 610 150 690 210 680 C 270 670 300 560 316 440 Z'
    half = (P(up, 'url(#%su)' % p, '#C65A88')
            + L('M 96 166 C 40 170 30 240 52 300 C 80 370 150 416 210 432', '#F28DB5', 12, ' opacity="0.7"')
            + ''.join(C(x, y, r, '#FFFFFF', '#E58AAE', 2.5) for x, y, r in ((84, 200, 10), (60, 250, 9), (70, 304, 8), (110, 356, 8)))
            + C(190, 290, 28, '#FFF4E6', '#D98058', 3) + C(190, 290, 14, '#FF9EC2', '#D0668F', 2.5)
            + P(lo, 'url(#%sl)' % p, '#8467BD')
            + C(210, 590, 18, '#FFF4E6', '#8467BD', 3) + C(210, 590, 8, '#BDEBD9', '#4FA585', 2)
            + ''.join(C(x, y, r, '#FFFFFF', '#A58AD8', 2.5) for x, y, r in ((156, 630, 8), (176, 664, 7), (150, 560, 7)))
            + L('M 316 414 C 260 380 200 330 150 240 M 316 440 C 260 480 220 540 200 640', '#C65A88', 2.5, ' opacity="0.45"'))
    return defs, half + mirror(half)


def feather(x, y, length, ang, w, fill, ln):
    d = 'M 0 0 C %g %g %g %g 0 %g C %g %g %g %g 0 0 Z' % (-w, length * 0.2, -w, length * 0.8, length, w, length * 0.8, w, length * 0.2)
    return ('<g transform="translate(%.1f %.1f) rotate(%.1f)">%s%s</g>'
            % (x, y, ang, P(d, fill, ln, 3), L('M 0 %g L 0 %g' % (length * 0.12, length * 0.8), ln, 2, ' opacity="0.45"')))


def wing_3():
    """Angel wings: layered white feathers shaded in soft lilac."""
    p = 'cw3'
    defs = vgrad(p + 'f', '#FFFFFF', '#E9E0FA', 200, 760) + vgrad(p + 'g', '#FFFFFF', '#F4EEFD', 200, 600)
    # the arm of the wing: an arch from the back up and out to the tip
    arch = [(300, 420), (270, 360), (230, 300), (180, 260), (130, 240), (96, 246)]
    out = []
    # long flight feathers hanging from the arch, outer ones longest
    for i in range(11):
        t = i / 10
        k = t * (len(arch) - 1)
        j = min(int(k), len(arch) - 2)
        f = k - j
        x = arch[j][0] + (arch[j + 1][0] - arch[j][0]) * f
        y = arch[j][1] + (arch[j + 1][1] - arch[j][1]) * f
        out.append(feather(x, y + 10, 150 + 140 * t, 4 + 16 * t, 26, 'url(#%sf)' % p, '#9C8AC8'))
    # covert feathers along the arch
    for i in range(9):
        t = i / 8
        k = t * (len(arch) - 1)
        j = min(int(k), len(arch) - 2)
        f = k - j
        x = arch[j][0] + (arch[j + 1][0] - arch[j][0]) * f
        y = arch[j][1] + (arch[j + 1][1] - arch[j][1]) * f
        out.append(feather(x, y - 6, 90 + 40 * t, 10 + 10 * t, 24, 'url(#%sg)' % p, '#9C8AC8'))
    out.append(P('M 300 430 C 280 350 220 270 140 236 C 110 224 84 234 88 254 C 140 262 196 300 240 350 C 268 386 284 420 300 430 Z', 'url(#%sg)' % p, '#9C8AC8'))
    out.append(sparkle(80, 270, 12) + sparkle(160, 560, 10) + sparkle(120, 420, 8))
    # a little smaller about the root, so the outer feathers stay on the canvas
    half = '<g transform="translate(320 420) scale(0.9) translate(-320 -420)">%s</g>' % ''.join(out)
    return defs, half + mirror(half)


def wing_4():
    """Dragonfly wings: four long, slim wings of clear aqua with a fine vein net."""
    p = 'cw4'
    defs = lgrad(p + 'g', ((0, '#D5F3F2'), (1, '#B3D9F5')), 320, 0, 20, 0)
    up = 'M 318 410 C 240 350 120 280 50 300 C 10 312 24 350 70 362 C 150 384 250 410 318 420 Z'
    lo = 'M 318 432 C 250 440 140 470 76 520 C 44 546 62 576 100 560 C 170 530 260 470 318 442 Z'
    defs += clip(p + 'u', up) + clip(p + 'l', lo)
    net = ''.join('<path d="M %d 250 L %d 600"/>' % (x, x - 40) for x in range(80, 320, 30)) \
        + '<path d="M 40 330 C 150 350 240 390 318 416"/><path d="M 80 540 C 170 500 250 460 318 438"/>'
    half = (P(up, 'url(#%sg)' % p, '#5BA3B3', 3.5, ' fill-opacity="0.9"')
            + '<g clip-path="url(#%su)" fill="none" stroke="#FFFFFF" stroke-width="%s" opacity="0.8">%s</g>' % (p, dw(2.5), net)
            + P(lo, 'url(#%sg)' % p, '#5BA3B3', 3.5, ' fill-opacity="0.9"')
            + '<g clip-path="url(#%sl)" fill="none" stroke="#FFFFFF" stroke-width="%s" opacity="0.8">%s</g>' % (p, dw(2.5), net)
            + P('M 56 306 C 30 316 32 344 64 352 C 60 336 58 320 56 306 Z', '#8FC6E8', '#5BA3B3', 2.5)
            + P('M 82 526 C 58 546 66 568 92 560 C 86 548 84 538 82 526 Z', '#8FC6E8', '#5BA3B3', 2.5)
            + sparkle(140, 330, 10) + sparkle(160, 500, 9))
    return defs, half + mirror(half)


def wing_5():
    """Rainbow wings: rounded wings striped in soft rainbow arcs from the shoulders out."""
    p = 'cw5'
    bands = ('#D9C8F5', '#BFDDF7', '#BDEBD9', '#FFF0A8', '#FFD3B0', '#FFB8D2')
    stops = []
    for i, c in enumerate(bands):
        stops += [(i / 6.0 + 0.001, c), ((i + 1) / 6.0, c)]
    defs = rgrad(p + 'r', stops, 320, 430, 300)
    up = 'M 316 410 C 270 300 200 150 110 140 C 40 134 30 220 50 280 C 80 360 200 420 316 420 Z'
    lo = 'M 316 440 C 250 450 150 500 120 580 C 96 650 150 700 210 676 C 270 650 300 560 316 440 Z'
    half = (P(up, 'url(#%sr)' % p, '#B77BAA') + P(lo, 'url(#%sr)' % p, '#B77BAA')
            + L('M 120 170 C 80 180 60 230 70 270', '#FFFFFF', 6, ' opacity="0.7"')
            + L('M 140 600 C 130 630 140 660 170 664', '#FFFFFF', 6, ' opacity="0.7"'))
    cloud = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % q for q in ((96, 300, 16), (118, 290, 20), (142, 300, 16), (118, 306, 14)))
    half += '<g fill="#D7CBEA" stroke="#D7CBEA" stroke-width="%s">%s</g><g fill="#FFFFFF">%s</g>' % (sw(6), cloud, cloud)
    half += sparkle(200, 230, 12) + sparkle(190, 620, 10)
    return defs, half + mirror(half)


def wing_6():
    """Star-tipped wings: pointed lilac-pink wings, each tip finished with a golden star."""
    p = 'cw6'
    defs = lgrad(p + 'g', ((0, '#FBD6E6'), (1, '#C8B2F2')), 320, 420, 60, 160) + lgrad(p + 'h', ((0, '#FBD6E6'), (1, '#C8B2F2')), 320, 430, 110, 720)
    up = 'M 318 414 C 270 340 190 240 84 176 C 100 250 120 300 100 320 C 150 330 180 370 180 390 C 230 400 280 410 318 420 Z'
    lo = 'M 318 436 C 270 450 210 470 170 520 C 150 560 140 620 126 690 C 180 650 230 620 250 590 C 280 540 306 490 318 436 Z'
    half = (P(up, 'url(#%sg)' % p, '#9A78C8') + P(lo, 'url(#%sh)' % p, '#9A78C8')
            + L('M 312 416 C 250 360 170 280 100 196 M 312 438 C 260 510 200 600 140 676', '#FFFFFF', 3.5, ' opacity="0.75"')
            + L('M 300 420 C 250 390 200 370 170 370', '#FFFFFF', 3, ' opacity="0.6"')
            + P(round_star(84, 176, 30, 8), '#FFE27A', '#C98A00', 3.5) + sparkle(76, 166, 7)
            + P(round_star(126, 690, 26, 20), '#FFE27A', '#C98A00', 3.5)
            + P(round_star(104, 320, 14, 0), '#FFF1B8', '#C98A00', 3)
            + sparkle(150, 250, 10) + sparkle(200, 560, 9) + sparkle(40, 230, 8, '#FFE27A'))
    return defs, half + mirror(half)


ITEMS = {}
for _n in range(1, 7):
    for _cat in ('hair', 'dress', 'wing'):
        ITEMS['%s_%d' % (_cat, _n)] = globals()['%s_%d' % (_cat, _n)]


def svg(w, h, defs, body, comment):
    return svg_doc(w, h, body, defs, comment)


def render(name, fn):
    """Writes NAME.svg (worn, on the figure canvas) and NAME_icon.svg."""
    # the accessories module draws with this module's helpers, so the outline
    # factor lives here for both
    setk(1.0, False)
    defs, body = fn()
    what = ' '.join(fn.__doc__.split())
    worn = svg(640, 1080, defs, body, what + ' Worn on the 640x1080 dress-up canvas, at the anchors of the figure.')
    x0, y0, x1, y1 = drawn_bbox(svg_doc(640, 1080, body, defs))
    s = 144.0 / max(x1 - x0, y1 - y0)
    setk(1.0 / s, True)
    defs, body = fn()
    x0, y0, x1, y1 = drawn_bbox(svg_doc(640, 1080, body, defs))
    s = 144.0 / max(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    icon_body = '<g transform="translate(90 90) scale(%.4f) translate(%.1f %.1f)">%s</g>' % (s, -cx, -cy, body)
    icon = svg(180, 180, defs, icon_body, what + ' Icon for its card.')
    setk(1.0, False)
    for fname, text in ((name + '.svg', worn), (name + '_icon.svg', icon)):
        with open(os.path.join(OUT, fname), 'w') as f:
            f.write(text)


def setk(k, icon):
    global K, ICON_MODE
    K, ICON_MODE = k, icon


def main(items=None):
    items = items or ITEMS
    os.makedirs(OUT, exist_ok=True)
    only = sys.argv[1:]
    n = 0
    for name, fn in items.items():
        if only and name not in only:
            continue
        render(name, fn)
        n += 1
    print('wrote', n, 'items and their icons to', os.path.relpath(OUT, CONTENT))


if __name__ == '__main__':
    main()
