#!/usr/bin/env python3
"""Draws every sprite and particle material of the eye-shadow making scene.

Writes
- content/sprites/EyeShade/...: the vanity kitchen, bowl and its layers, the powder tub, colour bar
  and bottles, the jar, the stick, progress bar, hints, buttons, and the per-colour resources the
  recipe loads by name: EyeShade_Color_in_Bowl/<C>_Color, EyeShade_Mixture/<C>_Mixture/<C>_Mixture1
  and 2, EyeShade_in_Jar/<C>_in_Jar and Final_Mixture/<C>_Final;
- content/sprites/{Powder_Open,New_Spoon1,New_Spoon2}.svg, the sprites swapped in by plain name;
- content/materials/EyeShade/...: pour streams, bursts and EyeShade_Material/<C>_Material.

The house style (plum outline, line weights, soft top-left light, the shared helpers) comes from
the blush-on's script. 100 SVG units are one world unit and a sprite is centred on its object; the
notes at each drawing say where the object's origin falls when the art is off-centre on purpose.

Run from the repository root: python3 tools/art/eyeshade_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # importing the blush-on helpers leaves no cache in the tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from blushon_art import (INK, blob, circle, f, hand, home_button, layer, lin, material, mix,  # noqa: E402
                         next_button, ol, rad, rgb01, shine, spiral, star4, svg, write)

SPRITES = os.path.join("content", "sprites")
MATERIALS = os.path.join("content", "materials", "EyeShade")
ES = "EyeShade/"

# name: (base, light, dark). Eye-shadow tones, but every word keeps its own clear hue.
COLOURS = {
    "Orange": ("#FF8C2E", "#FFD2A6", "#D0590B"),
    "Blue": ("#3F8EF5", "#A9CDFF", "#1F5BC2"),
    "Yellow": ("#FFCF33", "#FFF1A8", "#D99A00"),
    "Purple": ("#A062E6", "#D9BFFA", "#6A36B3"),
    "Red": ("#EE3B4A", "#FF9CA3", "#B01F30"),
    "Green": ("#4CC466", "#B2EDBE", "#268A3E"),
}
POWDER = ("#FFF8F0", "#FFFFFF", "#E8D9CC")  # the pearly base powder


def glitter(points, r=2.2, opacity=0.9):
    return "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#FFFFFF" opacity="{opacity}"/>'
                   for x, y in points)


def sparkle_points(seed, n, cx, cy, rx, ry):
    """Deterministic scatter inside an ellipse (a simple LCG: no random module, same every run)."""
    out, s = [], seed
    while len(out) < n:
        s = (s * 1103515245 + 12345) % 2 ** 31
        u = s / 2 ** 31 * 2 - 1
        s = (s * 1103515245 + 12345) % 2 ** 31
        v = s / 2 ** 31 * 2 - 1
        if u * u + v * v < 0.85:
            out.append((cx + u * rx, cy + v * ry))
    return out


# --- the vanity ---------------------------------------------------------------------------

def background():
    # 580 x 1020 like the blush-on's. World y maps to svg y = (5.1 - y) * 100; the counter top
    # runs from world y -1.55 (back edge) to -2.6 (front edge).
    d = [lin("wall", [(0, "#EFE3FF"), (1, "#FFE6EE")]),
         lin("top", [(0, "#FFFFFF"), (1, "#F1E8FA")]),
         lin("cab", [(0, "#FFD9C2"), (1, "#FBC3A6")]),
         lin("lip", [(0, "#EEDDF8"), (1, "#D9C4EC")]),
         lin("mir", [(0, "#F2FAFF"), (1, "#CFE8F7")], x2="100%", y2="100%")]
    b = ['<rect x="0" y="0" width="580" height="1020" fill="url(#wall)"/>']
    # soft vertical stripes of the wallpaper
    for x in range(-10, 600, 58):
        b.append(f'<rect x="{x}" y="0" width="26" height="665" fill="#FFFFFF" opacity="0.28"/>')
    # a round vanity mirror with bulbs behind the work area
    b.append(f'<ellipse cx="290" cy="330" rx="215" ry="235" fill="#F7C9DD" {ol(5)}/>')
    b.append(f'<ellipse cx="290" cy="330" rx="188" ry="208" fill="url(#mir)" {ol(4)}/>')
    b.append('<path d="M160 250 L250 150" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round" opacity="0.6"/>')
    b.append('<path d="M190 300 L290 190" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.5"/>')
    for k in range(12):
        a = math.radians(-90 + k * 30)
        x, y = 290 + 215 * math.cos(a), 330 + 235 * math.sin(a)
        b.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="13" fill="#FFF4C9" {ol(3)}/>')
        b.append(f'<circle cx="{f(x - 4)}" cy="{f(y - 4)}" r="4" fill="#FFFFFF"/>')
    for x, y, r in ((60, 120, 14), (520, 110, 12), (50, 560, 11), (530, 600, 13), (470, 40, 9)):
        b.append(star4(x, y, r, "#FFFFFF", 0.85))
    # counter top and its front lip
    b.append(f'<path d="M-10 665 L590 665 L590 762 L-10 762 Z" fill="url(#top)" {ol(4)}/>')
    for x1, y1, x2, y2 in ((40, 690, 150, 720), (260, 680, 330, 700), (420, 700, 540, 735), (120, 740, 200, 748)):
        b.append(f'<path d="M{x1} {y1} Q{(x1 + x2) / 2} {y1 - 10} {x2} {y2}" fill="none" stroke="#E4D8F0" '
                 f'stroke-width="3" stroke-linecap="round"/>')
    b.append(f'<rect x="-10" y="760" width="600" height="26" rx="8" fill="url(#lip)" {ol(4)}/>')
    # drawers
    b.append(f'<rect x="-10" y="786" width="600" height="240" fill="url(#cab)" {ol(4)}/>')
    for x in (22, 206, 390):
        b.append(f'<rect x="{x}" y="808" width="168" height="90" rx="16" fill="#FFE8DA" {ol(3)}/>')
        b.append(f'<rect x="{x}" y="912" width="168" height="90" rx="16" fill="#FFE8DA" {ol(3)}/>')
        for y in (853, 957):
            b.append(f'<rect x="{x + 60}" y="{y - 6}" width="48" height="12" rx="6" fill="#C9A8F0" {ol(3)}/>')
    return svg(580, 1020, d, b)


# --- the bowl -----------------------------------------------------------------------------
# The blush-on bowl's shape in mint: canvas 260 x 150 centred on the object; the rim ellipse is
# centred at local y +0.25 (svg y 50), rx 122, ry 30; the bottom at local y -0.65.

BCX, BCY, BRX, BRY = 130, 50, 122, 30


def bowl_outline():
    return (f"M{BCX - BRX} {BCY} C{BCX - BRX} {BCY + 70} {BCX - 60} {BCY + 88} {BCX} {BCY + 88} "
            f"C{BCX + 60} {BCY + 88} {BCX + BRX} {BCY + 70} {BCX + BRX} {BCY}")


def bowl_back():
    d = [lin("body", [(0, "#D2F7EA"), (1, "#7FD3B8")]),
         lin("in", [(0, "#74C7AC"), (0.6, "#B5EBD9"), (1, "#E2FAF1")])]
    b = [f'<ellipse cx="130" cy="141" rx="70" ry="7" fill="{INK}" opacity="0.18"/>',
         f'<rect x="96" y="128" width="68" height="12" rx="6" fill="#7FD3B8" {ol(4)}/>',
         f'<path d="{bowl_outline()} A{BRX} {BRY} 0 0 0 {BCX - BRX} {BCY} Z" fill="url(#body)" {ol(5)}/>',
         f'<ellipse cx="{BCX}" cy="{BCY}" rx="{BRX - 6}" ry="{BRY - 5}" fill="url(#in)"/>',
         f'<ellipse cx="{BCX}" cy="{BCY}" rx="{BRX}" ry="{BRY}" fill="none" {ol(5)}/>']
    return svg(260, 150, d, b)


def bowl_front():
    """The front wall and the near half of the rim: drawn over the layers and the spoon."""
    d = [lin("front", [(0, "#C4F2E2"), (1, "#6CC8AA")])]
    b = [f'<path d="{bowl_outline()} A{BRX} {BRY} 0 0 1 {BCX - BRX} {BCY} Z" fill="url(#front)" {ol(5)}/>',
         f'<path d="M{BCX - BRX + 5} {BCY + 3} A{BRX - 5} {BRY - 4} 0 0 0 {BCX + BRX - 5} {BCY + 3}" fill="none" '
         f'stroke="#EFFFF8" stroke-width="5" stroke-linecap="round"/>',
         '<path d="M40 96 Q52 116 84 126" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" '
         'opacity="0.6"/>',
         '<circle cx="104" cy="130" r="4" fill="#FFFFFF" opacity="0.7"/>']
    for x in (150, 184, 214):
        b.append(star4(x, 104 + (x - 150) * 0.12, 10, "#FFFFFF", 0.9))
    return svg(260, 150, d, b)


# Layers: canvas 230 x 70 centred on the object, which sits at the bowl's local (0, 0.2). The
# surface fills the ellipse rx 106, ry 24 around the centre.
LW, LH = 230, 70
LCX, LCY, LRX, LRY = 115, 35, 106, 24


def disc(body):
    """Wraps drawing made in a disc of radius 100 onto the surface ellipse."""
    return f'<g transform="translate({LCX} {LCY}) scale({LRX / 100} {LRY / 100})">{body}</g>'


def powder_in_bowl():
    """A soft heap of pearly powder, dusty at its edge."""
    base, light, dark = POWDER
    d = [rad("p", [(0, "#FFFFFF"), (0.7, base), (1, dark)], cx="42%", cy="38%")]
    body = (f'<path d="{blob(0, 4, 80, 0.12, 14, 0.3)}" fill="url(#p)" stroke="#D8C6B8" stroke-width="5"/>'
            f'<path d="{blob(-10, -6, 46, 0.1, 10, 1.0)}" fill="#FFFFFF" opacity="0.8"/>'
            '<ellipse cx="-30" cy="-30" rx="18" ry="9" fill="#FFFFFF"/>')
    dots = glitter([(LCX + x, LCY + y) for x, y in ((-60, 6), (-22, -8), (14, 10), (48, -4), (70, 8), (-44, 14))],
                   2.0, 0.95)
    rim = "".join(f'<circle cx="{f(LCX + 96 * math.cos(a))}" cy="{f(LCY + 20 * math.sin(a))}" r="2.4" '
                  f'fill="{dark}" opacity="0.8"/>' for a in (0.3, 1.1, 2.2, 2.9, 3.6, 4.4, 5.3, 5.9))
    return svg(LW, LH, d, [disc(body), dots, rim])


def color_in_bowl(c):
    """The colour poured on the powder: a glossy puddle of liquid pigment."""
    base, light, dark = COLOURS[c]
    d = [rad("c", [(0, light), (0.5, base), (1, base)], cx="40%", cy="40%")]
    body = (f'<path d="{blob(10, 0, 54, 0.2, 12, 0.6)}" fill="url(#c)" stroke="{dark}" stroke-width="6"/>'
            f'<path d="{blob(-70, -24, 12, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            f'<path d="{blob(72, 36, 9, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            '<ellipse cx="-12" cy="-22" rx="22" ry="9" fill="#FFFFFF" opacity="0.75"/>')
    return svg(LW, LH, d, [disc(body)])


def mixture(c, stage):
    """Stage 1 is half mixed: pearly powder marbled with the colour. Stage 2 is done: the whole
    surface is the colour, with shimmer. Streaks are tints of the colour, so nothing turns muddy."""
    base, light, dark = COLOURS[c]
    body = []
    if stage == 1:
        d = [rad("s", [(0, "#FFFFFF"), (1, mix("#FFFFFF", light, 0.6))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph, w in ((0.0, 22), (2.1, 19), (4.2, 16)):
            body.append(f'<path d="{spiral(1.5, 8, 84, ph)}" fill="none" stroke="{base}" stroke-width="{w}" '
                        f'stroke-linecap="round"/>')
        for ph in (1.0, 3.1, 5.2):
            body.append(f'<path d="{spiral(1.5, 12, 86, ph)}" fill="none" stroke="{light}" stroke-width="8" '
                        f'stroke-linecap="round"/>')
        body.append(f'<path d="{spiral(1.4, 16, 80, 0.6)}" fill="none" stroke="{dark}" stroke-width="4" '
                    f'stroke-linecap="round" opacity="0.7"/>')
    else:
        d = [rad("s", [(0, light), (0.45, base), (1, mix(base, dark, 0.45))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        body.append(f'<path d="{spiral(1.2, 24, 74, 0.4)}" fill="none" stroke="{light}" stroke-width="6" '
                    f'stroke-linecap="round" opacity="0.6"/>')
    body.append('<ellipse cx="-34" cy="-44" rx="30" ry="11" fill="#FFFFFF" opacity="0.75"/>')
    dots = glitter(sparkle_points(7 + stage, 10 if stage == 2 else 5, LCX, LCY, LRX * 0.8, LRY * 0.7), 2.0)
    b = [disc("".join(body)), dots,
         f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX}" ry="{LRY}" fill="none" stroke="{mix(base, dark, 0.5)}" '
         f'stroke-width="2" opacity="0.6"/>']
    return svg(LW, LH, d, b)


# --- the powder tub -----------------------------------------------------------------------
# 110 x 110: a round tub of loose powder. Its mouth (the top of the tub) is at local y +0.18,
# where "Powder_Particle" sits; tipped over, the powder falls from there.

def powder_tub(opened):
    d = [lin("t", [(0, "#FFFFFF"), (1, "#E9DDF7")]),
         lin("lid", [(0, "#D6B8FA"), (1, "#A47BE6")])]
    b = [f'<path d="M10 40 L10 92 Q10 104 24 104 L86 104 Q100 104 100 92 L100 40 Z" fill="url(#t)" {ol()}/>',
         f'<rect x="22" y="56" width="66" height="34" rx="12" fill="#FFE3EF" {ol(3)}/>',
         star4(55, 73, 13, "#FFFFFF"), star4(55, 73, 7, "#F7B7D2"),
         shine(16, 48, 7, 44, 0.6)]
    if opened:
        b += [f'<ellipse cx="55" cy="40" rx="45" ry="11" fill="#F4EEE8" {ol(3)}/>',
              f'<path d="M18 40 Q36 26 55 30 Q76 26 92 40 Q72 47 55 46 Q36 47 18 40 Z" fill="{POWDER[0]}" '
              f'stroke="{POWDER[2]}" stroke-width="2"/>',
              glitter([(34, 37), (52, 33), (70, 38), (44, 42), (80, 36)], 2, 0.9),
              # the lid leans on the tub's side
              f'<g transform="rotate(-28 96 28)"><rect x="62" y="6" width="80" height="20" rx="8" fill="url(#lid)" '
              f'{ol()}/></g>']
    else:
        b += [f'<rect x="4" y="22" width="102" height="24" rx="9" fill="url(#lid)" {ol()}/>',
              shine(12, 27, 44, 5, 0.7),
              f'<circle cx="55" cy="16" r="8" fill="#F7B7D2" {ol(3)}/>']
    return svg(110, 110, d, b)


# --- colour bottles -----------------------------------------------------------------------
# A dropper bottle: glass 70 x 130 on the bottle object. Child 0 the liquid (origin at the
# bottle's base, local y -0.6), child 1 the label, child 2 the cap (off while the bottle is held),
# child 3 the pour at the neck (local y +0.45).

def bottle_glass():
    b = [f'<path d="M27 30 L43 30 L43 44 Q64 50 64 70 L64 114 Q64 126 52 126 L18 126 Q6 126 6 114 L6 70 '
         f'Q6 50 27 44 Z" fill="#FFFFFF" fill-opacity="0.3" {ol()}/>',
         shine(12, 60, 7, 46, 0.7),
         shine(50, 64, 4, 14, 0.5),
         f'<rect x="24" y="20" width="22" height="12" rx="4" fill="#FFFFFF" fill-opacity="0.5" {ol(3)}/>']
    return svg(70, 130, [], b)


def bottle_liquid(c):
    """Canvas 60 x 156 with the liquid in its upper half: the object's origin is the bottle's base,
    so the liquid sinks towards the base as it is scaled down."""
    base, light, dark = COLOURS[c]
    d = [lin("l", [(0, light), (0.35, base), (1, dark)], x2="100%", y2="0%")]
    b = [f'<path d="M6 30 Q8 12 30 8 Q52 12 54 30 L54 68 Q54 78 44 78 L16 78 Q6 78 6 68 Z" fill="url(#l)"/>',
         glitter([(18, 40), (38, 30), (30, 58), (44, 50)], 1.8, 0.8)]
    return svg(60, 156, d, b)


def bottle_label(c):
    base, light, dark = COLOURS[c]
    b = [f'<rect x="3" y="3" width="44" height="30" rx="9" fill="#FFFFFF" {ol(3)}/>',
         f'<ellipse cx="25" cy="18" rx="13" ry="8" fill="{base}" stroke="{dark}" stroke-width="2"/>',
         star4(32, 14, 5, "#FFFFFF")]
    return svg(50, 36, [], b)


def bottle_cap(c):
    """A dropper's rubber bulb over its collar."""
    base, light, dark = COLOURS[c]
    d = [lin("c", [(0, light), (0.4, base), (1, dark)], x2="100%", y2="0%")]
    b = [f'<rect x="6" y="30" width="30" height="12" rx="4" fill="{dark}" {ol(3)}/>',
         f'<path d="M10 32 L10 16 Q10 2 21 2 Q32 2 32 16 L32 32 Z" fill="url(#c)" {ol(3)}/>',
         shine(14, 8, 4, 16, 0.6)]
    return svg(42, 44, d, b)


def colour_button(c):
    """A round eye-shadow pan with a colour swatch: the player picks a colour by its look."""
    base, light, dark = COLOURS[c]
    d = [rad("b", [(0, light), (0.55, base), (1, dark)], cx="38%", cy="35%")]
    b = [f'<ellipse cx="44" cy="80" rx="28" ry="5" fill="{INK}" opacity="0.2"/>',
         f'<circle cx="44" cy="42" r="36" fill="#FFFFFF" {ol(4)}/>',
         f'<circle cx="44" cy="42" r="28" fill="url(#b)" stroke="{dark}" stroke-width="3"/>',
         f'<ellipse cx="34" cy="30" rx="9" ry="5" fill="#FFFFFF" opacity="0.8" transform="rotate(-30 34 30)"/>',
         glitter([(52, 50), (40, 56), (58, 36)], 2, 0.85)]
    return svg(88, 88, d, b)


def table_bar():
    """The colour bar, 580 x 130: a shelf across the whole view with six wells for the buttons at
    local x -2.25, -1.35, -0.45, 0.45, 1.35, 2.25 (y 0)."""
    d = [lin("t", [(0, "#FFFFFF"), (1, "#F1E6FF")]),
         lin("rim", [(0, "#D8BDFA"), (1, "#A984E8")])]
    b = [f'<rect x="-20" y="8" width="620" height="116" rx="30" fill="url(#rim)" {ol(5)}/>',
         f'<rect x="-20" y="20" width="620" height="92" rx="24" fill="url(#t)" {ol(3)}/>']
    for k in range(6):
        x = 290 + (k - 2.5) * 90
        b.append(f'<ellipse cx="{f(x)}" cy="70" rx="42" ry="40" fill="#E6D8FA" opacity="0.9"/>')
    for i in range(24):
        b.append(f'<circle cx="{f(4 + i * 25)}" cy="14" r="3" fill="#FFFFFF" opacity="0.85"/>')
    return svg(580, 130, d, b)


# --- the stirring tools -------------------------------------------------------------------
# New spoon, 240 x 200: the head is centred at local (-0.65, -0.8): the spoon's origin is the
# middle of its handle, so the clamped drag keeps the head in the bowl.

def new_spoon(held):
    hx, hy = 120 - 65, 100 + 80
    ang = math.degrees(math.atan2(-(80 + 70), 65 + 100))  # towards the handle's end at local (1.0, 0.7)
    d = [lin("w", [(0, "#C9E8FF"), (1, "#7DB6E8")], x2="100%", y2="100%"),
         rad("h", [(0, "#E4F3FF"), (1, "#86BDEB")], cx="40%", cy="35%")]
    b = []
    if held:
        b.append(f'<g transform="translate({hx} {hy}) rotate({f(ang)})">'
                 f'<rect x="-36" y="-36" width="272" height="72" rx="36" fill="#FFFFFF" opacity="0.55"/></g>')
    b.append(f'<g transform="translate({hx} {hy}) rotate({f(ang)})">'
             f'<rect x="22" y="-8" width="196" height="16" rx="8" fill="url(#w)" {ol(4)}/>'
             f'<rect x="176" y="-11" width="44" height="22" rx="11" fill="#FFB3CF" {ol(4)}/>'
             f'<ellipse cx="0" cy="0" rx="31" ry="22" fill="url(#h)" {ol(4)}/>'
             f'<ellipse cx="-2" cy="1" rx="20" ry="13" fill="#A7D0F2" opacity="0.7"/>'
             f'<ellipse cx="-10" cy="-8" rx="8" ry="4" fill="#FFFFFF" opacity="0.8"/>'
             f'<rect x="60" y="-4" width="110" height="4" rx="2" fill="#FFFFFF" opacity="0.6"/></g>')
    return svg(240, 200, d, b)


def stick():
    """A flat wooden stick, 200 x 260; its rounded tip is at local (-0.72, -1.2), so at its home
    (0.74, 0.02) the tip rests in the jar's mixture. The whole stick is thin, so its collider is
    made wider than the art in the scene."""
    tx, ty = 100 - 72, 130 + 120
    ang = math.degrees(math.atan2(-(120 + 110), 72 + 80))  # towards the top end at local (0.8, 1.1)
    length = math.hypot(120 + 110, 72 + 80)
    d = [lin("w", [(0, "#FFE2B8"), (1, "#E0A868")], x2="0%", y2="100%")]
    b = [f'<g transform="translate({tx} {ty}) rotate({f(ang)})">'
         f'<rect x="-6" y="-13" width="{f(length + 6)}" height="26" rx="13" fill="url(#w)" {ol(4)}/>'
         f'<path d="M30 -3 L{f(length - 40)} -3" stroke="#C98B4E" stroke-width="2" stroke-linecap="round" '
         f'opacity="0.6"/>'
         f'<path d="M60 5 L{f(length - 70)} 5" stroke="#C98B4E" stroke-width="2" stroke-linecap="round" '
         f'opacity="0.5"/>'
         f'<rect x="20" y="-9" width="{f(length - 60)}" height="4" rx="2" fill="#FFFFFF" opacity="0.55"/>'
         f'{star4(length - 22, 0, 9, "#FF9BC2")}</g>']
    return svg(200, 260, d, b)


# --- the jar ------------------------------------------------------------------------------
# Canvas 200 x 180 centred on "Jar": a short glass pot. The rim ellipse is centred at local
# y +0.45 (svg y 45), rx 90, ry 20; the bottom is at local y -0.75. The contents are children at
# jar-local (0, -0.7), the inner bottom, with their art in the upper half of a 180 x 240 canvas,
# so they fill up from the bottom as they grow; their surface is at jar-local y +0.35.

JCX, JRY = 100, 45


def jar_back():
    d = [lin("g", [(0, "#F4EEFF"), (1, "#D9CCF4")], x2="100%", y2="0%")]
    b = [f'<ellipse cx="100" cy="172" rx="80" ry="7" fill="{INK}" opacity="0.18"/>',
         f'<path d="M10 45 L10 150 Q10 168 30 168 L170 168 Q190 168 190 150 L190 45 Z" fill="url(#g)" {ol(5)}/>',
         f'<ellipse cx="100" cy="45" rx="90" ry="20" fill="#E8DEFA" {ol(5)}/>',
         '<ellipse cx="100" cy="47" rx="80" ry="14" fill="#CFC0EE"/>']
    return svg(200, 180, d, b)


def jar_front():
    """Glass over the contents: clear, so the mixture's surface shows, with a thin rim and shine."""
    b = [f'<path d="M10 45 L10 150 Q10 168 30 168 L170 168 Q190 168 190 150 L190 45 A90 20 0 0 1 10 45 Z" '
         f'fill="#FFFFFF" fill-opacity="0.2" {ol(5)}/>',
         f'<path d="M14 47 A86 17 0 0 0 186 47" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.9"/>',
         shine(22, 80, 10, 70, 0.65),
         shine(40, 96, 5, 30, 0.5),
         star4(160, 130, 10, "#FFFFFF", 0.9)]
    return svg(200, 180, [], b)


def jar_contents(fill_top, fill_bottom, surface_body, defs=()):
    """Body from the inner bottom (svg y 120) up to the surface (svg y 15), inner width 164."""
    d = [lin("body", [(0, fill_top), (1, fill_bottom)]), *defs]
    b = [f'<path d="M8 15 L8 106 Q8 120 22 120 L158 120 Q172 120 172 106 L172 15 Z" fill="url(#body)"/>',
         f'<g transform="translate(90 15) scale(0.82 0.15)">{surface_body}</g>']
    return svg(180, 240, d, b)


def color_in_jar(c):
    """The fresh mixture poured in: glossy and still marbled with pale streaks, which the stick
    works away (the finished shadow fades in over it)."""
    base, light, dark = COLOURS[c]
    surface = (f'<circle cx="0" cy="0" r="100" fill="{base}"/>'
               f'<path d="{spiral(1.3, 10, 84, 0.4)}" fill="none" stroke="{light}" stroke-width="14" '
               f'stroke-linecap="round"/>'
               f'<path d="{spiral(1.3, 14, 86, 2.5)}" fill="none" stroke="#FFFFFF" stroke-width="8" '
               f'stroke-linecap="round" opacity="0.8"/>'
               '<ellipse cx="-40" cy="-40" rx="34" ry="20" fill="#FFFFFF" opacity="0.75"/>')
    svg_text = jar_contents(mix(base, light, 0.3), base, surface)
    # ribbons of unmixed colour and powder seen through the glass
    ribbons = "".join(
        f'<path d="M8 {y} Q50 {y - 12} 90 {y} Q130 {y + 12} 172 {y}" fill="none" stroke="{col}" '
        f'stroke-width="{w}" stroke-linecap="round" opacity="{op}"/>'
        for y, col, w, op in ((38, "#FFFFFF", 7, 0.7), (60, light, 9, 0.9), (82, "#FFFFFF", 5, 0.6),
                              (100, dark, 6, 0.5)))
    return svg_text.replace("</svg>", ribbons + "</svg>")


def final(c):
    """The finished eye shadow: powder pressed into the jar, as on the hub's palette card: a matte
    cake with a crisp rim, an embossed heart pressed into its top, and a fine shimmer."""
    base, light, dark = COLOURS[c]
    # The top of the cake, flat and matte (no wet gloss): a pressed rim, the embossed heart.
    heart_path = "M0 -8 Q-14 -34 -40 -20 Q-58 -4 -36 18 L0 48 L36 18 Q58 -4 40 -20 Q14 -34 0 -8 Z"
    surface = (f'<circle cx="0" cy="0" r="100" fill="url(#sf)"/>'
               f'<circle cx="0" cy="0" r="88" fill="none" stroke="{mix(base, dark, 0.45)}" stroke-width="7"/>'
               f'<circle cx="0" cy="0" r="80" fill="none" stroke="{light}" stroke-width="4" opacity="0.8"/>'
               f'<path d="{heart_path}" transform="translate(3 4)" fill="{mix(base, dark, 0.35)}"/>'
               f'<path d="{heart_path}" fill="{mix(base, light, 0.35)}"/>')
    svg_text = jar_contents(mix(base, dark, 0.12), mix(base, dark, 0.35), surface,
                            [rad("sf", [(0, mix(base, light, 0.25)), (1, mix(base, dark, 0.15))], cx="45%", cy="40%")])
    # the pressed cake seen through the glass: powder grains, and a shimmer in its top
    grains = "".join(
        f'<circle cx="{f(x)}" cy="{f(y)}" r="1.6" fill="{col}" opacity="0.55"/>'
        for i, (x, y) in enumerate(sparkle_points(47, 60, 90, 70, 78, 46))
        for col in ((light if i % 2 else dark),))
    # pressed in layers: faint bands across the cake, and the pressed top's lighter crust
    bands = "".join(
        f'<path d="M8 {y} Q50 {y + 3} 90 {y} Q130 {y - 3} 172 {y}" fill="none" stroke="{mix(base, dark, 0.5)}" '
        f'stroke-width="3" opacity="0.35"/>' for y in (44, 68, 92))
    crust = (f'<rect x="8" y="15" width="164" height="9" fill="{mix(base, light, 0.45)}"/>'
             f'<path d="M8 24 L172 24" stroke="{mix(base, dark, 0.45)}" stroke-width="2.5" opacity="0.8"/>')
    dots = glitter(sparkle_points(31, 10, 90, 18, 60, 6), 2.0, 0.8)
    return svg_text.replace("</svg>", bands + grains + crust + dots + "</svg>")


# --- progress bar -------------------------------------------------------------------------
# "Bar1" is the frame; "Bar2" the fill, a child at Bar1-local x -2.05 whose art lies in the right
# half of its canvas, so its origin is the fill's left edge and its x-scale (0..1) is the progress.

def bar_frame():
    # 600 x 96 centred on Bar1; the trough spans local x -2.05..2.05, y -0.22..0.22.
    d = [lin("fr", [(0, "#D9C2FA"), (1, "#A984E8")])]
    b = [f'<rect x="-30" y="6" width="660" height="84" fill="url(#fr)"/>',
         f'<path d="M-30 6 L630 6 M-30 90 L630 90" stroke="{INK}" stroke-width="4"/>',
         f'<rect x="95" y="26" width="410" height="44" rx="22" fill="#F6EEFF" {ol(4)}/>']
    for x in range(-10, 620, 24):
        b.append(f'<circle cx="{x}" cy="6" r="7" fill="#FFFFFF" {ol(2)}/>')
    b += [star4(42, 48, 26, "#FFFFFF"), star4(42, 48, 13, "#FF9BC2"),
          star4(558, 48, 26, "#FFFFFF"), star4(558, 48, 13, "#FFD76A")]
    return svg(600, 96, d, b)


def bar_fill():
    """820 x 40, the fill in the right half (410 wide, round ends)."""
    d = [lin("f", [(0, "#FF8FB8"), (0.35, "#FFB36B"), (0.65, "#FFE27A"), (1, "#8EE0B4")], x2="100%", y2="0%")]
    b = ['<rect x="410" y="2" width="410" height="36" rx="18" fill="url(#f)"/>',
         '<rect x="424" y="8" width="380" height="7" rx="3.5" fill="#FFFFFF" opacity="0.6"/>']
    for x in range(440, 820, 40):
        b.append(f'<circle cx="{x}" cy="27" r="3" fill="#FFFFFF" opacity="0.7"/>')
    return svg(820, 40, d, b)


# --- output -------------------------------------------------------------------------------

def main():
    if not os.path.isdir(SPRITES):
        raise SystemExit("run from the repository root (no content/sprites here)")
    out = {
        ES + "Background": background(),
        ES + "Bowl_Back": bowl_back(),
        ES + "Bowl_Front": bowl_front(),
        ES + "Layers/Powder_in_Bowl": powder_in_bowl(),
        ES + "Powder": powder_tub(False),
        "Powder_Open": powder_tub(True),
        ES + "Bottles/Bottle_Glass": bottle_glass(),
        ES + "Table_Bar": table_bar(),
        "New_Spoon1": new_spoon(False),
        "New_Spoon2": new_spoon(True),
        ES + "Stick": stick(),
        ES + "Jar_Back": jar_back(),
        ES + "Jar_Front": jar_front(),
        ES + "Bar_Frame": bar_frame(),
        ES + "Bar_Fill": bar_fill(),
        ES + "Circle": circle(),
        ES + "Layer": layer(),
        ES + "Next": next_button(),
        ES + "Home": home_button(),
        ES + "Hand": hand(),
    }
    for c in COLOURS:
        out[f"{ES}Bottles/{c}_Liquid"] = bottle_liquid(c)
        out[f"{ES}Bottles/{c}_Label"] = bottle_label(c)
        out[f"{ES}Bottles/{c}_Cap"] = bottle_cap(c)
        out[f"{ES}Buttons/{c}_Button"] = colour_button(c)
        out[f"{ES}EyeShade_Color_in_Bowl/{c}_Color"] = color_in_bowl(c)
        for stage in (1, 2):
            out[f"{ES}EyeShade_Mixture/{c}_Mixture/{c}_Mixture{stage}"] = mixture(c, stage)
        out[f"{ES}EyeShade_in_Jar/{c}_in_Jar"] = color_in_jar(c)
        out[f"{ES}Final_Mixture/{c}_Final"] = final(c)
    for name, text in out.items():
        write(os.path.join(SPRITES, name + ".svg"), text)

    mats = {
        "Powder": material(rgb01("#EBC9B8")),  # darker and warmer than the powder, to show on the mirror
        "Sparkle": material(rgb01("#FFD45C")),
        "Confetti_Lilac": material(rgb01("#B58BEA")),
        "Confetti_Peach": material(rgb01("#FFA66B")),
        "Confetti_Sky": material(rgb01("#6CB8F5")),
    }
    for c, (base, _, _) in COLOURS.items():
        mats[f"EyeShade_Material/{c}_Material"] = material(rgb01(base))
    for name, text in mats.items():
        write(os.path.join(MATERIALS, name + ".json"), text)
    print(f"{len(out)} sprites, {len(mats)} materials")


if __name__ == "__main__":
    main()
