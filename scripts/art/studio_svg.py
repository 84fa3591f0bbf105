"""Shared helpers for the dress-up studio art generators.

Each studio script describes its worn pictures as SVG fragments in the
640x1080 figure canvas (see content/art/dressup/README.md); these helpers wrap
them into files, derive outline colours from fills, and build the 180x180
icons by fitting the item's drawn area into the icon square.
"""
import colorsys
import os
import struct
import subprocess
import tempfile
import zlib

import art_shapes as A

# The folder standing for content/: the art scripts write under its art/
# (SALON_CONTENT_OUT: the build's copy, see CMakeLists.txt).
CONTENT = os.environ.get('SALON_CONTENT_OUT') or os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content'))

CANVAS_W, CANVAS_H = 640, 1080
ICON = 180


def shade(hex_colour, f):
    """The fill's own hue, darker (f < 1) or lighter (f > 1)."""
    h = hex_colour.lstrip('#')
    r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    if f < 1:
        ll = ll * f
        ss = min(1.0, ss * 1.05)
    else:
        ll = min(0.97, ll + (1 - ll) * (f - 1))
    r, g, b = colorsys.hls_to_rgb(hh, ll, ss)
    return '#%02X%02X%02X' % (round(r * 255), round(g * 255), round(b * 255))


def line(c):
    """Outline colour for a fill: the fill's hue, darker; near-white fills
    (pearls, diamonds, lace) get a soft grey of their own hue."""
    h = c.lstrip('#')
    r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    if ll > 0.9:
        r, g, b = colorsys.hls_to_rgb(hh, 0.62, min(ss, 0.3))
        return '#%02X%02X%02X' % (round(r * 255), round(g * 255), round(b * 255))
    return shade(c, 0.62)


def grad(gid, top, bottom, x2=0, y2=1):
    return A.linear_gradient(gid, [(0, top), (1, bottom)], 0, 0, x2, y2)


def rgrad(gid, inner, outer, cx=0.5, cy=0.5, r=0.5, outer_opacity=1):
    return A.radial_gradient(gid, [(0, inner), (1, outer, outer_opacity)], cx, cy, r)


def svg_doc(w, h, body, defs='', comment=''):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
    if comment:
        out.append('  <!-- %s -->' % comment)
    if defs:
        out.append('  <defs>%s</defs>' % defs)
    out.append(body)
    out.append('</svg>\n')
    return '\n'.join(out)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def _png_alpha_bbox(path):
    """Bounding box of non-transparent pixels of an RGBA PNG from rsvg-convert."""
    data = open(path, 'rb').read()
    pos = 8
    idat = b''
    w = h = 0
    while pos < len(data):
        ln, = struct.unpack('>I', data[pos:pos + 4])
        typ = data[pos + 4:pos + 8]
        chunk = data[pos + 8:pos + 8 + ln]
        if typ == b'IHDR':
            w, h = struct.unpack('>II', chunk[:8])
        elif typ == b'IDAT':
            idat += chunk
        pos += 12 + ln
    raw = zlib.decompress(idat)
    bpp = 4
    stride = w * bpp
    prev = bytearray(stride)
    x0, y0, x1, y1 = w, h, -1, -1
    i = 0
    for y in range(h):
        ft = raw[i]
        row = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if ft == 1:
            for k in range(bpp, stride):
                row[k] = (row[k] + row[k - bpp]) & 255
        elif ft == 2:
            for k in range(stride):
                row[k] = (row[k] + prev[k]) & 255
        elif ft == 3:
            for k in range(stride):
                a = row[k - bpp] if k >= bpp else 0
                row[k] = (row[k] + ((a + prev[k]) >> 1)) & 255
        elif ft == 4:
            for k in range(stride):
                a = row[k - bpp] if k >= bpp else 0
                b = prev[k]
                c = prev[k - bpp] if k >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if (pa <= pb and pa <= pc) else (b if pb <= pc else c)
                row[k] = (row[k] + pr) & 255
        alphas = row[3::4]
        if any(v > 8 for v in alphas):
            xs = [k for k, v in enumerate(alphas) if v > 8]
            x0 = min(x0, xs[0])
            x1 = max(x1, xs[-1])
            y0 = min(y0, y)
            y1 = y
        prev = row
    return x0, y0, x1 + 1, y1 + 1


def drawn_bbox(svg_text, w=CANVAS_W, h=CANVAS_H, zoom=0.5):
    with tempfile.TemporaryDirectory() as d:
        s = os.path.join(d, 'a.svg')
        p = os.path.join(d, 'a.png')
        open(s, 'w').write(svg_text)
        subprocess.run(['rsvg-convert', '-z', str(zoom), '-o', p, s], check=True)
        x0, y0, x1, y1 = _png_alpha_bbox(p)
    return x0 / zoom, y0 / zoom, x1 / zoom, y1 / zoom


def fit_icon(body, defs, comment, fill=0.8):
    """An icon document with body (drawn in canvas coordinates) fitted into
    the 180x180 square, its larger side filling `fill` of it."""
    probe = svg_doc(CANVAS_W, CANVAS_H, body, defs)
    x0, y0, x1, y1 = drawn_bbox(probe)
    bw, bh = max(1, x1 - x0), max(1, y1 - y0)
    s = ICON * fill / max(bw, bh)
    tx = ICON / 2 - s * (x0 + x1) / 2
    ty = ICON / 2 - s * (y0 + y1) / 2
    g = '<g transform="translate(%.2f %.2f) scale(%.4f)">\n%s\n</g>' % (tx, ty, s, body)
    return svg_doc(ICON, ICON, g, defs, comment)


def backdrop_icon(body, defs, comment, frame='#C98A00'):
    """A thumbnail of a 1920x1080 backdrop: its centre square, in a rounded frame."""
    s = ICON / 1080.0
    tx = -(1920 - 1080) / 2 * s
    clip = '<clipPath id="thumbClip"><rect x="4" y="4" width="172" height="172" rx="26"/></clipPath>'
    g = ('<g clip-path="url(#thumbClip)"><g transform="translate(%.2f 0) scale(%.5f)">\n%s\n</g></g>'
         '<rect x="4" y="4" width="172" height="172" rx="26" fill="none" stroke="%s" stroke-width="4"/>'
         % (tx, s, body, frame))
    return svg_doc(ICON, ICON, g, defs + clip, comment)
