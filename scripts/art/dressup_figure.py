#!/usr/bin/env python3
"""Draws the dress-up figure: two bodies and two hairdos on the 640x1080 canvas.

Writes content/art/dressup/common/{light,deep}_body.svg and
{mia,zara}_hair.svg. The geometry below follows the anchor table of
content/art/dressup/README.md; the item scripts import it so that sleeves,
bodices, skirts and necklaces follow the same arms, torso, legs and collarbone.

Run from anywhere: python3 scripts/art/dressup_figure.py
"""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'dressup', 'common')

W, H = 640, 1080

# --- geometry shared with the worn items -------------------------------------
HEAD = (320, 200, 110, 130)            # cx, cy, rx, ry
EYES = ((278, 215), (362, 215))
EAR_L = (205, 223, 15, 28)             # lobe at (208, 250)
EAR_R = (435, 223, 15, 28)             # lobe at (432, 250)
LOBES = ((208, 250), (432, 250))

# arm centre lines: shoulder joint, elbow, wrist; widths of upper arm and forearm
ARM_L = ((236, 398), (202, 520), (182, 646))
ARM_R = ((404, 398), (438, 520), (458, 646))
ARM_W_UP, ARM_W_LOW = 30, 26

NECK = 'M 298 290 L 298 372 Q 320 384 342 372 L 342 290 Z'

# the skin of the torso from the neck's base to below the hips (arms excluded)
TORSO = ('M 298 366 C 276 374 250 374 236 382 C 222 390 222 408 232 418 '
         'C 244 430 250 440 252 460 C 256 500 268 530 268 560 '
         'C 268 590 252 608 252 636 L 252 690 L 388 690 L 388 636 '
         'C 388 608 372 590 372 560 C 372 530 384 500 388 460 '
         'C 390 440 396 430 408 418 C 418 408 418 390 404 382 '
         'C 390 374 364 374 342 366 Z')

LEG_L = ('M 256 660 C 256 720 272 780 276 820 C 280 870 272 930 280 1000 '
         'L 306 1000 C 310 930 314 870 310 820 C 312 780 320 720 320 660 Z')
LEG_R = ('M 384 660 C 384 720 368 780 364 820 C 360 870 368 930 360 1000 '
         'L 334 1000 C 330 930 326 870 330 820 C 328 780 320 720 320 660 Z')


def arm_segments(arm):
    (sx, sy), (ex, ey), (wx, wy) = arm
    return (sx, sy, ex, ey), (ex, ey, wx, wy)


def lerp(a, b, t):
    return a + (b - a) * t


def arm_point(arm, y):
    """x of an arm's centre line at height y (between shoulder and wrist)."""
    (sx, sy), (ex, ey), (wx, wy) = arm
    if y <= ey:
        return lerp(sx, ex, (y - sy) / (ey - sy))
    return lerp(ex, wx, (y - ey) / (wy - ey))


# the centre line: shapes drawn as a left half and its mirror image

def mx(x):
    return 640 - x


def sym(start, segs):
    """A closed path symmetric about x = 320: the left half from `start` down to
    the centre line, then the same half mirrored and reversed."""
    pts = [start]
    d = ['M %g %g' % start]
    for s in segs:
        if s[0] == 'L':
            d.append('L %g %g' % s[1:3])
            pts.append(s[1:3])
        else:
            d.append('C %g %g %g %g %g %g' % s[1:7])
            pts.append(s[5:7])
    end = pts[-1]
    if end[0] != 320:
        d.append('L %g %g' % (mx(end[0]), end[1]))
    for i in range(len(segs) - 1, -1, -1):
        s = segs[i]
        prev = pts[i]
        if s[0] == 'L':
            d.append('L %g %g' % (mx(prev[0]), prev[1]))
        else:
            d.append('C %g %g %g %g %g %g' % (mx(s[3]), s[4], mx(s[1]), s[2], mx(prev[0]), prev[1]))
    d.append('Z')
    return ' '.join(d)


# the necklace curve along the collarbone: from (282, 372) through (320, 425) to (358, 372)

NECK_P0, NECK_C, NECK_P2 = (282, 372), (320, 478), (358, 372)
NECK_CURVE = 'M 282 372 Q 320 478 358 372'
NECK_BACK = 'M 282 372 Q 320 330 358 372'     # the part behind the neck, drawn in icons only


def neck_pt(t):
    a, c, b = NECK_P0, NECK_C, NECK_P2
    return ((1 - t) ** 2 * a[0] + 2 * t * (1 - t) * c[0] + t * t * b[0],
            (1 - t) ** 2 * a[1] + 2 * t * (1 - t) * c[1] + t * t * b[1])


def neck_even(n, t0=0.04, t1=0.96):
    """n points spaced evenly by length along the necklace curve."""
    samples = [neck_pt(i / 400) for i in range(401)]
    acc = [0.0]
    for i in range(1, 401):
        acc.append(acc[-1] + math.dist(samples[i - 1], samples[i]))
    total = acc[-1]
    out = []
    for k in range(n):
        target = total * (t0 + (t1 - t0) * k / (n - 1))
        j = min(range(401), key=lambda i: abs(acc[i] - target))
        out.append(samples[j])
    return out


SKINS = {
    'light': dict(top='#FFE3D1', bottom='#F4C8AE', line='#DFA283', shade='#F0C0A4',
                  blush='#FF9EAF', brow='#7A4B3A', iris=('#A8734D', '#6B4029'),
                  lips='#C24868', lips_line='#8E2E48', tongue='#F08AA0',
                  shoe='#FF8FB1', shoe_line='#D95C86', lashes=False),
    'deep': dict(top='#8D5736', bottom='#7A482B', line='#5A331C', shade='#74422A',
                 blush='#C35A55', brow='#2E1A12', iris=('#6FBF8E', '#3B7E58'),
                 lips='#9E3A50', lips_line='#6A2234', tongue='#D97087',
                 shoe='#B98AD9', shoe_line='#7E55A6', lashes=True),
}

VEST = ('#F6EFE6', '#E9DFD2', '#BCA990')     # soft neutral top, bottom, outline
SHORTS = ('#E4D8CA', '#D5C6B5', '#A8957E')


def doc(body, defs, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n  <defs>\n%s\n  </defs>\n%s\n</svg>\n' % (W, H, W, H, comment, defs, body))


def grad(gid, top, bottom, y1=0, y2=1080):
    return ('    <linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, y1, y2, top, bottom))


def limb(arm, colour, width_up, width_low, extra=0):
    """An arm as two round-capped strokes."""
    up, low = arm_segments(arm)
    return ('<path d="M %d %d L %d %d" stroke="%s" stroke-width="%s" stroke-linecap="round" fill="none"/>'
            '<path d="M %d %d L %d %d" stroke="%s" stroke-width="%s" stroke-linecap="round" fill="none"/>'
            % (up[0], up[1], up[2], up[3], colour, width_up + extra,
               low[0], low[1], low[2], low[3], colour, width_low + extra))


def hand(arm, side, fill, line):
    (wx, wy) = arm[2]
    s = -1 if side == 'L' else 1      # thumb points towards the body
    cx, cy = wx - 2 * s, wy + 22
    thumb = 'M %d %d C %d %d %d %d %d %d' % (cx - 8 * s, cy - 14, cx - 22 * s, cy - 12, cx - 22 * s, cy + 2, cx - 12 * s, cy + 4)
    return ('<ellipse cx="%d" cy="%d" rx="15" ry="21" transform="rotate(%d %d %d)" fill="%s" stroke="%s" stroke-width="3.5"/>'
            '<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
            % (cx, cy, 8 * s, cx, cy, fill, line, thumb, fill, line))


def eye(cx, cy, k, sk, gid):
    iris = ('<ellipse cx="{x}" cy="{y}" rx="22" ry="26" fill="#FFFFFF" stroke="#4A2040" stroke-width="3.5"/>'
            '<circle cx="{ix}" cy="{iy}" r="14" fill="url(#{g})"/>'
            '<circle cx="{ix}" cy="{iy}" r="7.5" fill="#3A1B33"/>'
            '<circle cx="{hx}" cy="{hy}" r="5.5" fill="#FFFFFF"/>'
            '<circle cx="{lx}" cy="{ly}" r="2.8" fill="#FFFFFF"/>'
            '<path d="M {a} {b} C {c} {d} {e} {d} {f} {b}" fill="none" stroke="#4A2040" stroke-width="6" stroke-linecap="round"/>'
            ).format(x=cx, y=cy, ix=cx + k, iy=cy + 4, g=gid, hx=cx + k - 6, hy=cy - 4,
                     lx=cx + k + 6, ly=cy + 11, a=cx - 24, b=cy - 3, c=cx - 18, d=cy - 32, e=cx + 18, f=cx + 24)
    if sk['lashes']:
        o = -1 if k > 0 else 1     # lashes on the outer corner
        x0 = cx + 24 * (-1 if cx < 320 else 1)
        iris += ('<path d="M %d %d l %d -8 M %d %d l %d -12" fill="none" stroke="#4A2040" stroke-width="4.5" stroke-linecap="round"/>'
                 % (x0 - 2 * (-1 if cx < 320 else 1), cy - 6, 10 * (-1 if cx < 320 else 1),
                    x0 - 7 * (-1 if cx < 320 else 1), cy - 15, 8 * (-1 if cx < 320 else 1)))
    return iris


def body(skin):
    sk = SKINS[skin]
    p = skin[0] + 'b'            # id prefix, unique per file
    defs = '\n'.join([
        grad(p + 'skin', sk['top'], sk['bottom'], 60, 1040),
        grad(p + 'vest', VEST[0], VEST[1], 370, 610),
        grad(p + 'shorts', SHORTS[0], SHORTS[1], 590, 710),
        grad(p + 'iris', sk['iris'][0], sk['iris'][1], 200, 235),
        grad(p + 'shoe', sk['shoe'], sk['bottom'] if False else sk['shoe'], 990, 1045),
    ])
    S = 'url(#%sskin)' % p
    L = sk['line']
    out = []
    # arms, behind the torso: outline strokes first, then the skin on top
    out.append('  <!-- arms -->')
    out.append('  <g>' + limb(ARM_L, L, ARM_W_UP, ARM_W_LOW, 7) + limb(ARM_R, L, ARM_W_UP, ARM_W_LOW, 7) + '</g>')
    out.append('  <g>' + limb(ARM_L, S, ARM_W_UP, ARM_W_LOW) + limb(ARM_R, S, ARM_W_UP, ARM_W_LOW) + '</g>')
    out.append('  <path d="M 204 540 q -6 6 -6 14 M 436 540 q 6 6 6 14" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.6"/>' % L)
    out.append('  ' + hand(ARM_L, 'L', S, L) + hand(ARM_R, 'R', S, L))
    # legs
    out.append('  <!-- legs and shoes -->')
    out.append('  <g fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round">'
               '<path d="%s"/><path d="%s"/></g>' % (S, L, LEG_L, LEG_R))
    out.append('  <path d="M 284 818 q 10 6 20 0 M 336 818 q 10 6 20 0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.7"/>' % L)
    shoe = ('M {a} 1000 C {a} 990 {b} 988 {b} 1000 C {c} 1008 {d} 1018 {d} 1028 '
            'C {d} 1042 {e} 1044 {m} 1044 C {f} 1044 {g} 1040 {g} 1026 C {g} 1014 {a} 1008 {a} 1000 Z')
    sl = shoe.format(a=278, b=308, c=314, d=318, e=306, m=290, f=272, g=262)
    sr = shoe.format(a=362, b=332, c=326, d=322, e=334, m=350, f=368, g=378)
    out.append('  <g fill="url(#%sshoe)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"><path d="%s"/><path d="%s"/></g>'
               % (p, sk['shoe_line'], sl, sr))
    out.append('  <path d="M 278 1006 L 310 1006 M 330 1006 L 362 1006" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % sk['shoe_line'])
    out.append('  <g fill="#FFFFFF" opacity="0.55"><ellipse cx="276" cy="1026" rx="8" ry="5"/><ellipse cx="364" cy="1026" rx="8" ry="5"/></g>')
    # torso and neck
    out.append('  <!-- torso and neck -->')
    out.append('  <path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (TORSO, S, L))
    out.append('  <path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (NECK, S, L))
    out.append('  <path d="M 299 322 Q 320 344 341 322 L 341 338 Q 320 360 299 338 Z" fill="%s"/>' % sk['shade'])
    out.append('  <path d="M 286 386 q 14 6 26 2 M 354 386 q -14 6 -26 2" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.7"/>' % L)
    # shorts, then the vest over their waistband
    out.append('  <!-- the plain vest and shorts worn under every outfit -->')
    out.append('  <path d="M 262 590 L 378 590 C 384 610 390 630 392 660 L 394 716 Q 360 724 326 716 L 322 684 '
               'Q 320 676 318 684 L 314 716 Q 280 724 246 716 L 248 660 C 250 630 256 610 262 590 Z" '
               'fill="url(#%sshorts)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (p, SHORTS[2]))
    out.append('  <path d="M 320 640 L 320 676 M 258 704 Q 280 710 306 706 M 334 706 Q 360 710 382 704" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.7"/>' % SHORTS[2])
    out.append('  <path d="M 268 380 L 282 378 C 286 410 300 430 320 430 C 340 430 354 410 358 378 L 372 380 '
               'C 372 400 380 420 390 440 C 386 470 376 500 372 540 C 372 566 378 590 382 606 '
               'Q 320 620 258 606 C 262 590 268 566 268 540 C 264 500 254 470 250 440 C 260 420 268 400 268 380 Z" '
               'fill="url(#%svest)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (p, VEST[2]))
    out.append('  <path d="M 276 396 C 282 424 300 440 320 440 C 340 440 358 424 364 396" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.5"/>' % VEST[2])
    # ears and head
    out.append('  <!-- ears, head and face -->')
    for (ex, ey, rx, ry), s in ((EAR_L, 1), (EAR_R, -1)):
        out.append('  <ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="%s" stroke-width="3.5"/>' % (ex, ey, rx, ry, S, L))
        out.append('  <path d="M %d %d q %d 6 %d 20" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (ex - 5 * s, ey - 12, 9 * s, 6 * s, L))
    cx, cy, rx, ry = HEAD
    out.append('  <ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="%s" stroke-width="3.5"/>' % (cx, cy, rx, ry, sk['top'], L))
    out.append('  <g fill="%s" opacity="0.55"><ellipse cx="248" cy="262" rx="20" ry="12"/><ellipse cx="392" cy="262" rx="20" ry="12"/></g>' % sk['blush'])
    out.append('  <path d="M 256 176 Q 278 164 300 172 M 340 172 Q 362 164 384 176" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % sk['brow'])
    out.append('  ' + eye(278, 215, 2, sk, p + 'iris'))
    out.append('  ' + eye(362, 215, 2, sk, p + 'iris'))
    out.append('  <path d="M 314 252 Q 320 258 326 252" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % L)
    out.append('  <path d="M 298 276 Q 320 304 342 276 Q 320 284 298 276 Z" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (sk['lips'], sk['lips_line']))
    out.append('  <path d="M 309 290 Q 320 298 331 290 Q 320 286 309 290 Z" fill="%s"/>' % sk['tongue'])
    who = 'light skin' if skin == 'light' else 'deep brown skin'
    return doc('\n'.join(out), defs,
               'A salon customer with %s, full length and front facing, in a plain vest and shorts '
               'and simple shoes; no hair. Drawn on the shared 640x1080 dress-up canvas.' % who)


# --- hair ----------------------------------------------------------------------

def hidden_mask(mid, extra=''):
    """Mask that leaves out the hair the head, ears, neck, torso and arms hide."""
    cx, cy, rx, ry = HEAD
    arms = limb(ARM_L, '#000', ARM_W_UP, ARM_W_LOW, 7) + limb(ARM_R, '#000', ARM_W_UP, ARM_W_LOW, 7)
    return ('    <mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
            '<rect width="%d" height="%d" fill="#FFFFFF"/>'
            '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#000"/>'
            '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#000"/><ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#000"/>'
            '<path d="%s" fill="#000"/><path d="%s" fill="#000" stroke="#000" stroke-width="4"/>%s%s</mask>'
            % (mid, W, H, W, H, cx, cy, rx + 1, ry + 1,
               EAR_L[0], EAR_L[1], EAR_L[2] + 2, EAR_L[3] + 2, EAR_R[0], EAR_R[1], EAR_R[2] + 2, EAR_R[3] + 2,
               NECK, TORSO, arms, extra))


def mia_hair():
    fill, fill2, line, shine, strand = '#A06A47', '#7E5034', '#5A3621', '#C89170', '#6B4229'
    defs = '\n'.join([grad('mhhair', fill, fill2, 50, 480), hidden_mask('mhhide')])
    back = ('M 320 48 C 414 48 458 112 456 214 L 458 446 C 458 466 452 482 440 470 '
            'C 432 486 418 484 412 472 L 228 472 C 222 484 208 486 200 470 '
            'C 188 482 182 466 182 446 L 184 214 C 182 112 226 48 320 48 Z')
    # crown and side-swept fringe, in front of the forehead and the ears' tops
    crown = ('M 320 52 C 412 52 452 112 452 206 C 452 214 448 220 440 222 '
             'C 436 208 432 200 428 196 C 428 162 416 132 392 114 '
             'C 380 142 352 160 318 168 C 290 174 262 172 242 160 '
             'C 226 172 216 186 212 196 C 208 202 204 210 200 222 '
             'C 192 220 188 214 188 206 C 188 112 228 52 320 52 Z')
    out = []
    out.append('  <g mask="url(#mhhide)">')
    out.append('    <path d="%s" fill="url(#mhhair)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (back, line))
    out.append('    <g fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8">'
               '<path d="M 196 260 L 196 468 M 214 300 L 214 468 M 444 260 L 444 468 M 426 300 L 426 468"/></g>' % strand)
    out.append('  </g>')
    out.append('  <path d="%s" fill="url(#mhhair)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (crown, line))
    out.append('  <g fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.85">'
               '<path d="M 392 114 C 360 100 300 96 250 120"/><path d="M 380 130 C 340 148 290 156 256 150"/>'
               '<path d="M 418 150 C 430 170 436 186 438 200"/><path d="M 226 150 C 214 166 206 184 202 204"/></g>' % strand)
    out.append('  <path d="M 250 86 C 290 64 350 64 392 82" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" opacity="0.9"/>' % shine)
    out.append('  <path d="M 196 300 L 196 380 M 444 300 L 444 380" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.6"/>' % shine)
    return doc('\n'.join(out), defs,
               'Mia\'s long straight brown hair: the crown and a side-swept fringe over the forehead, the '
               'lengths behind the shoulders (the part the head, neck, body and arms hide is left out); '
               'eyes and ear lobes stay free for glasses and earrings.')


def curl_ring(cx, cy, rx, ry, n, r, start=0.0, stop=2 * math.pi, jitter=(1.0, 0.82, 0.92)):
    pts = []
    for i in range(n):
        a = start + (stop - start) * i / max(1, n - (0 if stop - start >= 2 * math.pi - 1e-6 else 1))
        rr = r * jitter[i % len(jitter)]
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a), rr))
    return pts


def zara_hair():
    fill, fill2, line, hi = '#553B33', '#3C2A25', '#2A1B17', '#7A5A4E'
    defs = '\n'.join([grad('zhhair', fill, fill2, 20, 420), hidden_mask('zhhide')])
    # the curly mass behind the head: an oval of curls down to the shoulders
    core = ('M 320 36 C 430 36 490 100 494 200 C 498 280 492 350 470 398 '
            'L 170 398 C 148 350 142 280 146 200 C 150 100 210 36 320 36 Z')
    ring = []
    ring += curl_ring(320, 205, 168, 165, 26, 34, math.pi, 2 * math.pi + 0.0001)
    ring += [(152 + 0 * i, 250 + 40 * i, 32 * (1, .86, .94)[i % 3]) for i in range(4)]
    ring += [(488 - 0 * i, 250 + 40 * i, 32 * (1, .86, .94)[i % 3]) for i in range(4)]
    ring += [(196, 394, 30), (444, 394, 30), (240, 400, 26), (400, 400, 26)]
    circles = ''.join('<circle cx="%.0f" cy="%.0f" r="%.0f"/>' % c for c in ring)
    out = []
    out.append('  <g mask="url(#zhhide)">')
    out.append('    <g fill="%s" stroke="%s" stroke-width="7.5"><path d="%s"/>%s</g>' % (line, line, core, circles))
    out.append('    <g fill="url(#zhhair)"><path d="%s"/>%s</g>' % (core, circles))
    swirls = ''.join('<path d="M %.0f %.0f a 9 9 0 1 1 9 9"/>' % (x - 4, y, ) for (x, y, r) in ring[3:-3:2])
    out.append('    <g fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round">%s</g>' % (hi, swirls))
    out.append('  </g>')
    # curls across the top of the head, in front: a soft curly hairline above the brows
    front = [(214, 168, 26), (232, 128, 30), (266, 98, 30), (306, 84, 32), (348, 86, 30), (388, 100, 30),
             (418, 130, 28), (432, 168, 26), (262, 140, 24), (300, 128, 26), (342, 128, 26), (380, 140, 24),
             (208, 200, 20), (436, 200, 20)]
    fc = ''.join('<circle cx="%d" cy="%d" r="%d"/>' % c for c in front)
    base = 'M 204 206 C 200 120 250 70 320 70 C 390 70 440 120 436 206 C 420 170 390 146 320 146 C 250 146 220 170 204 206 Z'
    out.append('  <g fill="%s" stroke="%s" stroke-width="7.5"><path d="%s"/>%s</g>' % (line, line, base, fc))
    out.append('  <g fill="url(#zhhair)"><path d="%s"/>%s</g>' % (base, fc))
    fs = ''.join('<path d="M %d %d a 8 8 0 1 1 8 8"/>' % (x - 4, y - 2) for (x, y, r) in front[:12])
    out.append('  <g fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round">%s</g>' % (hi, fs))
    out.append('  <path d="M 276 70 C 300 60 340 60 364 70" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" opacity="0.9"/>' % hi)
    return doc('\n'.join(out), defs,
               'Zara\'s curly dark hair: a full head of curls down to the shoulders (the part the head, neck, '
               'body and arms hide is left out) with a curly hairline above the brows; eyes and ear lobes '
               'stay free for glasses and earrings.')


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        'light_body.svg': body('light'),
        'deep_body.svg': body('deep'),
        'mia_hair.svg': mia_hair(),
        'zara_hair.svg': zara_hair(),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name), 'w') as f:
            f.write(text)
    print('wrote', ', '.join(sorted(files)), 'to', os.path.relpath(OUT, CONTENT))


if __name__ == '__main__':
    main()
