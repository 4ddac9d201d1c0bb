#!/usr/bin/env python3
"""Draws every sprite and particle material of the lipstick making scene.

Writes
- content/sprites/Lipstick/...: the kitchen and the second background with its six colour buttons,
  bowl and layers, glycerine, olive oil, colour bottles, oven, lipstick case, progress bar, hints,
  buttons, and the per-colour resources the recipe loads by name:
  Lipstick_Color_in_Bowl/<C>_Color, Lipstick_Mixture/<C>_Mixture/<C>_Mixture1..4 and
  Lipstick_Final/<C>_Lipstick;
- content/sprites/{L_Spoon1,L_Spoon2}.svg, the spatula's sprites swapped in by plain name;
- content/materials/Lipstick/...: pour streams, bursts and Lipstick_Material/<C>_Material.

The blush-on's drawings set the house style; the pieces both kitchens share (bowl, oven, bar
frame, hints, buttons) are drawn by its functions, so the two scenes stay one family. Notes at
each drawing say where the object's origin falls.

Run from the repository root: python3 tools/art/lipstick_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True  # the blush-on's module is imported, not rebuilt
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blushon_art as B  # noqa: E402
from blushon_art import INK, blob, disc, f, heart, lin, mix, ol, rad, rgb01, shine, spiral, star4, svg  # noqa: E402

SPRITES = os.path.join("content", "sprites")
MATERIALS = os.path.join("content", "materials", "Lipstick")

# name: (base, light, dark). Sky blue is a clear light cyan beside the deep blue.
COLOURS = {
    "Blue": ("#3F74F0", "#A9C4FF", "#1F47B8"),
    "SkyBlue": ("#52CDF7", "#C8F1FF", "#1898C6"),
    "Green": ("#4CC466", "#B2EDBE", "#268A3E"),
    "Red": ("#EE3344", "#FF9CA3", "#A81828"),
    "Purple": ("#A062E6", "#D9BFFA", "#6A36B3"),
    "Yellow": ("#FFCF33", "#FFF1A8", "#D99A00"),
}


# --- the two backgrounds --------------------------------------------------------------------
# Both 580 x 1020 on an object at the origin: world y maps to svg y = (5.1 - y) * 100.

def kitchen():
    """Peach wall with lipstick-shaped tiles, the counter the bowl stands on (world y -1.55 to -2.6)."""
    d = [lin("wall", [(0, "#FFE9DD"), (1, "#FFE0EC")]),
         lin("top", [(0, "#FFFFFF"), (1, "#F6E8EE")]),
         lin("cab", [(0, "#FFD0DF"), (1, "#F7B5CB")]),
         lin("lip", [(0, "#FFE1EA"), (1, "#F5C7D7")])]
    b = ['<rect x="0" y="0" width="580" height="1020" fill="url(#wall)"/>']
    for row in range(11):
        for col in range(10):
            x, y = col * 60 - 10 + (30 if row % 2 else 0), row * 60 + 10
            if y > 620:
                continue
            b.append(f'<rect x="{x}" y="{y}" width="52" height="52" rx="26" fill="#FFFFFF" opacity="0.3"/>')
    # a shelf of little lipsticks on the wall, below the bunting, the progress bar and the finish's
    # buttons (world y 3.0 to 2.4)
    b.append(f'<rect x="40" y="275" width="500" height="16" rx="6" fill="#F7B5CB" {ol(3)}/>')
    for i, c in enumerate(("Red", "Purple", "SkyBlue", "Yellow", "Green", "Blue", "Red")):
        x = 80 + i * 70
        base, light, dark = COLOURS[c]
        b.append(f'<path d="M{x - 9} 245 L{x - 9} 229 Q{x} 217 {x + 9} 223 L{x + 9} 245 Z" fill="{base}" {ol(3)}/>')
        b.append(f'<rect x="{x - 13}" y="243" width="26" height="32" rx="4" fill="#FFD56B" {ol(3)}/>')
    for x, y, s in ((80, 360, 22), (500, 380, 18), (470, 540, 20), (110, 520, 16), (300, 160, 14)):
        b.append(heart(x, y, s, "#FFC2D0", 'opacity="0.7"'))
    b.append(f'<path d="M-10 40 Q145 92 290 48 Q435 92 590 40" fill="none" stroke="{INK}" stroke-width="3"/>')
    flags = ("#FFB0A0", "#B8EBD9", "#FFC9E0", "#FFE39E")
    for i in range(11):
        x = 10 + i * 54
        t = (x % 290) / 290
        y = 40 + 52 * 4 * t * (1 - t)
        b.append(f'<path d="M{f(x - 20)} {f(y - 4)} L{f(x + 20)} {f(y - 4)} L{x} {f(y + 38)} Z" '
                 f'fill="{flags[i % 4]}" {ol(3)}/>')
    b.append(f'<path d="M-10 665 L590 665 L590 762 L-10 762 Z" fill="url(#top)" {ol(4)}/>')
    b.append(f'<rect x="-10" y="760" width="600" height="26" rx="8" fill="url(#lip)" {ol(4)}/>')
    b.append(f'<rect x="-10" y="786" width="600" height="240" fill="url(#cab)" {ol(4)}/>')
    for x in (22, 206, 390):
        b.append(f'<rect x="{x}" y="808" width="168" height="196" rx="18" fill="#FFE3EC" {ol(3)}/>')
        b.append(f'<circle cx="{x + 84}" cy="834" r="9" fill="#9FE3CB" {ol(3)}/>')
    return svg(580, 1020, d, b)


# Colour buttons sit on the second background at world x -1.5, 0, 1.5 and y 3.55, 2.35.
BUTTON_X = (-1.5, 0.0, 1.5)
BUTTON_Y = (3.55, 2.35)


def second_bg():
    """A vanity: a lilac wall, a colour board with six round wells for the buttons, the dressing
    table the bowl stands on."""
    d = [lin("wall", [(0, "#EEE2FF"), (1, "#FFE6F2")]),
         lin("board", [(0, "#FFFFFF"), (1, "#FBE7F4")]),
         lin("rim", [(0, "#D9B8F5"), (1, "#B891E6")]),
         lin("desk", [(0, "#FFF4FA"), (1, "#F2DCEB")]),
         lin("front", [(0, "#D7C2F5"), (1, "#BBA0EA")])]
    b = ['<rect x="0" y="0" width="580" height="1020" fill="url(#wall)"/>']
    for k in range(40):
        x, y = (k * 137) % 560 + 10, (k * 83) % 560 + 420
        if 540 < y < 660:
            b.append(star4(x, y, 7 + k % 3 * 3, "#FFFFFF", 0.7))
    # colour board: world x -2.45..2.45, y 1.75..4.25
    b.append(f'<rect x="45" y="85" width="490" height="250" rx="44" fill="url(#rim)" {ol(5)}/>')
    b.append(f'<rect x="62" y="102" width="456" height="216" rx="32" fill="url(#board)" {ol(3)}/>')
    for wx in BUTTON_X:
        for wy in BUTTON_Y:
            cx, cy = (wx + 2.9) * 100, (5.1 - wy) * 100
            b.append(f'<ellipse cx="{f(cx)}" cy="{f(cy + 6)}" rx="52" ry="44" fill="#EBD9F7"/>')
    for x in range(80, 510, 28):
        b.append(f'<circle cx="{x}" cy="93" r="3.5" fill="#FFFFFF" opacity="0.8"/>')
        b.append(f'<circle cx="{x}" cy="327" r="3.5" fill="#FFFFFF" opacity="0.8"/>')
    # a big mirror between the board and the table
    b.append(f'<ellipse cx="290" cy="520" rx="150" ry="120" fill="#C9A6EE" {ol(5)}/>')
    b.append(f'<ellipse cx="290" cy="520" rx="128" ry="100" fill="#E8F7FF" {ol(3)}/>')
    b.append('<path d="M220 580 L300 450" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" opacity="0.8"/>')
    b.append('<path d="M262 592 L318 500" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
    for a in range(0, 360, 30):
        x = 290 + 150 * math.cos(math.radians(a))
        y = 520 + 120 * math.sin(math.radians(a))
        b.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="8" fill="#FFF6C8" {ol(2)}/>')
    # dressing table
    b.append(f'<path d="M-10 665 L590 665 L590 770 L-10 770 Z" fill="url(#desk)" {ol(4)}/>')
    b.append(f'<rect x="-10" y="768" width="600" height="260" fill="url(#front)" {ol(4)}/>')
    for x in (30, 300):
        b.append(f'<rect x="{x}" y="796" width="250" height="90" rx="16" fill="#E6D8FA" {ol(3)}/>')
        b.append(f'<rect x="{x + 105}" y="832" width="40" height="14" rx="7" fill="#FF9CC2" {ol(3)}/>')
    return svg(580, 1020, d, b)


def colour_button(c):
    """96 x 96: a glossy round button with a lipstick on it in the colour."""
    base, light, dark = COLOURS[c]
    d = [rad("b", [(0, light), (0.55, base), (1, dark)], cx="38%", cy="35%")]
    b = [f'<ellipse cx="48" cy="88" rx="32" ry="6" fill="{INK}" opacity="0.2"/>',
         f'<circle cx="48" cy="46" r="40" fill="url(#b)" {ol(4)}/>',
         f'<circle cx="48" cy="46" r="29" fill="#FFFFFF" opacity="0.9" {ol(3)}/>',
         # the little lipstick: tube, collar, slanted bullet
         f'<rect x="38" y="52" width="20" height="20" rx="3" fill="#FFD56B" {ol(3)}/>',
         f'<rect x="40" y="46" width="16" height="8" rx="2" fill="#FFF0B8" {ol(2)}/>',
         f'<path d="M41 47 L41 30 Q48 20 55 26 L55 47 Z" fill="{base}" {ol(3)}/>',
         f'<ellipse cx="30" cy="24" rx="10" ry="5" fill="#FFFFFF" opacity="0.8" transform="rotate(-35 30 24)"/>']
    return svg(96, 96, d, b)


# --- bowl layers: the colour and the mixture ---------------------------------------------------
# Same surface as the blush-on's layers: 230 x 70 at the bowl's local (0, 0.2).

def color_in_bowl(c):
    base, light, dark = COLOURS[c]
    d = [rad("c", [(0, light), (0.55, base), (1, base)], cx="40%", cy="40%")]
    body = (f'<path d="{blob(4, -4, 56, 0.2, 12, 0.8)}" fill="url(#c)" stroke="{dark}" stroke-width="6"/>'
            f'<path d="{blob(-66, 32, 14, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            f'<path d="{blob(70, 36, 11, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            '<ellipse cx="-18" cy="-26" rx="22" ry="9" fill="#FFFFFF" opacity="0.75"/>')
    return svg(B.LW, B.LH, d, [disc(body)])


def mixture(c, stage):
    """Four stages of a creamy lipstick base: pale oil marbled with colour, then ribbons, then
    nearly even, then smooth and glossy in the full colour."""
    base, light, dark = COLOURS[c]
    cream = mix("#FFF8E6", light, 0.4)
    body = []
    if stage == 1:
        d = [rad("s", [(0, "#FFFFFF"), (1, cream)], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph, w in ((0.0, 14), (2.1, 11), (4.2, 9)):
            body.append(f'<path d="{spiral(1.1, 14, 84, ph)}" fill="none" stroke="{base}" stroke-width="{w}" '
                        f'stroke-linecap="round"/>')
        body.append(f'<path d="{blob(46, -36, 15, 0.2, 8)}" fill="{base}"/>')
        body.append(f'<path d="{blob(-54, 40, 12, 0.2, 8)}" fill="{light}"/>')
    elif stage == 2:
        d = [rad("s", [(0, light), (1, mix(cream, base, 0.45))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph, w in ((0.0, 26), (2.1, 24), (4.2, 22)):
            body.append(f'<path d="{spiral(1.5, 6, 82, ph)}" fill="none" stroke="{base}" stroke-width="{w}" '
                        f'stroke-linecap="round"/>')
        for ph in (1.05, 3.15, 5.25):
            body.append(f'<path d="{spiral(1.5, 10, 86, ph)}" fill="none" stroke="{cream}" stroke-width="6" '
                        f'stroke-linecap="round" opacity="0.9"/>')
    elif stage == 3:
        d = [rad("s", [(0, mix(light, base, 0.5)), (0.6, base), (1, mix(base, dark, 0.3))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph in (0.5, 2.6, 4.7):
            body.append(f'<path d="{spiral(2.0, 8, 86, ph)}" fill="none" stroke="{light}" stroke-width="5" '
                        f'stroke-linecap="round" opacity="0.8"/>')
    else:
        d = [rad("s", [(0, light), (0.45, base), (1, mix(base, dark, 0.45))], cx="42%", cy="38%")]
        body = ['<circle cx="0" cy="0" r="100" fill="url(#s)"/>',
                f'<path d="{spiral(0.8, 40, 72, 0.3)}" fill="none" stroke="{light}" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.5"/>']
    body.append('<ellipse cx="-34" cy="-44" rx="30" ry="11" fill="#FFFFFF" opacity="0.75"/>')
    b = [disc("".join(body)),
         f'<ellipse cx="{B.LCX}" cy="{B.LCY}" rx="{B.LRX}" ry="{B.LRY}" fill="none" stroke="{mix(base, dark, 0.5)}" '
         f'stroke-width="2" opacity="0.6"/>']
    return svg(B.LW, B.LH, d, b)


# --- colour bottles ------------------------------------------------------------------------
# The bottle object carries the glass with its liquid (70 x 130, base at local y -0.61, mouth at
# local y +0.52); child 0 is the cap, off while the bottle is held; child 1 the pour stream.

def bottle(c):
    base, light, dark = COLOURS[c]
    d = [lin("l", [(0, light), (0.35, base), (1, dark)], x2="100%", y2="0%")]
    glass = ("M26 24 L44 24 L44 40 Q64 46 64 66 L64 114 Q64 126 52 126 L18 126 Q6 126 6 114 L6 66 "
             "Q6 46 26 40 Z")
    b = [f'<path d="M10 70 Q10 56 30 50 L40 50 Q60 56 60 70 L60 112 Q60 122 50 122 L20 122 Q10 122 10 112 Z" '
         f'fill="url(#l)"/>',
         f'<path d="{glass}" fill="#FFFFFF" fill-opacity="0.25" {ol()}/>',
         f'<rect x="18" y="78" width="34" height="28" rx="8" fill="#FFFFFF" opacity="0.9" {ol(2)}/>',
         # a lipstick on the label says what the colour is for
         f'<path d="M31 96 L31 88 Q35 82 39 85 L39 96 Z" fill="{base}" {ol(2)}/>',
         f'<rect x="29" y="95" width="12" height="7" rx="2" fill="#FFD56B" {ol(2)}/>',
         shine(12, 58, 6, 44, 0.7),
         shine(50, 62, 4, 14, 0.5)]
    return svg(70, 130, d, b)


def bottle_cap(c):
    base, light, dark = COLOURS[c]
    d = [lin("c", [(0, base), (1, dark)])]
    b = [f'<rect x="4" y="6" width="30" height="22" rx="6" fill="url(#c)" {ol(3)}/>',
         f'<rect x="10" y="1" width="18" height="8" rx="4" fill="{light}" {ol(3)}/>',
         heart(19, 17, 10, "#FFFFFF", 'opacity="0.85"'),
         shine(7, 10, 4, 12, 0.6)]
    return svg(38, 30, d, b)


# --- the spatula -----------------------------------------------------------------------------
# 280 x 260; the blade is centred at local (-0.5, -0.25) and the origin is on the handle: at the
# spatula's stirring place (0.48, -0.83) the blade lies on the mixture, and across the clamp box it
# sweeps the whole bowl (at (0, -1.28)) while the handle sticks out.

def spatula(held):
    hx, hy = 140 - 50, 130 + 25
    ang = math.degrees(math.atan2(40 - hy, 240 - hx))  # towards the handle's end at local (1.0, 0.9)
    d = [lin("h", [(0, "#FFB3CF"), (1, "#E8689B")], x2="100%", y2="100%"),
         lin("s", [(0, "#C9F3E6"), (1, "#7FD6BA")], x2="100%", y2="100%")]
    g = f'<g transform="translate({hx} {hy}) rotate({f(ang)})">'
    b = []
    if held:
        b.append(g + '<rect x="-50" y="-44" width="290" height="88" rx="44" fill="#FFFFFF" opacity="0.55"/></g>')
    b.append(g +
             f'<rect x="34" y="-10" width="196" height="20" rx="10" fill="url(#h)" {ol(4)}/>'
             f'<circle cx="216" cy="0" r="4.5" fill="#FFFFFF"/>'
             f'<rect x="20" y="-7" width="24" height="14" rx="3" fill="#F2D6E3" {ol(3)}/>'
             f'<path d="M22 -22 L-26 -32 Q-46 -30 -46 0 Q-46 30 -26 32 L22 22 Z" fill="url(#s)" {ol(4)}/>'
             f'<path d="M-34 -16 Q-38 0 -34 16" fill="none" stroke="#FFFFFF" stroke-width="5" '
             f'stroke-linecap="round" opacity="0.8"/>'
             f'<rect x="76" y="-4" width="120" height="4" rx="2" fill="#FFFFFF" opacity="0.55"/></g>')
    return svg(280, 260, d, b)


# --- the lipstick case ---------------------------------------------------------------------
# "Lipstick" is the case: 110 x 200, origin at its middle. The tube's mouth is the ellipse at local
# (0, +0.42) where "Lipstick_Color" sits: the bowl-surface sprite at (0.3, 0.3) is 0.64 wide, the
# mouth's inner width. "Lipstick_Upper" is the collar and the front of the rim, drawn over the
# colour and over the foot of the bullet. "Lipstick_Final" stands at (0, +0.22): the bullet is
# drawn in the upper half of its canvas, so its y-scale grows it upwards out of the tube, and at
# the scene's first y-scale (0.1) it hides behind the collar.

def case_body():
    d = [lin("gold", [(0, "#FFE9A6"), (0.5, "#FFD05A"), (1, "#E5A92E")], x2="100%", y2="0%"),
         lin("base", [(0, "#FF8DB5"), (0.5, "#F0578F"), (1, "#C93A71")], x2="100%", y2="0%"),
         lin("in", [(0, "#9C5A7C"), (1, "#6B3F5C")])]
    b = [f'<ellipse cx="55" cy="194" rx="46" ry="5" fill="{INK}" opacity="0.2"/>',
         # the base: a wide pink barrel
         f'<rect x="6" y="112" width="98" height="80" rx="14" fill="url(#base)" {ol(5)}/>',
         f'<rect x="6" y="120" width="98" height="10" fill="#FFB8D1" opacity="0.9"/>',
         heart(55, 160, 26, "#FFFFFF", 'opacity="0.9"'),
         shine(14, 134, 7, 44, 0.55),
         # the golden sleeve up to the mouth
         f'<rect x="19" y="48" width="72" height="68" rx="6" fill="url(#gold)" {ol(4)}/>',
         shine(26, 56, 6, 52, 0.7),
         # the back half of the rim and the dark inside of the tube
         f'<ellipse cx="55" cy="58" rx="36" ry="10" fill="url(#in)" {ol(4)}/>']
    return svg(110, 200, d, b)


def case_upper():
    """Same canvas as the body: the collar band and the near half of the rim."""
    d = [lin("gold", [(0, "#FFF2C2"), (0.5, "#FFDA73"), (1, "#E5A92E")], x2="100%", y2="0%")]
    b = [f'<path d="M19 58 A36 10 0 0 0 91 58 L91 74 A36 10 0 0 1 19 74 Z" fill="url(#gold)" {ol(4)}/>',
         f'<path d="M24 64 A31 8 0 0 0 86 64" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>',
         f'<circle cx="34" cy="72" r="2.5" fill="#FFFFFF" opacity="0.9"/>']
    return svg(110, 200, d, b)


def final_lipstick(c):
    """76 x 180: the bullet in the upper half (origin at its foot), slanted and glossy."""
    base, light, dark = COLOURS[c]
    d = [lin("l", [(0, light), (0.3, base), (0.75, base), (1, dark)], x2="100%", y2="0%")]
    bullet = "M8 90 L8 26 Q8 18 16 14 L60 2 Q68 0 68 10 L68 90 Z"
    b = [f'<path d="{bullet}" fill="url(#l)" {ol(4)}/>',
         f'<path d="M16 84 L16 28 Q16 22 22 20" fill="none" stroke="#FFFFFF" stroke-width="7" '
         f'stroke-linecap="round" opacity="0.6"/>',
         f'<path d="M54 10 L60 8" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>',
         star4(50, 40, 7, "#FFFFFF", 0.9)]
    return svg(76, 180, d, b)


# --- progress bar -----------------------------------------------------------------------------
# On "Bar1": the trough; "Bar2" is a child at Bar1-local x -2.05 whose drawing fills the right half
# of its canvas, so its origin is the fill's left edge and its x-scale is the progress (0 to 1);
# "Bar_Frame" on top. The frame is the blush-on's.

def bar_fill():
    d = [lin("f", [(0, "#FF7FA8"), (0.4, "#FF9F7A"), (0.7, "#FFD66B"), (1, "#C7E77A")], x2="100%", y2="0%")]
    b = ['<rect x="410" y="0" width="410" height="46" fill="url(#f)"/>',
         '<rect x="410" y="7" width="410" height="7" fill="#FFFFFF" opacity="0.55"/>']
    for x in range(430, 820, 40):
        b.append(f'<circle cx="{x}" cy="32" r="3" fill="#FFFFFF" opacity="0.7"/>')
    return svg(820, 46, d, b)


# --- materials --------------------------------------------------------------------------------

def material(rgb, a=1.0):
    return json.dumps({"color": [*rgb, a]}) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    if not os.path.isdir(SPRITES):
        raise SystemExit("run from the repository root (no content/sprites here)")
    out = {}
    li = "Lipstick/"
    out[li + "Background"] = kitchen()
    out[li + "Second_Bg"] = second_bg()
    out[li + "Bowl_Back"] = B.bowl_back()
    out[li + "Bowl_Front"] = B.bowl_front()
    out[li + "Layers/Glycerine_in_Bowl"] = B.glycerine_in_bowl()
    out[li + "Layers/Olive_Oil_in_Bowl"] = B.olive_in_bowl()
    out[li + "Glycerine"] = B.glycerine()
    out[li + "Olive_Oil"] = B.olive_bottle(False)
    out["L_Spoon1"] = spatula(False)
    out["L_Spoon2"] = spatula(True)
    out[li + "Oven_Body"] = B.oven_body()
    out[li + "Oven_Door"] = B.oven_door()
    out[li + "Oven_Knob"] = B.oven_knob()
    out[li + "Oven_Light_Off"] = B.lamp("#E8DDE6", "#FFFFFF", False)
    out[li + "Case"] = case_body()
    out[li + "Case_Upper"] = case_upper()
    out[li + "Bar_Trough"] = B.bar_trough()
    out[li + "Bar_Fill"] = bar_fill()
    out[li + "Bar_Frame"] = B.bar_frame()
    out[li + "Circle"] = B.circle()
    out[li + "Layer"] = B.layer()
    out[li + "Next"] = B.next_button()
    out[li + "Home"] = B.home_button()
    out[li + "Hand"] = B.hand()
    for c in COLOURS:
        out[f"{li}Bottles/{c}_Bottle"] = bottle(c)
        out[f"{li}Bottles/{c}_Cap"] = bottle_cap(c)
        out[f"{li}Buttons/{c}_Button"] = colour_button(c)
        out[f"{li}Lipstick_Color_in_Bowl/{c}_Color"] = color_in_bowl(c)
        for stage in range(1, 5):
            out[f"{li}Lipstick_Mixture/{c}_Mixture/{c}_Mixture{stage}"] = mixture(c, stage)
        out[f"{li}Lipstick_Final/{c}_Lipstick"] = final_lipstick(c)
    for name, text in out.items():
        write(os.path.join(SPRITES, name + ".svg"), text)

    mats = {
        "Glycerine": material(rgb01("#A8E4F7"), 0.9),
        "Olive_Oil": material(rgb01("#C3CB3A")),
        "Sparkle": material(rgb01("#FFD45C")),
        "Confetti_Pink": material(rgb01("#FF7FAE")),
        "Confetti_Gold": material(rgb01("#FFC93D")),
        "Confetti_Lilac": material(rgb01("#B58BEA")),
    }
    for c, (base, _, _) in COLOURS.items():
        mats[f"Lipstick_Material/{c}_Material"] = material(rgb01(base))
    for name, text in mats.items():
        write(os.path.join(MATERIALS, name + ".json"), text)
    print(f"{len(out)} sprites, {len(mats)} materials")


if __name__ == "__main__":
    main()
