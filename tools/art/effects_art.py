#!/usr/bin/env python3
"""Draws the sprites of the decorations that live beside the game's flow.

Writes
- content/sprites/Selection/Heart_Beat_Big.svg, Heart_Beat_Rest.svg: the hub's heart as it beats,
  drawn over the heart of the hub's background (same shape and colours, centred on the object);
- content/sprites/Shell/Mixing/Mixture_1..4.svg: the loading bowl's mixture turning from pink to
  lilac, mint and peach, on the same 300 x 200 canvas as Shell/Bowl_Back so the two line up;
- content/sprites/Shell/Cosmetics_Strip.svg: a ribbon of hearts, stars and drops that a child can
  slide sideways while the loading bar fills (10.8 world units wide: it covers the screen at
  either end of its slide).

Run from the repository root: python3 tools/art/effects_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import os

SPRITES = os.path.join("content", "sprites")
HEART = "M32 18 Q24 4 12 10 Q2 18 10 30 L32 48 L54 30 Q62 18 52 10 Q40 4 32 18 Z"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}{body}</svg>\n'


def heart(scale):
    # The canvas is roomy enough for the big beat; the heart is centred on (48, 40).
    body = (f'<g transform="translate(48 40) scale({scale}) translate(-32 -26)">'
            f'<path d="{HEART}" fill="#FF6FA6" stroke="#C9477F" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M16 16 Q20 12 25 14" fill="none" stroke="#FFFFFF" stroke-width="3" '
            'stroke-linecap="round" opacity="0.7"/></g>')
    return svg(96, 80, body)


def mixture(light, base, edge):
    defs = (f'<radialGradient id="mix" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{base}"/></radialGradient>')
    body = (f'<ellipse cx="150" cy="72" rx="120" ry="26" fill="url(#mix)" stroke="{edge}" stroke-width="3"/>'
            '<path d="M84 70 Q118 52 150 68 Q184 86 214 66" fill="none" stroke="#FFFFFF" stroke-width="6" '
            'stroke-linecap="round" opacity="0.65"/>'
            '<path d="M112 84 Q136 94 160 86" fill="none" stroke="#FFFFFF" stroke-width="4" '
            'stroke-linecap="round" opacity="0.45"/>'
            '<circle cx="196" cy="80" r="4" fill="#FFFFFF" opacity="0.7"/>')
    return svg(300, 200, body, defs)


def strip():
    w, h = 1080, 70
    body = [f'<rect x="2" y="8" width="{w - 4}" height="{h - 16}" rx="27" fill="#FFFFFF" stroke="#F08DB4" '
            'stroke-width="4"/>',
            f'<rect x="14" y="18" width="{w - 28}" height="{h - 36}" rx="17" fill="#FFE4F0"/>']
    shapes = ["heart", "star", "drop", "dot"]
    for i, x in enumerate(range(45, w - 20, 60)):
        kind = shapes[i % 4]
        if kind == "heart":
            body.append(f'<path transform="translate({x - 11} 22) scale(0.36)" d="{HEART}" fill="#FF86B4" '
                        'stroke="#DB4F88" stroke-width="6"/>')
        elif kind == "star":
            body.append(f'<path d="M{x} 21 L{x + 4} 31 L{x + 14} 35 L{x + 4} 39 L{x} 49 L{x - 4} 39 '
                        f'L{x - 14} 35 L{x - 4} 31 Z" fill="#FFD54D" stroke="#E0A800" stroke-width="2" '
                        'stroke-linejoin="round"/>')
        elif kind == "drop":
            body.append(f'<path d="M{x} 20 Q{x + 11} 34 {x + 9} 40 Q{x} 52 {x - 9} 40 Q{x - 11} 34 {x} 20 Z" '
                        'fill="#B58CF0" stroke="#7A4FB8" stroke-width="2"/>')
        else:
            body.append(f'<circle cx="{x}" cy="35" r="9" fill="#7FDDB0" stroke="#3FA877" stroke-width="2"/>'
                        f'<circle cx="{x - 3}" cy="32" r="3" fill="#FFFFFF" opacity="0.8"/>')
    return svg(w, h, "".join(body))


def main():
    out = {
        "Selection/Heart_Beat_Rest": heart(1.0),
        "Selection/Heart_Beat_Big": heart(1.22),
        "Shell/Mixing/Mixture_1": mixture("#FFD6E6", "#FF8DBA", "#E0588F"),
        "Shell/Mixing/Mixture_2": mixture("#EFE0FF", "#B58CF0", "#8A5CD6"),
        "Shell/Mixing/Mixture_3": mixture("#DDFBEF", "#7FDDB0", "#3FA877"),
        "Shell/Mixing/Mixture_4": mixture("#FFF0DC", "#FFB877", "#E58A3A"),
        "Shell/Cosmetics_Strip": strip(),
    }
    for name, text in out.items():
        path = os.path.join(SPRITES, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    print(f"{len(out)} sprites")


if __name__ == "__main__":
    main()
