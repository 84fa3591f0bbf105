#!/usr/bin/env python3
"""Draws the sample cross-promotion feed of content/promo-sample/: the icons
of four made-up games of the studio (a puppy pastry chef, a nail-polish
bottle with its star, a teapot in a flower garden, a pixel-art kitten at the
vet's) as 256x256 SVGs in content/promo-sample/icons-src/, each rasterised
with rsvg-convert to content/promo-sample/Icons/<appName>.png (the folder the
feed server serves as it is), and the feed document that lists them,
content/promo-sample/snip-and-style/Links/LinksForCustomAdSequence.json.

Pastel tiles with bold plum outlines and round corners, like the game's own
interface. No texts are drawn. Deterministic (no random), so running it
again changes nothing.

Run from anywhere: python3 scripts/art/promo_icons.py
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import studio_svg as S  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
from studio_svg import CONTENT  # noqa: E402
SAMPLE = os.path.join(CONTENT, 'promo-sample')
SIDE = 256
PLUM = '#4A2040'


def tile(top, bottom):
    """The rounded square every icon sits on, with a soft shine along its top."""
    return ('<rect x="6" y="6" width="244" height="244" rx="56" fill="url(#tile)" stroke="%s" stroke-width="7"/>'
            '<path d="M 58 26 L 198 26" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.55"/>'
            % PLUM, S.grad('tile', top, bottom))


def sparkle(x, y, r, fill='#FFC83D', line='#C98A00'):
    k = r * 0.22
    d = ('M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z' % (
        x, y - r, x + k, y - k, x + k, y - k, x + r, y, x + k, y + k, x + k, y + k, x, y + r,
        x - k, y + k, x - k, y + k, x - r, y, x - k, y - k, x - k, y - k, x, y - r))
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, fill, line)


def eyes(cx, cy, dx, r=8):
    out = []
    for x in (cx - dx, cx + dx):
        out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (x, cy, r, r * 1.15, PLUM))
        out.append('<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>' % (x - r * 0.35, cy - r * 0.4, r * 0.38))
    return ''.join(out)


def cheeks(cx, cy, dx):
    return ('<g fill="#FF9EB8" opacity="0.7"><ellipse cx="%g" cy="%g" rx="11" ry="7"/>'
            '<ellipse cx="%g" cy="%g" rx="11" ry="7"/></g>' % (cx - dx, cy, cx + dx, cy))


def puppy_patisserie():
    """A cream puppy in a chef's hat peeking over a pink cupcake."""
    body, defs = tile('#FFE6D2', '#FFC9B0')
    o = [body]
    # ears behind the head
    o.append('<path d="M 78 92 C 50 96 44 150 62 166 C 76 176 90 150 92 118 Z" fill="#C98B5E" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    o.append('<path d="M 178 92 C 206 96 212 150 194 166 C 180 176 166 150 164 118 Z" fill="#C98B5E" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    o.append('<ellipse cx="128" cy="124" rx="52" ry="46" fill="#FFF4E2" stroke="%s" stroke-width="6"/>' % PLUM)
    # chef's hat
    o.append('<path d="M 92 92 C 74 84 78 50 104 56 C 106 34 150 34 152 56 C 178 50 182 84 164 92 Z" fill="#FFFFFF" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    o.append('<rect x="92" y="84" width="72" height="18" rx="6" fill="#FFFFFF" stroke="%s" stroke-width="6"/>' % PLUM)
    o.append(eyes(128, 122, 20, 7))
    o.append('<ellipse cx="128" cy="140" rx="9" ry="6.5" fill="%s"/>' % PLUM)
    o.append('<path d="M 118 150 Q 128 158 138 150" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % PLUM)
    o.append(cheeks(128, 144, 34))
    # cupcake in front: frosting over a striped wrapper
    o.append('<path d="M 80 188 L 176 188 L 166 232 L 90 232 Z" fill="#C9B6F2" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    for x in (104, 128, 152):
        o.append('<path d="M %g 192 L %g 228" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.45"/>' % (x, x - 2 * (x - 128) / 24, PLUM))
    o.append('<path d="M 72 190 C 64 170 90 160 100 168 C 104 152 152 152 156 168 C 166 160 192 170 184 190 Z" fill="#FF9EC4" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    o.append('<circle cx="128" cy="156" r="9" fill="#FF5C8A" stroke="%s" stroke-width="4"/>' % PLUM)
    for x, y, c in ((100, 180, '#9EE6C4'), (118, 172, '#FFE48F'), (144, 176, '#FFFFFF'), (160, 182, '#9EE6C4')):
        o.append('<rect x="%g" y="%g" width="9" height="4" rx="2" fill="%s" transform="rotate(-25 %g %g)"/>' % (x, y, c, x, y))
    return ''.join(o), defs


def nail_studio_stars():
    """A pink nail-polish bottle with a plum cap, and gold stars around it."""
    body, defs = tile('#D8F6E8', '#A9E8CC')
    defs += S.grad('polish', '#FF9EC4', '#FF5C8A')
    o = [body]
    o.append('<rect x="106" y="40" width="44" height="70" rx="12" fill="%s" stroke="%s" stroke-width="6"/>' % ('#7A4A6E', PLUM))
    o.append('<path d="M 116 50 L 116 96" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.45"/>')
    o.append('<rect x="98" y="104" width="60" height="18" rx="6" fill="#E8DEFB" stroke="%s" stroke-width="6"/>' % PLUM)
    o.append('<path d="M 84 134 C 84 122 92 118 104 118 L 152 118 C 164 118 172 122 172 134 L 172 206 '
             'C 172 220 162 228 148 228 L 108 228 C 94 228 84 220 84 206 Z" fill="url(#polish)" stroke="%s" '
             'stroke-width="7" stroke-linejoin="round"/>' % PLUM)
    o.append('<path d="M 102 138 L 102 200" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.55"/>')
    o.append('<path d="M 128 150 L 138 170 L 160 172 L 144 186 L 148 208 L 128 196 L 108 208 L 112 186 L 96 172 L 118 170 Z" '
             'fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round" opacity="0.9"/>' % PLUM)
    o.append(sparkle(58, 86, 22))
    o.append(sparkle(200, 70, 16))
    o.append(sparkle(206, 178, 20))
    o.append(sparkle(50, 176, 12, '#FFFFFF', '#E07BA2'))
    return ''.join(o), defs


def garden_tea_party():
    """A lilac teapot with white dots among daisies, steam curling up."""
    body, defs = tile('#F4FAD2', '#D9F0A6')
    defs += '<clipPath id="inside"><rect x="9" y="9" width="238" height="238" rx="53"/></clipPath>'
    o = [body]
    o.append('<path d="M 0 204 C 60 186 196 186 256 204 L 256 256 L 0 256 Z" fill="#9EE6C4" opacity="0.8" '
             'clip-path="url(#inside)"/>')
    # steam
    o.append('<path d="M 176 70 C 166 58 184 50 174 36" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>')
    # spout and handle behind the pot
    o.append('<path d="M 74 142 C 52 136 40 112 34 100 C 50 104 64 118 82 124 Z" fill="#C9B6F2" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    o.append('<path d="M 176 118 C 212 110 214 170 180 172" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % PLUM)
    o.append('<path d="M 176 118 C 212 110 214 170 180 172" fill="none" stroke="#C9B6F2" stroke-width="7" stroke-linecap="round"/>')
    # the pot, lid and knob
    o.append('<path d="M 72 190 C 54 160 60 112 128 106 C 196 112 202 160 184 190 Z" fill="#D9C8F5" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % PLUM)
    o.append('<path d="M 92 110 C 96 88 160 88 164 110 Z" fill="#C9B6F2" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    o.append('<circle cx="128" cy="84" r="10" fill="#FF9EC4" stroke="%s" stroke-width="5"/>' % PLUM)
    o.append('<rect x="64" y="184" width="128" height="16" rx="8" fill="#C9B6F2" stroke="%s" stroke-width="6"/>' % PLUM)
    for x, y in ((100, 140), (128, 128), (156, 140), (114, 166), (146, 166)):
        o.append('<circle cx="%g" cy="%g" r="6.5" fill="#FFFFFF"/>' % (x, y))
    # daisies
    for cx, cy, r in ((40, 212, 14), (218, 208, 16), (196, 228, 11)):
        for k in range(8):
            o.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" stroke="%s" stroke-width="2.5" transform="rotate(%d %g %g)"/>'
                     % (cx, cy - r * 0.62, r * 0.32, r * 0.5, PLUM, k * 45, cx, cy))
        o.append('<circle cx="%g" cy="%g" r="%g" fill="#FFC83D" stroke="%s" stroke-width="2.5"/>' % (cx, cy, r * 0.34, PLUM))
    return ''.join(o), defs


def pixel_pet_vet():
    """A pixel-art kitten with a plaster on its cheek and a first-aid heart."""
    body, defs = tile('#DDEBFF', '#B5D2F7')
    o = [body]
    # the kitten, on a 12 x 11 grid of 12-px cells
    art = [
        '.X........X.',
        'XOX......XOX',
        'XOOXXXXXXOOX',
        'XOOOOOOOOOOX',
        'XOOEOOOOEOOX',
        'XOOEOOOOEOOX',
        'XPOOONNOOOPX',
        'XOOOOXXOOOOX',
        '.XOOOOOOOOX.',
        '..XOOOOOOX..',
        '...XXXXXX...',
    ]
    colours = {'X': PLUM, 'O': '#FFCF8F', 'E': PLUM, 'P': '#FF9EB8', 'N': '#FF5C8A'}
    cell, x0, y0 = 12, 56, 44
    for r, row in enumerate(art):
        for c, ch in enumerate(row):
            if ch in colours:
                o.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                         % (x0 + c * cell, y0 + r * cell, cell, cell, colours[ch]))
    # a plaster across the right cheek
    o.append('<rect x="144" y="104" width="44" height="16" rx="6" fill="#FFF4E2" stroke="%s" stroke-width="4" transform="rotate(-20 166 112)"/>' % PLUM)
    o.append('<rect x="160" y="106" width="12" height="12" rx="2" fill="#FFE3C2" transform="rotate(-20 166 112)"/>')
    # a first-aid heart
    o.append('<path d="M 190 232 C 150 206 148 178 166 170 C 178 165 188 172 190 180 C 192 172 202 165 214 170 '
             'C 232 178 230 206 190 232 Z" fill="#FF5C8A" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % PLUM)
    o.append('<path d="M 190 184 L 190 212 M 176 198 L 204 198" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
    o.append(sparkle(46, 200, 14, '#FFFFFF', '#6A8FC9'))
    return ''.join(o), defs


# Names without spaces: each is its icon's file name on the feed server.
GAMES = [
    ('PuppyPatisserie', 'puppy-patisserie', '1.2.0', puppy_patisserie,
     'A cream puppy in a chef\'s hat over a pink cupcake, on a peach tile.'),
    ('NailStudioStars', 'nail-studio-stars', '2.0.1', nail_studio_stars,
     'A pink nail-polish bottle with a plum cap and gold stars, on a mint tile.'),
    ('GardenTeaParty', 'garden-tea-party', '1.0.4', garden_tea_party,
     'A lilac polka-dot teapot among daisies, on a pale green tile.'),
    ('PixelPetVet', 'pixel-pet-vet', '3.1.0', pixel_pet_vet,
     'A pixel-art kitten with a plaster and a first-aid heart, on a sky-blue tile.'),
]


def feed():
    return {
        'gamesData': [
            {'appVersion': version, 'appName': name, 'appLink': 'https://example.com/games/' + slug}
            for name, slug, version, _, _ in GAMES
        ],
        'adsData': {
            'showBanner': True,
            'bannerAdSequence': 'Admob',
            'interstitialAdSequence': 'Admob',
            'rewardedAdSequence': 'Admob',
        },
    }


def main():
    for name, _, _, draw, comment in GAMES:
        body, defs = draw()
        svg = os.path.join(SAMPLE, 'icons-src', name + '.svg')
        png = os.path.join(SAMPLE, 'Icons', name + '.png')
        S.write(svg, S.svg_doc(SIDE, SIDE, body, defs, 'The icon of ' + name + ': ' + comment))
        os.makedirs(os.path.dirname(png), exist_ok=True)
        subprocess.run(['rsvg-convert', '-w', str(SIDE), '-h', str(SIDE), '-o', png, svg], check=True)
    S.write(os.path.join(SAMPLE, 'snip-and-style', 'Links', 'LinksForCustomAdSequence.json'),
            json.dumps(feed(), indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
