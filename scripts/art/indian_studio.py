#!/usr/bin/env python3
"""Draws the festive Indian wear studio: content/art/dressup/indian/.

Run from anywhere: python3 scripts/art/indian_studio.py
Writes dress_1..6, glasses_1..4, necklace_1..4, earrings_1..4, backdrop_1..4
and an _icon for each, in marigold, magenta and gold.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from studio_svg import (shade, line, grad, rgrad, svg_doc, write, fit_icon,
                        backdrop_icon, CANVAS_W, CANVAS_H)
from dressup_shapes import (CX, GOLD, GOLD_D, PEARL, m, f, pt, bodice, sleeve,
                            sleeve_hem, skirt, skirt_x, hem_y_at, qbez, neck_curve,
                            gem, pearl, chain, beads, star, flower, even_t,
                            outlined, trim, frame_stroke, temples, lens_shine)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
from studio_svg import CONTENT  # noqa: E402
OUT = os.path.join(CONTENT, 'art', 'dressup', 'indian')

MARIGOLD = '#FFA726'
MAGENTA = '#E0338A'
TEAL = '#1FA5A0'
ROSE = '#FF7FAA'
EMERALD = '#2FB36B'
RUBY = '#E8345A'
PURPLE = '#9B5FD0'


def emit(name, body, defs, comment, icon_body=None, icon_defs=None):
    write(os.path.join(OUT, name + '.svg'), svg_doc(CANVAS_W, CANVAS_H, body, defs, comment))
    write(os.path.join(OUT, name + '_icon.svg'),
          fit_icon(icon_body or body, icon_defs if icon_defs is not None else defs, 'Icon: ' + comment))
    print('wrote', name)


def butis(clip_id, area, colour, seed, step=46, r=5):
    """Little woven motifs scattered over a fabric, clipped to it."""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    out = ['<g clip-path="url(#%s)">' % clip_id]
    row = 0
    y = y0
    while y < y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1:
            jx = rnd.uniform(-4, 4)
            jy = rnd.uniform(-4, 4)
            out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
                       % (star(x + jx, y + jy, r * 1.5, r * 0.6, 4, -90), colour, line(colour)))
            x += step
        y += step * 0.8
        row += 1
    out.append('</g>')
    return ''.join(out)


# ================================================================ dresses

def lehenga(n, skirt_c, choli_c, dupatta_c, border_c, name):
    sk_top, sk_half, hem, hem_half = 536, 58, 1008, 212
    sk = skirt(sk_top, sk_half, hem, hem_half, mid_y=690, mid_half=104)
    top = bodice('scoop', 548, 54)
    defs = (grad('sk', shade(skirt_c, 1.12), shade(skirt_c, 0.86))
            + grad('ch', shade(choli_c, 1.1), shade(choli_c, 0.9))
            + grad('du', shade(dupatta_c, 1.2), dupatta_c)
            + '<clipPath id="skClip"><path d="%s"/></clipPath>' % sk
            + '<clipPath id="chClip"><path d="%s"/></clipPath>' % top)
    b = []
    # skirt with its panels, motifs and a wide embroidered border
    b.append(outlined(sk, 'url(#sk)', line(skirt_c)))
    b.append('<g clip-path="url(#skClip)">')
    for i in range(-5, 6):
        x_top = CX + i * 10
        x_bot = CX + i * 42
        b.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="3" opacity="0.45"/>'
                 % (f(x_top), sk_top + 20, f((x_top + x_bot) / 2 + i * 3), 800, f(x_bot), hem + 40, line(skirt_c)))
    b.append('</g>')
    b.append(butis('skClip', (100, 600, 540, 900), GOLD, n, 48, 5))
    band = []
    for k, (dy, w, col) in enumerate([(-70, 44, border_c), (-92, 8, GOLD), (-46, 8, GOLD)]):
        band.append('<path d="M 60 %s Q %s %s 580 %s" fill="none" stroke="%s" stroke-width="%s"/>'
                    % (hem + dy, CX, hem + dy + 38, hem + dy, col, w))
    b.append('<g clip-path="url(#skClip)">%s' % ''.join(band))
    for i in range(17):
        x = CX - hem_half + 18 + i * (2 * hem_half - 36) / 16.0
        y = hem_y_at(x, hem - 70, hem_half) + 0
        b.append('<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="2.5"/>' % (f(x), f(y), GOLD, GOLD_D))
    b.append('<path d="M 60 %s Q %s %s 580 %s" fill="none" stroke="%s" stroke-width="12"/>'
             % (hem - 8, CX, hem + 30, hem - 8, GOLD))
    b.append('</g>')
    b.append(outlined(sk, 'none', line(skirt_c)))
    # choli: cropped blouse with short sleeves and gold edging
    for s in (-1, 1):
        b.append(outlined(sleeve(s, 0.42), 'url(#ch)', line(choli_c)))
        b.append(trim(sleeve_hem(s, 0.42), GOLD, 6))
    b.append(outlined(top, 'url(#ch)', line(choli_c)))
    b.append(butis('chClip', (240, 390, 400, 560), GOLD, n + 10, 34, 3.5))
    b.append(trim('M 294 374 Q 320 446 346 374', GOLD, 6))
    # waistband where skirt meets choli
    b.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="17" stroke-linecap="round"/>'
             % (CX - sk_half - 2, sk_top + 8, CX, sk_top + 24, CX + sk_half + 2, sk_top + 8, GOLD_D))
    b.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>'
             % (CX - sk_half - 2, sk_top + 8, CX, sk_top + 24, CX + sk_half + 2, sk_top + 8, GOLD))
    for i in range(7):
        t = i / 6.0
        x, y = qbez((CX - sk_half, sk_top + 8), (CX, sk_top + 24 + 8), (CX + sk_half, sk_top + 8), t)
        b.append(gem(x, y - 1, 3.2, border_c))
    # dupatta: sheer scarf from the left shoulder across to the right hip
    du = ('M 236 378 C 262 372 282 386 292 404 C 320 470 366 520 398 560 C 410 600 414 640 420 700'
          ' C 424 760 422 820 414 870 L 378 866 C 382 800 384 740 380 690 C 376 640 366 604 350 590'
          ' C 310 556 270 470 246 420 C 240 406 232 392 236 378 Z')
    b.append(outlined(du, 'url(#du)', line(dupatta_c), 3.5, 'opacity="0.78"'))
    b.append(trim('M 414 870 L 378 866', GOLD, 6))
    for i in range(5):
        x = 381 + i * 8
        y = 867 + (i * 1.0)
        b.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (f(x), f(y + 4), f(x), f(y + 18), GOLD_D))
        b.append('<circle cx="%s" cy="%s" r="4" fill="%s" stroke="%s" stroke-width="2"/>' % (f(x), f(y + 21), GOLD, GOLD_D))
    b.append('<path d="M 246 420 C 270 470 310 556 350 590" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="2 7" stroke-linecap="round"/>' % GOLD)
    b.append('<path d="M 292 404 C 320 470 366 520 398 560" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="2 7" stroke-linecap="round"/>' % GOLD)
    # sheen on the skirt
    b.append('<path d="M 246 640 C 228 740 200 840 178 930" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.35"/>')
    emit('dress_%d' % n, '\n'.join(b), defs, name)


def saree(n, main_c, border_c, blouse_c, name):
    hem, hem_half = 1006, 124
    sk = skirt(540, 60, hem, hem_half, mid_y=690, mid_half=86, sag=10)
    top = bodice('scoop', 520, 54)
    defs = (grad('sa', shade(main_c, 1.12), shade(main_c, 0.9))
            + grad('bl', shade(blouse_c, 1.1), shade(blouse_c, 0.9))
            + grad('pa', shade(main_c, 1.2), main_c, 1, 1)
            + '<clipPath id="saClip"><path d="%s"/></clipPath>' % sk
            + '<clipPath id="blClip"><path d="%s"/></clipPath>' % top)
    b = []
    # blouse first: the pallu crosses over it
    for s in (-1, 1):
        b.append(outlined(sleeve(s, 0.5), 'url(#bl)', line(blouse_c)))
        b.append(trim(sleeve_hem(s, 0.5), border_c, 6))
    b.append(outlined(top, 'url(#bl)', line(blouse_c)))
    b.append(trim('M 294 374 Q 320 446 346 374', border_c, 5))
    # the wrapped skirt with front pleats
    b.append(outlined('M 262 512 Q 320 530 378 512 L 382 560 Q 320 576 258 560 Z', 'url(#sa)', line(main_c)))
    b.append(outlined(sk, 'url(#sa)', line(main_c)))
    b.append(butis('saClip', (150, 640, 500, 940), shade(border_c, 1.1), n * 7, 44, 4.5))
    b.append('<g clip-path="url(#saClip)">')
    for i in range(6):
        x0 = 332 + i * 9
        x1 = 318 + i * 22
        b.append('<path d="M %s 600 L %s %s" stroke="%s" stroke-width="3" opacity="0.6"/>' % (x0, x1, hem + 30, line(main_c)))
    b.append('<path d="M 150 %s Q %s %s 490 %s" fill="none" stroke="%s" stroke-width="34"/>' % (hem - 14, CX, hem + 16, hem - 14, border_c))
    b.append('<path d="M 150 %s Q %s %s 490 %s" fill="none" stroke="%s" stroke-width="7"/>' % (hem - 36, CX, hem - 6, hem - 36, GOLD))
    b.append('</g>')
    for i in range(7):
        x = CX - hem_half + 14 + i * (2 * hem_half - 28) / 6.0
        b.append(gem(x, hem_y_at(x, hem - 14, hem_half, 10) - 2, 4.5, GOLD))
    b.append(outlined(sk, 'none', line(main_c)))
    # the pleated fan at the front
    b.append(trim('M 330 600 L 318 %s' % (hem + 4), border_c, 5))
    # pallu: from the left hip across the chest over the right shoulder
    pa = ('M 252 566 C 280 540 330 470 372 408 C 384 390 396 378 410 380 C 424 384 428 400 424 418'
          ' C 420 436 410 444 404 440 C 392 470 380 500 372 530 C 356 560 318 588 268 608 C 258 596 252 582 252 566 Z')
    b.append(outlined(pa, 'url(#pa)', line(main_c)))
    b.append('<clipPath id="paClip"><path d="%s"/></clipPath>' % pa)
    b.append(butis('paClip', (250, 380, 430, 610), shade(border_c, 1.1), n * 3, 30, 3.5))
    b.append(trim('M 252 566 C 280 540 330 470 372 408 C 384 390 396 378 410 380', border_c, 10))
    b.append(trim('M 268 608 C 318 588 356 560 372 530 C 380 500 392 470 404 440', border_c, 10))
    b.append(trim('M 410 380 C 424 384 428 400 424 418', GOLD, 5))
    b.append('<path d="M 300 560 C 330 520 350 480 372 440" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.4"/>')
    # a gold waist chain (kamarbandh)
    b.append(chain((256, 566), (320, 594), (384, 566), GOLD, 4))
    b.append(gem(384, 566, 6, RUBY))
    emit('dress_%d' % n, '\n'.join(b), defs, name)


def anarkali(n, main_c, name):
    hem, hem_half = 990, 216
    top_y = 494
    sk = skirt(top_y, 56, hem, hem_half, mid_y=690, mid_half=104, sag=22)
    top = bodice('v', 506, 54)
    defs = (grad('an', shade(main_c, 1.18), shade(main_c, 0.82))
            + grad('bo', shade(main_c, 1.05), shade(main_c, 0.85))
            + '<clipPath id="anClip"><path d="%s"/></clipPath>' % sk
            + '<clipPath id="boClip"><path d="%s"/></clipPath>' % top)
    b = []
    b.append(outlined(sk, 'url(#an)', line(main_c)))
    # many gathered panels, each edged by a thin gold line
    b.append('<g clip-path="url(#anClip)">')
    for i in range(-6, 7):
        x_top = CX + i * 8
        x_bot = CX + i * 36
        b.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="4" opacity="0.5"/>' % (f(x_top), top_y, f(x_bot), hem + 40, line(main_c)))
        b.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="2" opacity="0.8"/>' % (f(x_top + 3), top_y + 60, f(x_bot + 8), hem + 40, GOLD))
    for k in range(2):
        yy = hem - 34 - k * 60
        b.append('<path d="M 40 %s Q %s %s 600 %s" fill="none" stroke="%s" stroke-width="%s"/>' % (yy, CX, yy + 44, yy, GOLD, 16 - k * 8))
    b.append('</g>')
    for i in range(11):
        x = CX - hem_half + 24 + i * (2 * hem_half - 48) / 10.0
        y = hem_y_at(x, hem - 34, hem_half, 22) + 22
        b.append(flower(x, y, 11, 7, MAGENTA if i % 2 else MARIGOLD, GOLD))
    b.append(outlined(sk, 'none', line(main_c)))
    # fitted bodice with elbow sleeves
    for s in (-1, 1):
        b.append(outlined(sleeve(s, 0.96, 25, 19), 'url(#bo)', line(main_c)))
        b.append(trim(sleeve_hem(s, 0.96, 19), GOLD, 8))
    b.append(outlined(top, 'url(#bo)', line(main_c)))
    # an embroidered gold inset fills the V
    b.append(outlined('M 296 384 L 344 384 L 320 450 Z', '#FFE08A', GOLD_D, 3))
    for i in range(3):
        b.append(gem(320, 398 + i * 14, 3.2, MAGENTA if i % 2 else EMERALD))
    b.append('<g clip-path="url(#boClip)">')
    for i in range(5):
        b.append('<path d="M %s 440 Q %s 470 %s 510" stroke="%s" stroke-width="3" fill="none" opacity="0.5"/>' % (270 + i * 25, 272 + i * 24, 268 + i * 26, line(main_c)))
    b.append('</g>')
    b.append(trim('M 292 374 L 320 452 L 348 374', GOLD, 7))
    b.append(gem(320, 462, 7, MAGENTA, 'drop'))
    # the empire waistband
    b.append('<path d="M 264 %s Q 320 %s 376 %s" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round"/>' % (top_y + 4, top_y + 22, top_y + 4, GOLD_D))
    b.append('<path d="M 264 %s Q 320 %s 376 %s" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (top_y + 4, top_y + 22, top_y + 4, GOLD))
    for i in range(6):
        x, y = qbez((266, top_y + 4), (320, top_y + 30), (374, top_y + 4), (i + 0.5) / 6)
        b.append(gem(x, y - 2, 4, MAGENTA if i % 2 else EMERALD))
    b.append('<path d="M 250 560 C 232 680 204 800 182 900" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.3"/>')
    emit('dress_%d' % n, '\n'.join(b), defs, name)


# ================================================================ glasses

EYE_L, EYE_R, EYE_Y = 278, 362, 215


def glasses_1():
    r = 34
    b = [temples(GOLD)]
    for cx in (EYE_L, EYE_R):
        b.append('<circle cx="%d" cy="%d" r="%d" fill="#FFF1C9" opacity="0.3"/>' % (cx, EYE_Y, r))
        b.append(frame_stroke('M %d %d a %d %d 0 1 0 %d 0 a %d %d 0 1 0 %d 0' % (cx - r, EYE_Y, r, r, 2 * r, r, r, -2 * r), GOLD, 6))
        b.append(lens_shine(cx, EYE_Y, r))
        for a in (-150, -30):
            b.append(gem(cx + (r + 1) * math.cos(math.radians(a)), EYE_Y + (r + 1) * math.sin(math.radians(a)), 4, MAGENTA))
    b.append(frame_stroke('M 312 210 Q 320 200 328 210', GOLD, 5))
    emit('glasses_1', '\n'.join(b), '', 'Round gold festive glasses with little magenta stones.')


def glasses_2():
    def cat(cx, s):
        # s = -1 left lens (outer corner at left), 1 right lens
        o = cx + s * 40
        i_ = cx - s * 34
        return ('M %s 204 C %s 188 %s 190 %s 196 C %s 204 %s 222 %s 236 C %s 252 %s 252 %s 234 C %s 222 %s 212 %s 204 Z'
                % (f(i_), f(i_ + s * 20), f(o - s * 14), f(o + s * 4), f(o + s * 2), f(o - s * 6), f(cx + s * 14),
                   f(cx), f(i_ + s * 4), f(i_), f(i_ - s * 2), f(i_ - s * 2), f(i_)))
    b = [temples(MAGENTA, 200)]
    for cx, s in ((EYE_L, -1), (EYE_R, 1)):
        d = cat(cx, s)
        b.append('<path d="%s" fill="#FFD6E8" opacity="0.35"/>' % d)
        b.append(frame_stroke(d, MAGENTA, 7))
        b.append(lens_shine(cx, EYE_Y + 4, 28))
        for k in range(4):
            x = cx - s * 20 + s * k * 14
            y = 195 - k * 1.5
            b.append(gem(x, y, 3.6, [GOLD, '#7FE0FF', GOLD, '#FFFFFF'][k]))
        b.append(gem(cx + s * 42, 193, 5.5, '#7FE0FF', 'square'))
    b.append(frame_stroke('M 312 208 Q 320 198 328 208', MAGENTA, 6))
    emit('glasses_2', '\n'.join(b), '', 'Jewelled magenta cat-eye glasses with gold and crystal stones.')


def glasses_3():
    defs = grad('tint', '#FF9EC4', '#FFD2BF')
    def avi(cx, s):
        o = cx + s * 38
        i_ = cx - s * 34
        return ('M %s 190 L %s 188 C %s 190 %s 206 %s 222 C %s 246 %s 254 %s 250 C %s 246 %s 226 %s 204 C %s 196 %s 192 %s 190 Z'
                % (f(i_), f(o), f(o + s * 6), f(o + s * 4), f(o - s * 2), f(o - s * 12), f(cx + s * 8), f(cx - s * 8),
                   f(i_ + s * 6), f(i_ - s * 2), f(i_ - s * 2), f(i_), f(i_), f(i_)))
    b = [temples(GOLD, 196, 5)]
    for cx, s in ((EYE_L, -1), (EYE_R, 1)):
        d = avi(cx, s)
        b.append('<path d="%s" fill="url(#tint)" opacity="0.72"/>' % d)
        b.append(frame_stroke(d, GOLD, 4))
        b.append(lens_shine(cx, EYE_Y + 6, 30))
    b.append(frame_stroke('M 300 192 L 340 192', GOLD, 4))
    b.append(frame_stroke('M 312 210 Q 320 202 328 210', GOLD, 4))
    emit('glasses_3', '\n'.join(b), defs, 'Rose-tinted aviator glasses in a thin gold frame.')


def glasses_4():
    b = [temples(MARIGOLD, 204)]
    for cx in (EYE_L, EYE_R):
        r = 30
        for i in range(14):
            a = 2 * math.pi * i / 14
            b.append('<ellipse cx="%s" cy="%s" rx="11" ry="8" transform="rotate(%s %s %s)" fill="%s" stroke="%s" stroke-width="3"/>'
                     % (f(cx + (r + 6) * math.cos(a)), f(EYE_Y + (r + 6) * math.sin(a)), f(math.degrees(a)),
                        f(cx + (r + 6) * math.cos(a)), f(EYE_Y + (r + 6) * math.sin(a)),
                        MARIGOLD if i % 2 else '#FFBE3B', line(MARIGOLD)))
        b.append('<circle cx="%d" cy="%d" r="%d" fill="#FFE9B8" opacity="0.3"/>' % (cx, EYE_Y, r))
        b.append(frame_stroke('M %d %d a %d %d 0 1 0 %d 0 a %d %d 0 1 0 %d 0' % (cx - r, EYE_Y, r, r, 2 * r, r, r, -2 * r), '#FF8F00', 5))
        b.append(lens_shine(cx, EYE_Y, r))
    b.append(frame_stroke('M 310 208 Q 320 198 330 208', '#FF8F00', 5))
    b.append('<path d="M 320 196 l 4 -6 l 4 6 z" fill="%s"/>' % EMERALD)
    b.append(flower(320, 196, 10, 7, MAGENTA, GOLD))
    emit('glasses_4', '\n'.join(b), '', 'Marigold-petal glasses with a magenta flower on the bridge.')


# ================================================================ necklaces

def necklace_1():
    p0, c, p2 = neck_curve(4, 0)
    b = [chain(p0, c, p2, GOLD, 8)]
    # a row of temple coins hanging from the band
    for i in range(11):
        t = even_t(p0, c, p2, 0.05 + 0.9 * i / 10.0)
        x, y = qbez(p0, c, p2, t)
        if i == 5:
            continue
        b.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3"/>' % (f(x), f(y), f(x), f(y + 10), GOLD_D))
        b.append('<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="2.5"/>' % (f(x), f(y + 14), GOLD, GOLD_D))
        b.append('<circle cx="%s" cy="%s" r="2.5" fill="%s"/>' % (f(x), f(y + 14), GOLD_D))
    # the central temple pendant: a peacock-arch frame around a ruby
    x, y = qbez(p0, c, p2, 0.5)
    d = 'M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        f(x), f(y + 2), f(x + 30), f(y + 8), f(x + 26), f(y + 50), f(x), f(y + 62),
        f(x - 26), f(y + 50), f(x - 30), f(y + 8), f(x), f(y + 2))
    b.append(outlined(d, GOLD, GOLD_D, 4))
    b.append(outlined('M %s %s q 16 0 14 22 q -4 16 -14 22 q -10 -6 -14 -22 q -2 -22 14 -22 z' % (f(x), f(y + 12)), '#FFE08A', GOLD_D, 2.5))
    b.append(gem(x, y + 30, 9, RUBY))
    for k in (-1, 0, 1):
        b.append(pearl(x + k * 12, y + 66 + (4 if k == 0 else 0), 5))
    b.append(beads(p0, c, p2, 9, 3.2, [RUBY, EMERALD], 0.12, 0.88))
    emit('necklace_1', '\n'.join(b), '', 'Temple-style gold necklace with hanging coins and a ruby pendant.')


def necklace_2():
    # a choker band that wraps the neck
    b = []
    d = 'M 294 344 Q 320 358 346 344 L 347 370 Q 320 386 293 370 Z'
    b.append(outlined(d, GOLD, GOLD_D, 3.5))
    for i in range(5):
        x = 300 + i * 10
        y = 358 + (1 - ((i - 2) / 2.0) ** 2) * 6
        b.append('<rect x="%s" y="%s" width="8" height="10" rx="2" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % (f(x - 4), f(y - 5), GOLD_D))
    # a scalloped kundan fringe spreading onto the collarbone
    p0, c, p2 = neck_curve(-2, -28)
    for i in range(9):
        t = i / 8.0
        x, y = qbez((290, 372), (320, 402), (350, 372), t)
        col = EMERALD if i % 2 else RUBY
        b.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="2.5"/>' % (f(x), f(y - 6), f(x), f(y + 4), GOLD_D))
        b.append(gem(x, y + 8, 4.5, col, 'drop'))
    b.append(gem(320, 364, 7, '#FFFFFF', 'square'))
    b.append(pearl(320, 404, 5))
    emit('necklace_2', '\n'.join(b), '', 'Kundan choker: white stones set in gold with ruby and emerald drops.')


def necklace_3():
    b = []
    strands = [(0, 0, 16, 4.2, [RUBY, '#FF7A9C']), (10, 26, 20, 4.4, [GOLD]), (20, 54, 24, 4.6, [EMERALD, '#7FE0A8'])]
    for spread, drop, n, r, cols in strands:
        p0, c, p2 = neck_curve(spread, drop)
        b.append('<path d="M %s Q %s %s" fill="none" stroke="%s" stroke-width="2"/>' % (pt(*p0), pt(*c), pt(*p2), GOLD_D))
        b.append(beads(p0, c, p2, n, r, cols))
    p0, c, p2 = neck_curve(20, 54)
    x, y = qbez(p0, c, p2, 0.5)
    b.append(flower(x, y + 6, 12, 8, GOLD, RUBY))
    emit('necklace_3', '\n'.join(b), '', 'Three layered bead strands in ruby, gold and emerald.')


def necklace_4():
    b = []
    p0, c, p2 = neck_curve(14, 70)
    b.append(chain(p0, c, p2, GOLD, 4))
    b.append(beads(p0, c, p2, 14, 2.8, [PEARL], 0.05, 0.95))
    x, y = qbez(p0, c, p2, 0.5)
    # a big mango-shaped haar pendant
    d = 'M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        f(x), f(y - 4), f(x + 34), f(y + 2), f(x + 34), f(y + 44), f(x), f(y + 58),
        f(x - 34), f(y + 44), f(x - 34), f(y + 2), f(x), f(y - 4))
    b.append(outlined(d, GOLD, GOLD_D, 4))
    b.append(gem(x, y + 24, 14, EMERALD, 'drop'))
    for a in range(-60, 241, 50):
        pass
    for k in range(-2, 3):
        b.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="2"/>' % (f(x + k * 11), f(y + 50 - abs(k) * 5), f(x + k * 11), f(y + 62 - abs(k) * 5), GOLD_D))
        b.append(pearl(x + k * 11, y + 66 - abs(k) * 5, 4.5))
    for t in (0.3, 0.7):
        xx, yy = qbez(p0, c, p2, t)
        b.append(gem(xx, yy + 2, 6, RUBY))
    emit('necklace_4', '\n'.join(b), '', 'Long pendant haar: a pearl-strung chain and a gold mango pendant with an emerald.')


# ================================================================ earrings

LOBES = ((208, 250), (432, 250))


def jhumka(x, y, size, colour):
    s = size
    out = []
    out.append(flower(x, y + 2, 9 * s, 7, GOLD, colour))
    out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3"/>' % (f(x), f(y + 10 * s), f(x), f(y + 16 * s), GOLD_D))
    bell = 'M %s %s C %s %s %s %s %s %s Q %s %s %s %s C %s %s %s %s %s %s Z' % (
        f(x), f(y + 14 * s), f(x + 14 * s), f(y + 14 * s), f(x + 18 * s), f(y + 30 * s), f(x + 19 * s), f(y + 38 * s),
        f(x), f(y + 44 * s), f(x - 19 * s), f(y + 38 * s),
        f(x - 18 * s), f(y + 30 * s), f(x - 14 * s), f(y + 14 * s), f(x), f(y + 14 * s))
    out.append(outlined(bell, GOLD, GOLD_D, 3))
    out.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="2.5"/>' % (
        f(x - 16 * s), f(y + 32 * s), f(x), f(y + 38 * s), f(x + 16 * s), f(y + 32 * s), GOLD_D))
    out.append(gem(x, y + 26 * s, 4 * s, colour))
    for k in range(-2, 3):
        px = x + k * 8 * s
        py = y + 44 * s - abs(k) * 2.5 * s
        out.append(pearl(px, py, 3.2 * s))
    return ''.join(out)


def chandbali(x, y, colour):
    out = [flower(x, y + 2, 8, 7, GOLD, colour)]
    out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3"/>' % (f(x), f(y + 8), f(x), f(y + 16), GOLD_D))
    moon = 'M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
        f(x - 26), f(y + 18), f(x - 30), f(y + 52), f(x + 30), f(y + 52), f(x + 26), f(y + 18),
        f(x + 24), f(y + 24), f(x + 16), f(y + 30), f(x + 12), f(y + 30),
        f(x + 14), f(y + 40), f(x - 14), f(y + 40), f(x - 12), f(y + 30),
        f(x - 16), f(y + 30), f(x - 24), f(y + 24), f(x - 26), f(y + 18))
    out.append(outlined(moon, GOLD, GOLD_D, 3))
    out.append(gem(x, y + 24, 5, colour))
    for k in range(-3, 4):
        a = math.radians(90 + k * 24)
        out.append(pearl(x + 26 * math.cos(a), y + 24 + 26 * math.sin(a) + 4, 3.3))
    for k in (-1, 1):
        out.append(gem(x + k * 17, y + 36, 2.6, EMERALD))
    return ''.join(out)


def stud_drop(x, y, colour, drop):
    out = [flower(x, y + 2, 10, 8, GOLD, colour)]
    out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3"/>' % (f(x), f(y + 10), f(x), f(y + 20), GOLD_D))
    out.append(gem(x, y + 32, 8, drop, 'drop'))
    out.append(pearl(x, y + 46, 3.6))
    return ''.join(out)


def earrings(n, draw, comment, gap=60):
    body = ''.join(draw(x, y) for x, y in LOBES)
    icon = draw(320 - gap / 2.0, 250) + draw(320 + gap / 2.0, 250)
    emit('earrings_%d' % n, body, '', comment, icon)


# ================================================================ backdrops

def write_backdrop(n, body, defs, comment):
    write(os.path.join(OUT, 'backdrop_%d.svg' % n), svg_doc(1920, 1080, body, defs, comment))
    write(os.path.join(OUT, 'backdrop_%d_icon.svg' % n), backdrop_icon(body, defs, 'Thumbnail: ' + comment, GOLD_D))
    print('wrote backdrop_%d' % n)


def garland(x0, y0, x1, y1, sag, r, cols, step=None):
    out = []
    c = ((x0 + x1) / 2.0, max(y0, y1) + sag)
    length = math.hypot(x1 - x0, y1 - y0) + sag
    n = int(length / (r * 1.5)) if step is None else step
    out.append('<path d="M %s Q %s %s" fill="none" stroke="#4E9A3A" stroke-width="4"/>' % (pt(x0, y0), pt(*c), pt(x1, y1)))
    for i in range(n + 1):
        x, y = qbez((x0, y0), c, (x1, y1), i / float(n))
        out.append(flower(x, y, r, 7, cols[i % len(cols)], shade(cols[i % len(cols)], 0.8)))
    return ''.join(out)


def hanging_string(x, y0, y1, r, cols):
    out = ['<path d="M %s %s L %s %s" stroke="#4E9A3A" stroke-width="3"/>' % (x, y0, x, y1)]
    y = y0
    i = 0
    while y <= y1:
        out.append(flower(x, y, r, 7, cols[i % len(cols)], shade(cols[i % len(cols)], 0.8)))
        y += r * 1.45
        i += 1
    out.append('<path d="M %s %s l -7 20 l 14 0 z" fill="%s" stroke="%s" stroke-width="2"/>' % (x, y, MAGENTA, line(MAGENTA)))
    return ''.join(out)


def diya(x, y, s=1.0):
    return ('<path d="M %s %s Q %s %s %s %s Z" fill="#E0833A" stroke="#A4561C" stroke-width="3"/>'
            % (f(x - 26 * s), f(y), f(x), f(y + 30 * s), f(x + 26 * s), f(y))
            + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFD27A" opacity="0.35"/>' % (f(x), f(y - 18 * s), f(30 * s), f(34 * s))
            + '<path d="M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" fill="#FFB62E" stroke="#E07B00" stroke-width="2"/>'
            % (f(x), f(y - 34 * s), f(x + 10 * s), f(y - 20 * s), f(x + 8 * s), f(y - 4 * s), f(x), f(y - 4 * s),
               f(x - 8 * s), f(y - 4 * s), f(x - 10 * s), f(y - 20 * s), f(x), f(y - 34 * s))
            + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFF2B3"/>' % (f(x), f(y - 12 * s), f(3 * s), f(6 * s)))


def pot_plant(x, y):
    out = ['<g stroke-linejoin="round">']
    for i, a in enumerate(range(-70, 71, 28)):
        rad = math.radians(a - 90)
        ex, ey = x + 90 * math.cos(rad), y - 70 + 90 * math.sin(rad)
        out.append('<path d="M %s %s Q %s %s %s %s Q %s %s %s %s Z" fill="#5DBB63" stroke="#3C8A42" stroke-width="3"/>'
                   % (f(x), f(y - 60), f(x + 30 * math.cos(rad + 0.6)), f(y - 70 + 50 * math.sin(rad + 0.6)), f(ex), f(ey),
                      f(x + 30 * math.cos(rad - 0.6)), f(y - 70 + 50 * math.sin(rad - 0.6)), f(x), f(y - 60)))
    out.append('<path d="M %s %s L %s %s Q %s %s %s %s L %s %s Z" fill="#D9733B" stroke="#9C4A1E" stroke-width="4"/>'
               % (f(x - 56), f(y - 70), f(x + 56), f(y - 70), f(x + 50), f(y), f(x), f(y), f(x - 50), f(y)))
    out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % (f(x - 50), f(y - 50), f(x + 50), f(y - 50), GOLD))
    out.append('</g>')
    return ''.join(out)


def backdrop_1():
    defs = (grad('wall', '#FFE9C7', '#FFD49A') + grad('floor', '#E89A6A', '#C9744A')
            + rgrad('glow', '#FFF8E6', '#FFE9C7', 0.5, 0.45, 0.5, 0))
    b = ['<rect width="1920" height="1080" fill="url(#wall)"/>',
         '<ellipse cx="960" cy="480" rx="620" ry="440" fill="url(#glow)"/>']
    # carved pillars on both sides
    for x in (140, 1640):
        b.append('<rect x="%d" y="120" width="140" height="700" rx="16" fill="#F6C98E" stroke="#C98A4A" stroke-width="4"/>' % x)
        b.append('<rect x="%d" y="150" width="80" height="640" rx="30" fill="#FFDDAA" stroke="#C98A4A" stroke-width="4"/>' % (x + 30))
        for y in range(200, 780, 120):
            b.append(flower(x + 70, y, 16, 8, MAGENTA, GOLD))
    door = 'M 700 810 L 700 330 Q 700 170 960 120 Q 1220 170 1220 330 L 1220 810 Z'
    b.append('<path d="%s" fill="#FFF3DA" stroke="#E8B77A" stroke-width="10" stroke-linejoin="round"/>' % door)
    b.append('<path d="M 740 810 L 740 340 Q 740 206 960 162 Q 1180 206 1180 340 L 1180 810" fill="none" stroke="#F2C98F" stroke-width="4" stroke-dasharray="3 14" stroke-linecap="round"/>')
    b.append(flower(960, 130, 22, 8, MAGENTA, GOLD))
    b.append('<rect x="0" y="810" width="1920" height="270" fill="url(#floor)"/>')
    b.append('<path d="M 0 810 L 1920 810" stroke="#A85F36" stroke-width="6"/>')
    for i in range(-8, 9):
        b.append('<path d="M %d 810 L %d 1080" stroke="#B8683F" stroke-width="3" opacity="0.7"/>' % (960 + i * 120, 960 + i * 260))
    for y in (860, 930, 1010):
        b.append('<path d="M 0 %d L 1920 %d" stroke="#B8683F" stroke-width="3" opacity="0.6"/>' % (y, y))
    # the toran of marigold garlands along the top
    b.append('<rect x="0" y="0" width="1920" height="46" fill="#E0338A" stroke="#9E1F5E" stroke-width="4"/>')
    for i in range(8):
        x0 = i * 240
        b.append(garland(x0, 40, x0 + 240, 40, 70, 15, [MARIGOLD, '#FFD23F', MARIGOLD, '#FF7A1A']))
    for i in range(9):
        x = i * 240
        b.append(hanging_string(x, 44, 200, 13, [MARIGOLD, '#FFD23F']))
    # mango-leaf points between the garlands
    for i in range(24):
        x = 40 + i * 80
        b.append('<path d="M %d 44 Q %d 80 %d 104 Q %d 80 %d 44 Z" fill="#5DBB63" stroke="#3C8A42" stroke-width="3"/>' % (x - 12, x - 10, x, x + 10, x + 12))
    # long strings falling at the wall sides
    for x in (330, 400, 1520, 1590):
        b.append(hanging_string(x, 44, 560 + (x % 3) * 30, 15, [MARIGOLD, '#FFD23F', '#FF7A1A']))
    b.append(pot_plant(360, 880))
    b.append(pot_plant(1560, 880))
    for x in (560, 660, 1260, 1360):
        b.append(diya(x, 900, 1.0))
    write_backdrop(1, '\n'.join(b), defs, 'A sunny courtyard hung with marigold garlands, with diyas on the tiled floor.')


def lantern(x, y, colour, s=1.0):
    d = line(colour)
    out = ['<path d="M %s 0 L %s %s" stroke="%s" stroke-width="3"/>' % (f(x), f(x), f(y - 50 * s), GOLD_D)]
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.25"/>' % (f(x), f(y + 10 * s), f(90 * s), f(100 * s), shade(colour, 1.5)))
    out.append('<path d="M %s %s L %s %s L %s %s L %s %s Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
               % (f(x - 26 * s), f(y - 40 * s), f(x + 26 * s), f(y - 40 * s), f(x + 8 * s), f(y - 56 * s), f(x - 8 * s), f(y - 56 * s), GOLD, GOLD_D))
    out.append('<path d="M %s %s L %s %s L %s %s L %s %s L %s %s L %s %s Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
               % (f(x), f(y - 40 * s), f(x + 48 * s), f(y + 4 * s), f(x + 30 * s), f(y + 50 * s), f(x), f(y + 70 * s),
                  f(x - 30 * s), f(y + 50 * s), f(x - 48 * s), f(y + 4 * s), colour, d))
    out.append('<path d="M %s %s L %s %s M %s %s L %s %s" stroke="%s" stroke-width="3"/>' % (
        f(x), f(y - 40 * s), f(x), f(y + 70 * s), f(x - 48 * s), f(y + 4 * s), f(x + 48 * s), f(y + 4 * s), d))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#FFF3B0" opacity="0.8"/>' % (f(x), f(y + 8 * s), f(12 * s)))
    for k in (-1, 0, 1):
        out.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
            f(x + k * 12 * s), f(y + 66 * s - abs(k) * 12 * s), f(x + k * 12 * s), f(y + 110 * s - abs(k) * 12 * s), GOLD))
    return ''.join(out)


def backdrop_2():
    defs = (grad('wall', '#8E2C6E', '#5E1E52') + grad('floor', '#C2618F', '#8A3A66')
            + rgrad('glow', '#B8488A', '#8E2C6E', 0.5, 0.5, 0.5, 0))
    b = ['<rect width="1920" height="1080" fill="url(#wall)"/>',
         '<ellipse cx="960" cy="470" rx="640" ry="420" fill="url(#glow)"/>']
    # a row of pointed arches carved in the wall
    for i in range(7):
        x = 120 + i * 280
        if 2 <= i <= 4:
            continue
        b.append('<path d="M %d 820 L %d 420 Q %d 300 %d 240 Q %d 300 %d 420 L %d 820 Z" fill="#6E2060" stroke="%s" stroke-width="6"/>'
                 % (x - 90, x - 90, x - 90, x, x + 90, x + 90, x + 90, GOLD_D))
        b.append('<path d="M %d 820 L %d 440 Q %d 330 %d 276 Q %d 330 %d 440 L %d 820" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="2 10" stroke-linecap="round"/>'
                 % (x - 70, x - 70, x - 70, x, x + 70, x + 70, x + 70, GOLD))
    b.append('<rect x="0" y="800" width="1920" height="280" fill="url(#floor)"/>')
    b.append('<path d="M 0 800 L 1920 800" stroke="%s" stroke-width="8"/>' % GOLD_D)
    b.append('<ellipse cx="960" cy="990" rx="520" ry="70" fill="#FFFFFF" opacity="0.12"/>')
    # fairy lights strung across
    for k, (y0, sag) in enumerate([(60, 90), (30, 150)]):
        p0, c, p2 = (0, y0), (960, y0 + 2 * sag), (1920, y0)
        b.append('<path d="M %s Q %s %s" fill="none" stroke="#3F1538" stroke-width="3"/>' % (pt(*p0), pt(*c), pt(*p2)))
        for i in range(40):
            x, y = qbez(p0, c, p2, (i + 0.5) / 40.0)
            col = ['#FFD23F', '#FF7FAA', '#7FE0FF', '#FFA726'][(i + k) % 4]
            b.append('<circle cx="%s" cy="%s" r="12" fill="%s" opacity="0.3"/><circle cx="%s" cy="%s" r="6" fill="%s"/>' % (f(x), f(y + 8), col, f(x), f(y + 8), col))
    for x, y, col, s in [(200, 330, MARIGOLD, 1.2), (420, 230, '#FF5C8A', 1.0), (620, 300, EMERALD, 0.8),
                         (1300, 300, '#7FB8FF', 0.8), (1500, 230, MARIGOLD, 1.0), (1720, 330, '#FF5C8A', 1.2)]:
        b.append(lantern(x, y, col, s))
    for x in (240, 420, 1500, 1680):
        b.append(diya(x, 860, 1.1))
    write_backdrop(2, '\n'.join(b), defs, 'A festive plum hall with coloured lanterns, fairy lights and diyas.')


def backdrop_3():
    defs = (grad('sky', '#9AD8F5', '#FFE3C2') + grad('stone', '#FBD3C4', '#EBAE9C')
            + grad('floor', '#F3E0CB', '#D9B897') + grad('pool', '#8FD8E8', '#5FB6CE'))
    b = ['<rect width="1920" height="1080" fill="url(#sky)"/>']
    # distant garden and palace domes through the arch
    b.append('<path d="M 0 700 Q 300 640 600 690 Q 960 620 1320 690 Q 1620 640 1920 700 L 1920 1080 L 0 1080 Z" fill="#8FD19A" stroke="#5FA56B" stroke-width="4"/>')
    for x, s in ((700, 0.7), (960, 1.0), (1220, 0.7)):
        b.append('<path d="M %s 700 L %s %s Q %s %s %s %s Q %s %s %s %s L %s 700 Z" fill="#FFF4E6" stroke="#D9B98F" stroke-width="4"/>'
                 % (f(x - 60 * s), f(x - 60 * s), f(700 - 90 * s), f(x - 64 * s), f(700 - 170 * s), f(x), f(700 - 200 * s),
                    f(x + 64 * s), f(700 - 170 * s), f(x + 60 * s), f(700 - 90 * s), f(x + 60 * s)))
        b.append('<path d="M %s %s L %s %s" stroke="%s" stroke-width="5"/>' % (f(x), f(700 - 200 * s), f(x), f(700 - 236 * s), GOLD_D))
        b.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (f(x), f(700 - 238 * s), f(8 * s), GOLD, GOLD_D))
    # the palace wall with one great scalloped arch
    arch = 'M 560 820 L 560 440 '
    pts = []
    n = 9
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        pts.append((960 + 400 * math.cos(a), 440 + 330 * math.sin(a)))
    for i in range(n):
        (xa, ya), (xb, yb) = pts[i], pts[i + 1]
        mx, my = (xa + xb) / 2, (ya + yb) / 2
        dx, dy = 960 - mx, 440 - my
        dl = math.hypot(dx, dy)
        arch += 'Q %s %s %s %s ' % (f(mx + dx / dl * 36), f(my + dy / dl * 36), f(xb), f(yb))
    arch += 'L 1360 820 Z'
    b.append('<path d="M 0 0 L 1920 0 L 1920 820 L 0 820 Z %s" fill="url(#stone)" fill-rule="evenodd" stroke="#C9806B" stroke-width="6" stroke-linejoin="round"/>' % arch)
    b.append('<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-linejoin="round"/>' % (arch, GOLD))
    b.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (arch, GOLD_D))
    # lattice windows and floral inlays on the wall
    for x in (200, 1720):
        b.append('<path d="M %d 700 L %d 360 Q %d 260 %d 220 Q %d 260 %d 360 L %d 700 Z" fill="#E89A86" stroke="#C9806B" stroke-width="5"/>'
                 % (x - 110, x - 110, x - 110, x, x + 110, x + 110, x + 110))
        for yy in range(380, 700, 40):
            for xx in range(x - 90, x + 91, 40):
                b.append('<circle cx="%d" cy="%d" r="12" fill="none" stroke="#FBD3C4" stroke-width="4"/>' % (xx, yy))
    for x in (430, 1490):
        for y in (260, 520):
            b.append(flower(x, y, 26, 8, MAGENTA, GOLD))
            b.append('<circle cx="%d" cy="%d" r="40" fill="none" stroke="%s" stroke-width="4"/>' % (x, y, GOLD_D))
    b.append('<rect x="0" y="0" width="1920" height="60" fill="#E89A86" stroke="#C9806B" stroke-width="5"/>')
    for i in range(32):
        b.append('<path d="M %d 60 Q %d 94 %d 60" fill="#E89A86" stroke="#C9806B" stroke-width="4"/>' % (i * 60, i * 60 + 30, i * 60 + 60))
    # marble floor with a reflecting line
    b.append('<rect x="0" y="820" width="1920" height="260" fill="url(#floor)"/>')
    b.append('<path d="M 0 820 L 1920 820" stroke="#C9A27A" stroke-width="6"/>')
    for i in range(-7, 8):
        b.append('<path d="M %d 820 L %d 1080" stroke="#D9B897" stroke-width="3"/>' % (960 + i * 140, 960 + i * 300))
    b.append('<path d="M 0 900 L 1920 900 M 0 990 L 1920 990" stroke="#D9B897" stroke-width="3"/>')
    for x in (250, 1670):
        b.append(pot_plant(x, 930))
        for k, (dx, dy) in enumerate([(-40, -150), (0, -175), (40, -150), (-20, -120), (22, -118)]):
            b.append(flower(x + dx, 930 + dy, 18, 8, MARIGOLD if k % 2 == 0 else '#FFD23F', MAGENTA))
    write_backdrop(3, '\n'.join(b), defs, 'A rose sandstone palace arch opening on a garden and white domes.')


def rangoli(cx, cy, r):
    out = []
    cols = [MAGENTA, MARIGOLD, '#FFD23F', EMERALD, '#7FB8FF', '#FFFFFF']
    for k, rr in enumerate([r, r * 0.78, r * 0.56, r * 0.34]):
        col = cols[k % len(cols)]
        n = 12 if k < 2 else 8
        for i in range(n):
            a = 2 * math.pi * (i + 0.5 * k) / n
            px, py = cx + rr * math.cos(a), cy + rr * 0.32 * math.sin(a)
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="3" transform="rotate(%s %s %s)"/>'
                       % (f(px), f(py), f(rr * 0.2), f(rr * 0.07), col, line(col), f(math.degrees(math.atan2(0.32 * math.sin(a), math.cos(a)))), f(px), f(py)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="5"/>' % (f(cx), f(cy), f(rr * 0.86), f(rr * 0.86 * 0.32), cols[(k + 2) % 6]))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (f(cx), f(cy), f(r * 0.18), f(r * 0.06), '#FFD23F', GOLD_D))
    return ''.join(out)


def backdrop_4():
    defs = (grad('sky', '#5B3C8C', '#FF9E6B') + grad('floor', '#C98FB0', '#9C5E86')
            + grad('rail', '#FFE3C2', '#E8BE96'))
    b = ['<rect width="1920" height="1080" fill="url(#sky)"/>']
    rnd = random.Random(4)
    for i in range(60):
        x, y = rnd.uniform(0, 1920), rnd.uniform(20, 380)
        b.append('<path d="%s" fill="#FFF4C2" opacity="%.2f"/>' % (star(x, y, rnd.uniform(4, 9), 2.5, 4), rnd.uniform(0.5, 0.95)))
    b.append('<circle cx="1540" cy="200" r="110" fill="#FFF4D6" opacity="0.12"/>')
    b.append('<path d="M 1540 130 A 70 70 0 1 0 1600 236 A 62 62 0 1 1 1540 130 Z" fill="#FFF4D6" stroke="#F2D49A" stroke-width="5" stroke-linejoin="round"/>')
    # the city skyline far away, with lit windows
    sky = 'M 0 640 '
    x = 0
    while x < 1920:
        w = rnd.randint(60, 140)
        h = rnd.randint(60, 200)
        sky += 'L %d %d L %d %d ' % (x, 640 - h, x + w, 640 - h)
        x += w
    sky += 'L 1920 640 Z'
    b.append('<path d="%s" fill="#7A4A8E" stroke="#5B3670" stroke-width="4" stroke-linejoin="round"/>' % sky)
    for i in range(70):
        b.append('<rect x="%d" y="%d" width="8" height="12" rx="2" fill="#FFD27A" opacity="0.8"/>' % (rnd.randint(10, 1900), rnd.randint(470, 620)))
    # terrace floor and the balustrade
    b.append('<rect x="0" y="640" width="1920" height="440" fill="url(#floor)"/>')
    b.append('<rect x="0" y="600" width="1920" height="40" rx="8" fill="url(#rail)" stroke="#B88A66" stroke-width="5"/>')
    b.append('<rect x="0" y="760" width="1920" height="26" fill="url(#rail)" stroke="#B88A66" stroke-width="5"/>')
    for i in range(33):
        x = 30 + i * 60
        b.append('<path d="M %d 640 Q %d 680 %d 700 Q %d 720 %d 760 L %d 760 Q %d 720 %d 700 Q %d 680 %d 640 Z" fill="url(#rail)" stroke="#B88A66" stroke-width="4"/>'
                 % (x - 12, x - 20, x - 12, x - 20, x - 12, x + 12, x + 20, x + 12, x + 20, x + 12))
    for i in range(12):
        x = 80 + i * 160
        if 700 < x < 1220:
            continue
        b.append(diya(x, 600, 0.8))
    # the rangoli under the figure's feet and smaller ones beside
    b.append(rangoli(960, 985, 380))
    b.append(rangoli(240, 900, 150))
    b.append(rangoli(1680, 900, 150))
    # paper lanterns on a string
    p0, c, p2 = (0, 40), (960, 220), (1920, 40)
    b.append('<path d="M %s Q %s %s" fill="none" stroke="#3F1538" stroke-width="3"/>' % (pt(*p0), pt(*c), pt(*p2)))
    for i in range(9):
        t = (i + 0.5) / 9.0
        if 0.38 < t < 0.62:
            continue
        x, y = qbez(p0, c, p2, t)
        col = [MARIGOLD, MAGENTA, '#FFD23F'][i % 3]
        b.append('<ellipse cx="%s" cy="%s" rx="50" ry="60" fill="%s" opacity="0.25"/>' % (f(x), f(y + 40), shade(col, 1.4)))
        b.append('<ellipse cx="%s" cy="%s" rx="30" ry="38" fill="%s" stroke="%s" stroke-width="4"/>' % (f(x), f(y + 40), col, line(col)))
        b.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="3"/>' % (f(x), f(y + 2), f(x - 22), f(y + 40), f(x), f(y + 78), line(col)))
        b.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="3"/>' % (f(x), f(y + 2), f(x + 22), f(y + 40), f(x), f(y + 78), line(col)))
        b.append('<rect x="%s" y="%s" width="24" height="8" rx="3" fill="%s" stroke="%s" stroke-width="2"/>' % (f(x - 12), f(y), GOLD, GOLD_D))
        b.append('<rect x="%s" y="%s" width="24" height="8" rx="3" fill="%s" stroke="%s" stroke-width="2"/>' % (f(x - 12), f(y + 74), GOLD, GOLD_D))
    write_backdrop(4, '\n'.join(b), defs, 'A rooftop terrace at dusk with a big rangoli, diyas on the railing and paper lanterns.')


def main():
    only = set(sys.argv[1:])

    def want(k):
        return not only or k in only

    if want('dress'):
        lehenga(1, MAGENTA, MARIGOLD, '#FFD23F', EMERALD, 'Lehenga-choli in magenta with a marigold choli and a sheer yellow dupatta.')
        lehenga(2, MARIGOLD, MAGENTA, '#FF8FC0', MAGENTA, 'Lehenga-choli in marigold with a magenta choli and a pink dupatta.')
        lehenga(3, TEAL, ROSE, '#FFC6DE', MAGENTA, 'Lehenga-choli in peacock teal with a rose choli and a blush dupatta.')
        saree(4, MARIGOLD, MAGENTA, MAGENTA, 'Marigold saree with a magenta border and blouse, draped over the shoulder.')
        saree(5, MAGENTA, GOLD, '#FFB03B', 'Magenta saree with a wide gold border and a saffron blouse.')
        anarkali(6, PURPLE, 'Flared lilac anarkali with elbow sleeves, gold bands and flower trim.')
    if want('glasses'):
        glasses_1(); glasses_2(); glasses_3(); glasses_4()
    if want('necklace'):
        necklace_1(); necklace_2(); necklace_3(); necklace_4()
    if want('earrings'):
        earrings(1, lambda x, y: jhumka(x, y, 0.8, RUBY), 'Small gold jhumkas with ruby centres and pearl fringes.', 42)
        earrings(2, lambda x, y: jhumka(x, y, 1.25, EMERALD), 'Large gold jhumkas with emerald centres and pearl fringes.', 56)
        earrings(3, lambda x, y: chandbali(x, y, MAGENTA), 'Crescent chandbali earrings with a magenta stone and pearls.', 70)
        earrings(4, lambda x, y: stud_drop(x, y, RUBY, EMERALD), 'Gold flower studs with emerald drops.', 40)
    if want('backdrop'):
        backdrop_1(); backdrop_2(); backdrop_3(); backdrop_4()


if __name__ == '__main__':
    main()
