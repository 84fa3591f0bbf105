#!/usr/bin/env python3
"""Draws the everyday-fashion studio: dresses, glasses, necklaces, earrings.

Every worn picture is drawn on the 640x1080 figure canvas at the anchors of
content/art/dressup/README.md (the geometry comes from dressup_figure.py), and
each gets a 180x180 icon: the same drawing fitted into the square, with its
outlines thickened so that they stay 3-4 px at icon size. The backdrops are
drawn by fashion_backdrops.py.

Run from anywhere: python3 scripts/art/fashion_items.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dressup_figure as F  # noqa: E402
import art_shapes as A  # noqa: E402
from art_shapes import heart  # noqa: E402,F401

from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'dressup', 'fashion')

K = 1.0          # outline factor: 1 on the canvas, larger in icons


def sw(n):
    return '%.2f' % (n * K)


def dw(n):
    """Width of a detail line (stitching, stripes' edges): grows less than outlines."""
    return '%.2f' % (n * max(1.0, K * 0.6))


def grad(gid, top, bottom, y1, y2, x=False):
    """Top to bottom from y1 to y2 on the canvas (left to right from y1 to y2 with x)."""
    ends = (y1, 0, y2, 0) if x else (0, y1, 0, y2)
    return A.linear_gradient(gid, [(0, top), (1, bottom)], *ends, user_space=True)


def rgrad(gid, inner, outer, cx, cy, r):
    """Lit from the upper left."""
    return A.radial_gradient(gid, [(0, inner), (1, outer)], cx, cy, r, user_space=True,
                             focus=(cx - r * 0.3, cy - r * 0.3))


def path(d, fill, line, w=3.5, extra=''):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>' % (
        d, fill, line, sw(w), extra)


mx, sym = F.mx, F.sym


def along(p0, p1, t):
    return (p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t)


def sleeve(arm, t, w_up, fill, line, w_low=None, lw=3.5):
    """A sleeve over an arm from the shoulder to `t` (0..1 the upper arm, 1..2 the
    forearm): round at the shoulder, cut square at its hem."""
    s, e, wr = arm
    w_low = w_low or w_up
    o = 2 * lw * K
    out_line, out_fill = [], []
    if t <= 1:
        q = along(s, e, t)
        q2 = along(s, e, t + (lw * K) / math.dist(s, e))
        out_line.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (s[0], s[1], (w_up + o) / 2, line))
        out_line.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" fill="none"/>' % (s[0], s[1], q2[0], q2[1], line, w_up + o))
        out_fill.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" fill="none"/>' % (s[0], s[1], q[0], q[1], fill, w_up))
        out_fill.insert(0, '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (s[0], s[1], w_up / 2, fill))
        return ''.join(out_line + out_fill), q
    q = along(e, wr, t - 1)
    q2 = along(e, wr, t - 1 + (lw * K) / math.dist(e, wr))
    out_line.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" fill="none" stroke-linecap="round"/>' % (s[0], s[1], e[0], e[1], line, w_up + o))
    out_line.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" fill="none"/>' % (e[0], e[1], q2[0], q2[1], line, w_low + o))
    out_fill.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" fill="none" stroke-linecap="round"/>' % (s[0], s[1], e[0], e[1], fill, w_up))
    out_fill.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" fill="none"/>' % (e[0], e[1], q[0], q[1], fill, w_low))
    return ''.join(out_line + out_fill), q


def hem_line(arm, t, w, line):
    """A stitched line across a sleeve, a little above its hem."""
    s, e, wr = arm
    if t <= 1:
        a, b, tt = s, e, t
    else:
        a, b, tt = e, wr, t - 1
    q = along(a, b, tt - 10 / math.dist(a, b))
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    px, py = -dy / n * w / 2, dx / n * w / 2
    return '<path d="M %g %g L %g %g" stroke="%s" stroke-width="%s" stroke-dasharray="6 6" stroke-linecap="round" fill="none"/>' % (
        q[0] - px, q[1] - py, q[0] + px, q[1] + py, line, dw(3))


def clip(cid, d):
    return '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)


def flower(x, y, r, petal, centre, line):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.48))
    return ('<g fill="%s" stroke="%s" stroke-width="%s">%s</g><circle cx="%g" cy="%g" r="%.1f" fill="%s"/>'
            % (petal, line, dw(1.6), ''.join(out), x, y, r * 0.32, centre))


def star(x, y, r, r2=None, n=5, rot=-90):
    """A slim star: the inner radius a little under half."""
    return A.star(x, y, r, r2 or r * 0.48, n, rot)


# --- dresses -------------------------------------------------------------------
# The skirts stay clear of the hands (x > 204 at y 640-690 on the left); every
# bodice covers the vest underneath (straps x 268-282, scoop down to y 430).

def dress_1():
    """Sundress: butter yellow, thin straps, a mint sash and a cream hem frill."""
    p = 'fd1'
    fill, fill2, line = '#FFE9A8', '#FFD676', '#D19F2A'
    body = sym((320, 420), [
        ('C', 308, 400, 294, 392, 280, 396),
        ('C', 264, 404, 254, 424, 250, 448),
        ('C', 254, 490, 266, 530, 266, 560),
        ('C', 264, 600, 250, 622, 242, 650),
        ('C', 230, 720, 218, 780, 208, 826),
        ('C', 250, 846, 290, 850, 320, 850)])
    defs = grad(p + 'g', fill, fill2, 390, 850) + clip(p + 'c', body)
    out = []
    for x in (266, 358):
        out.append(path('M %d 408 L %d 372 Q %d 366 %d 372 L %d 406 Z' % (x, x, x + 8, x + 16, x + 16), fill, line))
    out.append(path(body, 'url(#%sg)' % p, line))
    out.append('<g clip-path="url(#%sc)">' % p)
    # cream frill along the hem
    frill = ' '.join('M %d 880 a 14 14 0 0 1 28 0' % x for x in range(190, 450, 26))
    out.append('<path d="M 180 812 C 250 832 390 832 460 812 L 460 900 L 180 900 Z" fill="#FFF4E6"/>')
    out.append('<path d="M 180 812 C 250 832 390 832 460 812" fill="none" stroke="%s" stroke-width="%s"/>' % (line, dw(3)))
    out.append('<g fill="none" stroke="#E8CFA6" stroke-width="%s">%s</g>' % (dw(2.5), frill.replace('880', '836')))
    # little white daisies
    for (x, y) in ((286, 470), (352, 500), (300, 640), (246, 740), (350, 700), (400, 770), (290, 780), (380, 610), (236, 668)):
        out.append(flower(x, y, 12, '#FFFFFF', '#FFB547', '#E6C98A'))
    # soft folds
    out.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.55">'
               '<path d="M 272 600 C 262 680 254 740 248 810"/><path d="M 320 600 L 320 820"/>'
               '<path d="M 368 600 C 378 680 386 740 392 810"/></g>' % (line, dw(3)))
    out.append('</g>')
    out.append(path(body, 'none', line))
    # mint sash with a bow on the left
    out.append(path('M 262 548 Q 320 560 378 548 L 380 576 Q 320 588 260 576 Z', '#BDEBD9', '#4FA585'))
    out.append(path('M 282 562 C 258 540 236 548 244 566 C 250 582 270 576 282 562 Z', '#BDEBD9', '#4FA585'))
    out.append(path('M 282 562 C 296 540 318 548 310 566 C 304 582 294 576 282 562 Z', '#BDEBD9', '#4FA585'))
    out.append(path('M 278 566 L 262 612 L 276 606 L 284 616 L 288 568 Z', '#A8E0CB', '#4FA585'))
    out.append('<circle cx="283" cy="564" r="7" fill="#A8E0CB" stroke="#4FA585" stroke-width="%s"/>' % sw(3))
    out.append('<path d="M 290 404 C 300 410 310 414 318 416" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.7"/>' % dw(4))
    return defs, ''.join(out), (200, 360, 440, 856)


def tee_under(p, fill, line, neck_y=392):
    """A short-sleeved tee's upper part (the crew neck, shoulders and sleeves)."""
    sl = ''
    for arm in (F.ARM_L, F.ARM_R):
        s, q = sleeve(arm, 0.42, 40, fill, line)
        sl += s + hem_line(arm, 0.42, 40, line)
    torso = sym((320, neck_y + 8), [
        ('C', 304, neck_y + 8, 296, neck_y, 294, 376),
        ('L', 250, 380),
        ('C', 234, 382, 224, 394, 228, 408),
        ('C', 236, 424, 246, 432, 250, 452),
        ('C', 254, 490, 266, 530, 266, 560),
        ('L', 266, 600), ('L', 320, 600)])
    neck = path('M 294 376 C 296 %d 304 %d 320 %d C 336 %d 344 %d 346 376' % (neck_y, neck_y + 8, neck_y + 8, neck_y + 8, neck_y), 'none', line, 3.5)
    return sl + path(torso, fill, line) + neck


def dress_2():
    """Denim pinafore over a cream tee: bib with a pocket, gold buttons, stitching."""
    p = 'fd2'
    den, den2, dline, stitch = '#9CC0EA', '#7A9FD6', '#4D70A8', '#F6D58A'
    out = [tee_under(p, '#FFF4E6', '#D2B48C')]
    skirt = sym((320, 552), [
        ('L', 262, 552),
        ('C', 262, 580, 254, 610, 246, 640),
        ('C', 236, 700, 222, 770, 212, 822),
        ('C', 250, 838, 290, 842, 320, 842)])
    bib = sym((320, 438), [('L', 284, 438), ('C', 280, 480, 278, 520, 276, 556), ('L', 320, 556)])
    defs = grad(p + 'g', den, den2, 430, 842) + clip(p + 'c', skirt)
    for x0, x1 in ((288, 266), (352, 374)):
        out.append('<path d="M %d 444 L %d 378" stroke="%s" stroke-width="%g" stroke-linecap="round" fill="none"/>' % (x0, x1, dline, 16 + 7 * K))
        out.append('<path d="M %d 444 L %d 378" stroke="%s" stroke-width="16" stroke-linecap="round" fill="none"/>' % (x0, x1, den))
        out.append('<path d="M %d 444 L %d 380" stroke="%s" stroke-width="%s" stroke-dasharray="5 5" fill="none"/>' % (x0, x1, stitch, dw(2)))
    out.append(path(skirt, 'url(#%sg)' % p, dline))
    out.append('<g clip-path="url(#%sc)" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="6 6">' % (p, stitch, dw(2.5)))
    out.append('<path d="M 214 810 C 250 826 390 826 426 810"/>'
               '<path d="M 244 660 C 262 668 300 672 304 672 L 300 720 C 280 724 256 720 238 712"/>'
               '<path d="M 396 660 C 378 668 340 672 336 672 L 340 720 C 360 724 384 720 402 712"/></g>')
    out.append('<g clip-path="url(#%sc)" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.6">'
               '<path d="M 320 580 L 320 834"/><path d="M 280 600 L 262 820"/><path d="M 360 600 L 378 820"/></g>' % (p, dline, dw(3)))
    out.append(path(bib, 'url(#%sg)' % p, dline))
    out.append(path('M 300 470 L 340 470 L 340 504 Q 320 516 300 504 Z', '#8DB3E3', dline, 3))
    out.append('<path d="M 304 478 L 336 478" stroke="%s" stroke-width="%s" stroke-dasharray="5 4" fill="none"/>' % (stitch, dw(2)))
    out.append('<path d="%s" fill="#FF8FB1" stroke="#D95C86" stroke-width="%s"/>' % (heart(320, 492, 8), sw(2.5)))
    out.append('<path d="M 288 446 L 284 550 M 352 446 L 356 550" stroke="%s" stroke-width="%s" stroke-dasharray="5 5" fill="none"/>' % (stitch, dw(2)))
    out.append(path('M 262 552 L 378 552 L 378 572 Q 320 578 262 572 Z', den2, dline))
    for x in (290, 350):
        out.append('<circle cx="%d" cy="448" r="8" fill="#FFC83D" stroke="#C98A00" stroke-width="%s"/><circle cx="%d" cy="446" r="2.5" fill="#FFFFFF"/>' % (x, sw(3), x - 2))
    return defs, ''.join(out), (196, 366, 444, 846)


def dress_3():
    """Striped tee dress: mint and cream bands, crew neck, short sleeves, a chest pocket."""
    p = 'fd3'
    mint, cream, line = '#BDEBD9', '#FFF4E6', '#4FA585'
    body = sym((320, 400), [
        ('C', 304, 400, 296, 392, 294, 376),
        ('L', 250, 380),
        ('C', 234, 382, 224, 394, 228, 408),
        ('C', 236, 424, 246, 432, 250, 452),
        ('C', 254, 500, 262, 540, 258, 580),
        ('C', 252, 612, 236, 700, 220, 796),
        ('C', 260, 806, 290, 808, 320, 808)])
    defs = clip(p + 'c', body)
    stripes = ''.join('<rect x="150" y="%d" width="340" height="22" fill="%s"/>' % (y, mint) for y in range(380, 820, 44))
    out = []
    for arm in (F.ARM_L, F.ARM_R):
        s, q = sleeve(arm, 0.44, 40, cream, line)
        out.append(s)
        a, b = arm[0], arm[1]
        cid = p + ('sl' if arm is F.ARM_L else 'sr')
        dx, dy = q[0] - a[0], q[1] - a[1]
        n = math.hypot(dx, dy)
        px, py = -dy / n * 20, dx / n * 20
        defs += ('<clipPath id="%s"><path d="M %g %g L %g %g L %g %g L %g %g Z"/><circle cx="%g" cy="%g" r="20"/></clipPath>'
                 % (cid, a[0] + px, a[1] + py, q[0] + px, q[1] + py, q[0] - px, q[1] - py, a[0] - px, a[1] - py, a[0], a[1]))
        out.append('<g clip-path="url(#%s)">%s</g>' % (cid, ''.join('<rect x="150" y="%d" width="340" height="18" fill="%s"/>' % (y, mint) for y in range(380, 480, 36))))
        out.append(hem_line(arm, 0.44, 40, line))
    out.append(path(body, cream, line))
    out.append('<g clip-path="url(#%sc)">%s' % (p, stripes))
    out.append('<path d="M 150 780 L 490 780 L 490 820 L 150 820 Z" fill="%s"/>' % mint)
    out.append('<path d="M 200 782 C 260 794 380 794 440 782" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="6 6"/>' % (line, dw(2.5)))
    out.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.5"><path d="M 284 620 C 276 690 266 740 258 790"/><path d="M 356 620 C 364 690 374 740 382 790"/></g>' % (line, dw(3)))
    out.append('</g>')
    out.append(path(body, 'none', line))
    out.append(path('M 294 376 C 296 392 304 400 320 400 C 336 400 344 392 346 376 L 352 378 C 350 400 338 410 320 410 C 302 410 290 400 288 378 Z', mint, line, 3))
    out.append(path('M 344 450 L 380 450 L 380 486 Q 362 496 344 486 Z', cream, line, 3))
    out.append('<path d="M 344 460 L 380 460" stroke="%s" stroke-width="%s" fill="none"/>' % (line, dw(2.5)))
    out.append('<path d="%s" fill="#FF8FB1" stroke="#D95C86" stroke-width="%s"/>' % (heart(362, 474, 7), sw(2.5)))
    return defs, ''.join(out), (196, 366, 444, 812)


def dress_4():
    """Floral wrap dress: blush pink, flutter sleeves, a crossed neckline and a tie."""
    p = 'fd4'
    fill, fill2, line = '#F9D2E1', '#F2AFC8', '#C2668D'
    body = sym((320, 432), [
        ('L', 300, 378),
        ('L', 250, 380),
        ('C', 234, 382, 224, 394, 228, 408),
        ('C', 236, 424, 246, 432, 250, 452),
        ('C', 254, 490, 266, 530, 266, 560),
        ('C', 262, 600, 248, 624, 240, 650),
        ('C', 228, 716, 214, 780, 204, 838),
        ('C', 250, 852, 290, 850, 320, 846)])
    defs = grad(p + 'g', fill, fill2, 370, 850) + clip(p + 'c', body)
    out = []
    for arm, sgn in ((F.ARM_L, -1), (F.ARM_R, 1)):
        s, e = arm[0], arm[1]
        q = along(s, e, 0.4)
        # a loose, flared flutter sleeve with a scalloped hem
        d = ('M %g %g C %g %g %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g C %g %g %g %g %g %g Z'
             % (s[0] + 16 * sgn, s[1] - 20,
                s[0] - 24 * sgn, s[1] - 26, q[0] - 30 * sgn, q[1] - 24, q[0] - 32 * sgn, q[1] + 10,
                q[0] - 18 * sgn, q[1] + 24, q[0] - 6 * sgn, q[1] + 14,
                q[0] + 6 * sgn, q[1] + 24, q[0] + 16 * sgn, q[1] + 10,
                q[0] + 26 * sgn, q[1] + 18, q[0] + 24 * sgn, q[1] - 4,
                q[0] + 22 * sgn, q[1] - 18, s[0] + 30 * sgn, s[1], s[0] + 16 * sgn, s[1] - 20))
        out.append(path(d, 'url(#%sg)' % p, line))
        out.append(flower(q[0] - 12 * sgn, q[1] - 10, 10, '#FFFFFF', '#FFC83D', '#E3A9C0'))
    out.append(path(body, 'url(#%sg)' % p, line))
    out.append('<g clip-path="url(#%sc)">' % p)
    spots = ((276, 470), (366, 456), (300, 520), (356, 530), (250, 630), (318, 630), (390, 640), (286, 700),
             (356, 708), (240, 770), (312, 780), (392, 770), (420, 820), (262, 836), (270, 590), (380, 590))
    cols = ('#FFFFFF', '#BDEBD9', '#FFF4E6', '#D9C8F5')
    for i, (x, y) in enumerate(spots):
        out.append(flower(x, y, 13 if i % 3 else 10, cols[i % 4], '#FFC83D', '#D890AE'))
    for (x, y) in ((300, 470), (336, 600), (262, 730), (380, 820)):
        out.append('<path d="M %d %d q 10 -12 20 -4 q -10 12 -20 4 Z" fill="#9ED9C0" stroke="#4FA585" stroke-width="%s"/>' % (x, y, dw(1.5)))
    # the wrap: the left panel crosses over to the right of the waist and down the skirt
    out.append('<path d="M 300 378 C 318 430 340 500 372 556" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (line, sw(3.5)))
    out.append('<path d="M 372 576 C 362 660 360 760 368 860" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (line, sw(3.5)))
    out.append('</g>')
    out.append(path(body, 'none', line))
    out.append(path('M 264 548 Q 320 560 376 548 L 378 574 Q 320 586 262 574 Z', '#F2AFC8', line))
    out.append(path('M 376 560 C 400 540 420 548 414 566 C 410 580 392 576 376 560 Z', '#F2AFC8', line))
    out.append(path('M 378 566 C 394 600 392 630 402 656 L 388 654 C 382 628 372 600 370 568 Z', '#F2AFC8', line))
    out.append(path('M 382 566 C 414 594 418 620 428 640 L 414 642 C 404 620 392 598 376 570 Z', '#F2AFC8', line))
    out.append('<circle cx="376" cy="562" r="8" fill="#F2AFC8" stroke="%s" stroke-width="%s"/>' % (line, sw(3)))
    return defs, ''.join(out), (196, 350, 444, 862)


def dress_5():
    """Hoodie dress: lilac, long sleeves with cuffs, hood, drawstrings, kangaroo pocket."""
    p = 'fd5'
    fill, fill2, line, rib = '#E1D3F8', '#C9B4EE', '#8467BD', '#BBA2E6'
    out = []
    for arm in (F.ARM_L, F.ARM_R):
        s, q = sleeve(arm, 1.86, 40, fill, line, w_low=34)
        out.append(s)
        wr = arm[1]
        c0 = along(arm[1], arm[2], 0.72)
        out.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" fill="none"/>' % (c0[0], c0[1], q[0], q[1], line, 34 + 7 * K))
        c1 = along(arm[1], arm[2], 0.72 + 3.5 * K / 126)
        q1 = along(arm[1], arm[2], 1.86 - 1 - 3.5 * K / 126)
        out.append('<path d="M %g %g L %g %g" stroke="%s" stroke-width="34" fill="none"/>' % (c1[0], c1[1], q1[0], q1[1], rib))
    body = sym((320, 392), [
        ('C', 306, 392, 298, 386, 296, 376),
        ('L', 250, 380),
        ('C', 234, 382, 224, 394, 228, 408),
        ('C', 236, 424, 246, 432, 250, 452),
        ('C', 254, 500, 258, 540, 256, 580),
        ('C', 252, 620, 242, 690, 236, 790),
        ('C', 270, 798, 300, 798, 320, 798)])
    defs = grad(p + 'g', fill, fill2, 370, 800) + clip(p + 'c', body)
    out.append(path(body, 'url(#%sg)' % p, line))
    out.append('<g clip-path="url(#%sc)">' % p)
    out.append('<path d="M 200 764 C 260 776 380 776 440 764 L 440 820 L 200 820 Z" fill="%s"/>' % rib)
    out.append('<path d="M 200 764 C 260 776 380 776 440 764" fill="none" stroke="%s" stroke-width="%s"/>' % (line, sw(3)))
    out.append('<g stroke="%s" stroke-width="%s" stroke-linecap="round">%s</g>' % (
        line, dw(2), ''.join('<path d="M %d 776 L %d 792"/>' % (x, x) for x in range(250, 400, 12))))
    out.append('</g>')
    out.append(path(body, 'none', line))
    # the hood lying around the neck
    out.append(path('M 320 404 C 290 404 270 396 262 380 C 262 362 280 348 298 346 C 298 366 306 382 320 386 '
                    'C 334 382 342 366 342 346 C 360 348 378 362 378 380 C 370 396 350 404 320 404 Z', fill2, line))
    out.append('<path d="M 276 378 C 282 366 290 360 298 358 M 364 378 C 358 366 350 360 342 358" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.7"/>' % (line, dw(3)))
    # drawstrings with cream tips
    for x0, x1 in ((306, 300), (334, 340)):
        out.append('<path d="M %d 398 C %d 420 %d 440 %d 470" fill="none" stroke="#FFF4E6" stroke-width="%g" stroke-linecap="round"/>' % (x0, x0 - 2, x1, x1, 5 + 5 * K))
        out.append('<path d="M %d 398 C %d 420 %d 440 %d 470" fill="none" stroke="#D9B98F" stroke-width="%g" stroke-linecap="round" stroke-dasharray="0.1 9"/>' % (x0, x0 - 2, x1, x1, 2.5))
        out.append(path('M %d 466 L %d 466 L %d 484 Q %d 488 %d 484 Z' % (x1 - 5, x1 + 5, x1 + 4, x1, x1 - 4), '#BDEBD9', '#4FA585', 2.5))
        out.append('<circle cx="%d" cy="398" r="5" fill="#FFFFFF" stroke="%s" stroke-width="%s"/>' % (x0, line, sw(2.5)))
    # kangaroo pocket with mint trim
    out.append(path('M 272 640 L 368 640 C 372 660 384 676 394 700 L 246 700 C 256 676 268 660 272 640 Z', fill, line))
    out.append('<path d="M 274 642 C 268 660 256 680 248 698 M 366 642 C 372 660 384 680 392 698" fill="none" stroke="#9ED9C0" stroke-width="%s" stroke-linecap="round"/>' % dw(5))
    out.append('<path d="M 276 652 L 364 652" stroke="%s" stroke-width="%s" stroke-dasharray="6 6" fill="none"/>' % (line, dw(2.5)))
    out.append('<path d="%s" fill="#FFF4E6" stroke="#D9B98F" stroke-width="%s"/>' % (star(320, 520, 20), sw(3)))
    return defs, ''.join(out), (154, 340, 486, 800)


def dress_6():
    """Pleated skirt and top: a mint top with a cream collar tucked into a pink pleated skirt."""
    p = 'fd6'
    mint, mint2, mline = '#C4EEDD', '#A3DEC6', '#4FA585'
    pink, pink2, pline = '#F9CFDF', '#EFA3C0', '#C2668D'
    out = []
    for arm in (F.ARM_L, F.ARM_R):
        s, q = sleeve(arm, 0.34, 46, mint, mline)
        out.append(s + hem_line(arm, 0.34, 46, mline))
    top = sym((320, 398), [
        ('C', 304, 398, 296, 390, 294, 376),
        ('L', 250, 380),
        ('C', 234, 382, 224, 394, 228, 408),
        ('C', 236, 424, 246, 432, 250, 452),
        ('C', 254, 490, 266, 530, 266, 566),
        ('L', 320, 566)])
    defs = grad(p + 't', mint, mint2, 370, 570) + grad(p + 's', pink, pink2, 550, 820)
    out.append(path(top, 'url(#%st)' % p, mline))
    out.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.6"><path d="M 320 410 L 320 550"/></g>' % (mline, dw(3)))
    for y in (440, 480, 520):
        out.append('<circle cx="320" cy="%d" r="6" fill="#FFF4E6" stroke="#D2B48C" stroke-width="%s"/>' % (y, sw(2.5)))
    # Peter Pan collar
    out.append(path('M 320 402 C 310 392 300 382 294 374 C 280 378 270 392 276 406 C 286 424 310 420 320 402 Z', '#FFF4E6', '#D2B48C', 3))
    out.append(path('M 320 402 C 330 392 340 382 346 374 C 360 378 370 392 364 406 C 354 424 330 420 320 402 Z', '#FFF4E6', '#D2B48C', 3))
    # the pleated skirt: knife pleats fanning out from the waistband
    skirt = sym((320, 552), [
        ('L', 262, 552),
        ('C', 258, 590, 250, 620, 240, 650),
        ('L', 206, 796),
        ('L', 228, 806), ('L', 250, 800), ('L', 272, 808), ('L', 296, 802), ('L', 320, 808)])
    defs += clip(p + 'c', skirt)
    out.append(path(skirt, 'url(#%ss)' % p, pline))
    out.append('<g clip-path="url(#%sc)">' % p)
    xs_top = [270, 284, 298, 312, 328, 342, 356, 370]
    xs_bot = [228, 250, 272, 296, 344, 368, 390, 412]
    for a, b in zip(xs_top, xs_bot):
        out.append('<path d="M %d 580 L %d 820 L %d 820 L %d 580 Z" fill="%s" opacity="0.55"/>' % (a, b, b + 10, a + 4, pink2))
        out.append('<path d="M %d 580 L %d 812" stroke="%s" stroke-width="%s" stroke-linecap="round" fill="none"/>' % (a, b, pline, dw(2.5)))
    out.append('<path d="M 206 760 C 260 772 380 772 434 760" fill="none" stroke="#FFFFFF" stroke-width="%s" opacity="0.8"/>' % dw(5))
    out.append('</g>')
    out.append(path(skirt, 'none', pline))
    out.append(path('M 262 552 Q 320 562 378 552 L 378 580 Q 320 590 262 580 Z', pink2, pline))
    out.append(path('M 308 556 L 332 556 L 332 582 L 308 582 Z', '#FFF4E6', '#D2B48C', 3))
    out.append('<path d="M 314 569 L 326 569" stroke="#D2B48C" stroke-width="%s" stroke-linecap="round"/>' % sw(3))
    return defs, ''.join(out), (196, 360, 444, 812)


# --- glasses -------------------------------------------------------------------

LENS_GLARE = '<path d="M %g %g q 8 -10 20 -10" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.9"/>'


def temples(colour, line, y=208):
    return ''.join(path('M %d %d L %d %d' % (x0, y, x1, y - 6), colour, line, 3.5,
                        ' stroke-width="%s"' % sw(3)).replace('fill="%s"' % colour, 'fill="none"')
                   for x0, x1 in ((240, 210), (400, 430)))


def arm_bar(x0, y0, x1, y1, colour, line, w=7):
    return ('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            '<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (x0, y0, x1, y1, line, w + 2 * 3 * K, x0, y0, x1, y1, colour, w))


def glasses_1():
    """Round glasses: thin gold wire frames with a hint of mint in the lenses."""
    p = 'fg1'
    gold, gline = '#F2C14E', '#B5841C'
    defs = ''
    out = [arm_bar(242, 208, 212, 202, gold, gline, 6), arm_bar(398, 208, 428, 202, gold, gline, 6)]
    for cx in (276, 364):
        out.append('<circle cx="%d" cy="215" r="36" fill="#E3F7EF" fill-opacity="0.35"/>' % cx)
        out.append('<circle cx="%d" cy="215" r="36" fill="none" stroke="%s" stroke-width="%g"/>' % (cx, gline, 7 + 6 * K))
        out.append('<circle cx="%d" cy="215" r="36" fill="none" stroke="%s" stroke-width="7"/>' % (cx, gold))
        out.append(LENS_GLARE % (cx - 20, 206, dw(4)))
    out.append('<path d="M 312 210 Q 320 198 328 210" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (gline, 6 + 6 * K))
    out.append('<path d="M 312 210 Q 320 198 328 210" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % gold)
    return defs, ''.join(out), (206, 176, 434, 254)


def glasses_2():
    """Cat-eye glasses: mint frames with swept-up corners and tiny gold gems."""
    p = 'fg2'
    col, line = '#8EDCC0', '#3E9474'
    defs = grad(p + 'g', '#A8E8D1', '#6FCBA9', 180, 250)

    def lens(cx, s):
        # s = -1 on the left (outer corner on the left), 1 on the right
        o = cx + 40 * s
        i = cx - 38 * s
        return ('M %g 196 C %g 188 %g 186 %g 174 C %g 192 %g 206 %g 222 C %g 246 %g 252 %g 250 '
                'C %g 252 %g 246 %g 226 C %g 210 %g 198 %g 196 Z'
                % (i, cx, o - 10 * s, o + 4 * s, o + 2 * s, o, o - 2 * s,
                   o - 10 * s, cx + 10 * s, cx, cx - 22 * s, i - 2 * s, i, i, i + 2 * s, i))
    out = [arm_bar(244, 202, 212, 198, col, line, 6), arm_bar(396, 202, 428, 198, col, line, 6)]
    for cx, s in ((276, -1), (364, 1)):
        d = lens(cx, s)
        out.append('<path d="%s" fill="#F2FBF7" fill-opacity="0.35" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (d, line, 9 + 6 * K))
        out.append('<path d="%s" fill="none" stroke="url(#%sg)" stroke-width="9" stroke-linejoin="round"/>' % (d, p))
        out.append(LENS_GLARE % (cx - 18, 212, dw(4)))
        out.append('<circle cx="%d" cy="186" r="5" fill="#FFC83D" stroke="#C98A00" stroke-width="%s"/>' % (cx + 30 * s, sw(2)))
    out.append('<path d="M 312 206 Q 320 198 328 206" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (line, 7 + 6 * K))
    out.append('<path d="M 312 206 Q 320 198 328 206" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % col)
    return defs, ''.join(out), (206, 166, 434, 258)


def glasses_3():
    """Heart sunglasses: pink heart frames with plum-tinted lenses."""
    p = 'fg3'
    col, line = '#FF7FA6', '#C5305D'
    defs = grad(p + 'l', '#B0477E', '#6E2A5A', 180, 250)
    out = [arm_bar(240, 204, 212, 198, col, line, 7), arm_bar(400, 204, 428, 198, col, line, 7)]
    for cx in (276, 364):
        d = heart(cx, 212, 40)
        out.append('<path d="%s" fill="url(#%sl)" fill-opacity="0.88" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (d, p, line, 10 + 6 * K))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linejoin="round"/>' % (d, col))
        out.append('<path d="M %g 204 q 6 -12 18 -12" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.85"/>' % (cx - 26, dw(5)))
        out.append('<circle cx="%g" cy="222" r="3.5" fill="#FFFFFF" opacity="0.7"/>' % (cx - 22))
    out.append('<path d="M 310 204 Q 320 194 330 204" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (line, 7 + 6 * K))
    out.append('<path d="M 310 204 Q 320 194 330 204" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % col)
    return defs, ''.join(out), (206, 170, 434, 254)


def glasses_4():
    """Square glasses: thick plum frames with rounded corners."""
    p = 'fg4'
    col, line = '#7D4F8E', '#4E2A5E'
    defs = grad(p + 'g', '#94659F', '#6C3F7D', 180, 250)
    out = [arm_bar(240, 200, 212, 196, col, line, 8), arm_bar(400, 200, 428, 196, col, line, 8)]
    for x in (238, 328):
        out.append('<rect x="%d" y="185" width="74" height="60" rx="14" fill="#F4EEF8" fill-opacity="0.3" stroke="%s" stroke-width="%g"/>' % (x, line, 10 + 6 * K))
        out.append('<rect x="%d" y="185" width="74" height="60" rx="14" fill="none" stroke="url(#%sg)" stroke-width="10"/>' % (x, p))
        out.append(LENS_GLARE % (x + 12, 204, dw(4)))
        out.append('<path d="M %d 182 L %d 182" stroke="#C7A6D4" stroke-width="%s" stroke-linecap="round"/>' % (x + 12, x + 30, dw(3)))
    out.append('<path d="M 312 204 Q 320 196 328 204" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (line, 8 + 6 * K))
    out.append('<path d="M 312 204 Q 320 196 328 204" fill="none" stroke="url(#%sg)" stroke-width="8" stroke-linecap="round"/>' % p)
    return defs, ''.join(out), (206, 170, 434, 256)


# --- necklaces -------------------------------------------------------------------
# along the collarbone: from (282, 372) through (320, 425) to (358, 372)

NECK_CURVE, NECK_BACK, neck_pt, neck_even = F.NECK_CURVE, F.NECK_BACK, F.neck_pt, F.neck_even


ICON_MODE = False


def chain_back(colour, w):
    if not ICON_MODE:
        return ''
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" opacity="0.45"/>' % (NECK_BACK, colour, w)


def necklace_1():
    """Pearl string: creamy pearls with a larger one in the middle."""
    p = 'fn1'
    defs = rgrad(p + 'p', '#FFFFFF', '#EADFD1', 0, 0, 1)
    defs = ('<radialGradient id="%sp" cx="0.38" cy="0.34" r="0.7"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#E6D8C6"/></radialGradient>' % p)
    out = [chain_back('#D8C6AE', 4), '<path d="%s" fill="none" stroke="#D8C6AE" stroke-width="2"/>' % NECK_CURVE]
    pts = neck_even(15)
    for i, (x, y) in enumerate(pts):
        r = 9.5 if i == 7 else 6.5
        out.append('<circle cx="%.1f" cy="%.1f" r="%g" fill="url(#%sp)" stroke="#BFA98C" stroke-width="%s"/>' % (x, y, r, p, sw(2.2)))
    if ICON_MODE:
        for (x, y) in [((1 - t) ** 2 * 282 + 2 * t * (1 - t) * 320 + t * t * 358, (1 - t) ** 2 * 372 + 2 * t * (1 - t) * 330 + t * t * 372) for t in (0.2, 0.35, 0.5, 0.65, 0.8)]:
            out.append('<circle cx="%.1f" cy="%.1f" r="6" fill="url(#%sp)" stroke="#BFA98C" stroke-width="%s" opacity="0.55"/>' % (x, y, p, sw(2.2)))
    return defs, ''.join(out), (270, 336 if ICON_MODE else 360, 370, 438)


def necklace_2():
    """Heart pendant: a fine gold chain with a pink heart."""
    p = 'fn2'
    defs = grad(p + 'h', '#FF9EBB', '#FF5C8A', 424, 470)
    out = [chain_back('#C98A00', 3),
           '<path d="%s" fill="none" stroke="#C98A00" stroke-width="%g" stroke-linecap="round"/>' % (NECK_CURVE, 3 + 2.5 * K),
           '<path d="%s" fill="none" stroke="#FFD466" stroke-width="3" stroke-linecap="round" stroke-dasharray="4 4"/>' % NECK_CURVE,
           '<circle cx="320" cy="428" r="5" fill="none" stroke="#C98A00" stroke-width="%s"/>' % sw(3)]
    out.append('<path d="%s" fill="#FFC83D" stroke="#C98A00" stroke-width="%s" stroke-linejoin="round"/>' % (heart(320, 446, 17), sw(3)))
    out.append('<path d="%s" fill="url(#%sh)" stroke="#C5305D" stroke-width="%s" stroke-linejoin="round"/>' % (heart(320, 446, 12), p, sw(2)))
    out.append('<path d="M 311 441 q 2 -5 7 -5" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round"/>' % dw(3))
    return defs, ''.join(out), (276, 336 if ICON_MODE else 364, 364, 466)


def necklace_3():
    """Beaded necklace: round beads in mint, pink, lilac and butter yellow."""
    p = 'fn3'
    cols = [('#9ED9C0', '#4FA585'), ('#FF9EBB', '#D95C86'), ('#C8B3EE', '#8467BD'), ('#FFE08A', '#C9A02A')]
    out = [chain_back('#C9B59A', 3), '<path d="%s" fill="none" stroke="#C9B59A" stroke-width="2.5"/>' % NECK_CURVE]
    pts = neck_even(17)
    for i, (x, y) in enumerate(pts):
        if i % 2:
            out.append('<circle cx="%.1f" cy="%.1f" r="4.5" fill="#FFF4E6" stroke="#C9B59A" stroke-width="%s"/>' % (x, y, sw(2)))
        else:
            c, l = cols[(i // 2) % 4]
            out.append('<circle cx="%.1f" cy="%.1f" r="8.5" fill="%s" stroke="%s" stroke-width="%s"/>' % (x, y, c, l, sw(2.5)))
            out.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="#FFFFFF" opacity="0.8"/>' % (x - 3, y - 3))
    return '', ''.join(out), (270, 336 if ICON_MODE else 360, 370, 440)


def necklace_4():
    """Choker: a mint velvet band round the neck with a little gold star."""
    p = 'fn4'
    defs = grad(p + 'b', '#A8E4CD', '#7CCFAF', 340, 362)
    band = 'M 296 340 Q 320 352 344 340 L 344 354 Q 320 366 296 354 Z'
    out = []
    if ICON_MODE:
        out.append('<path d="M 296 340 Q 320 322 344 340 L 344 348 Q 320 332 296 348 Z" fill="#7CCFAF" opacity="0.45"/>')
    out.append('<path d="%s" fill="url(#%sb)" stroke="#3E9474" stroke-width="%s" stroke-linejoin="round"/>' % (band, p, sw(3)))
    out.append('<path d="M 300 345 Q 320 355 340 345" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.6"/>' % dw(2))
    out.append('<circle cx="320" cy="362" r="4" fill="none" stroke="#C98A00" stroke-width="%s"/>' % sw(2.5))
    out.append('<path d="%s" fill="#FFC83D" stroke="#C98A00" stroke-width="%s" stroke-linejoin="round"/>' % (star(320, 376, 12), sw(2.5)))
    return defs, ''.join(out), (290, 318 if ICON_MODE else 330, 350, 392)


# --- earrings ------------------------------------------------------------------------

def pair(draw, d=26):
    """Both earrings at the lobes on the canvas; in icons, the pair side by side."""
    if ICON_MODE:
        return draw(320 - d, 250) + draw(320 + d, 250)
    return draw(*F.LOBES[0]) + draw(*F.LOBES[1])


def earrings_1():
    """Studs: small round mint gems in gold settings."""
    def one(x, y):
        return ('<circle cx="%g" cy="%g" r="8.5" fill="#FFC83D" stroke="#C98A00" stroke-width="%s"/>'
                '<circle cx="%g" cy="%g" r="5.5" fill="#8EDCC0" stroke="#3E9474" stroke-width="%s"/>'
                '<circle cx="%g" cy="%g" r="1.8" fill="#FFFFFF"/>' % (x, y, sw(2.2), x, y, sw(1.6), x - 2, y - 2))
    return '', pair(one, 14), (294, 236, 346, 264) if ICON_MODE else (196, 238, 444, 262)


def earrings_2():
    """Hoops: gold hoops hanging from the lobes."""
    def one(x, y):
        return ('<circle cx="%g" cy="%g" r="17" fill="none" stroke="#C98A00" stroke-width="%g"/>'
                '<circle cx="%g" cy="%g" r="17" fill="none" stroke="#FFC83D" stroke-width="5"/>'
                '<path d="M %g %g a 17 17 0 0 1 12 -12" fill="none" stroke="#FFF1B8" stroke-width="%s" stroke-linecap="round"/>'
                % (x, y + 16, 5 + 5 * K, x, y + 16, x - 17 + 3, y + 10, dw(2)))
    return '', pair(one, 22), (274, 240, 366, 290) if ICON_MODE else (186, 240, 454, 292)


def earrings_3():
    """Drops: a gold stud with a pink teardrop gem below."""
    def one(x, y):
        d = 'M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' % (
            x, y + 14, x + 4, y + 24, x + 12, y + 32, x + 12, y + 42, x + 12, y + 56, x - 12, y + 56, x - 12, y + 42)
        d = d[:-2] + ' C %g %g %g %g %g %g Z' % (x - 12, y + 32, x - 4, y + 24, x, y + 14)
        return ('<circle cx="%g" cy="%g" r="5" fill="#FFC83D" stroke="#C98A00" stroke-width="%s"/>'
                '<path d="M %g %g L %g %g" stroke="#C98A00" stroke-width="%s" stroke-linecap="round"/>'
                '<path d="%s" fill="#FF8FB1" stroke="#C5305D" stroke-width="%s" stroke-linejoin="round"/>'
                '<path d="M %g %g q -2 -6 2 -10" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round"/>'
                % (x, y, sw(2), x, y + 5, x, y + 16, sw(2.5), d, sw(2.5), x - 5, y + 46, dw(2.5)))
    return '', pair(one, 18), (280, 240, 360, 312) if ICON_MODE else (186, 240, 454, 312)


def earrings_4():
    """Stars: little gold stars on short rings."""
    def one(x, y):
        return ('<circle cx="%g" cy="%g" r="5" fill="none" stroke="#C98A00" stroke-width="%s"/>'
                '<path d="%s" fill="#FFC83D" stroke="#C98A00" stroke-width="%s" stroke-linejoin="round"/>'
                '<circle cx="%g" cy="%g" r="2.2" fill="#FFFFFF"/>'
                % (x, y + 4, sw(2.5), star(x, y + 22, 15), sw(2.5), x - 3, y + 19))
    return '', pair(one, 18), (280, 240, 360, 300) if ICON_MODE else (186, 240, 454, 300)


ITEMS = {
    'dress_1': dress_1, 'dress_2': dress_2, 'dress_3': dress_3,
    'dress_4': dress_4, 'dress_5': dress_5, 'dress_6': dress_6,
    'glasses_1': glasses_1, 'glasses_2': glasses_2, 'glasses_3': glasses_3, 'glasses_4': glasses_4,
    'necklace_1': necklace_1, 'necklace_2': necklace_2, 'necklace_3': necklace_3, 'necklace_4': necklace_4,
    'earrings_1': earrings_1, 'earrings_2': earrings_2, 'earrings_3': earrings_3, 'earrings_4': earrings_4,
}


def svg(w, h, defs, body, comment, vb=None):
    vb = vb or '0 0 %d %d' % (w, h)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n'
            '  <!-- %s -->\n  <defs>%s</defs>\n  %s\n</svg>\n' % (w, h, vb, comment, defs, body))


def render(name, fn):
    global K, ICON_MODE
    K, ICON_MODE = 1.0, False
    defs, body, _ = fn()
    what = fn.__doc__.strip()
    worn = svg(640, 1080, defs, body, what + ' Worn on the 640x1080 dress-up canvas, at the anchors of the figure.')
    # the icon: fit the drawing into 80 % of the square, outlines kept 3-4 px
    ICON_MODE = True
    _, _, (x0, y0, x1, y1) = fn()
    s = 144.0 / max(x1 - x0, y1 - y0)
    K = 1.0 / s
    defs, body, _ = fn()
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    icon_body = '<g transform="translate(90 90) scale(%.4f) translate(%g %g)">%s</g>' % (s, -cx, -cy, body)
    icon = svg(180, 180, defs, icon_body, what + ' Icon for its card.')
    K, ICON_MODE = 1.0, False
    for fname, text in ((name + '.svg', worn), (name + '_icon.svg', icon)):
        with open(os.path.join(OUT, fname), 'w') as f:
            f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    only = sys.argv[1:]
    for name, fn in ITEMS.items():
        if only and name not in only:
            continue
        render(name, fn)
    print('wrote', len(only) or len(ITEMS), 'items and their icons to', os.path.relpath(OUT, CONTENT))


if __name__ == '__main__':
    main()
