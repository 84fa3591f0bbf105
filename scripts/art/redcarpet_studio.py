#!/usr/bin/env python3
"""Draws the red-carpet studio: content/art/dressup/redcarpet/.

Run from anywhere: python3 scripts/art/redcarpet_studio.py [dress|glasses|necklace|earrings|backdrop]
Writes dress_1..6 (full-length gowns), glasses_1..4, necklace_1..4,
earrings_1..4, backdrop_1..4 and an _icon for each, in deep rose and gold.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from studio_svg import (shade, line, grad, rgrad, svg_doc, write, fit_icon,
                        backdrop_icon, CANVAS_W, CANVAS_H)
from dressup_shapes import (CX, GOLD, GOLD_D, PEARL, m, f, pt, bodice, sleeve,
                            sleeve_hem, skirt, hem_y_at, qbez, neck_curve,
                            gem, pearl, chain, beads, star, flower, even_t,
                            outlined, trim, frame_stroke, temples, lens_shine)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'dressup', 'redcarpet')

ROSE = '#D0306A'
BLUSH = '#F7A8C4'
WINE = '#8E1F4A'
PLUM = '#4A2040'
VIOLET = '#7E57C2'
CHAMPAGNE = '#E8B94A'
LILAC = '#D9C8F5'
DIAMOND = '#D6ECFF'
RUBY = '#E8345A'
SAPPHIRE = '#4F7BE8'


def emit(name, body, defs, comment, icon_body=None):
    write(os.path.join(OUT, name + '.svg'), svg_doc(CANVAS_W, CANVAS_H, body, defs, comment))
    write(os.path.join(OUT, name + '_icon.svg'), fit_icon(icon_body or body, defs, 'Icon: ' + comment))
    print('wrote', name)


def sparkle(x, y, r, colour='#FFFFFF', op=0.95):
    return '<path d="%s" fill="%s" opacity="%s"/>' % (star(x, y, r, r * 0.28, 4), colour, op)


def sparkles(clip_id, area, n, seed, colour='#FFFFFF', rmin=4, rmax=9):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    out = ['<g clip-path="url(#%s)">' % clip_id]
    for _ in range(n):
        out.append(sparkle(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(rmin, rmax), colour, round(rnd.uniform(0.6, 1), 2)))
    out.append('</g>')
    return ''.join(out)


def sequins(clip_id, area, colour, seed, step=14, r=4.2):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    out = ['<g clip-path="url(#%s)">' % clip_id]
    hi = shade(colour, 1.5)
    lo = shade(colour, 0.8)
    row = 0
    y = y0
    while y < y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1:
            c = [hi, colour, lo, colour][rnd.randint(0, 3)]
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (f(x), f(y), r, c, line(colour)))
            x += step
        y += step * 0.85
        row += 1
    out.append('</g>')
    return ''.join(out)


def sheen(d, op=0.35, w=7):
    return '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="%s"/>' % (d, w, op)


def strap(x0, y0, x1, y1, colour, w=7):
    d = 'M %s %s L %s %s' % (f(x0), f(y0), f(x1), f(y1))
    return ('<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, line(colour), w + 4)
            + '<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, colour, w))


# ================================================================ gowns

def sweetheart_straps(colour, w=12):
    return strap(276, 414, 274, 376, colour, w) + strap(364, 414, 366, 376, colour, w)


def mermaid():
    c = ROSE
    d = ('M 268 410 Q 290 396 306 412 Q 316 424 320 436 Q 324 424 334 412 Q 350 396 372 410'
         ' C 392 420 396 428 394 440 C 386 480 374 520 372 560 C 386 590 396 620 396 660'
         ' C 394 720 380 780 372 830 C 390 880 440 950 500 1006 Q 320 1046 140 1006'
         ' C 200 950 250 880 268 830 C 260 780 246 720 244 660 C 244 620 254 590 268 560'
         ' C 266 520 254 480 246 440 C 244 428 248 420 268 410 Z')
    defs = grad('g', shade(c, 1.15), shade(c, 0.85)) + '<clipPath id="gc"><path d="%s"/></clipPath>' % d
    b = [sweetheart_straps(c)]
    b.append(outlined(d, 'url(#g)', line(c)))
    # the fishtail godets below the knee
    b.append('<g clip-path="url(#gc)">')
    for i in range(-4, 5):
        b.append('<path d="M %s 830 Q %s 930 %s 1040" fill="none" stroke="%s" stroke-width="3.5" opacity="0.55"/>' % (f(320 + i * 12), f(320 + i * 22), f(320 + i * 44), line(c)))
    b.append('<path d="M 130 1000 Q 320 1040 510 1000" fill="none" stroke="%s" stroke-width="16" opacity="0.8"/>' % shade(c, 1.25))
    b.append('</g>')
    b.append(sparkles('gc', (240, 420, 400, 830), 26, 1))
    b.append(outlined(d, 'none', line(c)))
    b.append('<path d="M 268 830 Q 320 846 372 830" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % line(c))
    b.append(trim('M 268 410 Q 290 396 306 412 Q 316 424 320 436 Q 324 424 334 412 Q 350 396 372 410', GOLD, 5))
    b.append(sheen('M 262 470 C 270 560 262 680 270 800'))
    emit('dress_1', '\n'.join(b), defs, 'Deep rose strapless mermaid gown with a flared fishtail and sparkles.')


def ball_gown():
    c = BLUSH
    sk = skirt(548, 56, 1010, 262, mid_y=690, mid_half=104, sag=22)
    top = bodice('sweetheart', 560, 52)
    defs = (grad('g', shade(c, 1.1), shade(c, 0.88)) + grad('t', shade(c, 1.05), shade(c, 0.9))
            + '<clipPath id="sc"><path d="%s"/></clipPath>' % sk + '<clipPath id="tc"><path d="%s"/></clipPath>' % top)
    b = [outlined(sk, 'url(#g)', line(c))]
    b.append('<g clip-path="url(#sc)">')
    # soft box pleats and a looped overskirt
    for i in range(-6, 7):
        b.append('<path d="M %s 560 Q %s 800 %s 1050" fill="none" stroke="%s" stroke-width="4" opacity="0.4"/>' % (f(320 + i * 8), f(320 + i * 26), f(320 + i * 44), line(c)))
    for i in range(6):
        x0 = 40 + i * 94
        b.append('<path d="M %s 880 Q %s 960 %s 880" fill="none" stroke="%s" stroke-width="5" opacity="0.7"/>' % (x0, x0 + 47, x0 + 94, line(c)))
        b.append(gem(x0 + 94, 882, 6, GOLD))
    b.append('</g>')
    b.append(sparkles('sc', (60, 600, 580, 1000), 30, 2))
    b.append(outlined(sk, 'none', line(c)))
    b.append(sweetheart_straps(c))
    b.append(outlined(top, 'url(#t)', line(c)))
    b.append('<g clip-path="url(#tc)">')
    for i in range(-2, 3):
        b.append('<path d="M %s 440 L %s 560" stroke="%s" stroke-width="3" opacity="0.5"/>' % (320 + i * 22, 320 + i * 18, line(c)))
    b.append('</g>')
    b.append(trim('M 268 410 Q 290 396 306 412 Q 316 424 320 436 Q 324 424 334 412 Q 350 396 372 410', GOLD, 5))
    # the gold waistband with a jewelled rosette
    b.append('<path d="M 264 552 Q 320 572 376 552" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % GOLD_D)
    b.append('<path d="M 264 552 Q 320 572 376 552" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % GOLD)
    b.append(flower(354, 558, 16, 8, ROSE, GOLD))
    b.append(sheen('M 240 680 C 200 780 160 880 120 970'))
    emit('dress_2', '\n'.join(b), defs, 'Blush ball gown with a sweetheart bodice, gold waistband and a full looped skirt.')


def one_shoulder():
    c = VIOLET
    d = ('M 258 378 L 286 376 Q 310 420 346 374 L 392 368 Q 414 366 414 392 L 394 440 C 386 480 374 520 372 560 C 386 590 396 620 396 660'
         ' C 400 760 410 900 420 1006 Q 320 1030 220 1006 C 230 900 240 760 244 660'
         ' C 244 620 254 590 268 560 C 266 520 254 480 246 440 C 250 420 252 396 258 378 Z')
    defs = grad('g', shade(c, 1.2), shade(c, 0.85)) + '<clipPath id="gc"><path d="%s"/></clipPath>' % d
    b = [outlined(d, 'url(#g)', line(c))]
    b.append('<g clip-path="url(#gc)">')
    # diagonal draped folds across the bodice, a front slit with a deeper lining
    for i in range(5):
        b.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="4" opacity="0.5"/>'
                 % (250, 450 + i * 24, 320, 440 + i * 26, 400, 400 + i * 28, line(c)))
    b.append('<path d="M 346 374 L 392 368 Q 414 366 414 392 L 400 420 Q 380 392 346 374 Z" fill="%s" opacity="0.6"/>' % shade(c, 1.3))
    b.append('<path d="M 356 760 L 378 1040 L 340 1040 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (shade(c, 0.7), line(c)))
    for i in range(-3, 4):
        b.append('<path d="M %s 640 L %s 1040" stroke="%s" stroke-width="3" opacity="0.4"/>' % (f(320 + i * 16), f(320 + i * 26), line(c)))
    b.append('</g>')
    b.append(sparkles('gc', (240, 380, 420, 1010), 18, 3))
    b.append(outlined(d, 'none', line(c)))
    # a gold shoulder brooch and a slim belt
    b.append(flower(396, 384, 18, 9, GOLD, RUBY))
    b.append('<path d="M 268 556 Q 320 570 372 556" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % GOLD_D)
    b.append('<path d="M 268 556 Q 320 570 372 556" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % GOLD)
    b.append(sheen('M 262 600 C 262 720 250 860 240 980'))
    emit('dress_3', '\n'.join(b), defs, 'Violet one-shoulder gown with draped folds, a gold brooch and a side slit.')


def column():
    c = CHAMPAGNE
    d = ('M 264 386 Q 320 426 376 386 L 392 430 C 386 480 374 520 372 560 C 386 590 396 620 396 660'
         ' C 396 760 398 900 400 1008 Q 320 1026 240 1008 C 242 900 244 760 244 660'
         ' C 244 620 254 590 268 560 C 266 520 254 480 248 430 Z')
    defs = grad('g', shade(c, 1.2), shade(c, 0.86)) + '<clipPath id="gc"><path d="%s"/></clipPath>' % d
    b = [strap(274, 394, 272, 376, c, 14), strap(366, 394, 368, 376, c, 14)]
    b.append(outlined(d, 'url(#g)', line(c)))
    b.append(sequins('gc', (236, 396, 404, 1030), c, 4))
    b.append('<g clip-path="url(#gc)">')
    for y, op in ((500, 0.25), (700, 0.2), (900, 0.25)):
        b.append('<path d="M 230 %d Q 320 %d 410 %d" fill="none" stroke="#FFFFFF" stroke-width="26" opacity="%s"/>' % (y, y + 30, y, op))
    b.append('</g>')
    b.append(sparkles('gc', (236, 396, 404, 1030), 16, 5, '#FFFFFF', 6, 11))
    b.append(outlined(d, 'none', line(c)))
    b.append('<path d="M 264 386 Q 320 426 376 386" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % line(c))
    emit('dress_4', '\n'.join(b), defs, 'Champagne sequinned column gown on thin straps, glittering all over.')


def tulle():
    c = '#E6B3F2'
    top = bodice('sweetheart', 552, 52)
    layers = [(1010, 250, '#F3CDEA', 0.95), (980, 228, '#EBC0F0', 0.8), (940, 200, '#F8D6EC', 0.7)]
    defs = grad('t', shade(c, 1.05), shade(c, 0.88)) + '<clipPath id="tc"><path d="%s"/></clipPath>' % top
    b = []
    for k, (hem, half, col, op) in enumerate(layers):
        sk = skirt(540, 56, hem, half, mid_y=690, mid_half=104 - k * 4, sag=20)
        defs += grad('l%d' % k, shade(col, 1.08), shade(col, 0.9))
        defs += '<clipPath id="lc%d"><path d="%s"/></clipPath>' % (k, sk)
        b.append(outlined(sk, 'url(#l%d)' % k, line(col), 3.5, 'opacity="%s"' % op))
        b.append('<g clip-path="url(#lc%d)">' % k)
        for i in range(-7, 8):
            b.append('<path d="M %s 560 Q %s 800 %s %s" fill="none" stroke="%s" stroke-width="3" opacity="0.35"/>'
                     % (f(320 + i * 7), f(320 + i * 22), f(320 + i * half / 7.0), hem + 40, line(col)))
        b.append('</g>')
        # a soft scalloped hem on each layer
        for i in range(12):
            x0 = 320 - half + i * (2 * half) / 12.0
            x1 = x0 + 2 * half / 12.0
            y0 = hem_y_at(x0, hem, half, 20)
            y1 = hem_y_at(x1, hem, half, 20)
            b.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="3.5" opacity="0.9"/>'
                     % (f(x0 + 2), f(y0 - 6), f((x0 + x1) / 2), f((y0 + y1) / 2 + 10), f(x1 - 2), f(y1 - 6), line(col)))
    rnd = random.Random(6)
    for i in range(22):
        y = rnd.uniform(720, 960)
        x = 320 + rnd.uniform(-1, 1) * (100 + (y - 690) * 0.5)
        b.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (star(x, y, 7, 3), GOLD, GOLD_D))
    b.append(sweetheart_straps(c))
    b.append(outlined(top, 'url(#t)', line(c)))
    b.append(sparkles('tc', (240, 400, 400, 560), 14, 7))
    b.append(trim('M 268 410 Q 290 396 306 412 Q 316 424 320 436 Q 324 424 334 412 Q 350 396 372 410', '#FFFFFF', 4))
    b.append('<path d="M 264 548 Q 320 566 376 548" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % line(c))
    b.append('<path d="M 264 548 Q 320 566 376 548" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % '#FFFFFF')
    b.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (star(320, 558, 15, 7), GOLD, GOLD_D))
    emit('dress_5', '\n'.join(b), defs, 'Lilac tulle princess gown: three soft skirt layers sprinkled with gold stars.')


def velvet_wrap():
    c = WINE
    d = ('M 290 376 L 320 470 L 350 376 L 404 382 Q 414 386 412 400 L 394 440 C 386 480 374 520 372 560'
         ' C 384 590 394 620 396 660 C 402 760 420 900 446 1006 Q 320 1034 194 1006'
         ' C 220 900 238 760 244 660 C 246 620 256 590 268 560 C 266 520 254 480 246 440'
         ' L 228 400 Q 226 386 236 382 Z')
    defs = (grad('g', shade(c, 1.35), shade(c, 0.9)) + grad('s', shade(c, 1.25), shade(c, 0.95))
            + '<clipPath id="gc"><path d="%s"/></clipPath>' % d)
    b = []
    for s in (-1, 1):
        b.append(outlined(sleeve(s, 0.9, 26, 20), 'url(#s)', line(c)))
        b.append(trim(sleeve_hem(s, 0.9, 20), GOLD, 4))
    b.append(outlined('M 286 378 L 354 378 L 320 478 Z', '#F3D9A4', line('#F3D9A4'), 3))
    b.append('<path d="M 300 400 Q 320 412 340 400 M 306 420 Q 320 430 334 420" fill="none" stroke="%s" stroke-width="2.5" opacity="0.7"/>' % line('#F3D9A4'))
    b.append(outlined(d, 'url(#g)', line(c)))
    b.append('<g clip-path="url(#gc)">')
    # the wrap's crossing edge, running down to the hip, and soft velvet folds
    b.append('<path d="M 350 376 C 330 460 300 520 270 570 C 300 700 330 860 360 1040" fill="none" stroke="%s" stroke-width="5"/>' % line(c))
    b.append('<path d="M 356 380 C 336 462 306 522 278 570" fill="none" stroke="%s" stroke-width="5" opacity="0.35"/>' % '#FFFFFF')
    for i in range(-3, 4):
        b.append('<path d="M %s 640 Q %s 820 %s 1040" fill="none" stroke="%s" stroke-width="8" opacity="0.25"/>' % (f(320 + i * 20), f(320 + i * 30), f(320 + i * 48), '#FFFFFF' if i % 2 else line(c)))
    b.append('</g>')
    b.append(outlined(d, 'none', line(c)))
    # the sash tied in a bow at the waist
    b.append('<path d="M 266 548 Q 320 566 374 548 L 372 572 Q 320 590 268 572 Z" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (shade(c, 1.3), line(c)))
    b.append(outlined('M 284 566 C 256 540 240 560 250 584 C 260 604 280 588 284 566 Z', shade(c, 1.3), line(c), 3.5))
    b.append(outlined('M 284 566 C 276 600 270 640 262 680 L 280 684 C 284 640 288 600 290 570 Z', shade(c, 1.2), line(c), 3.5))
    b.append(outlined('M 292 568 C 300 600 304 640 304 676 L 288 678 C 288 640 288 600 286 570 Z', shade(c, 1.15), line(c), 3.5))
    b.append('<circle cx="287" cy="568" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (GOLD, GOLD_D))
    b.append(trim('M 290 376 L 320 470 L 350 376', GOLD, 4))
    emit('dress_6', '\n'.join(b), defs, 'Wine velvet wrap gown with a V neck, three-quarter sleeves and a bow sash.')


# ================================================================ glasses

EYE_L, EYE_R, EYE_Y = 278, 362, 215


def glasses_1():
    defs = grad('tint', '#FF7FAA', '#C2185B')
    b = [temples(GOLD, 206, 5)]
    for cx in (EYE_L, EYE_R):
        d = star(cx, EYE_Y + 2, 44, 22, 5)
        b.append('<path d="%s" fill="url(#tint)" opacity="0.78" stroke-linejoin="round"/>' % d)
        b.append(frame_stroke(d, GOLD, 5))
        b.append(sparkle(cx - 12, EYE_Y - 8, 8))
    b.append(frame_stroke('M 306 206 Q 320 198 334 206', GOLD, 5))
    emit('glasses_1', '\n'.join(b), defs, 'Star-shaped sunglasses with rose lenses in gold frames.')


def glasses_2():
    defs = grad('tint', '#8E3A6E', '#4A2040')
    b = [temples('#C2185B', 198, 8)]
    for cx, s in ((EYE_L, -1), (EYE_R, 1)):
        d = 'M %s 178 L %s 178 Q %s 178 %s 200 L %s 238 Q %s 262 %s 262 L %s 262 Q %s 262 %s 238 L %s 200 Q %s 178 %s 178 Z' % (
            f(cx - 38), f(cx + 38), f(cx + 50), f(cx + 48), f(cx + 44), f(cx + 42), f(cx + 18), f(cx - 18),
            f(cx - 42), f(cx - 44), f(cx - 48), f(cx - 50), f(cx - 38))
        b.append('<path d="%s" fill="url(#tint)" opacity="0.82"/>' % d)
        b.append(frame_stroke(d, '#E0487E', 8))
        b.append('<path d="M %s 196 L %s 196" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.55"/>' % (f(cx - 30), f(cx - 8)))
        b.append('<path d="M %s 210 L %s 210" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.4"/>' % (f(cx - 30), f(cx - 20)))
        b.append(gem(cx + s * 46, 184, 5, GOLD))
    b.append(frame_stroke('M 310 200 Q 320 192 330 200', '#E0487E', 7))
    emit('glasses_2', '\n'.join(b), defs, 'Oversized glam sunglasses with plum lenses and a rose frame.')


def glasses_3():
    b = [temples(GOLD, 210, 3)]
    for cx in (EYE_L, EYE_R):
        r = 34
        pts = []
        for i in range(8):
            a = math.radians(22.5 + i * 45)
            pts.append(pt(cx + r * math.cos(a), EYE_Y + r * math.sin(a)))
        d = 'M ' + ' L '.join(pts) + ' Z'
        b.append('<path d="%s" fill="#FFF6DA" opacity="0.22"/>' % d)
        b.append(frame_stroke(d, GOLD, 3))
        b.append(lens_shine(cx, EYE_Y, r))
    b.append(frame_stroke('M 312 212 Q 320 204 328 212', GOLD, 3))
    b.append(gem(EYE_L - 34, 212, 3.5, GOLD))
    b.append(gem(EYE_R + 34, 212, 3.5, GOLD))
    emit('glasses_3', '\n'.join(b), '', 'Fine gold-wire glasses with octagonal lenses.')


def glasses_4():
    def cat(cx, s):
        o = cx + s * 40
        i_ = cx - s * 34
        return ('M %s 204 C %s 188 %s 190 %s 194 C %s 204 %s 222 %s 236 C %s 252 %s 252 %s 234 C %s 222 %s 212 %s 204 Z'
                % (f(i_), f(i_ + s * 20), f(o - s * 14), f(o + s * 6), f(o + s * 2), f(o - s * 6), f(cx + s * 14),
                   f(cx), f(i_ + s * 4), f(i_), f(i_ - s * 2), f(i_ - s * 2), f(i_)))
    b = [temples('#BFA8EE', 200)]
    for cx, s in ((EYE_L, -1), (EYE_R, 1)):
        d = cat(cx, s)
        b.append('<path d="%s" fill="#E6F4FF" opacity="0.3"/>' % d)
        b.append(frame_stroke(d, '#CDB8F2', 8))
        b.append(lens_shine(cx, EYE_Y + 4, 28))
        for k in range(6):
            t = k / 5.0
            x = cx - s * 30 + s * t * 70
            y = 200 - 8 * t * t
            b.append(gem(x, y, 3.8 if k < 5 else 5, DIAMOND))
        b.append(sparkle(cx + s * 44, 186, 10, '#FFFFFF'))
    b.append(frame_stroke('M 312 208 Q 320 198 328 208', '#CDB8F2', 6))
    emit('glasses_4', '\n'.join(b), '', 'Crystal cat-eye glasses studded with diamonds.')


# ================================================================ necklaces

def necklace_1():
    p0, c, p2 = neck_curve(6, 4)
    b = ['<path d="M %s Q %s %s" fill="none" stroke="#C9D2DE" stroke-width="3"/>' % (pt(*p0), pt(*c), pt(*p2))]
    n = 15
    for i in range(n):
        u = i / float(n - 1)
        x, y = qbez(p0, c, p2, even_t(p0, c, p2, u))
        r = 4.5 + 3.0 * math.sin(math.pi * u)
        b.append(gem(x, y, r, DIAMOND, 'square'))
        if i % 3 == 1:
            b.append(sparkle(x + r * 0.6, y - r * 0.8, r * 0.9))
    x, y = qbez(p0, c, p2, 0.5)
    b.append(gem(x, y + 16, 7, DIAMOND, 'drop'))
    b.append(sparkle(x + 14, y - 8, 9))
    b.append(sparkle(p0[0] + 14, p0[1] + 8, 6))
    emit('necklace_1', '\n'.join(b), '', 'Diamond riviere: a graduated row of diamonds with a small drop.')


def necklace_2():
    p0, c, p2 = neck_curve(4, 30)
    b = [chain(p0, c, p2, GOLD, 3)]
    x, y = qbez(p0, c, p2, 0.5)
    b.append('<circle cx="%s" cy="%s" r="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (f(x), f(y + 2), GOLD, GOLD_D))
    b.append('<path d="M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" fill="%s" stroke="%s" stroke-width="3"/>' % (
        f(x), f(y + 6), f(x + 22), f(y + 10), f(x + 26), f(y + 56), f(x), f(y + 62),
        f(x - 26), f(y + 56), f(x - 22), f(y + 10), f(x), f(y + 6), GOLD, GOLD_D))
    b.append(gem(x, y + 40, 16, RUBY, 'drop'))
    b.append(sparkle(x - 8, y + 30, 6))
    emit('necklace_2', '\n'.join(b), '', 'A fine gold chain with a large ruby drop in a gold setting.')


def necklace_3():
    b = []
    for k, (y0, sag, n) in enumerate([(336, 12, 9), (348, 14, 10), (360, 16, 11), (372, 22, 12)]):
        x0 = 296 - k * 3
        x1 = 344 + k * 3
        p0, c, p2 = (x0, y0), (320, y0 + 2 * sag), (x1, y0)
        b.append('<path d="M %s Q %s %s" fill="none" stroke="%s" stroke-width="2"/>' % (pt(*p0), pt(*c), pt(*p2), '#B99BB0'))
        b.append(beads(p0, c, p2, n, 4.6, [PEARL]))
    b.append(outlined('M 312 372 L 328 372 L 330 394 L 310 394 Z', GOLD, GOLD_D, 3))
    b.append(gem(320, 383, 6, DIAMOND, 'square'))
    emit('necklace_3', '\n'.join(b), '', 'A pearl collar of four close rows with a diamond clasp.')


def necklace_4():
    p0, c, p2 = neck_curve(16, 16)
    b = [chain(p0, c, p2, GOLD, 5)]
    # a bold collar of graduated gold discs, the middle ones set with rose stones
    n = 7
    for i in range(n):
        t = even_t(p0, c, p2, 0.08 + 0.84 * i / float(n - 1))
        x, y = qbez(p0, c, p2, t)
        k = math.sin(math.pi * (i / float(n - 1)))
        r = 6 + 5 * k
        y += r * 0.6
        b.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (f(x), f(y), f(r), GOLD, GOLD_D))
        b.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="2"/>' % (f(x), f(y), f(r * 0.62), GOLD_D))
        if 1 <= i <= 5:
            b.append(gem(x, y, r * 0.45, ROSE))
        else:
            b.append('<circle cx="%s" cy="%s" r="%s" fill="#FFF3B0"/>' % (f(x - r * 0.3), f(y - r * 0.3), f(r * 0.22)))
    x, y = qbez(p0, c, p2, 0.5)
    b.append('<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (star(x, y + 36, 18, 9, 8, -90), GOLD, GOLD_D))
    b.append(gem(x, y + 36, 7, RUBY))
    b.append(sparkle(x + 20, y + 4, 9))
    emit('necklace_4', '\n'.join(b), '', 'Gold statement collar of graduated discs with rose stones and a star medallion.')


# ================================================================ earrings

LOBES = ((208, 250), (432, 250))


def chandelier(x, y):
    out = [gem(x, y + 3, 5.5, DIAMOND, 'square')]
    out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3"/>' % (f(x), f(y + 8), f(x), f(y + 16), GOLD_D))
    arc = 'M %s %s Q %s %s %s %s' % (f(x - 18), f(y + 18), f(x), f(y + 34), f(x + 18), f(y + 18))
    out.append(frame_stroke(arc, GOLD, 3))
    out.append(frame_stroke('M %s %s Q %s %s %s %s' % (f(x - 12), f(y + 38), f(x), f(y + 50), f(x + 12), f(y + 38)), GOLD, 3))
    for k in (-2, -1, 0, 1, 2):
        px = x + k * 9
        py = y + 18 + (1 - (k / 2.0) ** 2) * 8
        out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="2"/>' % (f(px), f(py), f(px), f(py + 14 + (2 - abs(k)) * 8), GOLD_D))
        out.append(gem(px, py + 18 + (2 - abs(k)) * 8, 3.4, DIAMOND, 'drop'))
    out.append(gem(x, y + 66, 5, RUBY, 'drop'))
    return ''.join(out)


def diamond_stud(x, y):
    out = [gem(x, y + 4, 10, DIAMOND, 'square')]
    out.append('<path d="M %s %s L %s %s M %s %s L %s %s" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>' % (f(x - 7), f(y + 4), f(x + 7), f(y + 4), f(x), f(y - 3), f(x), f(y + 11)))
    out.append(sparkle(x + 9, y - 8, 9))
    return ''.join(out)


def long_drop(x, y):
    out = [gem(x, y + 3, 5, DIAMOND, 'square')]
    out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (f(x), f(y + 8), f(x), f(y + 60), GOLD_D))
    out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (f(x), f(y + 8), f(x), f(y + 60), GOLD))
    for k in range(4):
        out.append(gem(x, y + 18 + k * 13, 4, DIAMOND, 'square'))
    out.append(gem(x, y + 74, 8, ROSE, 'drop'))
    return ''.join(out)


def hoop(x, y):
    d = 'M %s %s a 22 22 0 1 0 0.1 0' % (f(x), f(y))
    return (('<circle cx="%s" cy="%s" r="22" fill="none" stroke="%s" stroke-width="10"/>'
             '<circle cx="%s" cy="%s" r="22" fill="none" stroke="%s" stroke-width="6"/>'
             '<path d="M %s %s A 22 22 0 0 0 %s %s" fill="none" stroke="#FFF3B0" stroke-width="2.5" stroke-linecap="round"/>')
            % (f(x), f(y + 22), GOLD_D, f(x), f(y + 22), GOLD, f(x - 16), f(y + 8), f(x - 20), f(y + 32)))


def earrings(n, draw, comment, gap=56):
    body = ''.join(draw(x, y) for x, y in LOBES)
    icon = draw(320 - gap / 2.0, 250) + draw(320 + gap / 2.0, 250)
    emit('earrings_%d' % n, body, '', comment, icon)


# ================================================================ backdrops

def write_backdrop(n, body, defs, comment):
    write(os.path.join(OUT, 'backdrop_%d.svg' % n), svg_doc(1920, 1080, body, defs, comment))
    write(os.path.join(OUT, 'backdrop_%d_icon.svg' % n), backdrop_icon(body, defs, 'Thumbnail: ' + comment, '#8E1F4A'))
    print('wrote backdrop_%d' % n)


BEAM = grad('beam', '#FFF6D6', '#FFF6D6', 0, 1).replace(
    '<stop offset="1" stop-color="#FFF6D6"/>', '<stop offset="1" stop-color="#FFF6D6" stop-opacity="0"/>').replace(
    '<stop offset="0" stop-color="#FFF6D6"/>', '<stop offset="0" stop-color="#FFF6D6" stop-opacity="0.55"/>')


def spotlight(x, y, tx, ty, spread=150):
    dx, dy = tx - x, ty - y
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    beam = 'M %s L %s L %s Z' % (pt(x + nx * 18, y + ny * 18), pt(tx + nx * spread, ty + ny * spread), pt(tx - nx * spread, ty - ny * spread))
    ang = math.degrees(math.atan2(dy, dx)) - 90
    return ('<path d="%s" fill="url(#beam)"/>' % beam
            + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFF6D6" opacity="0.18"/>' % (f(tx), f(ty), f(spread * 1.1), f(spread * 0.28))
            + '<g transform="translate(%s %s) rotate(%s)">' % (f(x), f(y), f(ang))
            + '<rect x="-30" y="-44" width="60" height="56" rx="14" fill="#6E5A74" stroke="#4A3A52" stroke-width="4"/>'
            + '<ellipse cx="0" cy="14" rx="32" ry="12" fill="#FFF6D6" stroke="#E8D9A8" stroke-width="4"/></g>')


def stanchion(x, y, s=1.0):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (f(x), f(y), f(30 * s), f(9 * s), GOLD, GOLD_D)
            + '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (f(x - 8 * s), f(y - 130 * s), f(16 * s), f(130 * s), f(6 * s), GOLD, GOLD_D)
            + '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (f(x), f(y - 138 * s), f(13 * s), GOLD, GOLD_D))


def rope(x0, y0, x1, y1, sag):
    d = 'M %s Q %s %s' % (pt(x0, y0), pt((x0 + x1) / 2.0, max(y0, y1) + sag), pt(x1, y1))
    return ('<path d="%s" fill="none" stroke="#5E1232" stroke-width="18" stroke-linecap="round"/>' % d
            + '<path d="%s" fill="none" stroke="#B0245A" stroke-width="12" stroke-linecap="round"/>' % d)


def backdrop_1():
    defs = (grad('wall', '#5E1E4A', '#8E2C5E') + grad('carpet', '#C2185B', '#E0336E') + grad('floor', '#7A2850', '#4E1838') + BEAM)
    b = ['<rect width="1920" height="1080" fill="url(#wall)"/>']
    rnd = random.Random(11)
    for i in range(70):
        b.append(sparkle(rnd.uniform(0, 1920), rnd.uniform(0, 700), rnd.uniform(3, 8), '#FFE9A8', round(rnd.uniform(0.3, 0.8), 2)))
    # curtain folds along the back wall
    for i in range(25):
        x = i * 80
        b.append('<path d="M %d 0 Q %d 360 %d 760" fill="none" stroke="#4A1638" stroke-width="10" opacity="0.5"/>' % (x, x + 20, x))
    b.append('<rect x="0" y="760" width="1920" height="320" fill="url(#floor)"/>')
    b.append('<path d="M 0 760 L 1920 760" stroke="%s" stroke-width="8"/>' % GOLD_D)
    b.append('<path d="M 760 760 L 1160 760 L 1560 1080 L 360 1080 Z" fill="url(#carpet)" stroke="#8E1240" stroke-width="6" stroke-linejoin="round"/>')
    b.append('<path d="M 790 760 L 420 1080 M 1130 760 L 1500 1080" stroke="%s" stroke-width="6"/>' % GOLD)
    for x0, x1 in ((560, 380), (1360, 1540)):
        b.append(stanchion(x0, 840, 0.8))
        b.append(stanchion(x1, 1040, 1.0))
        b.append(rope(x0, 734, x1, 912, 50))
    b.append(spotlight(140, 60, 760, 980, 170))
    b.append(spotlight(1780, 60, 1160, 980, 170))
    b.append(spotlight(960, -40, 960, 1000, 210))
    write_backdrop(1, '\n'.join(b), defs, 'A red carpet between velvet ropes, lit by three spotlights.')


def logo(x, y, s=1.0):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (star(x, y, 26 * s, 11 * s), GOLD, GOLD_D)
            + '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#F7C6D9" stroke-width="3" opacity="0.6"/>' % (f(x), f(y), f(38 * s)))


def backdrop_2():
    defs = grad('wall', '#F2B8CC', '#E38AAA') + grad('floor', '#C2185B', '#9E1450') + rgrad('flash', '#FFFFFF', '#FFFFFF', 0.5, 0.5, 0.5, 0)
    b = ['<rect width="1920" height="1080" fill="url(#wall)"/>']
    # the step-and-repeat photo wall: rows of star logos and a lattice of panels
    for i in range(9):
        b.append('<path d="M %d 0 L %d 800" stroke="#D9779B" stroke-width="4"/>' % (i * 240, i * 240))
    for row in range(6):
        for col in range(17):
            x = col * 120 + (60 if row % 2 else 0)
            y = 70 + row * 130
            if 680 < x < 1240 and 120 < y < 760:
                b.append('<g opacity="0.35">%s</g>' % logo(x, y, 0.7))
            else:
                b.append(logo(x, y, 0.75))
    b.append('<rect x="0" y="800" width="1920" height="280" fill="url(#floor)"/>')
    b.append('<path d="M 0 800 L 1920 800" stroke="%s" stroke-width="8"/>' % GOLD_D)
    b.append('<ellipse cx="960" cy="980" rx="480" ry="60" fill="#FFFFFF" opacity="0.12"/>')
    # camera flashes going off at the sides
    for x, y, r in ((180, 320, 150), (1740, 260, 170), (330, 640, 110), (1600, 620, 120)):
        b.append('<circle cx="%d" cy="%d" r="%d" fill="url(#flash)" opacity="0.9"/>' % (x, y, r))
        b.append(sparkle(x, y, r * 0.5))
    # press cameras peeking in at the bottom corners
    for x, s in ((120, 1), (1800, -1)):
        b.append('<g transform="translate(%d 980) scale(%d 1)">' % (x, s)
                 + '<rect x="-80" y="-50" width="160" height="100" rx="20" fill="#6E5A74" stroke="#4A3A52" stroke-width="5"/>'
                 + '<rect x="-50" y="-74" width="60" height="30" rx="8" fill="#6E5A74" stroke="#4A3A52" stroke-width="5"/>'
                 + '<circle cx="10" cy="0" r="36" fill="#8FA8D8" stroke="#4A3A52" stroke-width="6"/>'
                 + '<circle cx="0" cy="-10" r="10" fill="#FFFFFF" opacity="0.8"/>'
                 + '<rect x="40" y="-70" width="30" height="18" rx="4" fill="#FFF6D6" stroke="#C9B98A" stroke-width="3"/></g>')
    write_backdrop(2, '\n'.join(b), defs, 'A pink photo wall of gold star logos with camera flashes.')


def chandelier_lamp(x, y, s=1.0):
    out = ['<path d="M %s 0 L %s %s" stroke="%s" stroke-width="5"/>' % (f(x), f(x), f(y - 40 * s), GOLD_D)]
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFF6D6" opacity="0.2"/>' % (f(x), f(y + 20 * s), f(220 * s), f(140 * s)))
    for k, (w, yy) in enumerate(((140, 0), (100, 40), (60, 80))):
        out.append(frame_stroke('M %s %s Q %s %s %s %s' % (f(x - w * s), f(y + yy * s), f(x), f(y + (yy + 40) * s), f(x + w * s), f(y + yy * s)), GOLD, 6))
        for i in range(7):
            t = i / 6.0
            px, py = qbez((x - w * s, y + yy * s), (x, y + (yy + 40) * s), (x + w * s, y + yy * s), t)
            out.append(gem(px, py + 14 * s, 6 * s, DIAMOND, 'drop'))
    for i in range(5):
        px = x - 120 * s + i * 60 * s
        out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="#FFF6D6" stroke="#E8D9A8" stroke-width="3"/>' % (f(px - 6 * s), f(y - 34 * s), f(12 * s), f(30 * s)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFD27A" stroke="#E0A030" stroke-width="2"/>' % (f(px), f(y - 44 * s), f(6 * s), f(10 * s)))
    return ''.join(out)


def backdrop_3():
    defs = (grad('wall', '#F6D3DE', '#E7A9BF') + grad('step', '#FFF4E6', '#EAD3C0') + grad('carpet', '#C2185B', '#E0336E')
            + grad('floor', '#F0D8CC', '#D9B4A4'))
    b = ['<rect width="1920" height="1080" fill="url(#wall)"/>']
    # tall windows with rose drapes
    for x in (230, 1690):
        b.append('<path d="M %d 760 L %d 260 Q %d 120 %d 120 Q %d 120 %d 260 L %d 760 Z" fill="#BFE3F2" stroke="%s" stroke-width="8"/>' % (x - 120, x - 120, x - 120, x, x + 120, x + 120, x + 120, GOLD_D))
        b.append('<path d="M %d 140 L %d 760 M %d 440 L %d 440" stroke="%s" stroke-width="6"/>' % (x, x, x - 120, x + 120, GOLD_D))
        for s in (-1, 1):
            b.append('<path d="M %d 110 Q %d 400 %d 780 L %d 780 Q %d 400 %d 110 Z" fill="#C2185B" stroke="#8E1240" stroke-width="5"/>'
                     % (x + s * 150, x + s * 100, x + s * 120, x + s * 170, x + s * 180, x + s * 170))
    # the grand staircase rising behind, its steps climbing toward the top
    for i in range(12):
        y = 760 - i * 44
        half = 520 - i * 22
        b.append('<rect x="%d" y="%d" width="%d" height="44" fill="url(#step)" stroke="#C9A68A" stroke-width="3"/>' % (960 - half, y - 44, 2 * half))
        b.append('<rect x="%d" y="%d" width="%d" height="44" fill="url(#carpet)" stroke="#8E1240" stroke-width="3"/>' % (960 - half * 0.4, y - 44, half * 0.8))
    # banisters with balusters on both sides
    for s in (-1, 1):
        bx0, by0 = 960 + s * 520, 760
        bx1, by1 = 960 + s * 278, 232
        for i in range(13):
            t = i / 12.0
            x = bx0 + (bx1 - bx0) * t
            y = by0 + (by1 - by0) * t
            b.append('<rect x="%s" y="%s" width="12" height="90" rx="5" fill="%s" stroke="%s" stroke-width="3"/>' % (f(x - 6), f(y - 110), GOLD, GOLD_D))
        b.append(frame_stroke('M %s %s L %s %s' % (f(bx0), f(by0 - 120), f(bx1), f(by1 - 120)), GOLD, 12))
        b.append('<circle cx="%s" cy="%s" r="22" fill="%s" stroke="%s" stroke-width="4"/>' % (f(bx0), f(by0 - 124), GOLD, GOLD_D))
    b.append('<rect x="0" y="760" width="1920" height="320" fill="url(#floor)"/>')
    b.append('<path d="M 0 760 L 1920 760" stroke="#C9A68A" stroke-width="6"/>')
    for i in range(-8, 9):
        b.append('<path d="M %d 760 L %d 1080" stroke="#D9B4A4" stroke-width="3"/>' % (960 + i * 120, 960 + i * 260))
    b.append('<path d="M 752 760 L 1168 760 L 1400 1080 L 520 1080 Z" fill="url(#carpet)" stroke="#8E1240" stroke-width="5"/>')
    b.append(chandelier_lamp(460, 180, 0.8))
    b.append(chandelier_lamp(1460, 180, 0.8))
    write_backdrop(3, '\n'.join(b), defs, 'A grand staircase with a rose carpet, gold banisters and chandeliers.')


def backdrop_4():
    defs = (grad('back', '#4A1638', '#6E2050') + grad('curtain', '#D0306A', '#9E1450') + grad('stage', '#C98A5A', '#9C6038')
            + grad('pelmet', '#C2185B', '#8E1240') + BEAM)
    b = ['<rect width="1920" height="1080" fill="url(#back)"/>']
    b.append('<ellipse cx="960" cy="900" rx="420" ry="90" fill="#FFF6D6" opacity="0.22"/>')
    # the stage floor with boards and footlights
    b.append('<path d="M 0 800 L 1920 800 L 1920 1080 L 0 1080 Z" fill="url(#stage)"/>')
    for i in range(-9, 10):
        b.append('<path d="M %d 800 L %d 1080" stroke="#8E5430" stroke-width="3" opacity="0.6"/>' % (960 + i * 110, 960 + i * 200))
    b.append('<rect x="0" y="792" width="1920" height="16" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, GOLD_D))
    b.append('<ellipse cx="960" cy="960" rx="380" ry="70" fill="#FFF6D6" opacity="0.3"/>')
    for i in range(12):
        x = 90 + i * 158
        b.append('<path d="M %d 1080 L %d 1040 L %d 1040 L %d 1080 Z" fill="#6E5A74" stroke="#4A3A52" stroke-width="3"/>' % (x - 36, x - 26, x + 26, x + 36))
        b.append('<ellipse cx="%d" cy="1040" rx="26" ry="8" fill="#FFF3B0"/>' % x)
    # drawn-back curtains and the gold proscenium
    for s in (-1, 1):
        mx = (lambda x: x) if s < 0 else (lambda x: 1920 - x)
        xo = mx(0)
        xi = mx(540)
        d = ('M %s 0 L %s 0 C %s 220 %s 480 %s 580 C %s 680 %s 800 %s 900 L %s 900 Z'
             % (mx(0), mx(540), mx(520), mx(380), mx(300), mx(360), mx(300), mx(260), mx(0)))
        b.append('<path d="%s" fill="url(#curtain)" stroke="#7A0F38" stroke-width="6" stroke-linejoin="round"/>' % d)
        for k in range(1, 5):
            top = 540 * k / 5.0
            b.append('<path d="M %s 0 C %s 300 %s 520 %s 580 C %s 700 %s 800 %s 890" fill="none" stroke="#7A0F38" stroke-width="6" opacity="0.45"/>'
                     % (f(mx(top)), f(mx(top * 0.9)), f(mx(300 * k / 5.0 + 40)), f(mx(300 * k / 5.0)), f(mx(300 * k / 5.0 + 20)), f(mx(260 * k / 5.0)), f(mx(250 * k / 5.0))))
        tx = mx(300)
        b.append('<path d="M %s 560 Q %s 590 %s 620" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (f(tx - 40), f(tx), f(tx + 40), GOLD_D))
        b.append('<path d="M %s 560 Q %s 590 %s 620" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (f(tx - 40), f(tx), f(tx + 40), GOLD))
        b.append('<circle cx="%s" cy="590" r="16" fill="%s" stroke="%s" stroke-width="4"/>' % (f(tx), GOLD, GOLD_D))
        b.append('<path d="M %s 600 L %s 660 L %s 660 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (f(tx), f(tx - 14), f(tx + 14), GOLD, GOLD_D))
    b.append('<path d="M 0 0 L 1920 0 L 1920 110 Q 1680 170 1440 110 Q 1200 170 960 110 Q 720 170 480 110 Q 240 170 0 110 Z" fill="url(#pelmet)" stroke="#7A0F38" stroke-width="6"/>')
    b.append('<path d="M 0 110 Q 240 170 480 110 Q 720 170 960 110 Q 1200 170 1440 110 Q 1680 170 1920 110" fill="none" stroke="%s" stroke-width="8"/>' % GOLD)
    for x in range(240, 1920, 480):
        b.append('<path d="M %d 140 L %d 200" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (x, x, GOLD))
        b.append('<circle cx="%d" cy="206" r="10" fill="%s" stroke="%s" stroke-width="3"/>' % (x, GOLD, GOLD_D))
    b.append(spotlight(300, 140, 880, 940, 150))
    b.append(spotlight(1620, 140, 1040, 940, 150))
    for x in (60, 1860):
        b.append('<rect x="%d" y="0" width="60" height="1080" fill="%s" stroke="%s" stroke-width="5"/>' % (x - 30, GOLD, GOLD_D))
        for y in range(60, 1080, 120):
            b.append('<path d="%s" fill="#FFF3B0" stroke="%s" stroke-width="2"/>' % (star(x, y, 14, 6), GOLD_D))
    write_backdrop(4, '\n'.join(b), defs, 'A theatre stage with rose curtains tied back, footlights and spotlights.')


def main():
    only = set(sys.argv[1:])

    def want(k):
        return not only or k in only

    if want('dress'):
        mermaid(); ball_gown(); one_shoulder(); column(); tulle(); velvet_wrap()
    if want('glasses'):
        glasses_1(); glasses_2(); glasses_3(); glasses_4()
    if want('necklace'):
        necklace_1(); necklace_2(); necklace_3(); necklace_4()
    if want('earrings'):
        earrings(1, chandelier, 'Gold chandelier earrings with crystal drops and a ruby tip.')
        earrings(2, diamond_stud, 'Sparkling diamond studs.', 34)
        earrings(3, long_drop, 'Long linear drops of diamonds ending in a rose stone.', 34)
        earrings(4, hoop, 'Polished gold hoops.')
    if want('backdrop'):
        backdrop_1(); backdrop_2(); backdrop_3(); backdrop_4()


if __name__ == '__main__':
    main()
