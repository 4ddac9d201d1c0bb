#!/usr/bin/env python3
"""Draws every sprite and particle material of the mascara making scene.

Writes
- content/sprites/Mascara/...: the kitchen, bowl and its layers, the five ingredients, oven,
  progress bar, the mascara tube with its fill and wand, hints and buttons;
- content/sprites/{Coconut_Oil_Open,Butter_Open,M_Spoon1,M_Spoon2}.svg, the sprites the recipe
  swaps in by plain name ("Green_Light" and "Red_Light" are the blush-on's and are shared);
- content/materials/Mascara/...: pour streams, the mascara stream and the bursts.

The kitchen, oven, bowl, bar frame, hints and buttons are the blush-on's drawings (imported from
blushon_art.py, so the two scenes keep one house style); the wall is tinted lilac for the mascara.
100 SVG units are one world unit and a sprite is centred on its object; the notes at each drawing
say where the object's origin falls when it is not the middle. Only shapes nanosvg draws are used.

Run from the repository root: python3 tools/art/mascara_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blushon_art as house  # noqa: E402
from blushon_art import INK, blob, disc, f, heart, lin, ol, rad, rgb01, shine, spiral, star4, svg  # noqa: E402

SPRITES = os.path.join("content", "sprites")
MATERIALS = os.path.join("content", "materials", "Mascara")
LW, LH, LCX, LCY, LRX, LRY = house.LW, house.LH, house.LCX, house.LCY, house.LRX, house.LRY

BLACK = "#2A2133"   # the mascara: a soft violet black, never a hole in the picture
SHEEN = "#6E5A8C"
GOLD = ("#FFE28A", "#F4B73A", "#C98A1C")  # wax: light, base, dark
BUTTER = ("#FFF4B8", "#FFE066", "#D9B23A")


def tint(text, pairs):
    for a, b in pairs:
        text = text.replace(a, b)
    return text


# --- the kitchen -------------------------------------------------------------------------

def background():
    # The blush-on kitchen with a lilac wall, pink accents kept.
    return tint(house.background(), (("#FFE6F0", "#EEE6FF"), ("#F3E4FB", "#E4DCFA"), ("#FFC2D9", "#D9C8FF")))


# --- layers in the bowl (canvas 230 x 70 on the bowl's local (0, 0.2)) --------------------

def butter_in_bowl():
    light, base, dark = BUTTER
    body = ""
    for x, y, s, a in ((-40, -10, 40, -12), (30, 20, 34, 18), (52, -34, 26, 8), (-70, 36, 22, -25)):
        body += (f'<g transform="translate({x} {y}) rotate({a})">'
                 f'<rect x="{f(-s)}" y="{f(-s * 0.7)}" width="{f(2 * s)}" height="{f(1.4 * s)}" rx="{f(s * 0.35)}" '
                 f'fill="{base}" stroke="{dark}" stroke-width="6"/>'
                 f'<rect x="{f(-s * 0.7)}" y="{f(-s * 0.45)}" width="{f(s * 0.8)}" height="{f(s * 0.3)}" '
                 f'rx="{f(s * 0.15)}" fill="{light}"/></g>')
    return svg(LW, LH, [], [disc(body)])


def wax_chunks(part):
    """The poured wax in three parts (left, middle, right) so the three layers fill the bowl
    together; each is a heap of golden pellets."""
    light, base, dark = GOLD
    d = [rad("p", [(0, "#FFF3B0"), (1, base)], cx="40%", cy="35%")]
    b = []
    lo, hi = ((-100, -34), (-34, 34), (34, 100))[part]
    pts = []
    for ring, (r, n) in enumerate(((0, 1), (30, 8), (58, 12), (84, 16))):
        for i in range(n):
            a = 2 * math.pi * i / n + ring * 0.55 + part * 0.3
            x, y = r * math.cos(a), r * math.sin(a) * 0.8
            if lo <= x < hi:
                pts.append((x, y))
    pts.sort(key=lambda p: p[1])
    for x, y in pts:
        px, py = LCX + x * LRX / 100, LCY + y * LRY / 100 - 3
        b.append(f'<rect x="{f(px - 10)}" y="{f(py - 6)}" width="20" height="12" rx="4" fill="url(#p)" '
                 f'stroke="{dark}" stroke-width="2"/>')
        b.append(f'<rect x="{f(px - 6)}" y="{f(py - 4)}" width="7" height="2.5" rx="1.2" fill="#FFFFFF" '
                 f'opacity="0.75"/>')
    return svg(LW, LH, d, b)


def melt_mixture():
    """Butter, coconut oil and wax melted together: a smooth creamy gold."""
    d = [rad("m", [(0, "#FFF8D6"), (0.55, "#FFE08A"), (1, "#E9B846")], cx="45%", cy="40%")]
    b = [f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX}" ry="{LRY}" fill="url(#m)"/>',
         disc(f'<path d="{spiral(1.3, 10, 80, 0.4)}" fill="none" stroke="#FFF6CF" stroke-width="9" '
              f'stroke-linecap="round" opacity="0.85"/>'
              f'<path d="{spiral(1.3, 14, 84, 2.6)}" fill="none" stroke="#F2C65A" stroke-width="6" '
              f'stroke-linecap="round"/>'),
         f'<ellipse cx="{LCX - 46}" cy="{LCY - 9}" rx="22" ry="4" fill="#FFFFFF" opacity="0.85"/>']
    return svg(LW, LH, d, b)


def water_in_bowl():
    d = [rad("w", [(0, "#F2FBFF"), (1, "#7FC8F0")], cx="40%", cy="40%")]
    b = [f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX - 6}" ry="{LRY - 2}" fill="url(#w)" opacity="0.7" '
         f'stroke="#4FA8DE" stroke-width="3"/>',
         disc('<ellipse cx="0" cy="0" rx="60" ry="45" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.7"/>'
              '<ellipse cx="0" cy="0" rx="30" ry="22" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/>'),
         f'<ellipse cx="{LCX - 44}" cy="{LCY - 8}" rx="24" ry="4" fill="#FFFFFF" opacity="0.85"/>']
    for x, y in ((150, 30), (70, 44), (165, 46)):
        b.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#FFFFFF" stroke="#4FA8DE" stroke-width="1.5"/>')
    return svg(LW, LH, d, b)


def charcoal_in_bowl():
    """A heap of dark powder, grey-violet specks on top so it reads as powder, not a hole."""
    body = (f'<path d="{blob(10, 6, 56, 0.14, 12, 0.7)}" fill="#3B3340" stroke="#17121B" stroke-width="6"/>'
            f'<path d="{blob(0, -4, 34, 0.12, 10, 0.2)}" fill="#4A4150"/>'
            f'<path d="{blob(-64, 36, 16, 0.12, 8, 0.5)}" fill="#3B3340" stroke="#17121B" stroke-width="5"/>')
    for i in range(22):
        a = i * 2.4
        r = 8 + (i * 37 % 48)
        body += (f'<circle cx="{f(10 + r * math.cos(a))}" cy="{f(6 + r * math.sin(a) * 0.9)}" '
                 f'r="{3 + i % 3}" fill="#8A7F96" opacity="0.8"/>')
    body += '<ellipse cx="-14" cy="-26" rx="18" ry="7" fill="#FFFFFF" opacity="0.3"/>'
    return svg(LW, LH, [], [disc(body)])


def mixture1():
    """The stirred mascara: glossy violet black with swirls of sheen."""
    d = [rad("s", [(0, "#4C3F5E"), (0.6, BLACK), (1, "#1B1422")], cx="45%", cy="40%")]
    body = ['<circle cx="0" cy="0" r="100" fill="url(#s)"/>']
    for ph in (0.4, 2.5, 4.6):
        body.append(f'<path d="{spiral(1.6, 10, 84, ph)}" fill="none" stroke="{SHEEN}" stroke-width="7" '
                    f'stroke-linecap="round" opacity="0.85"/>')
    body.append('<ellipse cx="-34" cy="-44" rx="30" ry="11" fill="#FFFFFF" opacity="0.55"/>')
    body.append('<circle cx="38" cy="-30" r="6" fill="#FFFFFF" opacity="0.5"/>')
    return svg(LW, LH, d, [disc("".join(body)),
                           f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX}" ry="{LRY}" fill="none" stroke="#140F18" '
                           f'stroke-width="2" opacity="0.7"/>'])


# --- ingredients ---------------------------------------------------------------------------
# Each container is drawn upright; the mouth (where its particle stream starts) is noted.

def coconut_open():
    # The blush-on bottle without its cap and with a creamy drop at the lip.
    text = house.coconut_bottle()
    text = text.replace(f'<rect x="26" y="10" width="28" height="10" rx="4" fill="#FFF8EC" {ol(3)}/>', "")
    extra = (f'<ellipse cx="40" cy="18" rx="12" ry="3" fill="#FFFDF6" {ol(2)}/>'
             f'<path d="M50 20 Q55 28 53 33 Q50 38 47 33 Q46 27 50 20 Z" fill="#FFFFFF" {ol(2)}/>')
    return text.replace("</svg>", extra + "</svg>")


def butter_dish(opened):
    # 120 x 90; the block's front edge (the mouth when tipped) is at local y +0.2.
    light, base, dark = BUTTER
    d = [lin("dish", [(0, "#D7F3FF"), (1, "#93CDEB")]),
         lin("b", [(0, light), (1, base)]),
         lin("wrap", [(0, "#FFFFFF"), (1, "#E9E3F5")])]
    b = [f'<ellipse cx="60" cy="80" rx="54" ry="7" fill="{INK}" opacity="0.18"/>',
         f'<path d="M6 58 L114 58 L102 78 Q100 82 94 82 L26 82 Q20 82 18 78 Z" fill="url(#dish)" {ol()}/>',
         shine(26, 63, 50, 4, 0.7)]
    if opened:
        b += [f'<rect x="24" y="26" width="72" height="36" rx="8" fill="url(#b)" {ol()}/>',
              f'<path d="M24 36 L96 36" stroke="{dark}" stroke-width="2" opacity="0.5"/>',
              shine(30, 30, 26, 4, 0.8),
              f'<path d="M60 26 Q64 14 74 12 Q70 22 72 28" fill="{base}" {ol(2)}/>']
    else:
        b += [f'<rect x="22" y="22" width="76" height="40" rx="8" fill="url(#wrap)" {ol()}/>',
              f'<rect x="22" y="34" width="76" height="16" fill="{base}" {ol(3)}/>',
              heart(60, 42, 14, "#FFFFFF", ol(2)),
              f'<path d="M28 22 L40 30 L52 22 L64 30 L76 22 L88 30 L98 24" fill="none" stroke="#D9CFEA" '
              f'stroke-width="3"/>']
    return svg(120, 90, d, b)


def wax_dish():
    # 120 x 70: a little saucer; "Wax1" and "Wax2" sit on it at local (-0.22, 0.16), (0.22, 0.16).
    d = [lin("s", [(0, "#FFE1EC"), (1, "#F59BBE")])]
    b = [f'<ellipse cx="60" cy="58" rx="52" ry="8" fill="{INK}" opacity="0.18"/>',
         f'<path d="M4 34 L116 34 Q110 56 88 58 L32 58 Q10 56 4 34 Z" fill="url(#s)" {ol()}/>',
         f'<ellipse cx="60" cy="34" rx="56" ry="8" fill="#FFF1F6" {ol(3)}/>',
         shine(20, 40, 30, 4, 0.7)]
    return svg(120, 70, d, b)


def wax_piece(k):
    # 56 x 44: a golden block of beeswax with a honeycomb face.
    light, base, dark = GOLD
    d = [lin("w", [(0, light), (1, base)])]
    b = [f'<rect x="4" y="6" width="48" height="34" rx="8" fill="url(#w)" {ol(4)}/>',
         house.hexes(28, 20, 3, 5 if k == 1 else 4.5, "#FFD35C", dark),
         shine(9, 10, 16, 4, 0.75)]
    return svg(56, 44, d, b)


def water_jug():
    # 120 x 140; the spout points up and left, its tip at local (-0.4, +0.56).
    d = [lin("g", [(0, "#E8F7FF"), (1, "#A8DCF7")]),
         lin("w", [(0, "#8FD2F7"), (1, "#3F9FE0")])]
    body = "M22 14 L84 14 Q86 40 90 60 Q96 96 90 122 Q88 132 78 132 L32 132 Q22 132 20 122 Q14 96 20 60 Q24 40 22 14 Z"
    b = [f'<path d="M88 40 Q116 44 112 78 Q108 104 88 104" fill="none" {ol(10)}/>',
         f'<path d="M88 40 Q116 44 112 78 Q108 104 88 104" fill="none" stroke="#C9EBFF" stroke-width="5"/>',
         f'<path d="{body}" fill="url(#g)" {ol()}/>',
         f'<path d="M24 58 Q56 66 88 58 Q94 96 88 122 Q86 128 78 128 L32 128 Q24 128 22 122 Q16 96 24 58 Z" '
         f'fill="url(#w)" opacity="0.85"/>',
         f'<path d="M22 14 L6 8 L20 30 Z" fill="url(#g)" {ol(4)}/>',
         f'<ellipse cx="53" cy="14" rx="31" ry="5" fill="#F4FBFF" {ol(3)}/>',
         shine(28, 30, 7, 80, 0.7),
         f'<circle cx="62" cy="96" r="5" fill="#FFFFFF" opacity="0.8"/>',
         f'<circle cx="48" cy="108" r="3" fill="#FFFFFF" opacity="0.8"/>']
    return svg(120, 140, d, b)


def charcoal_jar():
    # 90 x 130; the lid (child 0, "Charcoal_Lid") sits on the neck at local y +0.5.
    d = [lin("g", [(0, "#F4F0F8"), (1, "#D8D0E2")]),
         lin("c", [(0, "#4A4150"), (1, "#1F1924")])]
    b = [f'<rect x="26" y="14" width="38" height="14" rx="4" fill="#EFEAF4" {ol(3)}/>',
         f'<path d="M26 26 L64 26 L64 34 Q84 40 84 60 L84 114 Q84 126 72 126 L18 126 Q6 126 6 114 L6 60 '
         f'Q6 40 26 34 Z" fill="url(#g)" {ol()}/>',
         f'<path d="M10 70 Q45 62 80 70 L80 112 Q80 122 70 122 L20 122 Q10 122 10 112 Z" fill="url(#c)"/>',
         f'<rect x="18" y="80" width="54" height="30" rx="8" fill="#FFFFFF" {ol(3)}/>']
    for i, x in enumerate((32, 45, 58)):
        b.append(f'<circle cx="{x}" cy="{95 + (i % 2) * 3}" r="{5 - i % 2}" fill="#2E2736"/>')
    b += [shine(12, 44, 6, 56, 0.7)]
    for x, y in ((20, 76), (62, 74), (44, 118), (70, 116)):
        b.append(f'<circle cx="{x}" cy="{y}" r="2" fill="#8A7F96"/>')
    return svg(90, 130, d, b)


def charcoal_lid():
    # 56 x 36, centred on the neck.
    d = [lin("l", [(0, "#B8A4E0"), (1, "#7D62B8")])]
    b = [f'<rect x="4" y="6" width="48" height="26" rx="7" fill="url(#l)" {ol(4)}/>']
    for x in (14, 22, 30, 38, 46):
        b.append(f'<line x1="{x}" y1="12" x2="{x}" y2="26" stroke="#5D4694" stroke-width="2" '
                 f'stroke-linecap="round" opacity="0.7"/>')
    b.append(shine(8, 10, 5, 14, 0.6))
    return svg(56, 36, d, b)


def m_spoon(held):
    # The blush-on spoon in lilac, so the scene's tool is its own.
    return tint(house.spoon(held), (("#F8D7A8", "#E6D9FF"), ("#D99A5B", "#9C7FD6"), ("#F9DDB4", "#EFE6FF"),
                                     ("#D8955A", "#A58BDD"), ("#E8B27C", "#C3AEEE")))


# --- progress bar ----------------------------------------------------------------------------
# "Bar2" is a child of "Bar1" at Bar1-local x -2.05, the left end of the trough; its drawing
# fills the right half of an 820-wide canvas, so the object's origin is the fill's left edge and
# its x-scale is the progress.

def bar_fill():
    d = [lin("f", [(0, "#C9A8FF"), (0.5, "#8E6AE0"), (1, BLACK)], x2="100%", y2="0%")]
    b = ['<rect x="410" y="0" width="410" height="44" rx="8" fill="url(#f)"/>',
         '<rect x="410" y="7" width="410" height="7" fill="#FFFFFF" opacity="0.5"/>']
    for x in range(430, 820, 40):
        b.append(f'<circle cx="{x}" cy="30" r="3" fill="#FFFFFF" opacity="0.7"/>')
    return svg(820, 44, d, b)


# --- the mascara tube -------------------------------------------------------------------------
# "Mascara_Lower": 110 x 280, the body a tall rounded tube with a window; its neck (the mouth the
# bowl pours into) at local y +1.1. Child 0 ("Tube_Fill") draws the window filled with mascara:
# under the body (order 16 < 17) it is hidden, raised to 18 it shows through.

TUBE_WINDOW = "M38 108 L72 108 Q80 108 80 116 L80 236 Q80 246 70 246 L40 246 Q30 246 30 236 L30 116 Q30 108 38 108 Z"


def tube_body():
    d = [lin("t", [(0, "#F7B3D0"), (0.5, "#EE7FB0"), (1, "#C9558C")], x2="100%", y2="0%"),
         lin("n", [(0, "#E9E2F2"), (1, "#B9ACCB")], x2="100%", y2="0%")]
    b = [f'<rect x="36" y="8" width="38" height="34" rx="6" fill="url(#n)" {ol(4)}/>']
    for y in (16, 24, 32):
        b.append(f'<line x1="38" y1="{y}" x2="72" y2="{y + 3}" stroke="#8F81A3" stroke-width="2.5"/>')
    b += [f'<rect x="14" y="40" width="82" height="232" rx="30" fill="url(#t)" {ol(5)}/>',
          f'<path d="{TUBE_WINDOW}" fill="#F8F1FF" {ol(3)}/>',
          f'<path d="M40 120 L40 230" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.8"/>',
          shine(22, 56, 8, 180, 0.5),
          star4(55, 76, 14, "#FFFFFF"),
          heart(55, 258, 14, "#FFE3EF")]
    return svg(110, 280, d, b)


def tube_fill():
    d = [lin("m", [(0, "#4C3F5E"), (1, "#1B1422")])]
    b = [f'<path d="{TUBE_WINDOW}" fill="url(#m)" {ol(3)}/>',
         f'<path d="M40 120 L40 230" stroke="{SHEEN}" stroke-width="6" stroke-linecap="round"/>',
         '<path d="M44 124 L44 150" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>',
         '<circle cx="66" cy="130" r="4" fill="#FFFFFF" opacity="0.5"/>']
    return svg(110, 280, d, b)


def tube_wand():
    """The cap with its brush, lying beside the tube: 100 x 280, the cap on top."""
    d = [lin("c", [(0, "#F7B3D0"), (1, "#C9558C")], x2="100%", y2="0%")]
    b = [f'<rect x="28" y="12" width="44" height="92" rx="16" fill="url(#c)" {ol(5)}/>',
         shine(36, 22, 6, 64, 0.6),
         f'<rect x="46" y="102" width="8" height="86" fill="#CFC6DA" {ol(3)}/>']
    # the brush: a tapered stack of black bristle rows
    for i in range(12):
        y = 188 + i * 7
        w = 20 - abs(i - 5) * 1.4
        b.append(f'<rect x="{f(50 - w)}" y="{y}" width="{f(2 * w)}" height="6" rx="3" fill="{BLACK}"/>')
    b.append(f'<path d="M50 186 L50 272" stroke="#5C4F6B" stroke-width="2"/>')
    return svg(100, 280, d, b)


# --- materials ---------------------------------------------------------------------------

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    if not os.path.isdir(SPRITES):
        raise SystemExit("run from the repository root (no content/sprites here)")
    m = "Mascara/"
    out = {
        m + "Background": background(),
        m + "Bowl_Back": house.bowl_back(),
        m + "Bowl_Front": house.bowl_front(),
        m + "Layers/Coconut_Oil_in_Bowl": house.coconut_in_bowl(),
        m + "Layers/Butter_in_Bowl": butter_in_bowl(),
        m + "Layers/Wax1_in_Bowl": wax_chunks(0),
        m + "Layers/Wax2_in_Bowl": wax_chunks(1),
        m + "Layers/Wax3_in_Bowl": wax_chunks(2),
        m + "Layers/Melt_Mixture": melt_mixture(),
        m + "Layers/Water_in_Bowl": water_in_bowl(),
        m + "Layers/Charcoal_in_Bowl": charcoal_in_bowl(),
        m + "Layers/Mixture1": mixture1(),
        m + "Coconut_Oil": house.coconut_bottle(),
        "Coconut_Oil_Open": coconut_open(),
        m + "Butter": butter_dish(False),
        "Butter_Open": butter_dish(True),
        m + "Wax_Dish": wax_dish(),
        m + "Wax1": wax_piece(1),
        m + "Wax2": wax_piece(2),
        m + "Water_Jug": water_jug(),
        m + "Charcoal_Bottle": charcoal_jar(),
        m + "Charcoal_Lid": charcoal_lid(),
        "M_Spoon1": m_spoon(False),
        "M_Spoon2": m_spoon(True),
        m + "Oven_Body": house.oven_body(),
        m + "Oven_Door": house.oven_door(),
        m + "Oven_Knob": house.oven_knob(),
        m + "Oven_Light_Off": house.lamp("#E8DDE6", "#FFFFFF", False),
        m + "Bar_Trough": house.bar_trough(),
        m + "Bar_Fill": bar_fill(),
        m + "Bar_Frame": house.bar_frame(),
        m + "Tube": tube_body(),
        m + "Tube_Fill": tube_fill(),
        m + "Tube_Wand": tube_wand(),
        m + "Circle": house.circle(),
        m + "Layer": house.layer(),
        m + "Next": house.next_button(),
        m + "Home": house.home_button(),
        m + "Hand": house.hand(),
    }
    for name, text in out.items():
        write(os.path.join(SPRITES, name + ".svg"), text)

    mats = {
        "Coconut_Oil": house.material(rgb01("#EBD2A6")),
        "Butter": house.material(rgb01("#FFD84A")),
        "Wax": house.material(rgb01("#F4B73A")),
        "Water": house.material(rgb01("#5DB7EE"), 0.9),
        "Charcoal": house.material(rgb01("#2E2736")),
        "Mascara": house.material(rgb01(BLACK)),
        "Sparkle": house.material(rgb01("#FFD45C")),
        "Confetti_Pink": house.material(rgb01("#FF7FAE")),
        "Confetti_Lilac": house.material(rgb01("#B58BEA")),
        "Confetti_Mint": house.material(rgb01("#5FD6A4")),
    }
    for name, text in mats.items():
        write(os.path.join(MATERIALS, name + ".json"), text)
    print(f"{len(out)} sprites, {len(mats)} materials")


if __name__ == "__main__":
    main()
