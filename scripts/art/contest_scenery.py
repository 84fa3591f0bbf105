#!/usr/bin/env python3
"""Draws the fashion contest's scenery: the contestants' round profile pictures
and the four contest stages.

avatar_1..8 are 200x200 portraits in round frames: 1-4 in warm pastel frames
for the player's side, 5-8 in cool frames (blues, teals, lilac) for the
opponents, across skin tones and hairdos. backdrop_1..4 are 1920x1080 stages
in pastel fantasy (a cloud runway, a rainbow castle hall, a moonlit garden,
a candy-cloud meadow at sunset);
each keeps its middle calm for the two contestants standing left and right of
the centre, with the decoration kept to the edges and the sky.

Run from anywhere: python3 scripts/art/contest_scenery.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import studio_svg as S  # noqa: E402
from art_shapes import RAINBOW, RAINBOW_L, cloud, round_star, sparkle, star  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'contest')
PLUM = '#4A2040'


def p(d, fill, line, w=3.5, extra=''):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"%s/>'
            % (d, fill, line, w, extra))


def lg(gid, stops, x2=0, y2=1, units=''):
    s = ''.join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g"%s>%s</linearGradient>' % (gid, x2, y2, units, s)


# --- avatars ------------------------------------------------------------------------

SKIN = {
    'fair': ('#FFE6D6', '#E0A588', '#FF9EAF'),
    'light': ('#FFDCC6', '#DFA283', '#FF9EAF'),
    'tan': ('#E7B48E', '#B97E58', '#F08A8A'),
    'medium': ('#C68A62', '#8E5A3A', '#DE7A72'),
    'deep': ('#8D5736', '#5A331C', '#C35A55'),
    'rich': ('#6E4028', '#472514', '#B0524C'),
}

AVATARS = [
    # frame, frame line, inner ground, skin, hair style, hair, hair line, eyes, top, accessory
    dict(frame='#FFB3CF', fl='#D4587E', ground='#FFEAF2', skin='light', hair='long', hc='#A06A47', hl='#5A3621',
         iris='#8A5A3C', top='#C4A8F0', acc='horn'),
    dict(frame='#FFD48A', fl='#C9922A', ground='#FFF6DE', skin='deep', hair='curly', hc='#3C2A25', hl='#22150F',
         iris='#5F9E77', top='#FF9EC4', acc='stars'),
    dict(frame='#B8EBD2', fl='#4FAE84', ground='#EFFBF5', skin='tan', hair='buns', hc='#F2C46B', hl='#B4842A',
         iris='#6E8FD0', top='#FFB27A', acc='flower'),
    dict(frame='#FFC2A8', fl='#D67A58', ground='#FFF1EA', skin='medium', hair='bob', hc='#FF9EC4', hl='#C25A86',
         iris='#7A4B3A', top='#9EE6B8', acc='tiara'),
    dict(frame='#9CC9F5', fl='#4A86C4', ground='#EAF4FF', skin='fair', hair='pony', hc='#D9743A', hl='#8E4418',
         iris='#4E8EC9', top='#8CCBF5', acc='bow'),
    dict(frame='#8FE0DA', fl='#2E9A93', ground='#E8FAF8', skin='rich', hair='curly', hc='#2B1D1A', hl='#160D0B',
         iris='#7A4B3A', top='#C4A8F0', acc='horn'),
    dict(frame='#C9B2F0', fl='#7E5AB8', ground='#F3EEFE', skin='light', hair='short', hc='#4A3430', hl='#2A1B17',
         iris='#6B8F5A', top='#7FDCC4', acc='stars'),
    dict(frame='#A8B8F5', fl='#5A6CC4', ground='#EEF1FF', skin='tan', hair='long', hc='#B9A3E8', hl='#7A62B8',
         iris='#8A5A3C', top='#FFE27A', acc='tiara'),
]


def avatar_eye(x, y, iris, k):
    return ('<ellipse cx="{x}" cy="{y}" rx="9.5" ry="11" fill="#FFFFFF" stroke="#4A2040" stroke-width="2.2"/>'
            '<circle cx="{ix}" cy="{iy}" r="6.2" fill="{c}"/><circle cx="{ix}" cy="{iy}" r="3.2" fill="#3A1B33"/>'
            '<circle cx="{hx}" cy="{hy}" r="2.3" fill="#FFFFFF"/>'
            '<path d="M {a} {b} C {c1} {d} {e} {d} {f} {b}" fill="none" stroke="#4A2040" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M {o} {b} l {l} -4" fill="none" stroke="#4A2040" stroke-width="2.4" stroke-linecap="round"/>'
            ).format(x=x, y=y, ix=x + 0.8, iy=y + 2, c=iris, hx=x - 1.8, hy=y - 1, a=x - 10.5, b=y - 2,
                     c1=x - 8, d=y - 15, e=x + 8, f=x + 10.5, o=x + 10 * k, l=5 * k)


def hair_back(style, hc, hl):
    if style == 'long':
        return p('M 100 34 C 148 34 160 70 158 110 L 162 200 L 38 200 L 42 110 C 40 70 52 34 100 34 Z', hc, hl)
    if style == 'curly':
        circles = ''.join('<circle cx="%.1f" cy="%.1f" r="%g"/>' % (100 + 52 * math.cos(a), 96 + 52 * math.sin(a), 16)
                          for a in [math.pi + i * math.pi / 7 for i in range(8)] + [0.3, 0.75, math.pi - 0.3, math.pi - 0.75])
        sw = ''.join('<path d="M %.1f %.1f a 6 6 0 1 1 6 6"/>' % (96 + 56 * math.cos(a), 92 + 54 * math.sin(a))
                     for a in [math.pi + i * math.pi / 5 for i in range(6)] + [0.5, math.pi - 0.5])
        return ('<g fill="%s" stroke="%s" stroke-width="7">%s<ellipse cx="100" cy="96" rx="52" ry="52"/></g>'
                '<g fill="%s">%s<ellipse cx="100" cy="96" rx="52" ry="52"/></g>'
                '<g fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round">%s</g>'
                % (hl, hl, circles, hc, circles, S.shade(hc, 1.35), sw))
    if style == 'bob':
        return p('M 100 36 C 146 36 156 72 154 108 C 154 128 150 140 140 146 L 60 146 C 50 140 46 128 46 108 C 44 72 54 36 100 36 Z', hc, hl)
    if style == 'buns':
        return (p('M 100 40 C 140 40 152 72 150 104 L 50 104 C 48 72 60 40 100 40 Z', hc, hl) +
                '<circle cx="56" cy="42" r="22" fill="%s" stroke="%s" stroke-width="3.5"/>'
                '<circle cx="144" cy="42" r="22" fill="%s" stroke="%s" stroke-width="3.5"/>'
                '<path d="M 48 36 q 8 -8 18 -4 M 136 32 q 10 -4 18 4" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
                % (hc, hl, hc, hl, hl))
    if style == 'pony':
        return (p('M 138 58 C 172 50 184 90 170 128 C 164 144 168 160 176 170 C 154 166 146 146 150 124 C 154 104 150 84 134 74 Z', hc, hl) +
                p('M 100 38 C 142 38 154 72 152 104 L 48 104 C 46 72 58 38 100 38 Z', hc, hl))
    if style == 'short':
        return p('M 100 36 C 146 36 154 70 150 104 L 50 104 C 46 70 54 36 100 36 Z', hc, hl)
    return ''


def hair_front(style, hc, hl):
    hi = S.shade(hc, 1.35)
    if style == 'long':
        return (p('M 58 98 C 52 56 78 40 100 40 C 130 40 150 58 144 100 C 134 82 120 70 96 70 C 82 70 70 80 58 98 Z', hc, hl) +
                '<path d="M 76 52 Q 98 42 122 50" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"/>' % hi)
    if style == 'curly':
        cs = [(64, 74, 15), (78, 58, 16), (98, 52, 17), (118, 56, 16), (134, 70, 15), (88, 70, 12), (110, 70, 12)]
        c = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % q for q in cs)
        sw = ''.join('<path d="M %d %d a 5 5 0 1 1 5 5"/>' % (x - 3, y - 2) for x, y, r in cs[:5])
        return ('<g fill="%s" stroke="%s" stroke-width="6">%s</g><g fill="%s">%s</g>'
                '<g fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round">%s</g>' % (hl, hl, c, hc, c, hi, sw))
    if style == 'bob':
        return (p('M 56 108 C 50 60 76 42 100 42 C 124 42 150 60 144 108 C 140 96 138 84 134 78 L 66 78 C 62 84 60 96 56 108 Z', hc, hl) +
                '<path d="M 74 54 Q 98 44 124 52" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"/>' % hi)
    if style in ('buns', 'short'):
        return (p('M 58 96 C 54 58 78 44 100 44 C 126 44 148 60 142 96 C 132 78 112 74 102 62 C 94 76 74 82 58 96 Z', hc, hl) +
                '<path d="M 78 56 Q 96 48 116 52" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round" opacity="0.8"/>' % hi)
    if style == 'pony':
        return (p('M 58 98 C 52 58 78 42 102 42 C 128 42 148 60 142 96 C 124 90 104 80 92 64 C 84 80 72 90 58 98 Z', hc, hl) +
                '<circle cx="140" cy="62" r="7" fill="#FF8FB1" stroke="#D4587E" stroke-width="2.5"/>'
                '<path d="M 76 54 Q 98 44 122 52" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"/>' % hi)
    return ''


def accessory(kind):
    if kind == 'horn':
        return (p('M 56 72 C 70 46 130 46 144 72', 'none', '#C5417E', 9) +
                p('M 56 72 C 70 46 130 46 144 72', 'none', '#FF9EC4', 4.5) +
                p('M 90 52 L 100 14 L 110 52 Z', '#FFE27A', '#C9922A', 3) +
                '<path d="M 93 42 L 107 38 M 96 30 L 104 27" stroke="#C9922A" stroke-width="2" stroke-linecap="round"/>' +
                p('M 74 54 L 68 36 L 84 48 Z', '#FFFFFF', '#C0A8C8', 2.5) + p('M 126 54 L 132 36 L 116 48 Z', '#FFFFFF', '#C0A8C8', 2.5))
    if kind == 'stars':
        return (p(round_star(134, 58, 12), '#FFE27A', '#C9922A', 2.5) + p(round_star(118, 46, 8), '#FFB3CF', '#D4587E', 2.2) +
                '<circle cx="131" cy="55" r="2" fill="#FFFFFF"/>')
    if kind == 'flower':
        pet = ''.join('<circle cx="%.1f" cy="%.1f" r="6.5"/>' % (64 + 8 * math.cos(math.radians(a)), 64 + 8 * math.sin(math.radians(a)))
                      for a in range(-90, 270, 72))
        return ('<g fill="#FFB3CF" stroke="#D4587E" stroke-width="2.2">%s</g><circle cx="64" cy="64" r="5" fill="#FFE27A" stroke="#C9922A" stroke-width="1.8"/>' % pet)
    if kind == 'tiara':
        return (p('M 72 56 L 78 38 L 89 50 L 100 30 L 111 50 L 122 38 L 128 56 Q 100 48 72 56 Z', '#FFE27A', '#C9922A', 3) +
                '<circle cx="100" cy="44" r="4.5" fill="#8CCBF5" stroke="#4A90C4" stroke-width="1.8"/>'
                '<circle cx="80" cy="48" r="2.8" fill="#FFB3CF"/><circle cx="120" cy="48" r="2.8" fill="#FFB3CF"/>')
    if kind == 'bow':
        return (p('M 130 52 C 120 36 106 42 110 56 C 114 68 124 62 130 52 Z', '#8CCBF5', '#4A86C4', 2.5) +
                p('M 130 52 C 144 40 156 50 150 62 C 144 72 134 64 130 52 Z', '#8CCBF5', '#4A86C4', 2.5) +
                '<circle cx="130" cy="53" r="5" fill="#B8DDFB" stroke="#4A86C4" stroke-width="2.2"/>')
    return ''


def avatar(i):
    a = AVATARS[i - 1]
    top, line, blush = SKIN[a['skin']]
    q = 'cav%d' % i
    defs = (lg(q + 'f', [(0, S.shade(a['frame'], 1.25)), (1, a['frame'])]) +
            lg(q + 'g', [(0, a['ground']), (1, S.shade(a['frame'], 1.55))]) +
            '<clipPath id="%sc"><circle cx="100" cy="100" r="80"/></clipPath>' % q)
    out = ['<circle cx="100" cy="100" r="95" fill="url(#%sf)" stroke="%s" stroke-width="4"/>' % (q, a['fl'])]
    # little twinkles on the frame
    for ang in (-130, -50, 40, 140):
        x, y = 100 + 88 * math.cos(math.radians(ang)), 100 + 88 * math.sin(math.radians(ang))
        out.append('<path d="%s" fill="#FFFFFF" opacity="0.9"/>' % sparkle(x, y, 5))
    out.append('<circle cx="100" cy="100" r="80" fill="url(#%sg)" stroke="%s" stroke-width="3.5"/>' % (q, a['fl']))
    g = ['<g clip-path="url(#%sc)">' % q]
    g.append('<g fill="#FFFFFF" opacity="0.7">%s%s</g>' % (
        '<path d="%s"/>' % sparkle(44, 60, 6), '<path d="%s"/>' % sparkle(160, 120, 5)))
    g.append(hair_back(a['hair'], a['hc'], a['hl']))
    # shoulders in a top of their own colour, then the neck
    g.append(p('M 30 200 C 30 168 56 156 100 156 C 144 156 170 168 170 200 Z', a['top'], S.line(a['top'])))
    g.append(p('M 86 126 L 86 160 Q 100 170 114 160 L 114 126 Z', top, line))
    g.append(p('M 72 158 Q 100 176 128 158', 'none', S.line(a['top']), 3))
    # ears, head, face
    g.append('<ellipse cx="58" cy="104" rx="8" ry="12" fill="%s" stroke="%s" stroke-width="3"/>' % (top, line))
    g.append('<ellipse cx="142" cy="104" rx="8" ry="12" fill="%s" stroke="%s" stroke-width="3"/>' % (top, line))
    g.append('<ellipse cx="100" cy="94" rx="43" ry="50" fill="%s" stroke="%s" stroke-width="3.5"/>' % (top, line))
    g.append('<g fill="%s" opacity="0.55"><ellipse cx="74" cy="114" rx="9" ry="5.5"/><ellipse cx="126" cy="114" rx="9" ry="5.5"/></g>' % blush)
    brow = S.shade(a['hl'], 1.1) if a['hair'] != 'bob' else '#7A4B3A'
    g.append('<path d="M 74 78 Q 84 73 93 76 M 107 76 Q 116 73 126 78" fill="none" stroke="%s" stroke-width="3.2" stroke-linecap="round"/>' % brow)
    g.append(avatar_eye(83, 97, a['iris'], -1) + avatar_eye(117, 97, a['iris'], 1))
    g.append('<path d="M 97 110 Q 100 113 103 110" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % line)
    g.append(p('M 88 120 Q 100 134 112 120 Q 100 124 88 120 Z', '#D9587E', '#A8365A', 2.4))
    g.append('<path d="M 94 126 Q 100 130 106 126" fill="none" stroke="#F28AA6" stroke-width="2.4" stroke-linecap="round"/>')
    g.append(hair_front(a['hair'], a['hc'], a['hl']))
    g.append(accessory(a['acc']))
    g.append('</g>')
    out += g
    out.append('<circle cx="100" cy="100" r="80" fill="none" stroke="%s" stroke-width="3.5"/>' % a['fl'])
    out.append('<path d="M 38 62 A 72 72 0 0 1 70 32" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.55"/>')
    side = 'player' if i <= 4 else 'opponent'
    text = S.svg_doc(200, 200, '\n'.join(out), defs,
                     'Contest profile picture %d (%s side): a smiling face with %s hair in a round %s frame.'
                     % (i, side, a['hair'], 'warm pastel' if i <= 4 else 'cool'))
    S.write(os.path.join(OUT, 'avatar_%d.svg' % i), text)


# --- backdrops ----------------------------------------------------------------------

W, H = 1920, 1080


def twinkles(rng, n, box, avoid, colour='#FFFFFF', rmin=6, rmax=16, opacity=0.9):
    x0, y0, x1, y1 = box
    out = []
    k = 0
    while len(out) < n and k < n * 20:
        k += 1
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]:
            continue
        r = rng.uniform(rmin, rmax)
        if rng.random() < 0.45:
            out.append('<path d="%s" fill="%s" opacity="%.2f"/>' % (sparkle(x, y, r), colour, opacity))
        else:
            out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="%s" opacity="%.2f"/>' % (x, y, r * 0.25, colour, opacity * 0.8))
    return ''.join(out)


def big_cloud(x, y, w, fill='#FFFFFF', line='#B9C6EC', w_line=4, shade_col='#E6EAFB'):
    return (p(cloud(x, y, w), fill, line, w_line) +
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.8"/>' % (x, y + w * 0.15, w * 0.3, w * 0.045, shade_col) +
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.9"/>' % (x - w * 0.18, y - w * 0.14, w * 0.08, w * 0.04))


def backdrop_1():
    """Cloud runway: a lilac-to-pink sky full of stars, a runway of cloud puffs
    running back to a glowing star gate, fluffy clouds at the sides."""
    rng = random.Random(11)
    defs = (lg('b1sky', [(0, '#BFA8F0'), (0.55, '#F4C6E6'), (1, '#FFE6F0')]) +
            lg('b1run', [(0, '#F6EEFF'), (1, '#FFFFFF')]) +
            lg('b1floor', [(0, '#E9DDFB'), (1, '#D4C2F4')]) +
            '<radialGradient id="b1glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF6D8" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#FFF6D8" stop-opacity="0"/></radialGradient>')
    out = ['<rect width="1920" height="1080" fill="url(#b1sky)"/>']
    out.append(twinkles(rng, 70, (40, 30, 1880, 560), (700, 200, 1220, 700)))
    # the star gate far behind, glowing
    out.append('<ellipse cx="960" cy="560" rx="420" ry="240" fill="url(#b1glow)"/>')
    gate = 'M 800 640 L 800 470 C 800 370 880 320 960 320 C 1040 320 1120 370 1120 470 L 1120 640'
    out.append(p(gate, 'none', '#D7A93C', 22) + p(gate, 'none', '#FFE08A', 14))
    for k in range(9):
        t = k / 8
        a = math.pi + math.pi * t
        x, y = 960 + 160 * math.cos(a), 470 + 150 * math.sin(a)
        out.append(p(round_star(x, y, 16 if k % 2 else 22), '#FFE27A', '#C9922A', 3.5))
    # the floor of cloud and the runway in perspective
    out.append('<path d="M 0 640 C 300 610 600 620 960 628 C 1320 620 1620 610 1920 640 L 1920 1080 L 0 1080 Z" fill="url(#b1floor)"/>')
    out.append(p('M 880 636 L 1040 636 L 1560 1080 L 360 1080 Z', 'url(#b1run)', '#C8B4EE', 4))
    for k, y in enumerate((690, 770, 870, 990)):
        t = (y - 636) / 444.0
        half = 80 + 520 * t
        out.append('<path d="M %g %g L %g %g" stroke="#E2D4FA" stroke-width="%g" stroke-linecap="round"/>' % (960 - half * 0.92, y, 960 + half * 0.92, y, 3 + 3 * t))
    # cloud puffs along both edges of the runway
    for k in range(9):
        t = k / 8
        y = 650 + 430 * t ** 1.2
        half = 80 + 520 * (y - 636) / 444.0
        w = 70 + 170 * t
        for s in (-1, 1):
            out.append(big_cloud(960 + s * (half + w * 0.2), y, w, '#FFFFFF', '#C8B4EE', 3 + 2 * t, '#F1E9FF'))
    # big clouds on the sides of the sky
    for x, y, w in ((150, 300, 380), (330, 520, 300), (1770, 280, 400), (1590, 520, 300), (80, 620, 260), (1850, 640, 260)):
        out.append(big_cloud(x, y, w, '#FFFFFF', '#C8B4EE', 4, '#F1E9FF'))
    # a few stars hanging on ribbons in the top corners
    for x, ln in ((260, 120), (420, 70), (1500, 90), (1660, 130)):
        out.append('<path d="M %d 0 L %d %d" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>' % (x, x, ln))
        out.append(p(round_star(x, ln + 28, 30), '#FFE27A', '#C9922A', 4))
        out.append('<circle cx="%d" cy="%d" r="5" fill="#FFFFFF"/>' % (x - 8, ln + 20))
    out.append(twinkles(rng, 16, (0, 660, 1920, 1080), (500, 640, 1420, 1080), '#FFFFFF', 8, 14))
    return defs, '\n'.join(out)


def backdrop_2():
    """Rainbow castle hall: a pastel hall with arched windows and columns, a rainbow
    arch over the back wall, pennants, and a tiled floor."""
    rng = random.Random(7)
    defs = (lg('b2wall', [(0, '#F7D9EC'), (1, '#FBE8F2')]) +
            lg('b2floor', [(0, '#EBD9F6'), (1, '#D8C2EF')]) +
            lg('b2win', [(0, '#BFE4FB'), (1, '#F5E0FA')]) +
            lg('b2col', [(0, '#FFFFFF'), (0.5, '#F1E6F7'), (1, '#DCCBEA')], 1, 0))
    out = ['<rect width="1920" height="1080" fill="url(#b2wall)"/>']
    # a soft brick pattern on the wall
    for r in range(12):
        y = 40 + r * 58
        off = 0 if r % 2 else 60
        for x in range(-60 + off, 1960, 120):
            out.append('<rect x="%d" y="%d" width="112" height="50" rx="14" fill="#FFFFFF" opacity="0.22"/>' % (x, y))
    # the rainbow arch over the back wall
    for k, (c, l) in enumerate(zip(RAINBOW, RAINBOW_L)):
        r = 600 - k * 34
        out.append('<path d="M %g 720 A %g %g 0 0 1 %g 720" fill="none" stroke="%s" stroke-width="34"/>' % (960 - r, r, r * 0.86, 960 + r, c))
    out.append('<path d="M 360 720 A 600 516 0 0 1 1560 720" fill="none" stroke="%s" stroke-width="4"/>' % RAINBOW_L[0])
    out.append('<path d="M 564 720 A 396 340.56 0 0 1 1356 720" fill="none" stroke="%s" stroke-width="4"/>' % RAINBOW_L[5])
    # arched windows with a starry sky, two each side
    for x in (70, 330, 1430, 1690):
        d = 'M %d 640 L %d 300 C %d 210 %d 210 %d 300 L %d 640 Z' % (x, x, x + 10, x + 150, x + 160, x + 160)
        out.append(p(d, 'url(#b2win)', '#B89AD8', 10))
        out.append('<path d="M %d 300 L %d 640 M %d 440 L %d 440" stroke="#B89AD8" stroke-width="8"/>' % (x + 80, x + 80, x, x + 160))
        out.append('<path d="%s" fill="#FFFFFF" opacity="0.85"/><path d="%s" fill="#FFFFFF" opacity="0.85"/>' % (
            sparkle(x + 40, 360, 12), sparkle(x + 120, 520, 10)))
        out.append(p(round_star(x + 120, 330, 12), '#FFE27A', '#C9922A', 3))
    # columns between the windows
    for x in (250, 510, 1350, 1610):
        out.append(p('M %d 640 L %d 150 L %d 150 L %d 640 Z' % (x, x, x + 60, x + 60), 'url(#b2col)', '#B89AD8', 4))
        out.append(p('M %d 150 L %d 120 L %d 120 L %d 150 Z' % (x - 14, x - 14, x + 74, x + 74), '#FFFFFF', '#B89AD8', 4))
        out.append(p('M %d 640 L %d 670 L %d 670 L %d 640 Z' % (x - 14, x - 14, x + 74, x + 74), '#FFFFFF', '#B89AD8', 4))
        for k in range(4):
            out.append('<path d="M %d 170 L %d 620" stroke="#DCCBEA" stroke-width="3"/>' % (x + 12 + k * 12, x + 12 + k * 12))
    # pennant garlands across the top
    for x0, x1, sag in ((0, 960, 90), (960, 1920, 90)):
        pts = []
        for k in range(9):
            t = k / 8
            x = x0 + (x1 - x0) * t
            y = 40 + sag * 4 * t * (1 - t)
            pts.append((x, y))
        out.append('<path d="M %g %g Q %g %g %g %g" fill="none" stroke="#B89AD8" stroke-width="4"/>' % (x0, 40, (x0 + x1) / 2, 40 + sag * 2, x1, 40))
        for k, (x, y) in enumerate(pts[:-1]):
            nx, ny = pts[k + 1]
            mx, my = (x + nx) / 2, (y + ny) / 2
            c = RAINBOW[k % 6]
            out.append(p('M %g %g L %g %g L %g %g Z' % (x + 8, y + 2, nx - 8, ny + 2, mx, my + 70), c, RAINBOW_L[k % 6], 3.5))
    # the floor: pastel tiles in perspective and a soft carpet glow
    out.append('<rect x="0" y="700" width="1920" height="380" fill="url(#b2floor)"/>')
    out.append('<path d="M 0 700 L 1920 700" stroke="#B89AD8" stroke-width="6"/>')
    for k in range(-12, 13):
        out.append('<path d="M %g 700 L %g 1080" stroke="#C9B2E6" stroke-width="3" opacity="0.8"/>' % (960 + k * 90, 960 + k * 230))
    y = 700
    for k in range(6):
        y += 18 + k * 14
        out.append('<path d="M 0 %g L 1920 %g" stroke="#C9B2E6" stroke-width="3" opacity="0.8"/>' % (y, y))
    out.append('<ellipse cx="960" cy="900" rx="640" ry="110" fill="#FFFFFF" opacity="0.35"/>')
    # clouds where the rainbow touches the floor
    for x in (386, 1534):
        out.append(big_cloud(x, 700, 280, '#FFFFFF', '#C8B4EE', 4, '#F1E9FF'))
    out.append(twinkles(rng, 24, (60, 720, 1860, 1060), (420, 720, 1500, 1060), '#FFFFFF', 8, 14))
    return defs, '\n'.join(out)


def backdrop_3():
    """Moonlit garden stage: a twilight-lilac sky with a big smiling-soft moon,
    hedges and flower bushes at the sides, fairy lights, and a round stage."""
    rng = random.Random(3)
    defs = (lg('b3sky', [(0, '#5E6BC2'), (0.6, '#A993DE'), (1, '#E6C6EC')]) +
            lg('b3hedge', [(0, '#8ED6B4'), (1, '#5DAE8E')]) +
            lg('b3grass', [(0, '#9FDCC0'), (1, '#7CC6A6')]) +
            lg('b3stage', [(0, '#FFF4E6'), (1, '#F2DCEB')]) +
            '<radialGradient id="b3moon" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF6D8" stop-opacity="0.85"/>'
            '<stop offset="1" stop-color="#FFF6D8" stop-opacity="0"/></radialGradient>')
    out = ['<rect width="1920" height="1080" fill="url(#b3sky)"/>']
    out.append(twinkles(rng, 90, (20, 20, 1900, 600), (640, 260, 1280, 700), '#FFF6D8', 6, 16))
    # the moon, high on the left, with its glow
    out.append('<circle cx="430" cy="230" r="230" fill="url(#b3moon)"/>')
    out.append('<circle cx="430" cy="230" r="110" fill="#FFF3C4" stroke="#E0B84E" stroke-width="4"/>')
    out.append('<g fill="#F6DE98"><circle cx="392" cy="200" r="18"/><circle cx="460" cy="270" r="24"/><circle cx="470" cy="188" r="10"/></g>')
    # a few bright stars
    for x, y, r in ((1460, 150, 26), (1640, 300, 18), (1260, 90, 14), (760, 110, 16), (1800, 120, 14)):
        out.append(p(round_star(x, y, r), '#FFE9A0', '#D4A93A', 3))
    # far hedge line and grass
    out.append(p('M 0 620 C 120 570 240 590 360 600 C 480 560 560 590 640 610 L 1280 610 C 1360 590 1440 560 1560 600 '
                 'C 1680 590 1800 570 1920 620 L 1920 1080 L 0 1080 Z', 'url(#b3hedge)', '#3E8E6E', 4))
    out.append('<rect x="0" y="700" width="1920" height="380" fill="url(#b3grass)"/>')
    out.append('<path d="M 0 700 L 1920 700" stroke="#4F9E7E" stroke-width="4"/>')
    # hedge walls with flower bushes on both sides
    for s in (-1, 1):
        x0 = 0 if s < 0 else 1920
        d = 'M %g 1080 L %g 560 C %g 480 %g 470 %g 500 C %g 470 %g 480 %g 560 L %g 1080 Z' % (
            x0, x0, x0 - s * 40, x0 - s * 150, x0 - s * 210, x0 - s * 290, x0 - s * 360, x0 - s * 380, x0 - s * 420)
        out.append(p(d, 'url(#b3hedge)', '#3E8E6E', 5))
        for k in range(14):
            y = rng.uniform(590, 1040)
            x = x0 - s * rng.uniform(30, 330 + 40 * (y - 590) / 450)
            c = ('#FFB3CF', '#FFFFFF', '#C4A8F0', '#FFE27A')[k % 4]
            pet = ''.join('<circle cx="%.1f" cy="%.1f" r="9"/>' % (x + 11 * math.cos(math.radians(a)), y + 11 * math.sin(math.radians(a)))
                          for a in range(-90, 270, 72))
            out.append('<g fill="%s" stroke="%s" stroke-width="3">%s</g><circle cx="%.1f" cy="%.1f" r="6" fill="#FFD27A" stroke="#C9922A" stroke-width="2"/>'
                       % (c, S.line(c), pet, x, y))
    # lanterns on posts
    for x in (440, 1440):
        out.append(p('M %d 760 L %d 470' % (x, x), 'none', '#6E5A9E', 10))
        out.append(p('M %d 470 Q %d 440 %d 440' % (x, x, x + 40), 'none', '#6E5A9E', 8))
        out.append('<circle cx="%d" cy="495" r="80" fill="url(#b3moon)"/>' % (x + 40))
        out.append(p('M %d 460 L %d 460 L %d 530 L %d 530 Z' % (x + 22, x + 58, x + 62, x + 18), '#FFF3C4', '#C9922A', 4))
        out.append(p('M %d 460 L %d 448 L %d 448 L %d 460 Z' % (x + 22, x + 30, x + 50, x + 58), '#C4A8F0', '#7E5AB8', 3))
    # fairy lights strung across the top
    for x0, x1 in ((0, 700), (700, 1300), (1300, 1920)):
        out.append('<path d="M %d 30 Q %g 170 %d 30" fill="none" stroke="#4E4A8E" stroke-width="3"/>' % (x0, (x0 + x1) / 2, x1))
        for k in range(1, 10):
            t = k / 10
            x = x0 + (x1 - x0) * t
            y = 30 + 2 * t * (1 - t) * 140
            c = RAINBOW[k % 6]
            out.append('<circle cx="%.0f" cy="%.0f" r="18" fill="%s" opacity="0.3"/><circle cx="%.0f" cy="%.0f" r="8" fill="%s" stroke="%s" stroke-width="2.5"/>'
                       % (x, y + 10, c, x, y + 10, c, RAINBOW_L[k % 6]))
    # the round stage: a low cream platform with a scalloped pink skirt
    out.append('<ellipse cx="960" cy="1010" rx="760" ry="150" fill="#E8B6D4" stroke="#B9689A" stroke-width="5"/>')
    out.append('<ellipse cx="960" cy="960" rx="760" ry="150" fill="url(#b3stage)" stroke="#C9A8C4" stroke-width="5"/>')
    out.append('<path d="M 200 960 L 200 1000 M 1720 960 L 1720 1000" stroke="#B9689A" stroke-width="5"/>')
    out.append('<ellipse cx="960" cy="960" rx="600" ry="100" fill="none" stroke="#F6E2EE" stroke-width="6"/>')
    out.append(twinkles(rng, 12, (300, 860, 1620, 1060), (600, 820, 1320, 1080), '#FFFFFF', 6, 12, 0.7))
    return defs, '\n'.join(out)


def lollipop_tree(x, y_ground, h, puff, rng):
    """A cotton-candy tree: a striped candy trunk under a fluffy puff of circles."""
    top = y_ground - h
    out = [p('M %g %g L %g %g' % (x, y_ground, x, top + 40), 'none', '#C98AA8', 22),
           p('M %g %g L %g %g' % (x, y_ground, x, top + 40), 'none', '#FFF4E6', 15)]
    for k in range(int((h - 40) / 46)):
        yy = y_ground - 20 - k * 46
        out.append('<path d="M %g %g L %g %g" stroke="#FF8FB1" stroke-width="9" stroke-linecap="round"/>' % (x - 6, yy + 6, x + 6, yy - 6))
    fill, line = puff
    r = h * 0.24
    blobs = [(0, 0, 1.0), (-0.8, 0.35, 0.72), (0.8, 0.35, 0.72), (-0.45, -0.55, 0.7), (0.5, -0.5, 0.66), (0, 0.55, 0.7)]
    c = ''.join('<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (x + dx * r, top + dy * r, s * r) for dx, dy, s in blobs)
    out.append('<g fill="%s" stroke="%s" stroke-width="9">%s</g><g fill="%s">%s</g>' % (line, line, c, fill, c))
    out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" opacity="0.55"/>' % (x - r * 0.35, top - r * 0.35, r * 0.28))
    for k in range(5):
        a = rng.uniform(0, 2 * math.pi)
        rr = rng.uniform(0.2, 0.9) * r
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
            x + rr * math.cos(a), top + rr * math.sin(a) * 0.8, rng.uniform(4, 7), ('#FFFFFF', '#FFE27A', '#8CCBF5')[k % 3]))
    return ''.join(out)


def swirl_pop(x, y_ground, h, r, c1, c2):
    """A swirl lollipop on a white stick with a little bow."""
    cy = y_ground - h
    out = [p('M %g %g L %g %g' % (x, y_ground, x, cy), 'none', '#C9B8D8', 13),
           p('M %g %g L %g %g' % (x, y_ground, x, cy), 'none', '#FFFFFF', 7)]
    out.append('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="5"/>' % (x, cy, r, c1, S.line(c1)))
    pts = []
    for k in range(80):
        t = k / 79
        a = t * 3.2 * 2 * math.pi
        rr = r * 0.9 * t
        pts.append('%.1f %.1f' % (x + rr * math.cos(a), cy + rr * math.sin(a)))
    out.append('<path d="M %s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (' L '.join(pts), c2, r * 0.2))
    out.append('<path d="M %g %g A %g %g 0 0 1 %g %g" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
               % (x - r * 0.7, cy - r * 0.2, r * 0.75, r * 0.75, x - r * 0.15, cy - r * 0.72))
    by = cy + r + 10
    out.append(p('M %g %g C %g %g %g %g %g %g Z' % (x, by, x - 26, by - 18, x - 30, by + 14, x, by), '#FF8FB1', '#D4587E', 3))
    out.append(p('M %g %g C %g %g %g %g %g %g Z' % (x, by, x + 26, by - 18, x + 30, by + 14, x, by), '#FF8FB1', '#D4587E', 3))
    return ''.join(out)


def candy_cane(x, y_ground, h, flip=1):
    top = y_ground - h
    d = 'M %g %g L %g %g C %g %g %g %g %g %g' % (x, y_ground, x, top + 40, x, top - 10, x + flip * 70, top - 10, x + flip * 70, top + 30)
    return (p(d, 'none', '#D4587E', 30) + p(d, 'none', '#FFFFFF', 22) +
            '<path d="%s" fill="none" stroke="#FF6F9E" stroke-width="22" stroke-dasharray="16 20"/>' % d)


def gumdrop(x, y, r, c):
    return (p('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' % (
        x - r, y, x - r, y - r * 1.5, x + r, y - r * 1.5, x + r, y, x + r * 0.5, y + r * 0.25, x - r * 0.5, y + r * 0.25, x - r, y),
        c, S.line(c), 4) +
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.6"/>' % (x - r * 0.35, y - r * 0.7, r * 0.22, r * 0.14) +
        ''.join('<circle cx="%.1f" cy="%.1f" r="2.2" fill="#FFFFFF" opacity="0.85"/>' % (x + dx * r, y - dy * r)
                for dx, dy in ((0.2, 0.9), (0.5, 0.4), (-0.1, 0.3), (-0.55, 0.45))))


def backdrop_4():
    """Candy-cloud meadow at sunset: a peach-and-pink sunset sky with a soft
    sun going down behind gumdrop hills, pink cotton-candy clouds, cotton-candy
    trees, swirl lollipops and candy canes at the sides, and a mint meadow with
    a pale path of sugar stones."""
    rng = random.Random(44)
    defs = (lg('b4sky', [(0, '#B9A2EC'), (0.38, '#F2B4DA'), (0.62, '#FFC8B8'), (0.75, '#FFE2B8')]) +
            lg('b4meadow', [(0, '#C4F0D8'), (1, '#92D8B8')]) +
            lg('b4path', [(0, '#FFF1E4'), (1, '#FFE4EE')]) +
            lg('b4sun', [(0, '#FFF6CC'), (1, '#FFD39A')]) +
            '<radialGradient id="b4glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF4CF" stop-opacity="0.95"/>'
            '<stop offset="0.5" stop-color="#FFE3C4" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#FFD6D0" stop-opacity="0"/></radialGradient>')
    out = ['<rect width="1920" height="1080" fill="url(#b4sky)"/>']
    out.append(twinkles(rng, 60, (20, 20, 1900, 380), (620, 120, 1300, 700), '#FFFFFF', 6, 15))
    # the setting sun behind the hills, with a wide glow and soft bands
    out.append('<ellipse cx="960" cy="600" rx="640" ry="400" fill="url(#b4glow)"/>')
    out.append('<circle cx="960" cy="600" r="170" fill="url(#b4sun)" stroke="#F2B070" stroke-width="4"/>')
    for k, y in enumerate((560, 596, 628)):
        out.append('<path d="M %g %g L %g %g" stroke="#FFF8E0" stroke-width="%d" stroke-linecap="round" opacity="0.7"/>'
                   % (960 - 150 + k * 8, y, 960 + 150 - k * 8, y, 8 - k * 2))
    # thin pink cloud streaks across the glow, away from the contestants' heads
    for x, y, w in ((700, 470, 260), (1230, 430, 300), (960, 390, 200)):
        out.append('<rect x="%g" y="%g" width="%g" height="16" rx="8" fill="#FFD0E2" opacity="0.75"/>' % (x - w / 2, y, w))
    # cotton-candy clouds in the sky at the sides and top
    for x, y, w, c in ((170, 160, 360, '#FFD6E8'), (470, 80, 240, '#E8DCFF'), (1760, 170, 380, '#E8DCFF'),
                       (1290, 60, 230, '#FFD6E8'), (90, 400, 260, '#FFE6D6'), (1850, 420, 250, '#FFD6E8')):
        out.append(big_cloud(x, y, w, c, S.line(c), 4, '#FFFFFF'))
    # rainbow-sprinkle hot-air balloon high on the right
    bx, by = 0, 0
    out.append('<g transform="translate(1530 150) scale(0.8)">')
    out.append(p('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' % (
        bx, by + 80, bx - 80, by + 20, bx - 70, by - 70, bx, by - 70, bx + 70, by - 70, bx + 80, by + 20, bx, by + 80),
        '#FFB3CF', '#D4587E', 4))
    out.append(p('M %g %g C %g %g %g %g %g %g' % (bx, by - 70, bx - 30, by - 40, bx - 26, by + 40, bx, by + 80), 'none', '#FFE27A', 10))
    out.append(p('M %g %g C %g %g %g %g %g %g' % (bx, by - 70, bx + 30, by - 40, bx + 26, by + 40, bx, by + 80), 'none', '#9EE6B8', 10))
    out.append('<path d="M %g %g L %g %g M %g %g L %g %g" stroke="#B9689A" stroke-width="3"/>' % (
        bx - 14, by + 74, bx - 12, by + 100, bx + 14, by + 74, bx + 12, by + 100))
    out.append(p('M %g %g L %g %g L %g %g L %g %g Z' % (bx - 16, by + 100, bx + 16, by + 100, bx + 12, by + 124, bx - 12, by + 124),
                 '#FFE2B8', '#C98A5A', 3))
    out.append('</g>')
    # far gumdrop hills on the horizon, covering the sun's foot
    hills = [(-60, 300, '#F7B8D4'), (260, 260, '#D6C4F5'), (560, 240, '#FFD1B0'), (820, 220, '#F7B8D4'),
             (1100, 220, '#D6C4F5'), (1360, 240, '#FFD1B0'), (1660, 260, '#F7B8D4'), (1980, 300, '#D6C4F5')]
    for x, w, c in hills:
        out.append(p('M %g 700 C %g %g %g %g %g 700 Z' % (x - w / 2, x - w * 0.42, 700 - w * 0.62, x + w * 0.42, 700 - w * 0.62, x + w / 2),
                     c, S.shade(c, 0.8), 4))
        out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.45"/>' % (x - w * 0.16, 700 - w * 0.36, w * 0.08, w * 0.04))
    # the meadow and a pale path of sugar stones to the hills
    out.append('<path d="M 0 680 C 320 660 640 672 960 676 C 1280 672 1600 660 1920 680 L 1920 1080 L 0 1080 Z" fill="url(#b4meadow)" stroke="#5FB592" stroke-width="4"/>')
    out.append(p('M 900 680 L 1020 680 C 1140 800 1300 940 1420 1080 L 500 1080 C 620 940 780 800 900 680 Z', 'url(#b4path)', '#E8B9C8', 4))
    for k in range(7):
        t = k / 6
        y = 700 + 360 * t ** 1.3
        half = 60 + 400 * (y - 680) / 400
        for s in (-1, 1):
            out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="3"/>' % (
                960 + s * half * 0.9, y, 10 + 14 * t, 5 + 7 * t, RAINBOW[(k + (s > 0) * 3) % 6], RAINBOW_L[(k + (s > 0) * 3) % 6]))
    # sprinkles and little sugar flowers in the grass, kept to the sides
    for k in range(46):
        x = rng.choice((rng.uniform(20, 480), rng.uniform(1440, 1900)))
        y = rng.uniform(710, 1060)
        a = rng.uniform(0, 180)
        out.append('<rect x="%.0f" y="%.0f" width="18" height="6" rx="3" fill="%s" transform="rotate(%.0f %.0f %.0f)"/>'
                   % (x - 9, y - 3, RAINBOW[k % 6], a, x, y))
    # cotton-candy trees, lollipops and candy canes at the edges
    out.append(lollipop_tree(120, 860, 520, ('#FFC2DC', '#D98AB0'), rng))
    out.append(lollipop_tree(1800, 860, 540, ('#D9C8F5', '#9E86D0'), rng))
    out.append(swirl_pop(300, 940, 290, 74, '#FFFFFF', '#FF8FB1'))
    out.append(swirl_pop(1620, 940, 300, 78, '#FFFFFF', '#8CCBF5'))
    out.append(candy_cane(40, 1080, 280, 1))
    out.append(candy_cane(1880, 1080, 280, -1))
    for x, y, r, c in ((190, 1010, 34, '#9EE6B8'), (380, 1050, 28, '#FFE27A'), (70, 1060, 30, '#C4A8F0'),
                       (1540, 1050, 30, '#FF8FB1'), (1740, 1010, 34, '#FFE27A'), (1870, 1060, 28, '#9EE6B8')):
        out.append(gumdrop(x, y, r, c))
    out.append(twinkles(rng, 14, (0, 700, 1920, 1080), (480, 680, 1440, 1080), '#FFFFFF', 8, 14))
    return defs, '\n'.join(out)


BACKDROPS = {'backdrop_1': backdrop_1, 'backdrop_2': backdrop_2, 'backdrop_3': backdrop_3, 'backdrop_4': backdrop_4}


def main():
    os.makedirs(OUT, exist_ok=True)
    for i in range(1, 9):
        avatar(i)
    for name, fn in BACKDROPS.items():
        defs, body = fn()
        S.write(os.path.join(OUT, name + '.svg'), S.svg_doc(W, H, body, defs, ' '.join(fn.__doc__.split())))
    print('wrote avatar_1..8 and backdrop_1..4 to', os.path.relpath(OUT, CONTENT))


if __name__ == '__main__':
    main()
