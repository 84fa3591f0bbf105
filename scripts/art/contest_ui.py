#!/usr/bin/env python3
"""Draws the fashion contest's interface pieces into content/art/contest/ui/:
the bonus gift tag, the judges' card with its three judge portraits, the lit
and unlit score stars, the VS badge, the results trophy, the opponent-search
ring and the chosen-picture frame, the round category buttons (idle and
selected), the translucent strip behind a row of item cards, and the contest's
item card.

No texts are drawn: every word and number is an object of the game's own.
Everything is transparent where nothing is drawn. Deterministic (no random).

Run from anywhere: python3 scripts/art/contest_ui.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import studio_svg as S  # noqa: E402
from art_shapes import RAINBOW, RAINBOW_L, round_star, sparkle  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'contest', 'ui')
PLUM = '#4A2040'
GOLD, GOLD_L, GOLD_HI = '#FFC83D', '#C98A00', '#FFE48F'


def p(d, fill, line, w=3.5, extra=''):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"%s/>'
            % (d, fill, line, w, extra))


def lg(gid, stops, x2=0, y2=1):
    s = ''.join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g">%s</linearGradient>' % (gid, x2, y2, s)


def rg(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (gid, cx, cy, r, s)


def twinkle(x, y, r, fill='#FFFFFF', line=None, op=1.0):
    st = ' stroke="%s" stroke-width="2" stroke-linejoin="round"' % line if line else ''
    return '<path d="%s" fill="%s"%s opacity="%g"/>' % (sparkle(x, y, r), fill, st, op)


def save(name, w, h, body, defs, comment):
    S.write(os.path.join(OUT, name + '.svg'), S.svg_doc(w, h, body, defs, comment))


# --- the gift tag ------------------------------------------------------------------

def gift_box(x, y, s=1.0):
    """A small wrapped present centred on (x, y): pink box, mint ribbon and bow."""
    def t(px, py):
        return x + px * s, y + py * s
    o = []
    # bow loops behind the lid
    o.append(p('M %g %g C %g %g %g %g %g %g Z' % (*t(0, -14), *t(-22, -34), *t(-24, -12), *t(0, -14)), '#9EE6C4', '#3E9E74', 3))
    o.append(p('M %g %g C %g %g %g %g %g %g Z' % (*t(0, -14), *t(22, -34), *t(24, -12), *t(0, -14)), '#9EE6C4', '#3E9E74', 3))
    # box and lid
    o.append(p('M %g %g L %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z' % (
        *t(-18, -4), *t(18, -4), *t(18, 20), *t(18, 24), *t(14, 24), *t(-14, 24), *t(-18, 24), *t(-18, 20)),
        '#FF9EC4', '#D4587E', 3.5))
    o.append(p('M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z' % (
        *t(-20, -16), *t(-22, -16), *t(-22, -13), *t(-22, -5), *t(-22, -2), *t(-19, -2), *t(19, -2), *t(22, -2),
        *t(22, -5), *t(22, -13), *t(22, -16), *t(19, -16)), '#FFB8D2', '#D4587E', 3.5))
    # ribbon bands
    o.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#9EE6C4" stroke="#3E9E74" stroke-width="2.5"/>'
             % (*t(-4.5, -15), 9 * s, 38.5 * s))
    o.append('<circle cx="%g" cy="%g" r="%g" fill="#C8F4DE" stroke="#3E9E74" stroke-width="2.5"/>' % (*t(0, -15), 5 * s))
    # dots on the paper and a shine
    for px, py in ((-11, 6), (11, 14), (-10, 18), (11, 3)):
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF" opacity="0.85"/>' % (*t(px, py), 2.2 * s))
    o.append('<path d="M %g %g L %g %g" stroke="#FFFFFF" stroke-width="%g" stroke-linecap="round" opacity="0.7"/>'
             % (*t(-16, -12), *t(-9, -12), 3 * s))
    return ''.join(o)


def gift_tag():
    body = ('<rect x="4" y="10" width="212" height="70" rx="35" fill="#3E9E74"/>'
            '<rect x="4" y="4" width="212" height="70" rx="35" fill="#F0FBF5" stroke="#3E9E74" stroke-width="4"/>'
            '<rect x="12" y="10" width="196" height="58" rx="29" fill="none" stroke="#FFC2DA" stroke-width="3" stroke-dasharray="1 9" stroke-linecap="round"/>'
            '<circle cx="42" cy="39" r="28" fill="#FFE3EE" stroke="#E07BA2" stroke-width="3.5"/>' +
            gift_box(42, 42, 0.92) +
            twinkle(66, 16, 7, '#FFFFFF', '#E07BA2'))
    save('gift_tag', 220, 84, body, '',
         'The badge of a bonus item (opening it pays coins): a wrapped gift on the left of a mint pill with a pink dotted '
         'inner line; the amount ("+100") is a text of its own, centred about 24 px right of the tag\'s centre (x 134, y 39), in plum #4A2040.')


# --- judges' card ------------------------------------------------------------------

def eye(x, y, r=6.5, iris='#5A3A6E'):
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF" opacity="0.8"/>'
            % (x, y, r, r * 1.15, iris, x - r * 0.35, y - r * 0.4, r * 0.38, x + r * 0.35, y + r * 0.45, r * 0.18))


def smile(x, y, w, colour=PLUM):
    return ('<path d="M %g %g Q %g %g %g %g" fill="none" stroke="%s" stroke-width="3.2" stroke-linecap="round"/>'
            % (x - w, y, x, y + w * 0.9, x + w, y, colour))


def cheeks(x, y, dx, colour='#FF9EB8'):
    return ('<g fill="%s" opacity="0.6"><ellipse cx="%g" cy="%g" rx="7" ry="4.5"/><ellipse cx="%g" cy="%g" rx="7" ry="4.5"/></g>'
            % (colour, x - dx, y, x + dx, y))


def unicorn_judge(cx, cy):
    o = []
    # mane behind
    for k, (dx, dy, r) in enumerate(((-30, -14, 16), (-34, 6, 14), (-28, 24, 13), (-18, -30, 14))):
        c = RAINBOW[(k * 2) % 6]
        o.append('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="3"/>' % (cx + dx, cy + dy, r, c, RAINBOW_L[(k * 2) % 6]))
    # ears
    o.append(p('M %g %g L %g %g L %g %g Z' % (cx - 22, cy - 22, cx - 20, cy - 46, cx - 6, cy - 28), '#FFFFFF', '#B9A6C9', 3))
    o.append(p('M %g %g L %g %g L %g %g Z' % (cx + 22, cy - 22, cx + 20, cy - 46, cx + 6, cy - 28), '#FFFFFF', '#B9A6C9', 3))
    o.append(p('M %g %g L %g %g L %g %g Z' % (cx + 18, cy - 26, cx + 18, cy - 39, cx + 10, cy - 29), '#FFC2DA', 'none', 0))
    # head and muzzle
    o.append('<ellipse cx="%g" cy="%g" rx="27" ry="29" fill="#FFFFFF" stroke="#B9A6C9" stroke-width="3.2"/>' % (cx, cy - 2))
    o.append('<ellipse cx="%g" cy="%g" rx="20" ry="12" fill="#FBE6F2" stroke="#D7B6CC" stroke-width="2.5"/>' % (cx, cy + 20))
    o.append('<g fill="#C98AA8"><ellipse cx="%g" cy="%g" rx="2.4" ry="3"/><ellipse cx="%g" cy="%g" rx="2.4" ry="3"/></g>'
             % (cx - 7, cy + 18, cx + 7, cy + 18))
    o.append(smile(cx, cy + 24, 6))
    # horn
    o.append(p('M %g %g L %g %g L %g %g Z' % (cx - 8, cy - 28, cx, cy - 52, cx + 8, cy - 28), GOLD_HI, GOLD_L, 3))
    o.append('<path d="M %g %g L %g %g M %g %g L %g %g" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
             % (cx - 5, cy - 34, cx + 5, cy - 38, cx - 3, cy - 42, cx + 3, cy - 45, GOLD_L))
    # forelock over the brow
    o.append(p('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' % (
        cx - 4, cy - 30, cx - 22, cy - 30, cx - 28, cy - 14, cx - 22, cy - 4, cx - 18, cy - 14, cx - 10, cy - 20, cx - 4, cy - 30),
        '#FF9EC4', '#D4587E', 2.5))
    o.append(eye(cx - 10, cy + 1, 5.5, '#8467BD') + eye(cx + 11, cy + 1, 5.5, '#8467BD'))
    o.append('<path d="M %g %g l -5 -3 M %g %g l 5 -3" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>'
             % (cx - 15, cy - 4, cx + 16, cy - 4, PLUM))
    o.append(cheeks(cx, cy + 10, 18))
    return ''.join(o)


def fairy_judge(cx, cy):
    o = []
    # little wings behind the head
    for s in (-1, 1):
        o.append(p('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' % (
            cx + s * 20, cy + 4, cx + s * 44, cy - 34, cx + s * 66, cy - 10, cx + s * 50, cy + 8,
            cx + s * 62, cy + 24, cx + s * 40, cy + 34, cx + s * 20, cy + 4), '#D6F5F0', '#6FBFB8', 2.8, ' opacity="0.95"'))
    # hair behind
    o.append(p('M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z' % (
        cx - 30, cy + 30, cx - 36, cy - 14, cx - 22, cy - 34, cx, cy - 34, cx + 30, cy + 30,
        cx + 36, cy - 14, cx + 22, cy - 34, cx, cy - 34), '#9EE6B8', '#4FAE78', 3))
    o.append('<ellipse cx="%g" cy="%g" rx="24" ry="27" fill="#E7B48E" stroke="#B97E58" stroke-width="3"/>' % (cx, cy + 2))
    # fringe and buns
    o.append('<circle cx="%g" cy="%g" r="11" fill="#9EE6B8" stroke="#4FAE78" stroke-width="3"/>' % (cx - 22, cy - 28))
    o.append('<circle cx="%g" cy="%g" r="11" fill="#9EE6B8" stroke="#4FAE78" stroke-width="3"/>' % (cx + 22, cy - 28))
    o.append(p('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' % (
        cx - 25, cy - 2, cx - 28, cy - 30, cx + 24, cy - 34, cx + 25, cy - 2,
        cx + 14, cy - 12, cx + 4, cy - 16, cx - 2, cy - 22, cx - 8, cy - 12, cx - 16, cy - 8, cx - 25, cy - 2),
        '#9EE6B8', '#4FAE78', 3))
    o.append('<path d="M %g %g Q %g %g %g %g" fill="none" stroke="#D6F8E4" stroke-width="3" stroke-linecap="round"/>'
             % (cx - 14, cy - 20, cx - 2, cy - 28, cx + 12, cy - 24))
    # tiny tiara star
    o.append(p(round_star(cx + 12, cy - 26, 7), GOLD_HI, GOLD_L, 2))
    o.append(eye(cx - 9, cy + 4, 5) + eye(cx + 9, cy + 4, 5))
    o.append('<path d="M %g %g l -4 -3 M %g %g l 4 -3" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
             % (cx - 14, cy, cx + 14, cy, PLUM))
    o.append(cheeks(cx, cy + 13, 15, '#F08A8A'))
    o.append(smile(cx, cy + 16, 6))
    return ''.join(o)


def star_judge(cx, cy):
    o = [p(round_star(cx, cy + 2, 44), '#FFE27A', GOLD_L, 3.5)]
    o.append(p(round_star(cx - 4, cy - 2, 24), '#FFF1B8', 'none', 0, ' opacity="0.6"'))
    # heart-shaped glasses: two round lenses
    o.append('<g fill="#FFFFFF" fill-opacity="0.45" stroke="#D4587E" stroke-width="3"><circle cx="%g" cy="%g" r="9"/><circle cx="%g" cy="%g" r="9"/></g>'
             % (cx - 11, cy + 2, cx + 11, cy + 2))
    o.append('<path d="M %g %g Q %g %g %g %g" fill="none" stroke="#D4587E" stroke-width="3"/>' % (cx - 2, cy + 1, cx, cy - 2, cx + 2, cy + 1))
    o.append(eye(cx - 11, cy + 2, 4.2, PLUM) + eye(cx + 11, cy + 2, 4.2, PLUM))
    o.append(cheeks(cx, cy + 14, 18, '#FF8FB1'))
    o.append(smile(cx, cy + 15, 6))
    o.append(twinkle(cx + 30, cy - 26, 7, '#FFFFFF'))
    return ''.join(o)


def portrait(cx, cy, r, frame, line, ground, face_fn, q):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.35"/>' % (cx, cy + 6, r + 4, PLUM) +
            '<circle cx="%g" cy="%g" r="%g" fill="url(#%sf)" stroke="%s" stroke-width="4"/>' % (cx, cy, r, q, GOLD_L) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="3"/>' % (cx, cy, r - 9, ground, line) +
            '<g clip-path="url(#%sc)">%s</g>' % (q, face_fn(cx, cy + 6)) +
            '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="3"/>' % (cx, cy, r - 9, line) +
            '<path d="M %g %g A %g %g 0 0 1 %g %g" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
            % (cx - r * 0.72, cy - r * 0.35, r - 4, r - 4, cx - r * 0.25, cy - r * 0.85) +
            twinkle(cx + r * 0.74, cy + r * 0.62, 8, '#FFFFFF', GOLD_L))


def judges_card():
    W, H = 1240, 560
    judges = [(480, unicorn_judge, '#E6DAFB', '#8467BD', '#F6F0FF'),
              (620, star_judge, '#FFD6E6', '#D4587E', '#FFF2F7'),
              (760, fairy_judge, '#CDEFE6', '#3E9E8E', '#EEFBF7')]
    defs = (lg('jcard', [(0, '#FFF9F0'), (1, '#FFF1E2')]) +
            lg('jband', [(0, '#E2D2FA'), (1, '#CDB8F2')]) +
            lg('jrim', [(0, '#FFE48F'), (0.5, '#FFC83D'), (1, '#E0A21A')]) +
            lg('jleft', [(0, '#FFEFF5'), (1, '#FFE4EE')]) +
            lg('jright', [(0, '#EEF5FF'), (1, '#E2EDFD')]) +
            '<filter id="jshadow" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur in="SourceAlpha" stdDeviation="12"/>'
            '<feOffset dy="10" result="b"/><feFlood flood-color="#4A2040" flood-opacity="0.25"/><feComposite in2="b" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>' +
            '<clipPath id="jband_clip"><rect x="24" y="20" width="1192" height="500" rx="52"/></clipPath>')
    for k, (x, fn, frame, line, ground) in enumerate(judges):
        q = 'j%d' % k
        defs += lg(q + 'f', [(0, '#FFF1B8'), (1, GOLD)])
        defs += '<clipPath id="%sc"><circle cx="%g" cy="96" r="%g"/></clipPath>' % (q, x, 58 - 10.5)
    o = ['<g filter="url(#jshadow)"><rect x="20" y="16" width="1200" height="508" rx="56" fill="url(#jcard)"/></g>']
    # the lilac header band with a scalloped lower edge
    scallop = 'M 20 16 L 1220 16 L 1220 170'
    n = 24
    for k in range(n):
        x0 = 1220 - k * 50
        scallop += ' Q %g %g %g 170' % (x0 - 25, 186, x0 - 50)
    scallop += ' Z'
    o.append('<g clip-path="url(#jband_clip)"><path d="%s" fill="url(#jband)" stroke="#A88AD8" stroke-width="4"/></g>' % scallop)
    o.append('<path d="M 90 42 L 1150 42" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.45"/>')
    # twinkles and little stars along the band
    for x, r in ((110, 10), (200, 7), (300, 12), (940, 12), (1040, 7), (1130, 10)):
        o.append(twinkle(x, 100 + (r % 3) * 8 - 8, r, '#FFFFFF', None, 0.9))
    for x in (380, 860):
        o.append(p(round_star(x, 104, 14), '#FFE27A', GOLD_L, 3))
    # the body: a warm well for the player, a cool one for the opponent, the middle free for the VS
    o.append('<rect x="56" y="208" width="480" height="288" rx="36" fill="url(#jleft)" stroke="#F5C6D9" stroke-width="3"/>')
    o.append('<rect x="704" y="208" width="480" height="288" rx="36" fill="url(#jright)" stroke="#BFD6F2" stroke-width="3"/>')
    o.append('<path d="M 90 222 L 300 222 M 738 222 L 948 222" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    o.append('<circle cx="620" cy="352" r="6" fill="#E6DAFB"/><circle cx="620" cy="262" r="4" fill="#E6DAFB"/><circle cx="620" cy="442" r="4" fill="#E6DAFB"/>')
    # the gold rim, drawn last over the band's edge
    o.append('<rect x="20" y="16" width="1200" height="508" rx="56" fill="none" stroke="#C98A00" stroke-width="10"/>')
    o.append('<rect x="20" y="16" width="1200" height="508" rx="56" fill="none" stroke="url(#jrim)" stroke-width="6"/>')
    o.append('<rect x="29" y="25" width="1182" height="490" rx="48" fill="none" stroke="#FFF4D0" stroke-width="2" opacity="0.9"/>')
    for x, y in ((40, 36), (1200, 36), (40, 504), (1200, 504)):
        o.append(p(round_star(x, y, 15), '#FFE27A', GOLD_L, 3))
    # the three judges in round gold frames, on the band
    for k, (x, fn, frame, line, ground) in enumerate(judges):
        o.append(portrait(x, 96, 58, frame, line, ground, fn, 'j%d' % k))
    save('judges_card', W, H, '\n'.join(o), defs,
         'The judges\' card shown over the stage during the judgement: a cream card with a gold rim (x 20-1220, y 16-524) and a '
         'lilac header band (to y about 180) holding three judge portraits (unicorn, star, fairy) centred at x 480, 620, 760, y 96, radius 58. '
         'Body: a warm well for the player (x 56-536, y 208-496, centre x 296) and a cool well for the opponent (x 704-1184, centre x 944); '
         'the middle (x 536-704, centre 620, 352) is left for the VS badge. All texts, stars and scores are objects of their own.')


# --- stars ------------------------------------------------------------------------

def star_path():
    return round_star(48, 51, 40)


def star_on():
    defs = (rg('sglow', [(0, '#FFF3B0', 0.9), (0.55, '#FFE27A', 0.45), (1, '#FFE27A', 0)]) +
            lg('sgold', [(0, '#FFE48F'), (0.55, '#FFC83D'), (1, '#F2AE1C')]))
    o = ['<circle cx="48" cy="50" r="47" fill="url(#sglow)"/>',
         p(star_path(), 'url(#sgold)', GOLD_L, 4),
         p(round_star(44, 47, 20), '#FFF1B8', 'none', 0, ' opacity="0.75"'),
         '<ellipse cx="36" cy="40" rx="6" ry="3.5" fill="#FFFFFF" opacity="0.85" transform="rotate(-30 36 40)"/>',
         twinkle(80, 16, 10, '#FFFFFF', '#E0A21A'),
         twinkle(16, 78, 6, '#FFFFFF', None, 0.95),
         '<circle cx="84" cy="70" r="2.5" fill="#FFFFFF"/>']
    save('star_on', 96, 96, '\n'.join(o), defs,
         'A lit score star: gold with a soft glow and a sparkle; the same star outline as star_off.svg, so it covers it exactly.')


def star_off():
    o = [p(star_path(), '#EEE8F5', '#B8ACCB', 4),
         p(round_star(48, 53, 24), 'none', '#DDD4EA', 3)]
    save('star_off', 96, 96, '\n'.join(o), '',
         'An unlit score star slot: pale grey-lilac with its outline; star_on.svg drawn at the same place covers it exactly.')


# --- VS badge ---------------------------------------------------------------------

def vs_badge():
    defs = (lg('vsface', [(0, '#FF9EC4'), (1, '#B48CF0')], 1, 1) +
            lg('vsgold', [(0, '#FFE48F'), (1, '#FFC83D')]))
    # a gold burst behind the round badge
    pts = []
    for k in range(32):
        a = math.radians(-90 + k * 360 / 32)
        r = 76 if k % 2 == 0 else 64
        pts.append('%.2f %.2f' % (80 + r * math.cos(a), 78 + r * math.sin(a)))
    o = [p('M ' + ' L '.join(pts) + ' Z', 'url(#vsgold)', GOLD_L, 3.5),
         '<circle cx="80" cy="84" r="58" fill="#8A4FA8" opacity="0.5"/>',
         '<circle cx="80" cy="78" r="58" fill="url(#vsface)" stroke="#8A4FA8" stroke-width="4"/>',
         '<circle cx="80" cy="78" r="48" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-dasharray="2 9" stroke-linecap="round" opacity="0.8"/>',
         '<path d="M 40 52 A 46 46 0 0 1 72 32" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.55"/>']
    # the letters as shapes: a V and an S, plum outline under white
    v = 'M 36 56 L 56 104 L 76 56'
    s_ = 'M 122 62 C 116 54 98 54 96 64 C 94 74 104 76 110 78 C 118 80 124 86 120 96 C 116 104 98 104 92 96'
    for d in (v, s_):
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>' % (d, PLUM))
    for d in (v, s_):
        o.append('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>' % d)
    o.append(twinkle(130, 30, 9, '#FFFFFF', GOLD_L))
    o.append(twinkle(28, 124, 7, '#FFFFFF', GOLD_L))
    save('vs_badge', 160, 160, '\n'.join(o), defs,
         'The round VS badge between the two sides of the judges\' card: white V and S letters drawn as shapes on a pink-to-lilac disc in a gold burst.')


# --- trophy -----------------------------------------------------------------------

def ribbon_tail(a, b, half=12, notch=10):
    """A straight ribbon tail from a to b striped lengthwise in the pastel rainbow, its end cut in a V."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    nx, ny = -dy, dx

    def start(o):
        return a[0] + nx * o, a[1] + ny * o

    def end(o):
        k = notch * (1 - abs(o) / half)
        return b[0] + nx * o - dx * k, b[1] + ny * o - dy * k
    cols = [RAINBOW[k] for k in (0, 1, 2, 3, 4, 5)]
    n = len(cols)
    out = []
    for k, c in enumerate(cols):
        o0, o1 = -half + 2 * half * k / n, -half + 2 * half * (k + 1) / n
        pts = [start(o0), start(o1), end(o1)]
        if o0 < 0 < o1:
            pts.append(end(0))
        pts.append(end(o0))
        out.append('<path d="M %s Z" fill="%s"/>' % (' L '.join('%.2f %.2f' % q for q in pts), c))
    outline = [start(-half), end(-half), end(0), end(half), start(half)]
    out.append('<path d="M %s Z" fill="none" stroke="#8467BD" stroke-width="3" stroke-linejoin="round"/>'
               % ' L '.join('%.2f %.2f' % q for q in outline))
    return ''.join(out)


def trophy():
    defs = (lg('tgold', [(0, '#FFE48F'), (0.45, '#FFC83D'), (1, '#E09A12')], 1, 0) +
            lg('tbase', [(0, '#E6DAFB'), (1, '#C9B2F0')]) +
            rg('tglow', [(0, '#FFF3B0', 0.8), (1, '#FFF3B0', 0)]))
    o = ['<circle cx="120" cy="100" r="100" fill="url(#tglow)"/>']
    # handles behind the cup
    for s in (-1, 1):
        d = 'M %g 62 C %g 56 %g 78 %g 96 C %g 112 %g 122 %g 128' % (
            120 + s * 52, 120 + s * 90, 120 + s * 92, 120 + s * 80, 120 + s * 70, 120 + s * 56, 120 + s * 40)
        o.append(p(d, 'none', GOLD_L, 15) + p(d, 'none', '#FFD45E', 8))
    # the cup
    o.append(p('M 62 48 L 178 48 C 178 110 156 140 120 144 C 84 140 62 110 62 48 Z', 'url(#tgold)', GOLD_L, 4))
    o.append('<ellipse cx="120" cy="48" rx="58" ry="10" fill="#FFF1B8" stroke="%s" stroke-width="4"/>' % GOLD_L)
    o.append('<path d="M 78 62 C 78 96 88 118 104 128" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.6"/>')
    o.append(p(round_star(124, 92, 22), '#FFF1B8', GOLD_L, 3))
    o.append('<circle cx="118" cy="86" r="3" fill="#FFFFFF"/>')
    # stem and knop
    o.append(p('M 110 142 L 130 142 L 128 168 L 112 168 Z', 'url(#tgold)', GOLD_L, 4))
    o.append('<ellipse cx="120" cy="156" rx="16" ry="7" fill="#FFD45E" stroke="%s" stroke-width="3.5"/>' % GOLD_L)
    # the pastel plinth
    o.append(p('M 84 168 L 156 168 Q 160 168 161 172 L 168 196 L 72 196 L 79 172 Q 80 168 84 168 Z', '#FFE48F', GOLD_L, 4))
    o.append(p('M 62 196 L 178 196 Q 184 196 184 202 L 184 216 Q 184 222 178 222 L 62 222 Q 56 222 56 216 L 56 202 Q 56 196 62 196 Z',
               'url(#tbase)', '#8467BD', 4))
    o.append('<rect x="92" y="202" width="56" height="14" rx="7" fill="#FFF4E6" stroke="#8467BD" stroke-width="2.5"/>')
    # the pastel rainbow ribbon tied round the stem, its two striped tails hanging in front of the plinth
    for s in (-1, 1):
        o.append(ribbon_tail((120 + s * 6, 154), (120 + s * 40, 214)))
    # the bow in the middle
    for s in (-1, 1):
        o.append(p('M 120 150 C %g 134 %g 140 %g 150 C %g 162 %g 166 120 150 Z' % (120 + s * 14, 120 + s * 30, 120 + s * 30,
                                                                                      120 + s * 28, 120 + s * 14), RAINBOW[0 if s < 0 else 4],
                   RAINBOW_L[0 if s < 0 else 4], 3))
    o.append('<circle cx="120" cy="150" r="7" fill="#FFE27A" stroke="#C9A62A" stroke-width="3"/>')
    # sparkles
    o.append(twinkle(46, 34, 12, '#FFFFFF', GOLD_L))
    o.append(twinkle(196, 130, 9, '#FFFFFF', GOLD_L))
    o.append(twinkle(188, 28, 7, '#FFFFFF', None, 0.95))
    o.append('<circle cx="36" cy="116" r="4" fill="#FFFFFF"/><circle cx="204" cy="64" r="3.5" fill="#FFFFFF"/>')
    save('trophy', 240, 240, '\n'.join(o), defs,
         'The results trophy: a golden cup with a star, a pastel rainbow ribbon tied round the stem, on a lilac plinth, with sparkles.')


# --- search ring and avatar frame ------------------------------------------------

def arc_d(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    return 'M %.2f %.2f A %g %g 0 0 1 %.2f %.2f' % (x0, y0, r, r, x1, y1)


def search_ring():
    c = 130
    defs = lg('sring', [(0, '#FFFFFF'), (1, '#F1E9FF')])
    o = ['<circle cx="%d" cy="%d" r="112" fill="none" stroke="#B89AD8" stroke-width="24"/>' % (c, c),
         '<circle cx="%d" cy="%d" r="112" fill="none" stroke="#FBF7FF" stroke-width="18"/>' % (c, c)]
    n = 18
    for k in range(n):
        a0 = k * 360 / n + 3
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
                 % (arc_d(c, c, 112, a0, a0 + 360 / n - 10), RAINBOW[k % 6]))
    # four twinkles riding on the ring, on its outside edge
    for a in (-60, 30, 120, 210):
        x, y = c + 120 * math.cos(math.radians(a)), c + 120 * math.sin(math.radians(a))
        o.append(twinkle(x, y, 10, '#FFFFFF', '#B89AD8'))
    save('search_ring', 260, 260, '\n'.join(o), defs,
         'The ring drawn round the opponent\'s picture while one is being searched (the game may spin it): pastel rainbow dashes '
         'on a white ring from radius 100 to 124 round the centre (130, 130); transparent inside radius 100.')


def avatar_frame():
    c = 110
    defs = lg('aframe', [(0, '#FFE48F'), (1, '#FFB020')], 1, 1)
    o = ['<circle cx="%d" cy="%d" r="104" fill="none" stroke="#FFE27A" stroke-width="12" opacity="0.35"/>' % (c, c),
         '<circle cx="%d" cy="%d" r="102" fill="none" stroke="%s" stroke-width="10"/>' % (c, c, GOLD_L),
         '<circle cx="%d" cy="%d" r="102" fill="none" stroke="url(#aframe)" stroke-width="6"/>' % (c, c),
         '<circle cx="%d" cy="%d" r="102" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-dasharray="1 12" stroke-linecap="round" opacity="0.9"/>' % (c, c)]
    for a, r in ((-135, 13), (-45, 8), (60, 11), (150, 8)):
        x, y = c + 102 * math.cos(math.radians(a)), c + 102 * math.sin(math.radians(a))
        o.append(twinkle(x, y, r, '#FFFFFF', GOLD_L))
    save('avatar_frame', 220, 220, '\n'.join(o), defs,
         'The highlight round the chosen profile picture: a gold ring (radius 97-107 round the centre 110, 110) with a glow and '
         'sparkles, drawn over a 200 x 200 avatar centred on it; transparent inside radius 97.')


# --- category buttons -------------------------------------------------------------

def category_button(on):
    defs = lg('cface', [(0, '#FFE0EC'), (1, '#FFB8D2')])
    o = []
    if on:
        defs += rg('cglow', [(0, '#FFE27A', 0), (0.78, '#FFE27A', 0), (0.86, '#FFE27A', 0.75), (1, '#FFE27A', 0)])
        o.append('<circle cx="66" cy="64" r="66" fill="url(#cglow)"/>')
    o.append('<circle cx="66" cy="70" r="54" fill="#D97FA6"/>')
    rim, rim_line = ('#FFD45E', GOLD_L) if on else ('#FFFFFF', '#D97FA6')
    o.append('<circle cx="66" cy="64" r="54" fill="%s" stroke="%s" stroke-width="3"/>' % (rim, rim_line))
    o.append('<circle cx="66" cy="64" r="45" fill="url(#cface)" stroke="%s" stroke-width="2.5"/>' % ('#E0A21A' if on else '#E8A6C2'))
    o.append('<path d="M 36 46 A 36 36 0 0 1 62 28" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    if on:
        o.append('<circle cx="66" cy="64" r="54" fill="none" stroke="#FFF1B8" stroke-width="2" stroke-dasharray="1 10" stroke-linecap="round"/>')
        o.append(twinkle(108, 24, 10, '#FFFFFF', GOLD_L))
        o.append(twinkle(22, 104, 7, '#FFFFFF', GOLD_L))
    else:
        for a in (-40, 140):
            x, y = 66 + 49.5 * math.cos(math.radians(a)), 64 + 49.5 * math.sin(math.radians(a))
            o.append('<circle cx="%.1f" cy="%.1f" r="3" fill="#FFC2DA"/>' % (x, y))
    save('category_button_on' if on else 'category_button', 132, 132, '\n'.join(o), defs,
         ('The selected state of a contest category button: the same pink button with a gold rim and glow. ' if on else
          'A round contest category button: a pastel pink face in a white rim. ') +
         'The category\'s icon is an object of its own, centred on the face (66, 64), about 70 px.')


# --- row panel and item card ------------------------------------------------------

def row_panel():
    defs = lg('rpanel', [(0, '#FFF8EE'), (1, '#FFF0E4')])
    o = ['<rect x="6" y="12" width="988" height="242" rx="64" fill="#C9A8D8" opacity="0.35"/>',
         '<rect x="6" y="6" width="988" height="242" rx="64" fill="url(#rpanel)" fill-opacity="0.78" stroke="#E2C4E6" stroke-width="4"/>',
         '<rect x="20" y="20" width="960" height="214" rx="52" fill="none" stroke="#F7C6D9" stroke-width="3" stroke-dasharray="1 12" stroke-linecap="round" opacity="0.9"/>',
         '<path d="M 80 30 L 920 30" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.6"/>']
    save('row_panel', 1000, 260, '\n'.join(o), defs,
         'The translucent cream strip behind one scrolling row of contest item cards (inside x 20-980, y 20-234, centre y 127).')


def item_card():
    defs = (lg('icface', [(0, '#FBEFFF'), (1, '#F3DDF5')]) +
            lg('icwell', [(0, '#FFEAF4'), (1, '#EADCFB')]) +
            rg('ichi', [(0, '#FFFFFF', 0.85), (1, '#FFFFFF', 0)], 0.35, 0.28, 0.6))
    o = ['<rect x="6" y="12" width="168" height="164" rx="32" fill="#B48CC8"/>',
         '<rect x="6" y="6" width="168" height="164" rx="32" fill="url(#icface)" stroke="#B98AD8" stroke-width="5"/>',
         '<rect x="18" y="18" width="144" height="140" rx="22" fill="url(#icwell)" stroke="#F2C6E0" stroke-width="2"/>',
         '<rect x="18" y="18" width="144" height="140" rx="22" fill="url(#ichi)"/>',
         '<path d="M 36 26 L 144 26" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>',
         twinkle(150, 146, 6, '#FFFFFF', None, 0.9)]
    save('item_card', 180, 180, '\n'.join(o), defs,
         'The square card of one contest item: a lilac-rimmed pink card with a soft inner highlight; the item\'s icon (centred on 90, 88) '
         'and its badge are objects of their own.')


# --- the top bar -------------------------------------------------------------------

def top_bar():
    """The play screens' top bar without its coin holder: the contest hides its
    balance while the look is judged, and the holder goes with it."""
    defs = ('<linearGradient id="bar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF4E6"/>'
            '<stop offset="1" stop-color="#FBE3EC"/></linearGradient>'
            '<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" stdDeviation="8"/>'
            '<feOffset dy="6" result="b"/><feFlood flood-color="#4A2040" flood-opacity="0.2"/>'
            '<feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
    o = ['<g filter="url(#shadow)"><path d="M 0 0 L 1920 0 L 1920 92 C 1920 114 1904 124 1882 124 L 38 124 '
         'C 16 124 0 114 0 92 Z" fill="url(#bar)" stroke="#E0A9C0" stroke-width="4"/></g>',
         '<path d="M 40 112 L 1880 112" stroke="#F7C6D9" stroke-width="6" stroke-linecap="round"/>',
         '<rect x="660" y="14" width="600" height="92" rx="46" fill="#F7C6D9" stroke="#E0A9C0" stroke-width="4"/>',
         '<path d="M 700 30 L 1220 30" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.6"/>']
    save('top_bar', 1920, 140, '\n'.join(o), defs,
         'The contest\'s top bar: the title plaque in the middle (600x92, centred); the coin holder is coin_holder.svg, '
         'part of the balance it frames.')


def coin_holder():
    o = ['<rect x="2" y="2" width="316" height="76" rx="38" fill="#FFFFFF" stroke="#E0A9C0" stroke-width="4"/>']
    save('coin_holder', 320, 80, '\n'.join(o), '',
         'The white holder of the coin balance in the contest\'s top bar; the coin and the number sit on it.')


def main():
    os.makedirs(OUT, exist_ok=True)
    top_bar()
    coin_holder()
    gift_tag()
    judges_card()
    star_on()
    star_off()
    vs_badge()
    trophy()
    search_ring()
    avatar_frame()
    category_button(False)
    category_button(True)
    row_panel()
    item_card()
    print('wrote 14 contest interface pictures to', os.path.relpath(OUT, CONTENT))


if __name__ == '__main__':
    main()
