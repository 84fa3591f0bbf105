#!/usr/bin/env python3
"""Draws the four backdrops of the everyday-fashion studio and their thumbnails.

1920x1080 each: a bright boutique, a park, a cafe terrace and a mint photo
studio. The figure stands in front of the centre (about x 640-1280), so the
middle of every backdrop is kept calm: the busy things stand at the sides.
Each gets a 180x180 thumbnail icon: a square window on the same drawing.

Run from anywhere: python3 scripts/art/fashion_backdrops.py
"""
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'content', 'art', 'dressup', 'fashion')
W, H = 1920, 1080


def lg(gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ''
    s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % a) if a is not None else '')
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return '<linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (gid, units, x1, y1, x2, y2, s)


def rg(gid, stops, cx, cy, r):
    s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % st for st in stops)
    return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, s)


def P(d, fill, line, w=4, extra=''):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>' % (d, fill, line, w, extra)


def R(x, y, w, h, rx, fill, line, sw=4, extra=''):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (x, y, w, h, rx, fill, line, sw, extra)


def C(x, y, r, fill, line=None, sw=4, extra=''):
    st = ' stroke="%s" stroke-width="%s"' % (line, sw) if line else ''
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s%s/>' % (x, y, r, fill, st, extra)


def cloud(x, y, s, fill='#FFFFFF', line='#CFE3F0'):
    d = ('M {a} {b} C {c} {b} {c} {d} {e} {d} C {e} {f} {g} {f} {h} {i} C {j} {k} {l} {k} {m} {n} '
         'C {o} {n} {o} {b} {a} {b} Z').format(
        a=x - 120 * s, b=y + 40 * s, c=x - 150 * s, d=y - 10 * s, e=x - 90 * s, f=y - 70 * s, g=x - 20 * s,
        h=x + 10 * s, i=y - 40 * s, j=x + 30 * s, k=y - 80 * s, l=x + 110 * s, m=x + 110 * s, n=y - 10 * s, o=x + 160 * s)
    return P(d, fill, line, 4)


def write(name, w, h, defs, body, comment):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n  <defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, comment, defs, body))
    with open(os.path.join(OUT, name), 'w') as f:
        f.write(text)


def icon(name, defs, body, win, frame, comment):
    """A rounded square window (x, y, size) on the backdrop."""
    pre = name.replace('_', '') + 'i'
    d2 = defs.replace('id="', 'id="%s' % pre).replace('url(#', 'url(#%s' % pre)
    b2 = body.replace('url(#', 'url(#%s' % pre)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 180 180">\n'
            '  <!-- %s -->\n  <defs>%s<clipPath id="%sclip"><rect x="14" y="14" width="152" height="152" rx="26"/></clipPath></defs>\n'
            '  <g clip-path="url(#%sclip)"><svg x="14" y="14" width="152" height="152" viewBox="%d %d %d %d">%s</svg></g>\n'
            '  <rect x="14" y="14" width="152" height="152" rx="26" fill="none" stroke="%s" stroke-width="4"/>\n'
            '  <path d="M 40 24 L 120 24" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>\n'
            '</svg>\n' % (comment, d2, pre, pre, win[0], win[1], win[2], win[2], b2, frame))
    with open(os.path.join(OUT, name + '_icon.svg'), 'w') as f:
        f.write(text)


# --- 1: a bright boutique ------------------------------------------------------------

def garment(x, y, kind, fill, line):
    """A piece of clothing on a hanger hooked on a rail at height y."""
    out = [P('M %g %g C %g %g %g %g %g %g' % (x, y + 18, x, y + 4, x + 14, y - 2, x + 12, y + 10), 'none', '#A88A5A', 4),
           P('M %g %g L %g %g L %g %g Z' % (x, y + 18, x - 44, y + 40, x + 44, y + 40), 'none', '#A88A5A', 4)]
    t = y + 40
    if kind == 'dress':
        d = ('M %g %g L %g %g L %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g L %g %g L %g %g C %g %g %g %g %g %g Z'
             % (x - 18, t, x - 30, t + 4, x - 26, t + 60, x - 44, t + 110, x - 58, t + 170, x - 60, t + 200,
                x - 20, t + 214, x + 20, t + 214, x + 60, t + 200, x + 26, t + 60, x + 30, t + 4,
                x + 18, t, x + 10, t + 14, x - 10, t + 14))
        d = ('M {a} {t} L {b} {t4} L {c} {t60} C {d} {t110} {e} {t170} {f} {t200} '
             'C {g} {t214} {h} {t214} {i} {t200} C {j} {t170} {k} {t110} {l} {t60} '
             'L {m} {t4} L {n} {t} C {o} {t14} {p} {t14} {a} {t} Z').format(
            a=x - 18, b=x - 30, c=x - 24, d=x - 40, e=x - 56, f=x - 60, g=x - 20, h=x + 20, i=x + 60,
            j=x + 56, k=x + 40, l=x + 24, m=x + 30, n=x + 18, o=x + 10, p=x - 10,
            t=t, t4=t + 4, t14=t + 14, t60=t + 60, t110=t + 110, t170=t + 170, t200=t + 200, t214=t + 214)
        out.append(P(d, fill, line, 4))
        out.append(P('M %g %g Q %g %g %g %g' % (x - 25, t + 62, x, t + 70, x + 25, t + 62), 'none', line, 4))
    elif kind == 'shirt':
        d = ('M {a} {t} L {b} {t10} L {c} {t60} L {d} {t56} L {d} {t170} L {e} {t170} L {e} {t56} '
             'L {f} {t60} L {g} {t10} L {h} {t} C {i} {t16} {j} {t16} {a} {t} Z').format(
            a=x - 16, b=x - 44, c=x - 58, d=x - 36, e=x + 36, f=x + 58, g=x + 44, h=x + 16, i=x + 8, j=x - 8,
            t=t, t10=t + 10, t16=t + 16, t56=t + 56, t60=t + 60, t170=t + 170)
        out.append(P(d, fill, line, 4))
        out.append(P('M %g %g L %g %g' % (x, t + 14, x, t + 168), 'none', line, 3))
        for k in range(3):
            out.append(C(x, t + 40 + 40 * k, 4, '#FFFFFF', line, 2))
    else:  # skirt on a clip hanger
        d = 'M {a} {t} L {b} {t} L {c} {t120} Q {x} {t134} {d} {t120} Z'.format(
            a=x - 30, b=x + 30, c=x + 52, d=x - 52, x=x, t=t + 6, t120=t + 126, t134=t + 140)
        out.append(P(d, fill, line, 4))
        for k in (-24, -8, 8, 24):
            out.append(P('M %g %g L %g %g' % (x + k * 0.6, t + 12, x + k * 1.5, t + 124), 'none', line, 3, ' opacity="0.6"'))
    return ''.join(out)


# The guest stands at x 540 of the picture (the studio puts her 420 left of
# the centre): the arch and the rug stand behind her, the rack, the tree and
# the shelves make room.
ARCH_SHIFT = -420
RACK_SHIFT = 730
SHELF_SHIFT = 70
TREE_SHIFT = -1150


def boutique():
    defs = ''.join([
        lg('bw', [(0, '#D9F5E9'), (1, '#BDEBD9')]),
        lg('bf', [(0, '#F6E3C8'), (1, '#EBCBA4')]),
        lg('ba', [(0, '#FFF7EE'), (1, '#FCE6EF')]),
        rg('bglow', [(0, '#FFFFFF', 0.75), (1, '#FFFFFF', 0)], 960 + ARCH_SHIFT, 420, 520),
        lg('brail', [(0, '#FFE08A'), (1, '#E9B93A')]),
    ])
    o = []
    o.append('<rect width="1920" height="780" fill="url(#bw)"/>')
    o.append('<g fill="#FFFFFF" opacity="0.35">%s</g>' % ''.join('<rect x="%d" y="0" width="34" height="780"/>' % x for x in range(20, 1920, 96)))
    # wainscot
    o.append(R(-10, 600, 1940, 180, 0, '#FFF4E6', '#D9BE94', 4))
    o.append(R(-10, 592, 1940, 18, 6, '#FFF9F1', '#D9BE94', 4))
    o.append(''.join(R(x, 632, 150, 120, 14, 'none', '#E6CFAB', 4) for x in range(30, 1920, 190)))
    # the arch behind the figure, who stands left of the centre (the item
    # panels open on the right)
    o.append('<g transform="translate(%d 0)">' % ARCH_SHIFT)
    o.append('<ellipse cx="960" cy="420" rx="520" ry="420" fill="url(#bglow)"/>')
    o.append(P('M 690 780 L 690 380 C 690 200 810 110 960 110 C 1110 110 1230 200 1230 380 L 1230 780 Z', '#FFF4E6', '#D9BE94', 5))
    o.append(P('M 722 780 L 722 384 C 722 226 830 144 960 144 C 1090 144 1198 226 1198 384 L 1198 780 Z', 'url(#ba)', '#E8B9CB', 4))
    o.append(P('M 780 300 C 800 230 860 190 920 180', 'none', '#FFFFFF', 12, ' opacity="0.7"'))
    for x in (706, 1214):
        o.append(C(x, 380, 10, '#FFC83D', '#C98A00', 3))
    o.append('</g>')
    # pendant lamps, clear of the arch
    for x in (170, 1110):
        o.append(P('M %d 0 L %d 150' % (x, x), 'none', '#B89A6A', 4))
        o.append(P('M %d 150 C %d 150 %d 200 %d 220 L %d 220 C %d 200 %d 150 %d 150 Z' % (x - 10, x - 50, x - 70, x - 74, x + 74, x + 70, x + 50, x + 10), 'url(#brail)', '#C98A00', 4))
        o.append('<ellipse cx="%d" cy="232" rx="90" ry="26" fill="#FFF6C8" opacity="0.6"/>' % x)
        o.append(C(x, 226, 14, '#FFF6C8', '#E9B93A', 3))
    # clothes rack right of the arch
    o.append('<g transform="translate(%d 0)">' % RACK_SHIFT)
    o.append(P('M 96 330 L 96 770 M 584 330 L 584 770', 'none', '#C98A00', 12))
    o.append(P('M 96 330 L 96 770 M 584 330 L 584 770', 'none', '#FFD466', 6))
    o.append(P('M 60 776 L 132 776 M 548 776 L 620 776', 'none', '#C98A00', 10))
    items = [(150, 'dress', '#FF9EBB', '#D95C86'), (226, 'shirt', '#FFFFFF', '#B9A88F'), (300, 'dress', '#FFE08A', '#C9A02A'),
             (376, 'skirt', '#C8B3EE', '#8467BD'), (448, 'dress', '#9ED9C0', '#4FA585'), (528, 'shirt', '#A9C8F0', '#5F82BD')]
    for x, k, f, l in items:
        o.append(garment(x, 320, k, f, l))
    o.append(R(80, 318, 520, 18, 9, 'url(#brail)', '#C98A00', 4))
    o.append('</g>')
    # shelves on the right
    o.append('<g transform="translate(%d 0)">' % SHELF_SHIFT)
    o.append(R(1350, 250, 480, 530, 22, '#F3D9B6', '#B9895A', 5))
    for y in (250, 420, 590):
        o.append(R(1368, y + 18, 444, 150, 14, '#FFF4E6', '#D9BE94', 4))
    o.append(P('M 1590 268 L 1590 764', 'none', '#B9895A', 5))
    # folded jumpers, hat box, bags, shoes
    def stack(x, y, cols):
        s = ''
        for i, (f, l) in enumerate(cols):
            yy = y - 30 * (i + 1)
            s += R(x, yy, 150, 30, 12, f, l, 4) + P('M %d %d L %d %d' % (x + 20, yy + 15, x + 130, yy + 15), 'none', l, 3, ' opacity="0.5"')
        return s
    o.append(stack(1400, 418, [('#FF9EBB', '#D95C86'), ('#BDEBD9', '#4FA585'), ('#FFF4E6', '#C9B08A'), ('#D9C8F5', '#8467BD')]))
    o.append(R(1630, 320, 150, 98, 14, '#FFB8CF', '#D95C86', 4) + '<ellipse cx="1705" cy="320" rx="80" ry="18" fill="#FFD0DF" stroke="#D95C86" stroke-width="4"/>'
             + P('M 1660 360 L 1750 360', 'none', '#FFFFFF', 10, ' opacity="0.8"'))
    o.append(P('M 1420 588 L 1440 500 L 1540 500 L 1560 588 Z', '#9ED9C0', '#4FA585', 4) + P('M 1460 500 C 1460 460 1520 460 1520 500', 'none', '#4FA585', 6))
    o.append(P('M 1640 588 L 1650 520 L 1760 520 L 1770 588 Z', '#FFE08A', '#C9A02A', 4) + P('M 1672 520 C 1672 480 1738 480 1738 520', 'none', '#C9A02A', 6))
    o.append(C(1705, 548, 8, '#FFFFFF', '#C9A02A', 3))
    o.append(stack(1400, 758, [('#A9C8F0', '#5F82BD'), ('#FFE08A', '#C9A02A'), ('#FF9EBB', '#D95C86')]))
    for x in (1640, 1716):
        o.append(P('M %d 758 L %d 720 C %d 700 %d 700 %d 720 L %d 738 L %d 758 Z' % (x, x, x, x + 40, x + 40, x + 64, x + 64), '#FF8FB1', '#D95C86', 4))
    # plant on top of the shelves
    o.append(P('M 1730 250 L 1740 190 L 1800 190 L 1810 250 Z', '#FFF4E6', '#C9B08A', 4))
    for a in (-50, -20, 10, 40):
        r = math.radians(a - 90)
        o.append(P('M 1770 192 Q %g %g %g %g Q %g %g 1770 192 Z' % (1770 + 40 * math.cos(r) - 20, 192 + 40 * math.sin(r), 1770 + 80 * math.cos(r), 192 + 80 * math.sin(r), 1770 + 40 * math.cos(r) + 20, 192 + 40 * math.sin(r)), '#8FD19E', '#4E9A63', 4))
    o.append('</g>')
    # floor
    o.append('<rect y="780" width="1920" height="300" fill="url(#bf)"/>')
    o.append(P('M 0 780 L 1920 780', 'none', '#C9A37A', 5))
    o.append('<g stroke="#DDB88E" stroke-width="3" opacity="0.8">%s</g>' % ''.join(
        '<path d="M %d 780 L %d 1080"/>' % (960 + (x - 960) * 0.55, x) for x in range(-600, 2600, 160)))
    o.append('<g transform="translate(%d 0)">' % ARCH_SHIFT)
    o.append('<ellipse cx="960" cy="990" rx="430" ry="70" fill="#FBC9DA" stroke="#E08AAE" stroke-width="5"/>')
    o.append('<ellipse cx="960" cy="990" rx="380" ry="52" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="2 18" stroke-linecap="round"/>')
    o.append('</g>')
    # a potted tree by the arch's left side and shopping bags by the rack
    o.append('<g transform="translate(%d 0)">' % TREE_SHIFT)
    o.append(P('M 1266 776 L 1256 690 L 1340 690 L 1330 776 Z', '#F7C6D9', '#D987A8', 4))
    o.append(P('M 1298 690 L 1298 600', 'none', '#A8764E', 8))
    o.append(C(1298, 570, 50, '#9ED9A8', '#4E9A63', 4) + C(1266, 600, 32, '#8FD19E', '#4E9A63', 4) + C(1332, 600, 32, '#8FD19E', '#4E9A63', 4))
    o.append('</g>')
    o.append('<g transform="translate(%d 0)">' % RACK_SHIFT)
    o.append(P('M 612 880 L 624 780 L 716 780 L 728 880 Z', '#FF9EBB', '#D95C86', 4) + P('M 644 780 C 644 740 696 740 696 780', 'none', '#D95C86', 6))
    o.append(P('M 560 890 L 566 810 L 634 810 L 640 890 Z', '#FFF4E6', '#C9B08A', 4) + P('M 584 810 C 584 776 616 776 616 810', 'none', '#C9B08A', 6))
    o.append('</g>')
    return defs, '\n'.join(o)


# --- 2: a park ------------------------------------------------------------------------

def tree(x, y, s, dark=False):
    g, l = ('#8FD19E', '#4E9A63') if not dark else ('#7CC98F', '#469058')
    o = [P('M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z' % (
        x - 22 * s, y, x - 18 * s, y - 80 * s, x - 14 * s, y - 160 * s, x - 30 * s, y - 220 * s,
        x + 30 * s, y - 220 * s, x + 14 * s, y - 160 * s, x + 18 * s, y - 80 * s, x + 22 * s, y), '#C08A5C', '#8A5A3C', 4)]
    blobs = [(-80, -250, 90), (60, -270, 95), (-10, -340, 100), (-110, -330, 70), (100, -350, 75), (0, -230, 80)]
    o.append('<g fill="%s" stroke="%s" stroke-width="%g">%s</g>' % (l, l, 8, ''.join(C(x + a * s, y + b * s, r * s, l) for a, b, r in blobs)))
    o.append('<g fill="%s">%s</g>' % (g, ''.join('<circle cx="%g" cy="%g" r="%g"/>' % (x + a * s, y + b * s, r * s) for a, b, r in blobs)))
    o.append('<g fill="#B5E6BE">%s</g>' % ''.join('<circle cx="%g" cy="%g" r="%g"/>' % (x + a * s - 20 * s, y + b * s - 24 * s, r * s * 0.35) for a, b, r in blobs[:4]))
    return ''.join(o)


def park():
    defs = ''.join([
        lg('ps', [(0, '#A9DCF5'), (1, '#E8F7FF')]),
        lg('pg', [(0, '#B7E8A8'), (1, '#93D486')]),
        lg('ph', [(0, '#C9EFC8'), (1, '#B0E2B4')]),
        lg('pp', [(0, '#FFF1D9'), (1, '#F4DDB8')]),
        rg('psun', [(0, '#FFF3B0', 0.95), (1, '#FFE48A', 0)], 1640, 230, 220),
    ])
    o = ['<rect width="1920" height="1080" fill="url(#ps)"/>',
         '<circle cx="1640" cy="230" r="220" fill="url(#psun)"/>',
         C(1640, 230, 70, '#FFE48A', '#F2B92E', 5)]
    o.append(cloud(420, 230, 1.0) + cloud(1060, 170, 0.7) + cloud(1320, 330, 0.55) + cloud(160, 420, 0.6))
    # far hills
    o.append(P('M -20 640 C 200 520 420 520 640 600 C 860 680 1060 520 1300 540 C 1540 560 1700 500 1940 560 L 1940 760 L -20 760 Z', 'url(#ph)', '#8CC895', 4))
    o.append(P('M -20 700 C 300 620 600 650 900 690 C 1200 730 1500 640 1940 660 L 1940 800 L -20 800 Z', '#A6DDA6', '#7FBF8E', 4))
    # distant small trees along the hills
    for x, y in ((600, 640), (1380, 600), (1460, 610), (540, 650)):
        o.append(P('M %d %d L %d %d' % (x, y, x, y - 40), 'none', '#8A5A3C', 6) + C(x, y - 60, 34, '#9FD8A6', '#5FA872', 4))
    # grass
    o.append(P('M -20 760 C 400 730 1500 730 1940 760 L 1940 1100 L -20 1100 Z', 'url(#pg)', '#7FBF7A', 4))
    # the path winding to the middle
    o.append(P('M 700 1090 C 760 960 900 880 930 820 C 950 780 900 760 940 744 L 1000 744 C 1040 760 1000 790 1030 830 C 1080 900 1180 980 1240 1090 Z', 'url(#pp)', '#D8BE92', 4))
    # big trees at the sides
    o.append(tree(250, 880, 1.25) + tree(1700, 900, 1.3, True) + tree(1450, 790, 0.7))
    # bench on the right
    o.append(R(1300, 820, 300, 22, 10, '#FFB8CF', '#D95C86', 4) + R(1300, 770, 300, 22, 10, '#FFB8CF', '#D95C86', 4)
             + R(1300, 728, 300, 22, 10, '#FFB8CF', '#D95C86', 4))
    o.append(P('M 1320 842 L 1316 900 M 1580 842 L 1584 900 M 1330 750 L 1330 820 M 1570 750 L 1570 820', 'none', '#8E7A9A', 8))
    # lamp post on the left
    o.append(P('M 560 940 L 560 560', 'none', '#6E6A8A', 14) + P('M 560 940 L 560 560', 'none', '#9C98B8', 7))
    o.append(P('M 524 560 L 596 560 L 580 500 L 540 500 Z', '#FFF6C8', '#C9A02A', 4) + P('M 530 500 L 590 500 L 560 470 Z', '#9C98B8', '#6E6A8A', 4))
    o.append(R(536, 936, 48, 16, 6, '#9C98B8', '#6E6A8A', 4))
    # bushes and flowers
    for x, y, s in ((80, 980, 1.0), (520, 1010, 0.8), (1850, 1000, 1.0), (1260, 900, 0.6)):
        o.append('<g fill="#7CC98F" stroke="#469058" stroke-width="4">%s</g>' % ''.join(
            C(x + a * s, y + b * s, r * s, '#7CC98F') for a, b, r in ((-50, 0, 50), (30, -10, 60), (90, 10, 44))))
    random.seed(7)
    for _ in range(60):
        x = random.choice([random.uniform(20, 640), random.uniform(1280, 1900)])
        y = random.uniform(800, 1060)
        col = random.choice(['#FFFFFF', '#FFB8CF', '#FFE08A', '#D9C8F5'])
        o.append('<g>%s%s</g>' % (''.join(C(x + 7 * math.cos(a), y + 7 * math.sin(a), 5, col) for a in (0, 1.26, 2.51, 3.77, 5.03)), C(x, y, 3.5, '#FFB547')))
    o.append('<g fill="none" stroke="#7FBF7A" stroke-width="4" stroke-linecap="round">%s</g>' % ''.join(
        '<path d="M %d %d q 4 -16 10 -20 M %d %d q 2 -14 -6 -18"/>' % (x, y, x + 6, y, ) for x, y in
        ((680, 960), (820, 1040), (1120, 1050), (1300, 960), (400, 860), (1650, 1050), (150, 1060), (980, 1070))))
    # birds
    o.append('<g fill="none" stroke="#6F8FB0" stroke-width="4" stroke-linecap="round">%s</g>' % ''.join(
        '<path d="M %d %d q 12 -12 24 0 q 12 -12 24 0"/>' % (x, y) for x, y in ((700, 300), (760, 270), (1180, 250))))
    return defs, '\n'.join(o)


# --- 3: a cafe terrace -----------------------------------------------------------------

def bistro(x, y, cloth, cline):
    """A round table with a cup and a flower vase, and two chairs."""
    o = []
    for cx in (x - 130, x + 130):
        s = -1 if cx < x else 1
        o.append(P('M %d %d C %d %d %d %d %d %d' % (cx - 40 * s, y - 40, cx - 50 * s, y - 150, cx + 30 * s, y - 160, cx + 20 * s, y - 40), 'none', '#6E8A7E', 8))
        o.append(P('M %d %d L %d %d M %d %d L %d %d' % (cx - 40, y - 30, cx - 46, y + 100, cx + 40, y - 30, cx + 46, y + 100), 'none', '#6E8A7E', 8))
        o.append(R(cx - 56, y - 44, 112, 22, 11, '#9ED9C0', '#4FA585', 4))
    o.append(P('M %d %d L %d %d M %d %d L %d %d' % (x, y - 60, x, y + 90, x - 50, y + 100, x + 50, y + 100), 'none', '#6E8A7E', 10))
    o.append('<ellipse cx="%d" cy="%d" rx="130" ry="30" fill="%s" stroke="%s" stroke-width="4"/>' % (x, y - 70, cloth, cline))
    o.append(P('M %d %d Q %d %d %d %d' % (x - 130, y - 70, x, y - 20, x + 130, y - 70), 'none', cline, 4))
    # cup and saucer
    o.append('<ellipse cx="%d" cy="%d" rx="34" ry="9" fill="#FFFFFF" stroke="#C9B08A" stroke-width="4"/>' % (x - 50, y - 80))
    o.append(P('M %d %d L %d %d Q %d %d %d %d L %d %d Z' % (x - 72, y - 120, x - 68, y - 88, x - 50, y - 80, x - 32, y - 88, x - 28, y - 120), '#FFFFFF', '#C9B08A', 4))
    o.append(P('M %d %d c 16 0 16 20 0 20' % (x - 28, y - 112), 'none', '#C9B08A', 4))
    o.append(P('M %d %d q -8 -14 0 -26 M %d %d q 8 -14 0 -26' % (x - 56, y - 130, x - 42, y - 132), 'none', '#FFFFFF', 4, ' opacity="0.9"'))
    # vase with a flower
    o.append(P('M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z' % (x + 40, y - 80, x + 30, y - 110, x + 52, y - 120, x + 50, y - 140, x + 70, y - 140, x + 68, y - 120, x + 90, y - 110, x + 80, y - 80), '#D9C8F5', '#8467BD', 4))
    o.append(P('M %d %d L %d %d' % (x + 60, y - 140, x + 60, y - 200), 'none', '#4E9A63', 4))
    o.append(''.join(C(x + 60 + 11 * math.cos(a), y - 208 + 11 * math.sin(a), 8, '#FF9EBB', '#D95C86', 3) for a in (0, 1.26, 2.51, 3.77, 5.03)) + C(x + 60, y - 208, 6, '#FFE08A', '#C9A02A', 3))
    return ''.join(o)


def planter(x, y, s=1.0):
    o = [P('M %g %g L %g %g L %g %g L %g %g Z' % (x - 60 * s, y - 90 * s, x + 60 * s, y - 90 * s, x + 48 * s, y, x - 48 * s, y), '#F2B58E', '#C27A52', 4),
         R(x - 68 * s, y - 104 * s, 136 * s, 22 * s, 8, '#F6C5A4', '#C27A52', 4)]
    for a in (-60, -35, -10, 15, 40, 65):
        r = math.radians(a - 90)
        L = 120 * s
        o.append(P('M %g %g Q %g %g %g %g Q %g %g %g %g Z' % (
            x, y - 100 * s, x + L * 0.5 * math.cos(r) - 24 * s, y - 100 * s + L * 0.5 * math.sin(r),
            x + L * math.cos(r), y - 100 * s + L * math.sin(r),
            x + L * 0.5 * math.cos(r) + 24 * s, y - 100 * s + L * 0.5 * math.sin(r), x, y - 100 * s), '#8FD19E', '#4E9A63', 4))
    return ''.join(o)


def cafe():
    defs = ''.join([
        lg('cw', [(0, '#FFF6EA'), (1, '#FBE6CF')]),
        lg('cf', [(0, '#F7D3B6'), (1, '#EDBC97')]),
        lg('cwin', [(0, '#FFF1CF'), (1, '#FFD9A0')]),
        rg('cbulb', [(0, '#FFF3B0', 0.9), (1, '#FFF3B0', 0)], 0, 0, 30),
    ])
    o = ['<rect width="1920" height="800" fill="url(#cw)"/>']
    # soft brick hints on the wall
    random.seed(3)
    bricks = []
    for _ in range(40):
        x = random.choice([random.uniform(40, 600), random.uniform(1320, 1880)])
        y = random.uniform(300, 740)
        bricks.append('<rect x="%d" y="%d" width="64" height="26" rx="8"/>' % (x, y))
    o.append('<g fill="#F6DCC2" stroke="#E9C7A6" stroke-width="3">%s</g>' % ''.join(bricks))
    # windows with a warm glow, mint frames, flower boxes
    for x in (110, 1390):
        o.append(R(x, 320, 420, 330, 30, '#9ED9C0', '#4FA585', 5))
        o.append(R(x + 22, 342, 376, 286, 18, 'url(#cwin)', '#4FA585', 4))
        o.append(P('M %d 342 L %d 628 M %d 480 L %d 480' % (x + 210, x + 210, x + 22, x + 398), 'none', '#9ED9C0', 10))
        o.append(P('M %d 342 L %d 628 M %d 480 L %d 480' % (x + 210, x + 210, x + 22, x + 398), 'none', '#4FA585', 3, ' opacity="0.6"'))
        for k in range(4):
            o.append(P('M %d 470 L %d 440 L %d 440 L %d 470 Z' % (x + 50 + 40 * k, x + 54 + 40 * k, x + 76 + 40 * k, x + 80 + 40 * k), '#FFFFFF', '#D9B98F', 3))
        o.append(P('M %d 392 C %d 370 %d 370 %d 392' % (x + 250, x + 280, x + 330, x + 360), 'none', '#FFFFFF', 10, ' opacity="0.7"'))
        o.append(R(x - 10, 650, 440, 50, 14, '#F2B58E', '#C27A52', 4))
        for k in range(8):
            cx = x + 20 + 54 * k
            o.append(C(cx, 646, 22, '#8FD19E', '#4E9A63', 4))
            o.append(C(cx + 8, 632, 10, ('#FF9EBB', '#FFE08A', '#FFFFFF', '#D9C8F5')[k % 4], '#D08AA6', 3))
    # wall lamps framing the middle
    for x in (640, 1280):
        o.append(P('M %d 430 L %d 470' % (x, x), 'none', '#6E8A7E', 8) + P('M %d 380 L %d 380 L %d 430 L %d 430 Z' % (x - 26, x + 26, x + 36, x - 36), '#FFF1CF', '#C9A02A', 4))
        o.append('<circle cx="%d" cy="410" r="90" fill="#FFF3B0" opacity="0.25"/>' % x)
    # the awning
    o.append(R(-10, 96, 1940, 40, 0, '#4FA585', '#3E8C6E', 4))
    stripes = []
    for i, x in enumerate(range(-10, 1930, 80)):
        stripes.append('<path d="M %d 130 L %d 130 L %d 250 L %d 250 Z" fill="%s"/>' % (x, x + 80, x + 80, x, '#BDEBD9' if i % 2 == 0 else '#FFF4E6'))
        stripes.append('<path d="M %d 248 a 40 30 0 0 0 80 0 Z" fill="%s" stroke="#4FA585" stroke-width="4"/>' % (x, '#BDEBD9' if i % 2 == 0 else '#FFF4E6'))
    o.append(''.join(stripes))
    o.append(P('M -10 130 L 1930 130 M -10 250 L 1930 250', 'none', '#4FA585', 4))
    # string lights
    bulbs = []
    path_d = 'M -10 290 Q 480 400 960 300 Q 1440 400 1930 290'
    o.append(P(path_d, 'none', '#8E7A6A', 3))
    for i in range(25):
        t = i / 24
        if t <= 0.5:
            u = t * 2
            x = (1 - u) ** 2 * -10 + 2 * u * (1 - u) * 480 + u * u * 960
            y = (1 - u) ** 2 * 290 + 2 * u * (1 - u) * 400 + u * u * 300
        else:
            u = (t - 0.5) * 2
            x = (1 - u) ** 2 * 960 + 2 * u * (1 - u) * 1440 + u * u * 1930
            y = (1 - u) ** 2 * 300 + 2 * u * (1 - u) * 400 + u * u * 290
        col = ('#FFE08A', '#FFB8CF', '#BDEBD9')[i % 3]
        bulbs.append('<g transform="translate(%.1f %.1f)"><circle r="30" fill="url(#cbulb)"/><rect x="-5" y="-2" width="10" height="10" rx="2" fill="#8E7A6A"/>'
                     '<ellipse cx="0" cy="18" rx="9" ry="12" fill="%s" stroke="#C9A02A" stroke-width="3"/></g>' % (x, y, col))
    o.append(''.join(bulbs))
    # floor: terracotta tiles
    o.append('<rect y="800" width="1920" height="280" fill="url(#cf)"/>')
    o.append(P('M 0 800 L 1920 800', 'none', '#C27A52', 5))
    tiles = []
    for r, y in enumerate((800, 860, 940, 1040)):
        tiles.append('<path d="M 0 %d L 1920 %d"/>' % (y, y))
    for x in range(-1400, 3400, 140):
        tiles.append('<path d="M %d 800 L %d 1080"/>' % (960 + (x - 960) * 0.5, x))
    o.append('<g stroke="#E0A986" stroke-width="3" fill="none">%s</g>' % ''.join(tiles))
    o.append('<ellipse cx="960" cy="1000" rx="360" ry="50" fill="#E8AF8C" opacity="0.45"/>')
    # tables and planters at the sides
    o.append(bistro(320, 900, '#FFFFFF', '#C9B08A'))
    o.append(bistro(1600, 900, '#FFF4E6', '#C9B08A'))
    o.append(planter(610, 830, 0.9) + planter(1310, 830, 0.9))
    # a small chalkboard sign on the right of the floor
    o.append(P('M 1760 1060 L 1800 860 L 1880 860 L 1920 1060', 'none', '#B9895A', 8))
    o.append(R(1780, 870, 120, 130, 14, '#5B6E68', '#3F524C', 5))
    o.append(P('M 1804 910 C 1820 890 1860 890 1876 910 M 1800 940 L 1880 940 M 1810 964 L 1870 964', 'none', '#FFFFFF', 4, ' opacity="0.85"'))
    o.append('<path d="%s" fill="#FF9EBB" stroke="#FFFFFF" stroke-width="2"/>' % 'M 1840 990 C 1826 980 1828 966 1840 974 C 1852 966 1854 980 1840 990 Z')
    return defs, '\n'.join(o)


# --- 4: a mint photo studio ---------------------------------------------------------

def softbox(x, y, flip):
    s = -1 if flip else 1
    o = [P('M %d %d L %d 1000 M %d 1000 L %d %d L %d 1000' % (x, y + 140, x, x - 80, x, y + 420, x + 80), 'none', '#7D8C96', 8),
         P('M %d %d L %d %d' % (x, y + 140, x, y + 420), 'none', '#A9B6BE', 4)]
    o.append(P('M %d %d L %d %d L %d %d L %d %d Z' % (x - 130, y - 90, x + 130, y - 90, x + 110, y + 150, x - 110, y + 150), '#E6EEF0', '#7D8C96', 5,
               ' transform="rotate(%d %d %d)"' % (12 * s, x, y + 30)))
    o.append(R(x - 110, y - 70, 220, 200, 18, 'url(#lface)', '#C9D6DA', 4, ' transform="rotate(%d %d %d)"' % (12 * s, x, y + 30)))
    o.append('<circle cx="%d" cy="%d" r="260" fill="url(#lglow)"/>' % (x + 60 * s, y + 40))
    return ''.join(o)


def umbrella(x, y):
    o = [P('M %d %d L %d 1000 M %d 1000 L %d %d L %d 1000' % (x, y, x, x - 70, x, y + 300, x + 70), 'none', '#7D8C96', 8)]
    d = 'M %d %d C %d %d %d %d %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z' % (
        x - 200, y - 10, x - 180, y - 200, x + 180, y - 200, x + 200, y - 10,
        x + 150, y + 10, x + 100, y - 10, x + 50, y + 10, x, y - 10, x - 50, y + 10, x - 100, y - 10, x - 150, y + 10, x - 200, y - 10)
    o.append(P(d, '#FFFFFF', '#B7C7CE', 5))
    o.append(P('M %d %d L %d %d M %d %d L %d %d M %d %d L %d %d' % (x, y - 150, x, y - 10, x, y - 150, x - 100, y - 6, x, y - 150, x + 100, y - 6), 'none', '#D6E0E4', 4))
    o.append(P('M %d %d L %d %d' % (x, y - 150, x, y + 60), 'none', '#7D8C96', 6))
    o.append(R(x - 22, y + 50, 44, 50, 10, '#A9B6BE', '#7D8C96', 4))
    o.append('<circle cx="%d" cy="%d" r="230" fill="url(#lglow)"/>' % (x, y - 40))
    return ''.join(o)


def studio():
    defs = ''.join([
        lg('sw', [(0, '#E4F3EC'), (1, '#D2EBE0')]),
        lg('sp', [(0, '#C9EFDF'), (1, '#B3E4D0')]),
        lg('sfl', [(0, '#D9ECE4'), (1, '#C6E0D5')]),
        lg('lface', [(0, '#FFFFFF'), (1, '#FFF8E6')]),
        rg('lglow', [(0, '#FFFFFF', 0.55), (1, '#FFFFFF', 0)], 0, 0, 1).replace('gradientUnits="userSpaceOnUse" ', ''),
        rg('ssoft', [(0, '#FFFFFF', 0.8), (1, '#FFFFFF', 0)], 960, 460, 560),
        lg('sroll', [(0, '#D4F3E6'), (1, '#8ED6BA')]),
        lg('sbeam', [(0, '#FFFFFF', 0.9), (1, '#FFFFFF', 0)], 0, 0, 1, 0),
        lg('sbeam2', [(0, '#FFFFFF', 0.9), (1, '#FFFFFF', 0)], 1, 0, 0, 0),
    ])
    # lglow has to scale with each circle: use objectBoundingBox units
    defs = defs.replace('<radialGradient id="lglow" cx="0" cy="0" r="1">', '<radialGradient id="lglow" cx="0.5" cy="0.5" r="0.5">')
    o = ['<rect width="1920" height="1080" fill="url(#sw)"/>']
    o.append('<g fill="#FFFFFF" opacity="0.3">%s</g>' % ''.join('<rect x="%d" y="0" width="60" height="820" rx="30"/>' % x for x in range(40, 1920, 150)))
    o.append('<rect y="820" width="1920" height="260" fill="url(#sfl)"/>')
    o.append(P('M 0 820 L 1920 820', 'none', '#A9CDBE', 4))
    # the paper backdrop hanging from its roll and sweeping onto the floor
    o.append(P('M 400 150 L 1520 150 L 1520 760 C 1520 880 1560 960 1640 1010 L 280 1010 C 360 960 400 880 400 760 Z', 'url(#sp)', '#7CCFAF', 5))
    o.append('<ellipse cx="960" cy="470" rx="560" ry="400" fill="url(#ssoft)"/>')
    o.append(P('M 420 168 L 420 760 M 1500 168 L 1500 760', 'none', '#FFFFFF', 10, ' opacity="0.5"'))
    o.append(R(360, 118, 1200, 50, 25, 'url(#sroll)', '#4FA585', 5))
    o.append(R(340, 128, 30, 30, 8, '#A9B6BE', '#7D8C96', 4) + R(1550, 128, 30, 30, 8, '#A9B6BE', '#7D8C96', 4))
    o.append('<ellipse cx="960" cy="985" rx="340" ry="40" fill="#9ED9C0" opacity="0.45"/>')
    # a tape mark for where to stand
    o.append(P('M 900 1000 L 1020 1040 M 1020 1000 L 900 1040', 'none', '#FF9EBB', 10, ' opacity="0.85"'))
    # soft beams of light from the lamps towards the middle
    o.append('<path d="M 260 200 L 900 330 L 900 900 L 300 440 Z" fill="url(#sbeam)" opacity="0.5"/>')
    o.append('<path d="M 1640 200 L 1020 330 L 1020 900 L 1600 420 Z" fill="url(#sbeam2)" opacity="0.5"/>')
    # lights
    o.append(softbox(180, 300, False))
    o.append(umbrella(1690, 340))
    # a stool with a plant, a gold reflector leaning on the wall
    o.append(P('M 1560 1000 L 1580 900 M 1680 1000 L 1660 900', 'none', '#B9895A', 10))
    o.append('<ellipse cx="1620" cy="900" rx="70" ry="16" fill="#FFF4E6" stroke="#C9B08A" stroke-width="4"/>')
    o.append(P('M 1590 896 L 1584 840 L 1656 840 L 1650 896 Z', '#FF9EBB', '#D95C86', 4))
    for a in (-40, -10, 20, 50):
        r = math.radians(a - 90)
        o.append(P('M 1620 842 Q %g %g %g %g Q %g %g 1620 842 Z' % (1620 + 30 * math.cos(r) - 16, 842 + 30 * math.sin(r), 1620 + 70 * math.cos(r), 842 + 70 * math.sin(r), 1620 + 30 * math.cos(r) + 16, 842 + 30 * math.sin(r)), '#8FD19E', '#4E9A63', 4))
    o.append('<ellipse cx="420" cy="900" rx="70" ry="110" fill="#FFE08A" stroke="#C9A02A" stroke-width="5" transform="rotate(-12 420 900)"/>')
    o.append('<ellipse cx="420" cy="900" rx="52" ry="90" fill="none" stroke="#FFF3B0" stroke-width="6" transform="rotate(-12 420 900)"/>')
    # soft sparkles in the light
    for x, y, r in ((760, 300, 14), (1180, 260, 10), (700, 620, 9), (1240, 560, 13), (600, 420, 8), (1330, 420, 8)):
        o.append('<path d="M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" fill="#FFFFFF" opacity="0.9"/>' % (
            x, y - r, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y,
            x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r,
            x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y,
            x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r))
    return defs, '\n'.join(o)


BACKDROPS = [
    ('backdrop_1', boutique, (40, 60, 960), '#4FA585', 'A bright boutique: mint wall, a cream arch behind the figure left of the centre, a rack of dresses and shelves of folded clothes and bags on the right, a wooden floor with a pink rug.'),
    ('backdrop_2', park, (900, 60, 1000), '#7FBF7A', 'A sunny park: blue sky with clouds, green hills, big trees at the sides, a path winding to the middle, a pink bench and a lamp post.'),
    ('backdrop_3', cafe, (40, 90, 960), '#C27A52', 'A cafe terrace: a mint and cream striped awning, string lights, warm windows with flower boxes, bistro tables at the sides, terracotta tiles.'),
    ('backdrop_4', studio, (0, 60, 1000), '#4FA585', 'A mint photo studio with soft light: a mint paper backdrop from its roll, a softbox and an umbrella light at the sides, a stool with a plant.'),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, fn, win, frame, what in BACKDROPS:
        defs, body = fn()
        write(name + '.svg', W, H, defs, body, what + ' The figure stands in front of the middle.')
        icon(name, defs, body, win, frame, what + ' Thumbnail for its card.')
    print('wrote', len(BACKDROPS), 'backdrops and their icons to', os.path.relpath(OUT, ROOT))


if __name__ == '__main__':
    main()
