"""Garment and jewellery shapes on the dress-up figure's 640x1080 canvas.

Coordinates follow content/art/dressup/README.md: shoulders y 380, waist
y 560, hips y 630, elbows (200, 520) / (440, 520), hands at (180, 650) /
(460, 650). Skirts stay narrower than the hands until below y 690.
"""
import math

from art_shapes import star  # noqa: F401  (the studios' stars)
from studio_svg import shade, line

CX = 320
GOLD = '#FFC83D'
GOLD_D = '#C98A00'
PEARL = '#F6ECF4'
PEARL_D = '#B99BB0'


def m(x):
    return 2 * CX - x


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def pt(x, y):
    return '%s %s' % (f(x), f(y))


# ---------------------------------------------------------------- bodies

def bodice(neck='scoop', bottom_y=560, bottom_half=52, shoulder_x=232):
    """Closed path of a fitted top from the shoulders to bottom_y."""
    lx = CX - bottom_half
    rx = CX + bottom_half
    if neck == 'scoop':
        nl = 'M 294 374 Q 320 446 346 374'
    elif neck == 'v':
        nl = 'M 292 374 L 320 452 L 348 374'
    elif neck == 'boat':
        nl = 'M 284 378 Q 320 400 356 378'
    elif neck == 'sweetheart':
        nl = 'M 268 410 Q 290 396 306 412 Q 316 424 320 436 Q 324 424 334 412 Q 350 396 372 410'
    else:
        nl = 'M 294 374 Q 320 430 346 374'
    start = nl.split()[1:3]
    end_x, end_y = nl.split()[-2:]
    if neck == 'sweetheart':
        # strapless: the top edge runs from under one arm to the other
        return (nl + ' C 392 420 396 428 394 440 C 386 480 %s %s %s %s'
                ' Q %s %s %s %s C %s %s 254 480 246 440 C 244 428 248 420 268 410 Z'
                % (f(rx + 6), f(bottom_y - 60), f(rx), f(bottom_y),
                   CX, f(bottom_y + 8), f(lx), f(bottom_y), f(lx - 6), f(bottom_y - 60)))
    return (nl + ' L %s 380 Q %s 384 %s 398 L 394 440 C 386 480 %s %s %s %s'
            ' Q %s %s %s %s C %s %s 254 480 246 440 L %s 398 Q %s 384 %s 380 Z'
            % (f(m(shoulder_x) - 6), f(m(shoulder_x)), f(m(shoulder_x) - 2),
               f(rx + 6), f(bottom_y - 60), f(rx), f(bottom_y),
               CX, f(bottom_y + 8), f(lx), f(bottom_y), f(lx - 6), f(bottom_y - 60),
               f(shoulder_x + 2), f(shoulder_x), f(shoulder_x + 6)))


def sleeve(side, t_end, w0=25, w1=21, upper=True):
    """A sleeve around the arm, from the shoulder to t_end along the upper arm
    (t_end 1 reaches the elbow); side -1 is the left of the picture."""
    sx, sy = (236, 384)
    ex, ey = (200, 520)
    dx, dy = ex - sx, ey - sy
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = uy, -ux          # pointing outward (left) for the left arm
    px, py = sx + dx * t_end, sy + dy * t_end
    a = (sx + nx * w0, sy + ny * w0 - 6)
    b = (sx - nx * w0, sy - ny * w0 + 4)
    c = (px - nx * w1, py - ny * w1)
    d = (px + nx * w1, py + ny * w1)
    hem = (px + ux * 10, py + uy * 10)
    top = (sx + nx * 4 - ux * 14, sy - 16)
    pts = [a, b, c, hem, d, top]
    if side > 0:
        pts = [(m(x), y) for x, y in pts]
    a, b, c, hem, d, top = pts
    return ('M %s L %s L %s Q %s %s Q %s %s Z'
            % (pt(*a), pt(*b), pt(*c), pt(*hem), pt(*d), pt(*top), pt(*a)))


def sleeve_hem(side, t_end, w1=21):
    """The curved hem line of a sleeve, for a trim."""
    sx, sy = (236, 384)
    ex, ey = (200, 520)
    dx, dy = ex - sx, ey - sy
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = uy, -ux
    px, py = sx + dx * t_end, sy + dy * t_end
    c = (px - nx * w1, py - ny * w1)
    d = (px + nx * w1, py + ny * w1)
    hem = (px + ux * 10, py + uy * 10)
    pts = [c, hem, d]
    if side > 0:
        pts = [(m(x), y) for x, y in pts]
    c, hem, d = pts
    return 'M %s Q %s %s' % (pt(*c), pt(*hem), pt(*d))


def skirt(top_y, top_half, hem_y, hem_half, mid_y=690, mid_half=100, sag=18):
    """Closed path of a skirt flaring from top_y to hem_y, kept clear of the
    hands down to mid_y."""
    L = CX - top_half
    R = CX + top_half
    return ('M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Q %s %s %s %s '
            'C %s %s %s %s %s %s C %s %s %s %s %s %s Z'
            % (f(L), f(top_y),
               f(L - 8), f(top_y + (mid_y - top_y) * 0.45), f(CX - mid_half + 4), f(mid_y - 40), f(CX - mid_half), f(mid_y),
               f(CX - mid_half - 12), f(mid_y + (hem_y - mid_y) * 0.4), f(CX - hem_half + 10), f(hem_y - 60), f(CX - hem_half), f(hem_y),
               CX, f(hem_y + 2 * sag), f(CX + hem_half), f(hem_y),
               f(CX + hem_half - 10), f(hem_y - 60), f(CX + mid_half + 12), f(mid_y + (hem_y - mid_y) * 0.4), f(CX + mid_half), f(mid_y),
               f(CX + mid_half - 4), f(mid_y - 40), f(R + 8), f(top_y + (mid_y - top_y) * 0.45), f(R), f(top_y)))


def skirt_x(top_y, top_half, hem_y, hem_half, y, mid_y=690, mid_half=100):
    """Approximate half width of skirt() at height y (for placing trims)."""
    if y <= mid_y:
        t = (y - top_y) / float(mid_y - top_y)
        return top_half + (mid_half - top_half) * t
    t = (y - mid_y) / float(hem_y - mid_y)
    return mid_half + (hem_half - mid_half) * (t ** 1.05)


def hem_y_at(x, hem_y, hem_half, sag=18):
    """y of the skirt hem at x (the hem is a quadratic sagging at the centre)."""
    t = (x - (CX - hem_half)) / (2.0 * hem_half)
    t = min(1, max(0, t))
    return hem_y * (1 - t) ** 2 + 2 * t * (1 - t) * (hem_y + 2 * sag) + hem_y * t * t


# ---------------------------------------------------------------- jewellery

def qbez(p0, c, p2, t):
    return ((1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * c[0] + t * t * p2[0],
            (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * c[1] + t * t * p2[1])


def even_t(p0, c, p2, u):
    """The curve parameter at fraction u of the curve's length, so that
    beads strung along it sit evenly."""
    steps = 200
    pts = [qbez(p0, c, p2, i / float(steps)) for i in range(steps + 1)]
    acc = [0.0]
    for i in range(steps):
        acc.append(acc[-1] + math.hypot(pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]))
    target = u * acc[-1]
    for i in range(steps):
        if acc[i + 1] >= target:
            seg = acc[i + 1] - acc[i]
            k = (target - acc[i]) / seg if seg else 0
            return (i + k) / float(steps)
    return 1.0


def neck_curve(spread=0, drop=0):
    """The collarbone curve of the README, widened by spread and lowered by
    drop; returns (p0, control, p2)."""
    p0 = (282 - spread, 372 + spread * 0.2)
    p2 = (358 + spread, 372 + spread * 0.2)
    mid = (320, 425 + drop)
    c = (2 * mid[0] - (p0[0] + p2[0]) / 2, 2 * mid[1] - (p0[1] + p2[1]) / 2)
    return p0, c, p2


def gem(x, y, r, colour, shape='round'):
    d = line(colour)
    hi = shade(colour, 1.55)
    if shape == 'drop':
        body = ('<path d="M %s %s C %s %s %s %s %s %s A %s %s 0 0 1 %s %s C %s %s %s %s %s %s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                % (f(x), f(y - r * 1.5), f(x + r * 0.3), f(y - r * 0.9), f(x + r), f(y - r * 0.4), f(x + r), f(y + r * 0.3),
                   f(r), f(r), f(x - r), f(y + r * 0.3),
                   f(x - r), f(y - r * 0.4), f(x - r * 0.3), f(y - r * 0.9), f(x), f(y - r * 1.5), colour, d))
        return body + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.8"/>' % (
            f(x - r * 0.35), f(y - r * 0.1), f(r * 0.25), f(r * 0.4), hi)
    if shape == 'square':
        return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="3" transform="rotate(45 %s %s)"/>'
                % (f(x - r), f(y - r), f(2 * r), f(2 * r), f(r * 0.3), colour, d, f(x), f(y))
                + '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.8"/>' % (f(x - r * 0.3), f(y - r * 0.3), f(r * 0.3), hi))
    if colour == PEARL:
        return pearl(x, y, r)
    sw = max(1.2, min(3, r * 0.45))
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(x), f(y), f(r), colour, d, f(sw))
            + ('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.85"/>' % (f(x - r * 0.35), f(y - r * 0.35), f(r * 0.32), hi) if r >= 4 else ''))


def pearl(x, y, r):
    """A pearl: a soft sphere, shaded at the bottom, with a small shine."""
    sw = max(1.2, min(2.5, r * 0.45))
    return ('<circle cx="%s" cy="%s" r="%s" fill="#E6D2E0"/>' % (f(x), f(y), f(r))
            + '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x - r * 0.18), f(y - r * 0.18), f(r * 0.74), PEARL)
            + '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (f(x), f(y), f(r), PEARL_D, f(sw))
            + '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF"/>' % (f(x - r * 0.35), f(y - r * 0.35), f(max(0.8, r * 0.25))))


def chain(p0, c, p2, colour=GOLD, width=4):
    return ('<path d="M %s Q %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="M %s Q %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (pt(*p0), pt(*c), pt(*p2), line(colour), width + 3, pt(*p0), pt(*c), pt(*p2), colour, width))


def beads(p0, c, p2, n, r, colours, t0=0.0, t1=1.0):
    out = []
    for i in range(n):
        t = even_t(p0, c, p2, t0 + (t1 - t0) * i / float(n - 1))
        x, y = qbez(p0, c, p2, t)
        out.append(gem(x, y, r, colours[i % len(colours)]))
    return ''.join(out)


def flower(cx, cy, r, petals, colour, centre, n_ring=1):
    """A round many-petalled flower (marigold, rosette)."""
    d = line(colour)
    out = []
    for ring in range(n_ring):
        rr = r * (1 - ring * 0.32)
        col = shade(colour, 1 - ring * 0.12) if ring else colour
        k = petals - ring * 2
        for i in range(k):
            a = 2 * math.pi * (i + ring * 0.5) / k
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>'
                       % (f(cx + rr * 0.62 * math.cos(a)), f(cy + rr * 0.62 * math.sin(a)), f(rr * 0.42), col, d))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(rr * 0.62), col))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>'
               % (f(cx), f(cy), f(r * 0.26), centre, line(centre)))
    return ''.join(out)


# --- outlines, braids and glasses frames, as the studios draw them --------------

def outlined(d, fill, stroke=None, w=4, extra=''):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round" %s/>' % (
        d, fill, stroke or '#000', w, extra)


def trim(d, colour=GOLD, w=8):
    """A gold braid along a line: a darker edge, the gold, and a dotted shine."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round" stroke-dasharray="0.1 9" opacity="0.9"/>'
            % (d, line(colour), w + 3, d, colour, w, d, shade(colour, 1.6)))


def temples(colour, y=206, w=6):
    d = 'M 244 %s L 212 %s M 396 %s L 428 %s' % (y, y - 4, y, y - 4)
    return ('<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, line(colour), w + 3)
            + '<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, colour, w))


def frame_stroke(d, colour, w=7):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>' % (d, line(colour), w + 4)
            + '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>' % (d, colour, w))


def lens_shine(cx, cy, r):
    return ('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
            % (f(cx - r * 0.55), f(cy - r * 0.05), f(cx - r * 0.5), f(cy - r * 0.55), f(cx - r * 0.05), f(cy - r * 0.6)))
