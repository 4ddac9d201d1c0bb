#!/usr/bin/env python3
"""Draws every sprite and particle material of the nail-polish making scene.

Writes
- content/sprites/NailPolish/...: the vanity, the bowl and its layers, the six colour jars, the
  alcohol and the base, the colour table, the nail-polish bottle, the progress bar, hints and
  buttons, and the per-colour resources the recipe loads by name:
  NailPolish_Color_in_Bowl/<C>_Color, NailPolish_Mixture/<C>_Mixture/<C>_Mixture1..4 and
  NailPolish_Final/<C>_Final (the polish standing in the bottle);
- content/sprites/N_Spoon1.svg and N_Spoon2.svg, the spoon sprites swapped in by plain name;
- content/materials/NailPolish/...: pour streams, bursts and NailPolish_Material/<C>_Material.

The drawing helpers, the plum outline and the light come from the blush-on's art script, so the
two kitchens look like one house. 100 SVG units are one world unit and a sprite is centred on
its object; where art sits off-centre on purpose (the jar's paint, the bar's fill, the spoon's
head) the note at the drawing says where the object's origin falls.

Run from the repository root: python3 tools/art/nailpolish_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blushon_art as B  # noqa: E402  (the house style's helpers)

from blushon_art import INK, blob, f, heart, lin, mix, ol, rad, rgb01, shine, spiral, star4, svg  # noqa: E402

SPRITES = os.path.join("content", "sprites")
MATERIALS = os.path.join("content", "materials", "NailPolish")

# name: (base, light, dark). Lacquer colours: clear, bright, and each word its own hue, so sky
# blue and blue are told apart at a glance.
COLOURS = {
    "Green": ("#3CC86A", "#B4F0C6", "#1F8A42"),
    "Pink": ("#FF6FA8", "#FFD0E3", "#D63A7C"),
    "Yellow": ("#FFD21F", "#FFF2A3", "#D49A00"),
    "SkyBlue": ("#52CDF7", "#C7F0FF", "#1E98C8"),
    "Blue": ("#3560E8", "#A9BDFF", "#1B34A8"),
    "Purple": ("#9B4FE0", "#DCC2FA", "#6424A8"),
}

PEARL = ("#FFFFFF", "#F6EAF4", "#DCC6DA")  # the base: milky, with a pink pearl sheen
CLEAR = ("#EAF7FF", "#FFFFFF", "#9CCFEA")  # the alcohol


# --- the vanity ------------------------------------------------------------------------

def background():
    # 580 x 1020 like the blush-on's kitchen: world y maps to svg y = (5.1 - y) * 100. The counter
    # top runs from world y -1.55 to -2.6, where the bowl and the bottle stand.
    d = [lin("wall", [(0, "#FFEBDD"), (1, "#FCE3F1")]),
         lin("top", [(0, "#FFFFFF"), (1, "#F7EAF3")]),
         lin("cab", [(0, "#FFD9C2"), (1, "#F7BFA4")]),
         lin("lip", [(0, "#FBE3EE"), (1, "#EFC6DA")]),
         lin("mir", [(0, "#F1FAFF"), (1, "#CDE9F7")], x2="100%", y2="100%")]
    b = ['<rect x="0" y="0" width="580" height="1020" fill="url(#wall)"/>']
    # polka dots on the wall
    for row in range(13):
        for col in range(11):
            x, y = col * 56 + (28 if row % 2 else 0), row * 52 + 20
            if y > 650:
                continue
            b.append(f'<circle cx="{x}" cy="{y}" r="7" fill="#FFFFFF" opacity="0.45"/>')
    # a round vanity mirror with bulbs, high on the wall behind the colour table
    b.append(f'<circle cx="290" cy="200" r="150" fill="#FFD0E2" {ol(5)}/>')
    b.append(f'<circle cx="290" cy="200" r="126" fill="url(#mir)" {ol(4)}/>')
    b.append('<path d="M200 250 L290 110" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" '
             'opacity="0.6"/>')
    b.append('<path d="M236 268 L310 150" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.5"/>')
    for k in range(10):
        a = math.radians(-90 + k * 36)
        x, y = 290 + 138 * math.cos(a), 200 + 138 * math.sin(a)
        b.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="11" fill="#FFF4C2" {ol(3)}/>')
    # a little shelf of polish bottles on the left wall, in the six colours
    b.append(f'<rect x="14" y="470" width="150" height="14" rx="6" fill="#F4B3CD" {ol(3)}/>')
    for i, c in enumerate(("Pink", "SkyBlue", "Yellow")):
        x = 34 + i * 46
        base, light, dark = COLOURS[c]
        b.append(f'<rect x="{x - 12}" y="436" width="24" height="34" rx="6" fill="{base}" {ol(3)}/>')
        b.append(f'<rect x="{x - 5}" y="418" width="10" height="20" rx="3" fill="{INK}"/>')
        b.append(f'<rect x="{x - 8}" y="441" width="4" height="20" rx="2" fill="#FFFFFF" opacity="0.6"/>')
    # (high enough that the jars and bottles arriving on the right stand clear of it)
    b.append(f'<rect x="416" y="404" width="150" height="14" rx="6" fill="#F4B3CD" {ol(3)}/>')
    for i, c in enumerate(("Purple", "Green", "Blue")):
        x = 436 + i * 46
        base, light, dark = COLOURS[c]
        b.append(f'<rect x="{x - 12}" y="370" width="24" height="34" rx="6" fill="{base}" {ol(3)}/>')
        b.append(f'<rect x="{x - 5}" y="352" width="10" height="20" rx="3" fill="{INK}"/>')
        b.append(f'<rect x="{x - 8}" y="375" width="4" height="20" rx="2" fill="#FFFFFF" opacity="0.6"/>')
    for x, y, s in ((60, 330, 20), (520, 290, 18), (470, 610, 16), (110, 590, 16), (530, 120, 14), (50, 110, 14)):
        b.append(heart(x, y, s, "#FFC7DC", 'opacity="0.8"'))
    # counter top and its front lip
    b.append(f'<path d="M-10 665 L590 665 L590 762 L-10 762 Z" fill="url(#top)" {ol(4)}/>')
    for x1, y1, x2, y2 in ((40, 690, 150, 720), (260, 680, 330, 700), (420, 700, 540, 735), (120, 740, 200, 748)):
        b.append(f'<path d="M{x1} {y1} Q{(x1 + x2) / 2} {y1 - 10} {x2} {y2}" fill="none" stroke="#F1DCE8" '
                 f'stroke-width="3" stroke-linecap="round"/>')
    b.append(f'<rect x="-10" y="760" width="600" height="26" rx="8" fill="url(#lip)" {ol(4)}/>')
    # drawers
    b.append(f'<rect x="-10" y="786" width="600" height="240" fill="url(#cab)" {ol(4)}/>')
    for x in (22, 206, 390):
        for y in (806, 912):
            b.append(f'<rect x="{x}" y="{y}" width="168" height="92" rx="16" fill="#FFE7D8" {ol(3)}/>')
            b.append(f'<rect x="{x + 60}" y="{y + 38}" width="48" height="14" rx="7" fill="#FF9BC2" {ol(3)}/>')
    return svg(580, 1020, d, b)


# --- the bowl ----------------------------------------------------------------------------
# The blush-on's bowl shape (canvas 260 x 150, rim centred at local y +0.25) in mint glass.

BCX, BCY, BRX, BRY = B.BCX, B.BCY, B.BRX, B.BRY


def bowl_back():
    d = [lin("body", [(0, "#D8FAEE"), (1, "#7FD6BA")]),
         lin("in", [(0, "#78C9AF"), (0.6, "#B9EBDB"), (1, "#E2FBF2")])]
    b = [f'<ellipse cx="130" cy="141" rx="70" ry="7" fill="{INK}" opacity="0.18"/>',
         f'<rect x="96" y="128" width="68" height="12" rx="6" fill="#7FD6BA" {ol(4)}/>',
         f'<path d="{B.bowl_outline()} A{BRX} {BRY} 0 0 0 {BCX - BRX} {BCY} Z" fill="url(#body)" {ol(5)}/>',
         f'<ellipse cx="{BCX}" cy="{BCY}" rx="{BRX - 6}" ry="{BRY - 5}" fill="url(#in)"/>',
         f'<ellipse cx="{BCX}" cy="{BCY}" rx="{BRX}" ry="{BRY}" fill="none" {ol(5)}/>']
    return svg(260, 150, d, b)


def bowl_front():
    d = [lin("front", [(0, "#CDF7E8"), (1, "#6FCDAE")])]
    b = [f'<path d="{B.bowl_outline()} A{BRX} {BRY} 0 0 1 {BCX - BRX} {BCY} Z" fill="url(#front)" {ol(5)}/>',
         f'<path d="M{BCX - BRX + 5} {BCY + 3} A{BRX - 5} {BRY - 4} 0 0 0 {BCX + BRX - 5} {BCY + 3}" fill="none" '
         f'stroke="#F0FFF9" stroke-width="5" stroke-linecap="round"/>',
         '<path d="M40 96 Q52 116 84 126" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" '
         'opacity="0.6"/>',
         '<circle cx="104" cy="130" r="4" fill="#FFFFFF" opacity="0.7"/>']
    # painted nails around the bowl: little ovals in three of the colours
    for x, c in ((150, "Pink"), (180, "SkyBlue"), (210, "Purple")):
        y = 102 + (x - 150) * 0.12
        b.append(f'<ellipse cx="{x}" cy="{f(y)}" rx="9" ry="12" fill="{COLOURS[c][0]}" {ol(2)}/>')
        b.append(f'<ellipse cx="{x - 3}" cy="{f(y - 4)}" rx="3" ry="4" fill="#FFFFFF" opacity="0.8"/>')
    return svg(260, 150, d, b)


# Layers: canvas 230 x 70 centred on the object at the bowl's local (0, 0.2), as in the blush-on.
LW, LH, LCX, LCY, LRX, LRY = B.LW, B.LH, B.LCX, B.LCY, B.LRX, B.LRY
disc = B.disc


def alcohol_in_bowl():
    d = [rad("a", [(0, "#FFFFFF"), (1, "#BFE6FA")], cx="40%", cy="40%")]
    body = (f'<path d="{blob(10, 6, 66, 0.12, 12, 0.8)}" fill="url(#a)" opacity="0.75" stroke="#8CCBEA" '
            f'stroke-width="5"/>'
            '<ellipse cx="-20" cy="-26" rx="26" ry="9" fill="#FFFFFF" opacity="0.9"/>')
    for x, y, r in ((40, 10, 7), (58, -20, 5), (-44, 24, 6), (22, 40, 4), (-8, -4, 4), (70, 26, 4)):
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#FFFFFF" stroke-width="3"/>'
    return svg(LW, LH, d, [disc(body)])


def base_in_bowl():
    p, light, dark = PEARL
    d = [rad("b", [(0, "#FFFFFF"), (0.7, light), (1, dark)], cx="40%", cy="40%")]
    body = (f'<path d="{blob(-24, -4, 54, 0.16, 12, 1.4)}" fill="url(#b)" stroke="#D9B8D3" stroke-width="6"/>'
            f'<path d="{spiral(1.4, 6, 40, 0.3)}" fill="none" stroke="#F2C9E2" stroke-width="7" '
            f'stroke-linecap="round" transform="translate(-24 -4)"/>'
            f'<path d="{blob(58, 30, 18, 0.1, 8, 0.4)}" fill="url(#b)" stroke="#D9B8D3" stroke-width="5"/>')
    for x, y in ((-40, -20), (-10, 18), (10, -30), (-60, 20), (60, 26)):
        body += star4(x, y, 8, "#FFFFFF", 0.95)
    return svg(LW, LH, d, [disc(body)])


def color_in_bowl(c):
    base, light, dark = COLOURS[c]
    d = [rad("c", [(0, light), (0.5, base), (1, base)], cx="38%", cy="38%")]
    body = (f'<path d="{blob(-4, 2, 62, 0.15, 12, 0.5)}" fill="url(#c)" stroke="{dark}" stroke-width="6"/>'
            f'<path d="{blob(70, -24, 12, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            f'<path d="{blob(-76, 36, 10, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            '<ellipse cx="-24" cy="-26" rx="26" ry="9" fill="#FFFFFF" opacity="0.8"/>'
            '<ellipse cx="26" cy="20" rx="10" ry="4" fill="#FFFFFF" opacity="0.5"/>')
    return svg(LW, LH, d, [disc(body)])


def mixture(c, stage):
    """Four stages from pearly streaks to glossy lacquer of the chosen colour: stage 1 is mostly the
    milky base with ribbons of colour, stage 4 the finished polish with its shine."""
    base, light, dark = COLOURS[c]
    pearl = mix("#FFFFFF", light, 0.35)
    d, body = [], []
    if stage == 1:
        d = [rad("s", [(0, "#FFFFFF"), (1, pearl)], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph, w in ((0.0, 18), (2.1, 14), (4.2, 12)):
            body.append(f'<path d="{spiral(1.2, 14, 84, ph)}" fill="none" stroke="{base}" stroke-width="{w}" '
                        f'stroke-linecap="round"/>')
        body.append(f'<path d="{blob(46, -36, 14, 0.2, 8)}" fill="{base}"/>')
    elif stage == 2:
        d = [rad("s", [(0, light), (1, mix(light, base, 0.5))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph, w in ((0.0, 26), (2.1, 24), (4.2, 22)):
            body.append(f'<path d="{spiral(1.6, 6, 80, ph)}" fill="none" stroke="{base}" stroke-width="{w}" '
                        f'stroke-linecap="round"/>')
        for ph in (1.05, 3.15, 5.25):
            body.append(f'<path d="{spiral(1.6, 10, 86, ph)}" fill="none" stroke="#FFFFFF" stroke-width="7" '
                        f'stroke-linecap="round" opacity="0.9"/>')
    elif stage == 3:
        d = [rad("s", [(0, mix(light, base, 0.6)), (0.6, base), (1, mix(base, dark, 0.3))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph in (0.5, 2.6, 4.7):
            body.append(f'<path d="{spiral(2.0, 8, 86, ph)}" fill="none" stroke="{light}" stroke-width="6" '
                        f'stroke-linecap="round" opacity="0.85"/>')
    else:
        d = [rad("s", [(0, mix(light, base, 0.3)), (0.45, base), (1, mix(base, dark, 0.45))], cx="45%", cy="40%")]
        body = ['<circle cx="0" cy="0" r="100" fill="url(#s)"/>',
                f'<path d="{spiral(0.8, 34, 70, 0.3)}" fill="none" stroke="{light}" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.5"/>']
        for x, y in ((30, 30), (-50, 20), (56, -16), (-10, 50)):
            body.append(star4(x, y, 9, "#FFFFFF", 0.9))
    # lacquer is glossy at every stage
    body.append('<ellipse cx="-34" cy="-44" rx="34" ry="12" fill="#FFFFFF" opacity="0.8"/>')
    b = [disc("".join(body)),
         f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX}" ry="{LRY}" fill="none" stroke="{mix(base, dark, 0.5)}" '
         f'stroke-width="2" opacity="0.6"/>']
    return svg(LW, LH, d, b)


# --- colour jars -------------------------------------------------------------------------
# A squat glass jar, 100 x 110 centred on the object: the body spans local y -0.5 (its base) to
# +0.26, the mouth +0.26..+0.32. Children: 0 the glass front, 1 the paint (its origin on the
# base, so it sinks towards the base as it shrinks), 2 the lid, 3 the pour at the mouth.

JAR_BODY = ("M22 29 L78 29 Q92 33 92 50 L92 92 Q92 104 80 104 L20 104 Q8 104 8 92 L8 50 "
            "Q8 33 22 29 Z")


def jar_back():
    d = [lin("g", [(0, "#F4FBFF"), (1, "#DDEEF8")])]
    b = [f'<ellipse cx="50" cy="106" rx="40" ry="4" fill="{INK}" opacity="0.18"/>',
         f'<path d="{JAR_BODY}" fill="url(#g)"/>',
         f'<rect x="26" y="22" width="48" height="10" rx="3" fill="#EAF4FA" {ol(3)}/>']
    return svg(100, 110, d, b)


def jar_front():
    b = [f'<path d="{JAR_BODY}" fill="none" {ol(4)}/>',
         shine(14, 44, 7, 44, 0.7),
         shine(80, 48, 4, 16, 0.55),
         f'<rect x="30" y="58" width="40" height="26" rx="8" fill="#FFFFFF" opacity="0.85" {ol(2)}/>',
         heart(50, 71, 16, "#FF8FB8")]
    return svg(100, 110, [], b)


def jar_paint(c):
    """84 x 150 with the paint in its upper half: the object's origin is the jar's base."""
    base, light, dark = COLOURS[c]
    d = [lin("p", [(0, light), (0.3, base), (1, dark)], x2="100%", y2="0%")]
    b = [f'<path d="M6 22 Q10 8 42 6 Q74 8 78 22 L78 64 Q78 75 66 75 L18 75 Q6 75 6 64 Z" fill="url(#p)"/>',
         '<ellipse cx="34" cy="14" rx="18" ry="4" fill="#FFFFFF" opacity="0.55"/>']
    return svg(84, 150, d, b)


def jar_lid(c):
    base, light, dark = COLOURS[c]
    d = [lin("l", [(0, light), (0.4, base), (1, dark)])]
    b = [f'<rect x="6" y="6" width="68" height="22" rx="8" fill="url(#l)" {ol(4)}/>',
         shine(14, 10, 26, 5, 0.7)]
    for x in range(16, 70, 8):
        b.append(f'<line x1="{x}" y1="16" x2="{x}" y2="25" stroke="{dark}" stroke-width="2" opacity="0.6" '
                 f'stroke-linecap="round"/>')
    return svg(80, 34, d, b)


# --- ingredients ---------------------------------------------------------------------------

def alcohol():
    """80 x 140: a tall clear bottle with a blue flip-top spout, its tip at local (0, +0.64)."""
    d = [lin("g", [(0, "#FFFFFF"), (1, "#D5ECFA")], x2="100%", y2="0%"),
         lin("c", [(0, "#7CC0FF"), (1, "#2F86DE")])]
    b = [f'<path d="M36 2 L44 2 L46 12 L34 12 Z" fill="#2F86DE" {ol(3)}/>',
         f'<rect x="26" y="10" width="28" height="16" rx="4" fill="url(#c)" {ol(3)}/>',
         f'<path d="M30 26 L50 26 L50 34 Q72 40 72 58 L72 126 Q72 136 62 136 L18 136 Q8 136 8 126 L8 58 '
         f'Q8 40 30 34 Z" fill="url(#g)" {ol()}/>',
         '<path d="M12 70 L68 70 L68 126 Q68 132 62 132 L18 132 Q12 132 12 126 Z" fill="#CBE9FB" opacity="0.8"/>',
         f'<rect x="20" y="74" width="40" height="40" rx="8" fill="#FFFFFF" {ol(3)}/>',
         '<path d="M40 82 L40 106 M28 94 L52 94" stroke="#3C8FE8" stroke-width="8" stroke-linecap="round"/>',
         '<circle cx="56" cy="58" r="3.5" fill="none" stroke="#FFFFFF" stroke-width="2"/>',
         '<circle cx="60" cy="48" r="2.5" fill="none" stroke="#FFFFFF" stroke-width="2"/>',
         shine(14, 50, 6, 70, 0.7)]
    return svg(80, 140, d, b)


def base():
    """100 x 120: a round flask of pearly base with an open neck, its mouth at local (0, +0.55)."""
    d = [rad("g", [(0, "#FFFFFF"), (0.7, PEARL[1]), (1, PEARL[2])], cx="40%", cy="38%"),
         lin("n", [(0, "#FFC2DA"), (1, "#F07FAB")])]
    b = [f'<ellipse cx="50" cy="114" rx="34" ry="4" fill="{INK}" opacity="0.18"/>',
         f'<rect x="36" y="6" width="28" height="10" rx="4" fill="url(#n)" {ol(3)}/>',
         f'<rect x="40" y="14" width="20" height="24" fill="#FBF1F7" {ol(3)}/>',
         f'<circle cx="50" cy="74" r="40" fill="url(#g)" {ol()}/>',
         '<path d="M16 84 Q32 74 50 84 Q68 94 84 84" fill="none" stroke="#EBCDE0" stroke-width="4"/>',
         heart(50, 70, 26, "#FF9BC2", ol(2)),
         star4(70, 52, 8, "#FFFFFF"), star4(30, 96, 6, "#FFFFFF"),
         shine(20, 56, 7, 24, 0.7)]
    return svg(100, 120, d, b)


def colour_button(c):
    """A drop of polish, 88 x 88: what the button pours is what it shows."""
    base, light, dark = COLOURS[c]
    d = [rad("b", [(0, light), (0.5, base), (1, dark)], cx="38%", cy="55%")]
    drop = "M44 6 Q58 30 70 46 Q80 62 72 74 Q62 86 44 86 Q26 86 16 74 Q8 62 18 46 Q30 30 44 6 Z"
    b = [f'<ellipse cx="44" cy="84" rx="26" ry="4" fill="{INK}" opacity="0.2"/>',
         f'<path d="{drop}" fill="url(#b)" {ol(4)}/>',
         '<ellipse cx="30" cy="58" rx="7" ry="12" fill="#FFFFFF" opacity="0.8" transform="rotate(20 30 58)"/>',
         '<circle cx="36" cy="40" r="3" fill="#FFFFFF" opacity="0.8"/>']
    return svg(88, 88, d, b)


def table():
    """400 x 200, the colour table: buttons at local x -1.25, 0, 1.25 and y +0.42, -0.43."""
    d = [lin("t", [(0, "#FFFBF6"), (1, "#FFE9DA")]),
         lin("rim", [(0, "#FFC7A8"), (1, "#F59A7A")])]
    b = [f'<rect x="6" y="8" width="388" height="186" rx="40" fill="url(#rim)" {ol(5)}/>',
         f'<rect x="20" y="22" width="360" height="158" rx="30" fill="url(#t)" {ol(3)}/>']
    for x in (75, 200, 325):
        for y in (58, 143):
            b.append(f'<ellipse cx="{x}" cy="{y + 8}" rx="46" ry="36" fill="#FFDCCB" opacity="0.8"/>')
    for i in range(14):
        b.append(f'<circle cx="{f(34 + i * 25.5)}" cy="15" r="3" fill="#FFFFFF" opacity="0.8"/>')
        b.append(f'<circle cx="{f(34 + i * 25.5)}" cy="187" r="3" fill="#FFFFFF" opacity="0.8"/>')
    return svg(400, 200, d, b)


# --- the nail-polish bottle ----------------------------------------------------------------
# "NailPolish" is 220 x 260 centred on its object: the bottle's squat body spans local x
# -1.0..0.5 around x -0.25, from its base at local y -1.2 to its shoulder at 0; the short neck
# with its silver thread reaches +0.3, the mouth the bowl pours into. Its tall cap stands beside
# it, on the right. The polish inside (a child at local (0, -1.15), its origin on the inner base)
# is drawn between the glass's back and its front.

BOTTLE = ("M-24 -20 L24 -20 L24 6 Q75 8 75 30 L75 112 Q75 130 57 130 L-57 130 Q-75 130 -75 112 "
          "L-75 30 Q-75 8 -24 6 Z")


def bottle_group(body):
    return f'<g transform="translate(85 120)">{body}</g>'


def bottle_back():
    d = [lin("g", [(0, "#F5FCFF"), (1, "#DCEEF9")], x2="100%", y2="0%"),
         lin("cap", [(0, "#8A5C7E"), (1, INK)], x2="100%", y2="0%")]
    cap = (f'<rect x="172" y="140" width="36" height="96" rx="12" fill="url(#cap)" {ol(4)}/>'
           f'<rect x="178" y="148" width="7" height="78" rx="3" fill="#FFFFFF" opacity="0.35"/>'
           f'<rect x="166" y="232" width="48" height="18" rx="5" fill="#E5E9F0" {ol(3)}/>'
           '<path d="M172 238 L208 238 M172 244 L208 244" stroke="#B9C2CF" stroke-width="2"/>')
    b = [f'<ellipse cx="90" cy="252" rx="86" ry="6" fill="{INK}" opacity="0.18"/>',
         bottle_group(f'<path d="{BOTTLE}" fill="url(#g)"/>'),
         cap]
    return svg(220, 260, d, b)


def bottle_front():
    thread = ''.join(f'<path d="M-24 {y} L24 {y}" stroke="#B9C2CF" stroke-width="3"/>' for y in (-12, -4))
    b = [bottle_group(f'<rect x="-28" y="-22" width="56" height="26" rx="5" fill="#E5E9F0" opacity="0.9" '
                      f'{ol(4)}/>' + thread +
                      f'<path d="{BOTTLE}" fill="none" {ol(5)}/>'
                      # facets of the thick glass
                      '<path d="M-62 36 L-62 110" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" '
                      'opacity="0.7"/>'
                      '<path d="M62 40 L62 66" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" '
                      'opacity="0.6"/>'
                      '<path d="M-50 20 Q0 14 50 20" fill="none" stroke="#FFFFFF" stroke-width="5" '
                      'stroke-linecap="round" opacity="0.6"/>'
                      f'<rect x="-40" y="62" width="80" height="38" rx="12" fill="#FFFFFF" opacity="0.85" {ol(3)}/>'
                      + heart(-14, 81, 18, "#FF8FB8") + star4(16, 81, 10, "#FFD76A"))]
    return svg(220, 260, [], b)


def polish_final(c):
    """The polish standing in the bottle, 220 x 520 with the polish in its upper half: the object's
    origin is the bottle's inner base, so it rises from there as it is scaled up."""
    base, light, dark = COLOURS[c]
    d = [lin("p", [(0, light), (0.3, base), (1, dark)], x2="100%", y2="0%")]
    # inside the glass: local x -0.93..0.43 (the bottle's centre is 0.25 left of the canvas'),
    # from the inner base (svg y 260) up 1.08 to just under the shoulder
    b = [f'<path d="M17 170 Q22 154 60 152 L110 152 Q148 154 153 170 L153 244 Q153 260 137 260 L33 260 '
         f'Q17 260 17 244 Z" fill="url(#p)"/>',
         '<ellipse cx="85" cy="162" rx="56" ry="6" fill="#FFFFFF" opacity="0.45"/>']
    return svg(220, 520, d, b)


# --- the spoon ---------------------------------------------------------------------------

def spoon(held):
    """The blush-on's spoon shape in pink and white (240 x 180, head at local (-0.88, -0.64))."""
    hx, hy = 120 - 88, 90 + 64
    ang = math.degrees(math.atan2(-(64 + 60), 88 + 95))
    d = [lin("w", [(0, "#FFD1E3"), (1, "#F27FAE")], x2="100%", y2="100%"),
         rad("h", [(0, "#FFFFFF"), (1, "#F6C4DA")], cx="40%", cy="35%")]
    b = []
    if held:
        b.append(f'<g transform="translate({hx} {hy}) rotate({f(ang)})">'
                 f'<rect x="-34" y="-36" width="262" height="72" rx="36" fill="#FFFFFF" opacity="0.55"/></g>')
    b.append(f'<g transform="translate({hx} {hy}) rotate({f(ang)})">'
             f'<rect x="20" y="-8" width="196" height="16" rx="8" fill="url(#w)" {ol(4)}/>'
             + heart(200, 0, 14, "#FFFFFF") +
             f'<ellipse cx="0" cy="0" rx="30" ry="22" fill="url(#h)" {ol(4)}/>'
             f'<ellipse cx="-2" cy="1" rx="19" ry="13" fill="#F3B3CF" opacity="0.6"/>'
             f'<ellipse cx="-10" cy="-8" rx="8" ry="4" fill="#FFFFFF" opacity="0.8"/>'
             f'<rect x="60" y="-4" width="120" height="4" rx="2" fill="#FFFFFF" opacity="0.5"/></g>')
    return svg(240, 180, d, b)


# --- progress bar ------------------------------------------------------------------------
# On "Bar1": the trough and, over it, the frame. "Bar2" is the fill: a child at Bar1-local
# x -2.05 whose art fills the right half of its canvas, so its origin is the fill's left end and
# its x-scale (0..1) is the progress.

def bar_trough():
    return svg(430, 60, [], ['<rect x="0" y="0" width="430" height="60" rx="20" fill="#FBEFF6"/>'])


def bar_fill():
    d = [lin("f", [(0, "#FF8FB8"), (0.3, "#C9A2FF"), (0.65, "#7FD8FF"), (1, "#8EE0B4")], x2="100%", y2="0%")]
    b = ['<rect x="410" y="0" width="410" height="50" fill="url(#f)"/>',
         '<rect x="410" y="8" width="410" height="8" fill="#FFFFFF" opacity="0.55"/>']
    for x in range(430, 820, 40):
        b.append(f'<circle cx="{x}" cy="34" r="3" fill="#FFFFFF" opacity="0.7"/>')
    return svg(820, 50, d, b)


def bar_frame():
    # 600 x 96 centred on Bar1; the hole spans local x -2.05..2.05, y -0.22..0.22.
    d = [lin("fr", [(0, "#FFD0B8"), (1, "#F5A07E")])]
    hole = "M95 26 L505 26 A22 22 0 0 1 505 70 L95 70 A22 22 0 0 1 95 26 Z"
    outer = "M-30 6 L630 6 L630 90 L-30 90 Z"
    b = [f'<path d="{outer} {hole}" fill="url(#fr)" fill-rule="evenodd"/>',
         f'<path d="M-30 6 L630 6 M-30 90 L630 90" stroke="{INK}" stroke-width="4"/>',
         f'<path d="{hole}" fill="none" {ol(4)}/>']
    for x in range(-10, 620, 24):
        b.append(f'<circle cx="{x}" cy="6" r="7" fill="#FFFFFF" {ol(2)}/>')
    # a tiny polish bottle at one end, a star at the other
    b += [f'<rect x="26" y="40" width="28" height="34" rx="8" fill="#FF6FA8" {ol(3)}/>',
          f'<rect x="33" y="20" width="14" height="22" rx="4" fill="{INK}"/>',
          star4(560, 48, 24, "#FFFFFF"), star4(560, 48, 12, "#FFD76A")]
    return svg(600, 96, d, b)


# --- output ------------------------------------------------------------------------------

def main():
    if not os.path.isdir(SPRITES):
        raise SystemExit("run from the repository root (no content/sprites here)")
    out = {}
    n = "NailPolish/"
    out[n + "Background"] = background()
    out[n + "Bowl_Back"] = bowl_back()
    out[n + "Bowl_Front"] = bowl_front()
    out[n + "Layers/Alcohol_in_Bowl"] = alcohol_in_bowl()
    out[n + "Layers/Base_in_Bowl"] = base_in_bowl()
    out[n + "Jars/Jar_Back"] = jar_back()
    out[n + "Jars/Jar_Front"] = jar_front()
    out[n + "Alcohol"] = alcohol()
    out[n + "Base"] = base()
    out[n + "Table"] = table()
    out[n + "Bottle_Back"] = bottle_back()
    out[n + "Bottle_Front"] = bottle_front()
    out["N_Spoon1"] = spoon(False)
    out["N_Spoon2"] = spoon(True)
    out[n + "Bar_Trough"] = bar_trough()
    out[n + "Bar_Fill"] = bar_fill()
    out[n + "Bar_Frame"] = bar_frame()
    out[n + "Circle"] = B.circle()
    out[n + "Layer"] = B.layer()
    out[n + "Next"] = B.next_button()
    out[n + "Home"] = B.home_button()
    out[n + "Hand"] = B.hand()
    for c in COLOURS:
        out[f"{n}Jars/{c}_Paint"] = jar_paint(c)
        out[f"{n}Jars/{c}_Lid"] = jar_lid(c)
        out[f"{n}Buttons/{c}_Button"] = colour_button(c)
        out[f"{n}NailPolish_Color_in_Bowl/{c}_Color"] = color_in_bowl(c)
        for stage in range(1, 5):
            out[f"{n}NailPolish_Mixture/{c}_Mixture/{c}_Mixture{stage}"] = mixture(c, stage)
        out[f"{n}NailPolish_Final/{c}_Final"] = polish_final(c)
    for name, text in out.items():
        B.write(os.path.join(SPRITES, name + ".svg"), text)

    mats = {
        "Alcohol": B.material(rgb01("#9ED6F5"), 0.9),
        "Base": B.material(rgb01("#EFC3DE")),  # pink pearl, to show on the pale wall
        "Sparkle": B.material(rgb01("#FFD45C")),
        "Confetti_Pink": B.material(rgb01("#FF7FAE")),
        "Confetti_Sky": B.material(rgb01("#52CDF7")),
        "Confetti_Lilac": B.material(rgb01("#B58BEA")),
    }
    for c, (col, _, _) in COLOURS.items():
        mats[f"NailPolish_Material/{c}_Material"] = B.material(rgb01(col))
    for name, text in mats.items():
        B.write(os.path.join(MATERIALS, name + ".json"), text)
    print(f"{len(out)} sprites, {len(mats)} materials")


if __name__ == "__main__":
    main()
