"""The shapes and fills every art script draws with: stars, sparkles, hearts,
clouds, a crescent, the rainbow, and linear and radial gradients.

Shapes return SVG path data (the `d` of a <path>), so each script paints
them its own way; gradients return the whole <linearGradient> or
<radialGradient> for a <defs>. A gradient's stops are (offset, colour) or
(offset, colour, opacity) pairs.

    import art_shapes as A
    '<path d="%s" fill="#FFD54F"/>' % A.star(320, 96, 24)
    A.radial_gradient('glow', [(0, '#FFFFFF'), (1, '#FFD54F', 0)], 48, 48, 40, user_space=True)
"""
import math

RAINBOW = ['#FF8FB1', '#FFB27A', '#FFE27A', '#9EE6B8', '#8CCBF5', '#C4A8F0']
RAINBOW_L = ['#D4587E', '#D07E3E', '#C9A62A', '#4FAE78', '#4A90C4', '#8467BD']  # their outlines


def star(x, y, r, r2=None, n=5, rot=-90):
    """A pointed star of n points round (x, y); r2 the inner radius (half of r)."""
    r2 = r2 or r * 0.5
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = r if i % 2 == 0 else r2
        pts.append('%.2f %.2f' % (x + rr * math.cos(a), y + rr * math.sin(a)))
    return 'M ' + ' L '.join(pts) + ' Z'


def round_star(x, y, r, n=5, rot=-90):
    """A chubby star with rounded points."""
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    d = 'M %.2f %.2f' % ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
    for i in range(1, 2 * n + 1):
        p, q = pts[i % (2 * n)], pts[(i + 1) % (2 * n)]
        d += ' Q %.2f %.2f %.2f %.2f' % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + ' Z'


def sparkle(x, y, r):
    """A four-pointed twinkle, r from its centre to each point."""
    k = r * 0.22
    return ('M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z'
            % (x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k, x, y - r))


def heart(x, y, s):
    """A heart centred on (x, y), about 2s wide."""
    return ('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z'
            % (x, y + s * 0.9,
               x - s * 1.3, y + s * 0.1, x - s * 1.0, y - s * 1.1, x, y - s * 0.45,
               x + s * 1.0, y - s * 1.1, x + s * 1.3, y + s * 0.1, x, y + s * 0.9))


def cloud(x, y, w):
    """A cloud centred on (x, y), w wide, flat-ish bottom."""
    h = w * 0.55
    return ('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g '
            'C %g %g %g %g %g %g C %g %g %g %g %g %g Z'
            % (x - w * 0.38, y + h * 0.42,
               x - w * 0.58, y + h * 0.42, x - w * 0.58, y - h * 0.12, x - w * 0.34, y - h * 0.06,
               x - w * 0.32, y - h * 0.56, x + w * 0.06, y - h * 0.66, x + w * 0.12, y - h * 0.26,
               x + w * 0.22, y - h * 0.5, x + w * 0.5, y - h * 0.34, x + w * 0.4, y - h * 0.02,
               x + w * 0.6, y + h * 0.02, x + w * 0.58, y + h * 0.42, x + w * 0.36, y + h * 0.42,
               x + w * 0.1, y + h * 0.5, x - w * 0.12, y + h * 0.5, x - w * 0.38, y + h * 0.42))


def moon(x, y, r):
    """A crescent opening to the right, r its outer radius."""
    return ('M %g %g A %g %g 0 1 0 %g %g A %g %g 0 1 1 %g %g Z'
            % (x + r * 0.35, y - r * 0.94, r, r, x + r * 0.35, y + r * 0.94, r * 0.78, r * 0.78, x + r * 0.35, y - r * 0.94))


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = '' if len(stop) < 3 else ' stop-opacity="%g"' % stop[2]
        out.append('<stop offset="%g" stop-color="%s"%s/>' % (offset, colour, opacity))
    return ''.join(out)


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
    """From (x1, y1) to (x2, y2): fractions of the shape's box, or canvas units with user_space."""
    units = ' gradientUnits="userSpaceOnUse"' if user_space else ''
    return ('<linearGradient id="%s"%s x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
            % (gid, units, x1, y1, x2, y2, _stops(stops)))


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5, user_space=False, focus=None):
    """Round (cx, cy) out to r; `focus` (fx, fy) moves the bright spot off the centre."""
    units = ' gradientUnits="userSpaceOnUse"' if user_space else ''
    fxy = '' if focus is None else ' fx="%g" fy="%g"' % focus
    return ('<radialGradient id="%s"%s cx="%g" cy="%g" r="%g"%s>%s</radialGradient>'
            % (gid, units, cx, cy, r, fxy, _stops(stops)))
