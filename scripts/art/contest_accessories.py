#!/usr/bin/env python3
"""Draws the fashion contest's horn headbands and tiaras, wands and little bags.

Worn pictures on the 640x1080 dress-up canvas: the headbands sit on top of
the head (the band runs over the crown from temple to temple, its top near
y 96), the wands are held in the right hand at (460, 650) and the bags hang
from the left hand at (180, 650). A wand's handle and a bag's strap leave out
the part that the fingers close over, so the hand underneath holds them.
Helpers and icon making come from contest_outfits.py.

Run from anywhere: python3 scripts/art/contest_accessories.py [name ...]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import contest_outfits as O  # noqa: E402
from contest_outfits import (C, L, P, flower, heart, lgrad, round_star, sparkle, sw, vgrad)  # noqa: E402
from studio_svg import line  # noqa: E402

GOLD, GOLD_D = '#FFC83D', '#C98A00'
BAND = 'M 212 166 C 222 118 266 96 320 96 C 374 96 418 118 428 166'


def band(fill, w=16):
    """The headband itself: a soft rounded band over the crown."""
    ln = line(fill)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="M 236 128 C 262 108 292 102 320 102" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.6"/>'
            % (BAND, ln, '%.2f' % (w + 7 * O.K), BAND, fill, w, O.dw(3)))


def spiral_horn(x, base_y, tip_y, w, fill, ln, stripe):
    d = 'M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z' % (
        x - w, base_y, x - w * 0.5, (base_y + tip_y) / 2, x, tip_y,
        x + w * 0.5, (base_y + tip_y) / 2, x + w, base_y, x, base_y + 8, x - w, base_y)
    out = P(d, fill, ln)
    n = 4
    for i in range(1, n + 1):
        t = i / (n + 1.0)
        y = base_y + (tip_y - base_y) * t
        hw = w * (1 - t) * 1.02
        out += L('M %.1f %.1f Q %.1f %.1f %.1f %.1f' % (x - hw, y + 6, x, y + 2, x + hw, y - 8), stripe, 3.5)
    out += L('M %.1f %.1f L %.1f %.1f' % (x - w * 0.45, base_y - 10, x - 2, tip_y + 16), '#FFFFFF', 3, ' opacity="0.7"')
    return out


def ear(x, y, s, outer, inner, ang):
    d = 'M -24 10 C -22 -16 -8 -38 4 -52 C 14 -30 22 -12 24 10 Q 0 20 -24 10 Z'
    di = 'M -12 6 C -10 -10 -2 -26 4 -34 C 10 -20 14 -8 14 6 Q 0 12 -12 6 Z'
    return ('<g transform="translate(%g %g) rotate(%g) scale(%g 1)">%s%s</g>'
            % (x, y, ang, s, P(d, outer, line(outer) if outer != '#FFFFFF' else '#C9A1B8'), P(di, inner, None, 2.5)))


# --- headbands ---------------------------------------------------------------------

def hairband_1():
    """Unicorn horn with ears: a pink band with a golden spiral horn, soft ears and little flowers."""
    p = 'ch1b'
    defs = vgrad(p + 'h', '#FFF1B8', '#FFCF5A', 20, 110)
    out = [band('#FFB8D2')]
    out.append(ear(250, 116, 1, '#FFFFFF', '#FFB8D2', -28))
    out.append(ear(390, 116, 1, '#FFFFFF', '#FFB8D2', 28))
    out.append(spiral_horn(320, 104, 14, 22, 'url(#%sh)' % p, GOLD_D, '#FFFFFF'))
    out.append(flower(290, 104, 14, '#D9C8F5', '#FFE27A') + flower(350, 104, 14, '#BDEBD9', '#FFB8D2'))
    out.append(flower(320, 112, 11, '#FFB8D2', '#FFFFFF'))
    out.append(sparkle(360, 40, 10) + sparkle(276, 56, 8))
    return defs, ''.join(out)


def hairband_2():
    """Flower crown with horn: a leafy vine of pastel roses and daisies around a pearly spiral horn."""
    p = 'ch2b'
    defs = lgrad(p + 'h', ((0, '#FFFFFF'), (0.5, '#F7DFF0'), (1, '#D9C8F5')), 300, 0, 340, 0)
    out = [band('#A8E0CB', 12)]
    out.append(spiral_horn(320, 104, 16, 22, 'url(#%sh)' % p, '#9C7FC2', '#FFB8D2'))
    pts = [(210, 176), (222, 144), (244, 120), (272, 106), (368, 106), (396, 120), (418, 144), (430, 176)]
    cols = ('#FFB8D2', '#FFF4E6', '#D9C8F5', '#FFD3B0', '#FFD3B0', '#D9C8F5', '#FFF4E6', '#FFB8D2')
    for (x, y), c in zip(pts, cols):
        a = math.degrees(math.atan2(y - 200, x - 320))
        out.append('<g transform="translate(%d %d) rotate(%d)">%s</g>' % (x, y, a, P('M 0 0 C 8 -14 24 -14 30 0 C 24 10 8 10 0 0 Z', '#A8E0CB', '#4FA585', 2.5)))
    for i, ((x, y), c) in enumerate(zip(pts, cols)):
        out.append(flower(x, y, 17 if i % 2 else 20, c, '#FFE27A' if i % 2 else '#FF9EC2', 6 if i % 2 else 5))
    out.append(flower(294, 102, 15, '#FF9EC2', '#FFF4E6') + flower(346, 102, 15, '#FF9EC2', '#FFF4E6'))
    out.append(sparkle(362, 44, 10) + sparkle(280, 60, 8))
    return defs, ''.join(out)


def hairband_3():
    """Star tiara: a golden tiara of rising points topped with a big star and pink gems."""
    p = 'ch3b'
    defs = vgrad(p + 'g', '#FFE9A0', '#FFC83D', 30, 140)
    base = 'M 226 150 C 250 116 288 104 320 104 C 352 104 390 116 414 150 L 404 162 C 382 134 352 122 320 122 C 288 122 258 134 236 162 Z'
    # the crown's points, rising towards the centre
    d = 'M 236 150 L 240 118 L 262 128 L 272 94 L 292 114 L 306 80 L 320 106 L 334 80 L 348 114 L 368 94 L 378 128 L 400 118 L 404 150 C 380 128 352 118 320 118 C 288 118 260 128 236 150 Z'
    out = [P(d, 'url(#%sg)' % p, GOLD_D), P(base, 'url(#%sg)' % p, GOLD_D)]
    out.append(P(round_star(320, 60, 36), 'url(#%sg)' % p, GOLD_D, 3.5))
    out.append(P(round_star(320, 62, 18), '#FFF6CC', '#E0A820', 2))
    for x, y, r in ((272, 100, 8), (368, 100, 8), (240, 122, 6), (400, 122, 6)):
        out.append(C(x, y, r, '#FF9EC2', '#C5305D', 2.5) + O.dot(x - r * 0.35, y - r * 0.35, r * 0.3, '#FFFFFF'))
    for x in (262, 292, 348, 378):
        out.append(C(x, 134 + abs(x - 320) * 0.16, 5, '#BFDDF7', '#5E8FC7', 2))
    out.append(C(320, 132, 7, '#D9C8F5', '#8467BD', 2.5))
    out.append(sparkle(366, 30, 10) + sparkle(276, 36, 8) + sparkle(300, 50, 6))
    return defs, ''.join(out)


def hairband_4():
    """Cat ears: a lilac band with pointed ears, pink inside, and a little bow."""
    p = 'ch4b'
    defs = vgrad(p + 'g', '#E7DCFB', '#C3A8EE', 30, 140)
    out = [band('#C9B4EE')]
    for s in (-1, 1):
        x = 320 + 78 * s
        d = 'M %d 128 C %d 96 %d 62 %d 30 C %d 46 %d 76 %d 116 Q %d 112 %d 128 Z' % (
            x - 40 * s, x - 38 * s, x - 28 * s, x + 6 * s, x + 26 * s, x + 40 * s, x + 44 * s, x, x - 40 * s)
        out.append(P(d, 'url(#%sg)' % p, '#8467BD'))
        di = 'M %d 118 C %d 96 %d 72 %d 54 C %d 68 %d 90 %d 112 Q %d 110 %d 118 Z' % (
            x - 24 * s, x - 22 * s, x - 14 * s, x + 6 * s, x + 18 * s, x + 26 * s, x + 28 * s, x, x - 24 * s)
        out.append(P(di, '#FFC6DA', '#E58AAE', 2.5))
        out.append(L('M %d 100 l %d -8 M %d 110 l %d -4' % (x + 6 * s, 12 * s, x + 8 * s, 12 * s), '#FFFFFF', 3, ' opacity="0.8"'))
    # a bow on the right ear's base
    bx, by = 384, 130
    out.append(P('M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z' % (bx, by, bx - 26, by - 22, bx - 30, by + 14, bx - 24, by + 16, bx - 16, by + 16, bx - 6, by + 8, bx, by), '#FF9EC2', None, 3))
    out.append(P('M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z' % (bx, by, bx + 26, by - 22, bx + 30, by + 14, bx + 24, by + 16, bx + 16, by + 16, bx + 6, by + 8, bx, by), '#FF9EC2', None, 3))
    out.append(C(bx, by, 7, '#FF8FB1', None, 3))
    out.append(sparkle(250, 40, 9) + sparkle(430, 70, 8))
    return defs, ''.join(out)


def hairband_5():
    """Heart headband: a pink band with two bobbing hearts on springs and a row of tiny hearts."""
    p = 'ch5b'
    defs = vgrad(p + 'g', '#FFC2D8', '#FF8FB1', 0, 90)
    out = [band('#FF9EC2')]
    for s in (-1, 1):
        x0, y0 = 320 + 60 * s, 106
        x1, y1 = 320 + 96 * s, 30
        # the coiled spring up to the heart
        pts = []
        for i in range(31):
            t = i / 30.0
            x = x0 + (x1 - x0) * t + 7 * math.cos(t * 6 * math.pi) * 1
            y = y0 + (y1 - y0) * t + 4 * math.sin(t * 6 * math.pi)
            pts.append('%.1f %.1f' % (x, y))
        sp = 'M ' + ' L '.join(pts)
        out.append(L(sp, '#C98A00', 6))
        out.append(L(sp, '#FFE27A', 3))
        out.append(P(heart(x1, y1 - 4, 24), 'url(#%sg)' % p, '#D0507F', 3.5))
        out.append(L('M %d %d q 6 -8 14 -6' % (x1 - 18, y1 - 12), '#FFFFFF', 4, ' opacity="0.8"'))
    for x, y in ((236, 132), (272, 108), (320, 100), (368, 108), (404, 132)):
        out.append(P(heart(x, y, 8), '#FFFFFF', '#E58AAE', 2.5))
    out.append(sparkle(320, 50, 9) + sparkle(168, 54, 8) + sparkle(470, 60, 8))
    return defs, ''.join(out)


def hairband_6():
    """Crystal horn: a silvery-blue band with a faceted crystal horn and sparkling gems."""
    p = 'ch6b'
    defs = lgrad(p + 'a', ((0, '#E6F6FF'), (1, '#A9D4F5')), 296, 0, 344, 0) + lgrad(p + 'b', ((0, '#E9DDFD'), (1, '#BFA4EC')), 296, 0, 344, 0)
    out = [band('#C7DDF5')]
    x, b, t = 320, 106, 8
    # facets: left and right halves of the horn in two tints, split by ridges
    left = 'M %d %d L %d %d L %d %d Z' % (x - 26, b, x, t, x, b + 6)
    right = 'M %d %d L %d %d L %d %d Z' % (x, t, x + 26, b, x, b + 6)
    out.append(P('M %d %d L %d %d L %d %d L %d %d Z' % (x - 26, b, x, t, x + 26, b, x, b + 8), '#C7E9FF', '#5E8FC7', 3.5))
    out.append('<path d="%s" fill="url(#%sa)"/><path d="%s" fill="url(#%sb)"/>' % (left, p, right, p))
    for f in (0.3, 0.55, 0.78):
        y = b + (t - b) * f
        hw = 26 * (1 - f)
        out.append(L('M %.1f %.1f L %.1f %.1f L %.1f %.1f' % (x - hw, y + 4, x, y + 10, x + hw, y + 4), '#5E8FC7', 2.5, ' opacity="0.8"'))
    out.append(P('M %d %d L %d %d L %d %d L %d %d Z' % (x - 26, b, x, t, x + 26, b, x, b + 8), 'none', '#5E8FC7', 3.5))
    out.append(L('M %d %d L %d %d' % (x - 12, b - 14, x - 3, t + 26), '#FFFFFF', 4, ' opacity="0.85"'))
    for gx, gy, c in ((280, 110, '#D9C8F5'), (360, 110, '#D9C8F5'), (246, 126, '#BFDDF7'), (394, 126, '#BFDDF7'), (222, 152, '#FFD1E3'), (418, 152, '#FFD1E3')):
        out.append(P('M %d %d l 9 10 l -9 12 l -9 -12 Z' % (gx, gy - 12), c, None, 2.5))
        out.append(O.dot(gx - 3, gy - 4, 2.2, '#FFFFFF'))
    out.append(sparkle(356, 30, 11) + sparkle(282, 48, 8) + sparkle(340, 80, 6))
    return defs, ''.join(out)


# --- wands ------------------------------------------------------------------------------
# The handle runs from below the fist up and out to the topper; the stretch
# over the fingers is left out, so the right hand's fingers grip it.

HB = (444, 742)      # the handle's end below the fist
HT = (492, 548)      # where the handle meets the topper
FIST = (646, 690)    # y range the fingers cover


def handle(fill, ln, ribbon=None):
    def at(y):
        t = (y - HB[1]) / float(HT[1] - HB[1])
        return HB[0] + (HT[0] - HB[0]) * t
    out = ''
    # in the icon, with no hand, the handle is whole
    for y0, y1 in (((HB[1], HT[1]),) if O.ICON_MODE else ((HB[1], FIST[1]), (FIST[0], HT[1]))):
        seg = 'M %.1f %d L %.1f %d' % (at(y0), y0, at(y1), y1)
        cap = 'round' if y0 == HB[1] and not O.ICON_MODE else 'butt'
        out += ('<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s" fill="none"/>'
                '<path d="%s" stroke="%s" stroke-width="10" stroke-linecap="%s" fill="none"/>'
                % (seg, ln, '%.2f' % (10 + 7 * O.K), cap, seg, fill, cap))
    # a stripe twisting round the handle
    for y in range(FIST[0] - 16, HT[1] + 10, -22):
        out += L('M %.1f %d L %.1f %d' % (at(y) - 5, y + 4, at(y - 8) + 5, y - 8), ribbon or '#FFFFFF', 3)
    out += '<circle cx="%.1f" cy="%d" r="8" fill="%s" stroke="%s" stroke-width="%s"/>' % (HB[0], HB[1], fill, ln, sw(3))
    return out


def ribbons(x, y, c1, c2):
    out = P('M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z' % (
        x - 4, y, x - 34, y + 20, x - 16, y + 56, x - 40, y + 86, x - 30, y + 90, x - 4, y + 60, x - 20, y + 26, x + 4, y + 6), c1, None, 3)
    out += P('M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z' % (
        x + 2, y, x + 30, y + 24, x + 18, y + 54, x + 34, y + 80, x + 24, y + 86, x + 6, y + 58, x + 16, y + 30, x - 4, y + 8), c2, None, 3)
    return out


TX, TY = 504, 500    # the topper's centre


def stick_1():
    """Star wand: a chubby golden star with a smile on a striped wand, pink and lilac ribbons."""
    p = 'cs1'
    defs = O.rgrad(p + 'g', ((0, '#FFF6CC'), (1, '#FFC83D')), TX - 12, TY - 12, 60)
    out = [ribbons(HT[0], HT[1], '#FFB8D2', '#D9C8F5'), handle('#FFB8D2', '#D0668F')]
    out.append(P(round_star(TX, TY, 56, -94), 'url(#%sg)' % p, GOLD_D, 3.5))
    out.append(L('M %d %d q 8 8 16 0' % (TX - 8, TY + 8), '#B0651A', 3.5))
    out.append(O.dot(TX - 16, TY - 4, 4, '#8A4A17') + O.dot(TX + 16, TY - 4, 4, '#8A4A17'))
    out.append(O.dot(TX - 24, TY + 8, 6, '#FF9EAF', 0.7) + O.dot(TX + 24, TY + 8, 6, '#FF9EAF', 0.7))
    out.append(L('M %d %d q 10 -16 24 -18' % (TX - 30, TY - 16), '#FFFFFF', 5, ' opacity="0.8"'))
    out.append(sparkle(TX + 60, TY - 50, 12) + sparkle(TX - 60, TY - 56, 9) + sparkle(TX + 56, TY + 40, 8, '#FFE27A'))
    return defs, ''.join(out)


def stick_2():
    """Heart wand: a glossy pink heart with little white wings on a golden wand."""
    p = 'cs2'
    defs = O.rgrad(p + 'g', ((0, '#FFC6DA'), (1, '#FF7FA8')), TX - 12, TY - 16, 64)
    out = [ribbons(HT[0], HT[1], '#FFFFFF', '#FFB8D2'), handle(GOLD, GOLD_D, '#FFF6CC')]
    for s in (-1, 1):
        d = 'M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z' % (
            TX + 30 * s, TY - 6, TX + 60 * s, TY - 40, TX + 86 * s, TY - 36, TX + 88 * s, TY - 20,
            TX + 80 * s, TY - 14, TX + 86 * s, TY, TX + 74 * s, TY + 4, TX + 60 * s, TY + 12, TX + 44 * s, TY + 12, TX + 30 * s, TY + 8)
        out.append(P(d, '#FFFFFF', '#B9A3C9', 3))
        out.append(L('M %d %d q %d -10 %d -14' % (TX + 44 * s, TY - 2, 16 * s, 30 * s), '#B9A3C9', 2.5))
    out.append(P(heart(TX, TY, 40), 'url(#%sg)' % p, '#C5305D', 3.5))
    out.append(L('M %d %d q 8 -14 22 -12' % (TX - 30, TY - 16), '#FFFFFF', 6, ' opacity="0.8"'))
    out.append(P(heart(TX + 6, TY + 6, 12), '#FFE4EF', '#E58AAE', 2))
    out.append(sparkle(TX + 10, TY - 62, 11) + sparkle(TX - 70, TY + 40, 8) + sparkle(TX + 74, TY + 46, 8, '#FFE27A'))
    return defs, ''.join(out)


def crescent(x, y, r, r2, d, ang):
    """A crescent: the circle (x, y, r) less a circle of radius r2 whose centre
    lies d px away in the direction ang (degrees)."""
    a = (r * r - r2 * r2 + d * d) / (2.0 * d)
    h = math.sqrt(max(0.0, r * r - a * a))
    ux, uy = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    p1 = (x + a * ux - h * uy, y + a * uy + h * ux)
    p2 = (x + a * ux + h * uy, y + a * uy - h * ux)
    return 'M %.1f %.1f A %g %g 0 1 1 %.1f %.1f A %g %g 0 0 0 %.1f %.1f Z' % (p1[0], p1[1], r, r, p2[0], p2[1], r2, r2, p1[0], p1[1])


def stick_3():
    """Moon wand: a lilac crescent moon cradling a golden star, on a pearly wand with a tassel."""
    p = 'cs3'
    defs = O.rgrad(p + 'g', ((0, '#F1E9FF'), (1, '#BFA4EC')), TX - 10, TY - 10, 64)
    out = [handle('#F4EEFD', '#9C82CF', '#D9C8F5')]
    out.append(P(crescent(TX, TY + 6, 58, 46, 34, -45), 'url(#%sg)' % p, '#7E5FB8', 3.5))
    out.append(L('M 470 470 q -4 34 18 58', '#FFFFFF', 5, ' opacity="0.75"'))
    out.append(P(round_star(522, 484, 20, -80), GOLD, GOLD_D, 3))
    out.append(C(HT[0], HT[1] + 2, 8, GOLD, GOLD_D, 3))
    out.append(P('M %d %d L %d %d Q %d %d %d %d Z' % (HT[0] - 2, HT[1] + 8, HT[0] - 16, HT[1] + 56, HT[0] - 4, HT[1] + 62, HT[0] + 4, HT[1] + 8), '#D9C8F5', '#8467BD', 2.5))
    out.append(sparkle(560, 440, 11, '#FFE27A') + sparkle(450, 420, 8) + sparkle(566, 560, 8))
    return defs, ''.join(out)


def stick_4():
    """Crystal wand: a faceted aqua crystal on a silver wand with a lilac gem collar."""
    p = 'cs4'
    defs = lgrad(p + 'a', ((0, '#E6FAFF'), (1, '#8FD3EC')), TX - 30, 0, TX + 30, 0) + lgrad(p + 'b', ((0, '#C7EEFF'), (1, '#7CB8E6')), TX - 30, 0, TX + 30, 0)
    out = [handle('#E4EAF2', '#8A97AD', '#C7D3E2')]
    ang = math.degrees(math.atan2(HT[0] - HB[0], HB[1] - HT[1]))
    g = '<g transform="translate(%d %d) rotate(%.1f)">' % (HT[0] + 6, HT[1] - 20, ang)
    outline = 'M 0 -128 L 34 -64 L 26 6 L 0 20 L -26 6 L -34 -64 Z'
    g += P(outline, 'url(#%sa)' % p, '#3F8FB3', 3.5)
    g += '<path d="M 0 -128 L 0 20 L 26 6 L 34 -64 Z" fill="url(#%sb)"/>' % p
    g += L('M -34 -64 L -12 -58 L 0 -128 M -12 -58 L 12 -58 L 34 -64 M 12 -58 L 0 -128 M -12 -58 L -26 6 M 12 -58 L 26 6 M -12 -58 L 0 20 L 12 -58', '#3F8FB3', 2.5, ' opacity="0.8"')
    g += P(outline, 'none', '#3F8FB3', 3.5)
    g += L('M -22 -60 L -8 -110', '#FFFFFF', 5, ' opacity="0.85"')
    g += P('M -20 14 L 20 14 L 14 30 L -14 30 Z', '#D9C8F5', '#8467BD', 3)
    g += '</g>'
    out.append(g)
    out.append(sparkle(556, 400, 12) + sparkle(470, 430, 9) + sparkle(560, 500, 8, '#BFDDF7'))
    return defs, ''.join(out)


def stick_5():
    """Rainbow wand: a pastel rainbow arch between two fluffy clouds, on a white wand."""
    out = [handle('#FFFFFF', '#B9A3C9', '#FFB8D2')]
    cx, cy = TX - 2, TY + 24
    bands = ('#FFB8D2', '#FFD3B0', '#FFF0A8', '#BDEBD9', '#BFDDF7', '#D9C8F5')
    r0 = 68
    out.append('<path d="%s" fill="none" stroke="#B77BAA" stroke-width="%s" stroke-linecap="round"/>' % (
        'M %d %d A %d %d 0 0 1 %d %d' % (cx - 52, cy, 52, 52, cx + 52, cy), '%.2f' % (6 * 8 + 7 * O.K)))
    for i, c in enumerate(bands):
        r = r0 - 4 - i * 8
        out.append('<path d="M %d %d A %d %d 0 0 1 %d %d" fill="none" stroke="%s" stroke-width="8.5"/>' % (cx - r, cy, r, r, cx + r, cy, c))
    for x in (cx - 52, cx + 52):
        cc = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % (x + dx, cy + dy, r) for dx, dy, r in ((-18, 6, 14), (0, -4, 18), (18, 6, 14), (0, 10, 14)))
        out.append('<g fill="#BBA9D6" stroke="#BBA9D6" stroke-width="%s">%s</g><g fill="#FFFFFF">%s</g>' % (sw(7), cc, cc))
    out.append(sparkle(cx, cy - 86, 12, '#FFE27A') + sparkle(cx - 76, cy - 56, 8) + sparkle(cx + 78, cy - 58, 9))
    return '', ''.join(out)


def stick_6():
    """Flower wand: a big pink daisy with a sunny centre and two leaves on a mint stem."""
    p = 'cs6'
    defs = O.rgrad(p + 'g', ((0, '#FFFFFF'), (1, '#FFB8D2')), TX, TY, 60)
    out = [handle('#A8E0CB', '#4FA585', '#DDF5EA')]
    for s in (-1, 1):
        out.append('<g transform="translate(%d %d) rotate(%d)">%s</g>' % (HT[0] - 2 * s, HT[1] + 40, -60 * s if s > 0 else 60,
                   P('M 0 0 C 10 -14 30 -16 42 -4 C 30 8 12 10 0 0 Z', '#A8E0CB', '#4FA585', 3)))
    petals = ''
    for i in range(8):
        a = i * 45
        petals += '<g transform="translate(%d %d) rotate(%d)">%s</g>' % (TX, TY, a, P('M 0 -8 C -20 -20 -18 -56 0 -60 C 18 -56 20 -20 0 -8 Z', 'url(#%sg)' % p, '#D0668F', 3))
    out.append(petals)
    out.append(C(TX, TY, 22, '#FFE27A', GOLD_D, 3.5))
    out.append(O.dot(TX - 7, TY - 3, 3.2, '#8A4A17') + O.dot(TX + 7, TY - 3, 3.2, '#8A4A17'))
    out.append(L('M %d %d q 5 5 10 0' % (TX - 5, TY + 6), '#B0651A', 2.5))
    out.append(sparkle(TX + 62, TY - 50, 11) + sparkle(TX - 64, TY - 40, 8) + sparkle(TX + 60, TY + 50, 8, '#FFE27A'))
    return defs, ''.join(out)


# --- bags ---------------------------------------------------------------------------------
# Each bag hangs below the left hand; its strap rises to the fist and the part
# behind the fingers is left out.

HX, HY = 180, 668    # the fist's centre
BT = 724             # the bag's top edge


def strap(x0, x1, top, colour, ln, w=7):
    """A strap loop from the bag's top corners up to the fist, hidden under the fingers."""
    out = ''
    if O.ICON_MODE:
        # with no hand, the loop closes over the top
        d = 'M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d' % (
            x0, BT + 4, x0, BT - 20, HX - 13, top + 26, HX - 13, top + 8,
            HX - 13, top - 14, HX + 13, top - 14, HX + 13, top + 8,
            HX + 13, top + 26, x1, BT - 20, x1, BT + 4)
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>'
                % (d, ln, '%.2f' % (w + 7 * O.K), d, colour, w))
    for xa, xh in ((x0, HX - 13), (x1, HX + 13)):
        d = 'M %d %d C %d %d %d %d %d %d' % (xa, BT + 4, xa, BT - 20, xh, top + 26, xh, top + 8)
        out += ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>'
                % (d, ln, '%.2f' % (w + 7 * O.K), d, colour, w))
    return out


def bag_1():
    """Unicorn purse: a pearly round purse with a golden horn, sleepy lashes and a rainbow mane."""
    p = 'cb1'
    defs = vgrad(p + 'g', '#FFFFFF', '#F6E3F0', 720, 830)
    out = [strap(150, 210, 670, '#FFB8D2', '#D0668F')]
    # mane tufts on the back of the head
    for i, c in enumerate(('#D9C8F5', '#BFDDF7', '#BDEBD9', '#FFF0A8', '#FFB8D2')):
        out.append(C(222 - i * 2, 736 + i * 16, 13, c, None, 3))
    out.append(P('M 122 790 C 118 742 146 722 180 722 C 214 722 236 744 234 790 C 232 822 212 832 180 832 C 148 832 124 822 122 790 Z', 'url(#%sg)' % p, '#C9A1B8'))
    out.append(ear(148, 728, 0.55, '#FFFFFF', '#FFB8D2', -20))
    out.append(ear(206, 726, 0.55, '#FFFFFF', '#FFB8D2', 20))
    out.append(spiral_horn(178, 730, 672, 12, '#FFE27A', GOLD_D, '#FFFFFF'))
    for x in (158, 200):
        out.append(L('M %d 786 q 10 10 20 0' % (x - 10), '#8E5A7E', 3.5))
        out.append(L('M %d 790 l -6 6 M %d 792 l -2 8' % (x - 8, x - 2), '#8E5A7E', 2.5))
    out.append(O.dot(146, 806, 8, '#FF9EAF', 0.6) + O.dot(214, 806, 8, '#FF9EAF', 0.6))
    out.append(L('M 172 812 q 8 6 16 0', '#D0668F', 3))
    out.append(L('M 138 760 q 10 -24 32 -30', '#FFFFFF', 5, ' opacity="0.8"'))
    return defs, ''.join(out)


def bag_2():
    """Cloud bag: a fluffy white cloud with rosy cheeks and a raindrop charm."""
    out = [strap(150, 210, 670, '#BFDDF7', '#5E8FC7')]
    cc = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % q for q in (
        (138, 790, 26), (160, 760, 30), (198, 756, 32), (226, 786, 26), (180, 800, 34), (150, 810, 22), (212, 812, 22)))
    out.append('<g fill="#9DB9DA" stroke="#9DB9DA" stroke-width="%s">%s</g><g fill="#FFFFFF">%s</g>' % (sw(7), cc, cc))
    out.append(L('M 150 748 q 10 -14 26 -12 M 196 738 q 12 -8 24 0', '#E1EBF7', 5))
    out.append(O.dot(166, 790, 4.5, '#4A5C8A') + O.dot(198, 790, 4.5, '#4A5C8A'))
    out.append(L('M 174 800 q 8 7 16 0', '#5E8FC7', 3))
    out.append(O.dot(154, 804, 7, '#FF9EAF', 0.6) + O.dot(210, 804, 7, '#FF9EAF', 0.6))
    out.append(L('M 226 808 L 236 836', '#9DB9DA', 3))
    out.append(P('M 238 836 C 248 850 250 860 238 866 C 226 860 228 850 238 836 Z', '#BFDDF7', '#5E8FC7', 3))
    out.append(sparkle(120, 740, 9, '#FFE27A'))
    return '', ''.join(out)


def bag_3():
    """Star clutch: a golden star-shaped clutch on a fine chain with a pink clasp."""
    p = 'cb3'
    defs = O.rgrad(p + 'g', ((0, '#FFF6CC'), (1, '#FFC83D')), 170, 770, 70)
    chain = 'M 150 744 C 150 700 %d 700 %d %d M %d %d C %d 700 210 700 210 744' % (HX - 13, HX - 13, FIST[1] - 12, HX + 13, FIST[1] - 12, HX + 13)
    if O.ICON_MODE:
        chain = 'M 150 744 C 150 690 %d 690 %d 672 C %d 650 %d 650 %d 672 C %d 690 210 690 210 744' % (HX - 13, HX - 13, HX - 13, HX + 13, HX + 13, HX + 13)
    out = ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="0.1 7" stroke-linecap="round"/>' % (chain, GOLD_D, '%.2f' % (6 + 3 * O.K)),
           '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="0.1 7" stroke-linecap="round"/>' % (chain, '#FFE27A')]
    out.append(P(round_star(180, 782, 64, -90), 'url(#%sg)' % p, GOLD_D, 3.5))
    out.append(P(round_star(180, 786, 36, -90), 'none', '#E0A820', 2.5, ' stroke-dasharray="5 5"'))
    out.append(P(heart(180, 780, 10), '#FF9EC2', '#C5305D', 2.5))
    out.append(L('M 150 754 q 8 -14 20 -20', '#FFFFFF', 5, ' opacity="0.8"'))
    out.append(sparkle(234, 734, 10) + sparkle(122, 836, 8))
    return defs, ''.join(out)


def bag_4():
    """Heart bag: a glossy pink heart-shaped bag with a flap and a cream bow."""
    p = 'cb4'
    defs = O.rgrad(p + 'g', ((0, '#FFC6DA'), (1, '#FF8FB1')), 164, 760, 80)
    out = [strap(146, 214, 670, '#FF9EC2', '#C5305D')]
    out.append(P(heart(180, 786, 56), 'url(#%sg)' % p, '#C5305D', 3.5))
    out.append(P('M 128 756 C 150 780 210 780 232 756 C 226 740 212 732 196 738 C 188 742 184 748 180 754 C 176 748 172 742 164 738 C 148 732 134 740 128 756 Z', '#FF7FA8', '#C5305D', 3))
    out.append(P('M 180 776 C 160 760 150 776 160 786 C 168 792 176 784 180 776 Z', '#FFF4E6', '#CFAE86', 2.5))
    out.append(P('M 180 776 C 200 760 210 776 200 786 C 192 792 184 784 180 776 Z', '#FFF4E6', '#CFAE86', 2.5))
    out.append(C(180, 777, 5, '#FFF4E6', '#CFAE86', 2.5))
    out.append(L('M 138 778 q -4 24 16 44', '#FFFFFF', 5, ' opacity="0.7"'))
    out.append(sparkle(236, 740, 9) + sparkle(124, 820, 7))
    return defs, ''.join(out)


def bag_5():
    """Rainbow tote: a cream canvas tote printed with a pastel rainbow and a tiny cloud."""
    out = [strap(144, 216, 668, '#D9C8F5', '#8467BD', 8)]
    out.append(P('M 124 730 L 236 730 L 244 838 Q 180 846 116 838 Z', '#FFF4E6', '#CFAE86', 3.5))
    bands = ('#FFB8D2', '#FFD3B0', '#FFF0A8', '#BDEBD9', '#BFDDF7', '#D9C8F5')
    for i, c in enumerate(bands):
        r = 44 - i * 6
        out.append('<path d="M %d 810 A %d %d 0 0 1 %d 810" fill="none" stroke="%s" stroke-width="6.5"/>' % (180 - r, r, r, 180 + r, c))
    cc = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % q for q in ((206, 808, 9), (218, 802, 11), (230, 808, 9)))
    out.append('<g fill="#C9C0DA" stroke="#C9C0DA" stroke-width="%s">%s</g><g fill="#FFFFFF">%s</g>' % (sw(5), cc, cc))
    out.append(L('M 126 746 L 234 746', '#CFAE86', 2.5, ' stroke-dasharray="6 6"'))
    out.append(sparkle(150, 770, 7, '#FFE27A'))
    return '', ''.join(out)


def bag_6():
    """Shell purse: a scallop-shell purse in lilac and pink with ridges and a pearl clasp."""
    p = 'cb6'
    defs = vgrad(p + 'g', '#F6D9F0', '#C9B1F0', 720, 836)
    out = [strap(146, 214, 670, '#F4EEFD', '#9C82CF')]
    fan = ('M 180 836 L 122 800 C 112 780 116 756 130 746 C 140 732 160 722 180 722 C 200 722 220 732 230 746 '
           'C 244 756 248 780 238 800 Z')
    defs += O.clip(p + 'c', fan)
    out.append(P(fan, 'url(#%sg)' % p, '#8467BD', 3.5))
    ridges = ''
    for a in (-50, -30, -10, 10, 30, 50):
        r = math.radians(a - 90)
        ridges += L('M 180 830 L %.1f %.1f' % (180 + 120 * math.cos(r), 830 + 120 * math.sin(r)), '#8467BD', 2.5, ' opacity="0.65"')
    out.append('<g clip-path="url(#%sc)">%s</g>' % (p, ridges))
    out.append(P(fan, 'none', '#8467BD', 3.5))
    out.append(L('M 132 756 q 16 -26 44 -28', '#FFFFFF', 5, ' opacity="0.8"'))
    out.append(P('M 162 836 L 170 846 L 190 846 L 198 836 Z', '#D9C8F5', '#8467BD', 3))
    out.append(C(180, 830, 9, '#FFF6FB', '#B99BB0', 2.5) + O.dot(177, 827, 3, '#FFFFFF'))
    out.append(sparkle(236, 736, 9) + sparkle(120, 830, 7))
    return defs, ''.join(out)


ITEMS = {}
for _n in range(1, 7):
    for _cat in ('hairband', 'stick', 'bag'):
        ITEMS['%s_%d' % (_cat, _n)] = globals()['%s_%d' % (_cat, _n)]


if __name__ == '__main__':
    O.main(ITEMS)
