#!/usr/bin/env python3
"""Draws the market's art: one picture per ingredient, and one shelf tile per group.

- content/sprites/Market/Items/<Ingredient>.svg: the bare ingredient (100 x 100). The items
  stand on their cards and are the picture there: the one taken flies off to the cart, and a
  card whose items are all taken is an empty tile.
- content/sprites/Market/Cards/<Group>.svg: the empty shelf tile (140 x 140) in the group's
  colour, with a label strip along its foot for the ingredient's name (a text label of the scene,
  in the game's font).

Run from the repository root: python3 tools/art/market_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import os
import re
import sys

OUT = os.path.join("content", "sprites", "Market")
INK = "#6B3F5C"  # one soft plum outline for every ingredient keeps the shelf tidy


def ol(width=3):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def grad(gid, top, bottom, horizontal=False):
    x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def shine(x, y, w, h):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{w / 2}" fill="#FFFFFF" opacity="0.6"/>'


def drop(cx, cy, s, fill):
    """A teardrop pointing up, s tall, its round end centred near (cx, cy)."""
    r = s * 0.32
    return (f'<path d="M{cx} {cy - s * 0.62} Q{cx + r * 1.25} {cy - r * 0.2} {cx + r} {cy + r * 0.15} '
            f'A{r} {r} 0 1 1 {cx - r} {cy + r * 0.15} Q{cx - r * 1.25} {cy - r * 0.2} {cx} {cy - s * 0.62} Z" '
            f'fill="{fill}" {ol(2)}/>')


# Each drawing returns (defs, body) in a 100 x 100 box; gradient ids carry a prefix so that
# two drawings could share a file.

def wax(p):  # a block of beeswax: honeycomb on the side, melted drips over the top edge
    d = grad(p + "w", "#FFE38A", "#F2B53A")
    hexes = []
    for row, y in enumerate((64, 75)):
        for i in range(4):
            x = 28 + i * 15 + (7 if row else 0)
            if x > 76:
                continue
            hexes.append(f'<polygon points="{x - 6},{y} {x - 3},{y - 5} {x + 3},{y - 5} {x + 6},{y} {x + 3},{y + 5} '
                         f'{x - 3},{y + 5}" fill="#FFD667" stroke="#D99226" stroke-width="2"/>')
    b = (f'<rect x="14" y="32" width="72" height="54" rx="9" fill="url(#{p}w)" {ol()}/>'
         + "".join(hexes) +
         f'<path d="M14 41 Q14 32 23 32 L77 32 Q86 32 86 41 L86 46 Q80 46 78 52 Q76 58 73 52 Q70 46 58 46 '
         f'Q46 46 44 54 Q42 60 39 54 Q37 46 26 46 Q21 46 20 50 Q18 55 16 50 Z" fill="#FFF6D6" {ol(2)}/>'
         f'<rect x="14" y="32" width="72" height="54" rx="9" fill="none" {ol()}/>'
         + shine(22, 36, 26, 4))
    return d, b


def pump_bottle(p):  # glycerine: a clear pump bottle of thick, pale liquid
    d = grad(p + "g", "#E4F7FF", "#9ED9F2")
    b = (f'<rect x="36" y="14" width="22" height="8" rx="3" fill="#C9A7F2" {ol()}/>'
         f'<path d="M56 16 L74 16 L74 22 L58 22 Z" fill="#C9A7F2" {ol()}/>'
         + drop(73, 33, 11, "#BFEAFF") +
         f'<rect x="42" y="22" width="10" height="12" fill="#B48CE8" {ol()}/>'
         f'<rect x="26" y="34" width="42" height="54" rx="12" fill="url(#{p}g)" {ol()}/>'
         f'<path d="M29 56 Q47 51 65 56 L65 76 Q65 85 56 85 L38 85 Q29 85 29 76 Z" fill="#7FCDEE" opacity="0.7"/>'
         f'<rect x="34" y="48" width="26" height="22" rx="6" fill="#FFFFFF" {ol(2)}/>'
         + drop(47, 60, 14, "#8ED6F5") + shine(31, 40, 5, 26))
    return d, b


def olive_oil(p):
    d = grad(p + "o", "#E3EC6E", "#8FAE28")
    b = (f'<rect x="42" y="6" width="16" height="12" rx="3" fill="#D9A066" {ol()}/>'
         f'<path d="M43 18 L57 18 L57 30 Q72 38 72 54 L72 84 Q72 92 64 92 L36 92 Q28 92 28 84 L28 54 Q28 38 43 30 Z" '
         f'fill="url(#{p}o)" {ol()}/>'
         f'<ellipse cx="50" cy="66" rx="17" ry="15" fill="#FFF8DC" {ol(2)}/>'
         f'<path d="M40 62 Q50 52 60 60 Q50 66 40 62 Z" fill="#6FA83A" {ol(1.5)}/>'
         f'<ellipse cx="45" cy="71" rx="5" ry="6.5" fill="#5C8A2A" {ol(1.5)}/>'
         f'<ellipse cx="56" cy="71" rx="5" ry="6.5" fill="#7DAF3A" {ol(1.5)}/>'
         + shine(33, 44, 5, 30))
    return d, b


def coconut_oil(p):
    d = grad(p + "c", "#FFFFFF", "#EDE6DA")
    b = (f'<rect x="22" y="22" width="56" height="14" rx="5" fill="#B07A4A" {ol()}/>'
         f'<rect x="24" y="36" width="52" height="54" rx="10" fill="url(#{p}c)" {ol()}/>'
         f'<path d="M30 44 Q40 40 50 44 Q60 48 70 44" fill="none" stroke="#E6DCCB" stroke-width="3"/>'
         # label: half a coconut, brown shell and white flesh
         f'<circle cx="50" cy="66" r="15" fill="#8A5A34" {ol(2)}/>'
         f'<circle cx="50" cy="66" r="10" fill="#FFFDF7"/>'
         f'<circle cx="50" cy="66" r="4" fill="#F2EAD8"/>'
         f'<path d="M58 50 Q66 42 74 46 Q66 48 60 54 Z" fill="#5CC27A" {ol(1.5)}/>'
         + shine(28, 40, 5, 22))
    return d, b


def colours(p, tints):
    """Three little colour bottles with dropper caps, each labelled with a drop of its colour."""
    defs, body = "", ""
    for i, (tint, dark) in enumerate(tints):
        x = 12 + i * 27
        y = 14 if i == 1 else 22  # the middle bottle stands taller
        defs += grad(f"{p}k{i}", tint, dark)
        body += (f'<path d="M{x + 9} {y + 6} L{x + 12} {y - 2} L{x + 15} {y + 6} Z" fill="#FFFFFF" {ol(2)}/>'
                 f'<rect x="{x + 5}" y="{y + 6}" width="14" height="12" rx="3" fill="#FFFFFF" {ol(2)}/>'
                 f'<path d="M{x} {y + 28} Q{x} {y + 18} {x + 12} {y + 18} Q{x + 24} {y + 18} {x + 24} {y + 28} '
                 f'L{x + 24} 82 Q{x + 24} 90 {x + 16} 90 L{x + 8} 90 Q{x} 90 {x} 82 Z" fill="url(#{p}k{i})" {ol()}/>'
                 f'<circle cx="{x + 12}" cy="{y + 44 - (y - 14) * 0.5}" r="8" fill="#FFFFFF" {ol(1.5)}/>'
                 + drop(x + 12, y + 45 - (y - 14) * 0.5, 10, dark) + shine(x + 3, y + 24, 4, 14))
    return defs, body


def powder(p, tint, dark):
    d = grad(p + "p", tint, dark)
    b = (f'<ellipse cx="50" cy="80" rx="36" ry="10" fill="#E7D4F7" {ol()}/>'
         f'<path d="M14 58 L86 58 L86 78 Q86 88 50 88 Q14 88 14 78 Z" fill="#F7EEFF" {ol()}/>'
         # a soft heap of powder in the open pot, with a puff of dust above it
         f'<path d="M16 58 Q22 40 38 40 Q44 30 54 34 Q66 32 72 44 Q84 46 84 58 Z" fill="url(#{p}p)" {ol()}/>'
         f'<ellipse cx="50" cy="58" rx="36" ry="7" fill="url(#{p}p)" {ol()}/>'
         f'<g fill="{tint}" {ol(1.5)}><circle cx="30" cy="24" r="4"/><circle cx="44" cy="16" r="3"/>'
         f'<circle cx="64" cy="20" r="4.5"/><circle cx="76" cy="30" r="3"/></g>'
         + shine(24, 66, 5, 12))
    return d, b


def spoon(p):
    d = grad(p + "s", "#F6D2A2", "#D89A5C", horizontal=True)
    b = (f'<g transform="rotate(40 50 50)">'
         f'<rect x="45" y="40" width="10" height="54" rx="5" fill="url(#{p}s)" {ol()}/>'
         f'<ellipse cx="50" cy="24" rx="15" ry="20" fill="url(#{p}s)" {ol()}/>'
         f'<ellipse cx="50" cy="24" rx="9" ry="13" fill="#E3AE72"/>'
         f'<ellipse cx="46" cy="18" rx="3" ry="6" fill="#FFFFFF" opacity="0.6"/>'
         f'<circle cx="50" cy="86" r="2.5" fill="#B97A42"/></g>')
    return d, b


def jar(p):
    d = grad(p + "j", "#F4FBFF", "#CFE6F7")
    b = (f'<g transform="rotate(-14 32 20)"><rect x="22" y="14" width="56" height="14" rx="6" fill="#D6B4FA" {ol()}/>'
         f'<rect x="30" y="8" width="40" height="8" rx="4" fill="#E9D6FF" {ol(2)}/></g>'
         f'<rect x="24" y="38" width="52" height="10" rx="4" fill="#E1ECF5" {ol()}/>'
         f'<path d="M20 48 L80 48 L80 80 Q80 90 70 90 L30 90 Q20 90 20 80 Z" fill="url(#{p}j)" {ol()}/>'
         f'<ellipse cx="50" cy="48" rx="26" ry="4" fill="#D5E5F2" opacity="0.8"/>'
         + shine(26, 54, 6, 26) + shine(36, 54, 3, 18))
    return d, b


def stick(p):
    d = grad(p + "t", "#F9DEB4", "#E0AE6E", horizontal=True)
    b = (f'<g transform="rotate(35 50 50)"><rect x="42" y="6" width="16" height="88" rx="8" fill="url(#{p}t)" {ol()}/>'
         f'<path d="M47 18 L47 80" stroke="#C98F4E" stroke-width="2" stroke-linecap="round"/>'
         f'<path d="M53 28 L53 70" stroke="#C98F4E" stroke-width="1.5" stroke-linecap="round"/>'
         f'<rect x="44.5" y="10" width="3" height="14" rx="1.5" fill="#FFFFFF" opacity="0.7"/></g>')
    return d, b


def dropper_bottle(p):  # base oil: a small amber bottle with a rubber-bulb dropper
    d = grad(p + "a", "#F7B35A", "#B8641E")
    b = (f'<path d="M42 22 Q42 6 50 6 Q58 6 58 22 Z" fill="#F27BA8" {ol()}/>'
         f'<rect x="38" y="22" width="24" height="12" rx="3" fill="#F4D8E6" {ol()}/>'
         f'<path d="M40 34 L60 34 L60 42 Q76 46 76 60 L76 84 Q76 92 68 92 L32 92 Q24 92 24 84 L24 60 Q24 46 40 42 Z" '
         f'fill="url(#{p}a)" {ol()}/>'
         f'<rect x="32" y="56" width="36" height="24" rx="6" fill="#FFF6E6" {ol(2)}/>'
         + drop(50, 70, 14, "#F7C15F") + drop(84, 40, 12, "#F7C15F") + shine(29, 50, 5, 26))
    return d, b


def butter(p):
    b = (f'<ellipse cx="50" cy="76" rx="44" ry="14" fill="#BFE3FF" {ol()}/>'
         f'<ellipse cx="50" cy="74" rx="34" ry="8" fill="#DDF0FF"/>'
         f'<polygon points="20,52 62,52 62,78 20,78" fill="#FFDB4D" {ol()}/>'
         f'<polygon points="62,52 80,42 80,66 62,78" fill="#F2C230" {ol()}/>'
         f'<polygon points="20,52 38,42 80,42 62,52" fill="#FFEE9A" {ol()}/>'
         # a curl of butter on top
         f'<path d="M36 44 Q40 34 50 36 Q58 38 54 44 Q50 48 46 44" fill="#FFF4BF" {ol(2)}/>'
         + shine(24, 56, 4, 16))
    return "", b


def lipstick_case(p):
    d = grad(p + "l", "#FFE9A6", "#D6A23C", horizontal=True)
    b = (  # the cap stands beside the open, empty case
        f'<rect x="62" y="34" width="24" height="52" rx="5" fill="#F26D9E" {ol()}/>'
        f'<rect x="62" y="78" width="24" height="8" rx="2" fill="url(#{p}l)" {ol(2)}/>'
        + shine(66, 38, 4, 34) +
        f'<rect x="18" y="60" width="36" height="30" rx="4" fill="url(#{p}l)" {ol()}/>'
        f'<rect x="18" y="66" width="36" height="5" fill="#C98F2E" opacity="0.6"/>'
        f'<rect x="22" y="30" width="28" height="32" rx="3" fill="#F9A8C6" {ol()}/>'
        f'<ellipse cx="36" cy="30" rx="14" ry="4" fill="#7A3E5E" {ol(2)}/>'
        + shine(26, 36, 4, 20))
    return d, b


def water_glass(p):
    d = grad(p + "v", "#BDEBFF", "#5EC2EE")
    b = (f'<path d="M20 16 L80 16 L72 88 Q71 92 66 92 L34 92 Q29 92 28 88 Z" fill="#F2FBFF" {ol()}/>'
         f'<path d="M24 40 Q32 34 40 40 Q48 46 56 40 Q64 34 76 40 L71 86 Q70 89 66 89 L34 89 Q30 89 29 86 Z" '
         f'fill="url(#{p}v)"/>'
         f'<g fill="#FFFFFF" opacity="0.85"><circle cx="44" cy="70" r="3"/><circle cx="56" cy="58" r="2.5"/>'
         f'<circle cx="50" cy="80" r="2"/></g>'
         f'<path d="M20 16 L80 16 L72 88 Q71 92 66 92 L34 92 Q29 92 28 88 Z" fill="none" {ol()}/>'
         f'<ellipse cx="50" cy="16" rx="30" ry="4" fill="#FFFFFF" {ol(2)}/>'
         + shine(28, 24, 5, 52))
    return d, b


def charcoal(p):
    b = (f'<ellipse cx="50" cy="82" rx="42" ry="10" fill="#E8DDF2" {ol()}/>'
         f'<polygon points="14,78 20,56 36,44 52,50 58,66 50,82 24,84" fill="#2F2F3A" {ol()}/>'
         f'<polygon points="20,56 36,44 52,50 38,58" fill="#4A4A5C"/>'
         f'<polygon points="46,80 52,58 66,40 82,46 88,66 80,84 60,86" fill="#3A3A48" {ol()}/>'
         f'<polygon points="66,40 82,46 74,56 60,52" fill="#5A5A6E"/>'
         f'<path d="M68 50 L76 48" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
         f'<path d="M30 52 L38 49" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
         f'<g fill="#4A4A5C"><circle cx="12" cy="90" r="2.5"/><circle cx="90" cy="88" r="2"/></g>')
    return "", b


def alcohol(p):  # a tall clear bottle with a blue screw cap and a first-aid cross
    d = grad(p + "h", "#FFFFFF", "#DCEFFA")
    b = (f'<rect x="38" y="6" width="24" height="14" rx="3" fill="#4FA3F0" {ol()}/>'
         f'<path d="M41 20 L59 20 L59 26 Q70 30 70 40 L70 86 Q70 92 64 92 L36 92 Q30 92 30 86 L30 40 Q30 30 41 26 Z" '
         f'fill="url(#{p}h)" {ol()}/>'
         f'<path d="M33 44 L67 44 L67 86 Q67 89 64 89 L36 89 Q33 89 33 86 Z" fill="#CDEBFA" opacity="0.8"/>'
         f'<rect x="36" y="52" width="28" height="28" rx="5" fill="#FFFFFF" {ol(2)}/>'
         f'<path d="M50 57 L50 75 M41 66 L59 66" stroke="#4FA3F0" stroke-width="6" stroke-linecap="round"/>'
         f'<g fill="#FFFFFF" opacity="0.9" {ol(1)}><circle cx="60" cy="38" r="2.5"/><circle cx="56" cy="32" r="1.8"/></g>'
         + shine(34, 34, 4, 40))
    return d, b


def base_coat(p):  # nail-polish base: a round flask of milky, pearly base
    d = grad(p + "b", "#FFFFFF", "#F0DDEB")
    b = (f'<rect x="40" y="4" width="20" height="28" rx="5" fill="#F48FB8" {ol()}/>'
         f'<rect x="42" y="6" width="4" height="22" rx="2" fill="#FFFFFF" opacity="0.5"/>'
         f'<rect x="36" y="32" width="28" height="8" rx="2" fill="#F7C5DA" {ol(2)}/>'
         f'<circle cx="50" cy="66" r="28" fill="url(#{p}b)" {ol()}/>'
         f'<path d="M30 72 Q40 66 50 72 Q60 78 70 72" fill="none" stroke="#E6C3D8" stroke-width="3"/>'
         f'<circle cx="50" cy="64" r="9" fill="#FFFFFF" {ol(2)}/>'
         f'<circle cx="50" cy="64" r="4" fill="#F2D6E6"/>'
         + shine(30, 52, 5, 16))
    return d, b


def polish_bottle(p):  # an empty nail-polish bottle, ready to be filled
    d = grad(p + "n", "#FBFEFF", "#D8EAF6")
    b = (f'<rect x="38" y="4" width="24" height="34" rx="5" fill="#B98AF0" {ol()}/>'
         f'<rect x="41" y="7" width="4" height="26" rx="2" fill="#FFFFFF" opacity="0.5"/>'
         f'<rect x="40" y="38" width="20" height="8" fill="#E5E9F0" {ol(2)}/>'
         f'<path d="M28 46 L72 46 Q80 46 80 54 L80 84 Q80 92 72 92 L28 92 Q20 92 20 84 L20 54 Q20 46 28 46 Z" '
         f'fill="url(#{p}n)" {ol()}/>'
         f'<rect x="26" y="52" width="48" height="34" rx="6" fill="none" stroke="#C3D7E6" stroke-width="2"/>'
         + shine(26, 54, 6, 26) + shine(66, 54, 3, 12))
    return d, b


def brush(p):
    d = grad(p + "r", "#FFB9D5", "#EF6FA3", horizontal=True)
    b = (f'<g transform="rotate(-35 50 50)">'
         f'<rect x="42" y="4" width="16" height="50" rx="6" fill="url(#{p}r)" {ol()}/>'
         f'<rect x="45" y="8" width="3" height="38" rx="1.5" fill="#FFFFFF" opacity="0.6"/>'
         f'<rect x="44" y="54" width="12" height="12" fill="#D5DBE4" {ol(2)}/>'
         f'<rect x="47.5" y="66" width="5" height="12" fill="#BFC7D2" {ol(1.5)}/>'
         f'<path d="M44 78 L56 78 Q58 90 50 96 Q42 90 44 78 Z" fill="#FF8FB8" {ol()}/></g>')
    return d, b


PINK = ("#FFA3C7", "#EE5C95")
PEACH = ("#FFC7A1", "#F28A55")
RED = ("#FF7D7D", "#D93B4C")
PURPLE = ("#D6A8FF", "#9A5DE0")
BLUE = ("#9FD4FF", "#3F93E6")
GREEN = ("#A8EBB8", "#3FBF74")
YELLOW = ("#FFE784", "#F2B82E")

# Picture name -> drawing. Shared ingredients share a picture (one wax, one glycerine...).
PICTURES = {
    "Wax": wax,
    "Glycerine": pump_bottle,
    "Olive_Oil": olive_oil,
    "Coconut_Oil": coconut_oil,
    "Blush_Colors": lambda p: colours(p, (PINK, PEACH, RED)),
    "EyeShade_Colors": lambda p: colours(p, (PURPLE, BLUE, GREEN)),
    "Lipstick_Colors": lambda p: colours(p, (RED, PINK, PURPLE)),
    "NailPolish_Colors": lambda p: colours(p, (PINK, BLUE, YELLOW)),
    "Pigment": lambda p: powder(p, "#FFB8D2", "#F27AA9"),
    "Powder": lambda p: powder(p, "#FFFFFF", "#EBDDF5"),
    "Spoon": spoon,
    "Jar": jar,
    "Stick": stick,
    "Base_Oil": dropper_bottle,
    "Butter": butter,
    "Lipstick_Case": lipstick_case,
    "Water": water_glass,
    "Charcoal": charcoal,
    "Alcohol": alcohol,
    "Base": base_coat,
    "Polish_Bottle": polish_bottle,
    "Brush": brush,
}

# Group -> (tile face, tile edge, label strip).
GROUPS = {
    "Blushon": ("#FFE6F0", "#F07AA8", "#F7B0CB"),
    "EyeShade": ("#F0E6FF", "#A77EE8", "#CDB4F5"),
    "Lipstick": ("#FFE5E0", "#EE7468", "#F8B3AA"),
    "Mascara": ("#DDF7EA", "#45BF8C", "#A5E3C6"),
    "NailPolish": ("#FFEBD8", "#F0954D", "#F9C79C"),
}


def svg(size, defs, body):
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">{defs_block}{body}</svg>')
    return re.sub(r">(?=<)", ">\n", text) + "\n"  # one element a line keeps diffs readable


def item_svg(picture):
    defs, body = PICTURES[picture]("i")
    return svg(100, defs, body)


def card_svg(face, edge, strip):
    # The item stands in the middle (its sprite, 0.8 of 100 units); the name goes on the strip.
    tile = (f'<rect x="5" y="7" width="130" height="130" rx="24" fill="{edge}" opacity="0.45"/>'
            f'<rect x="5" y="3" width="130" height="130" rx="24" fill="{face}" stroke="{edge}" stroke-width="5"/>'
            f'<rect x="15" y="13" width="110" height="90" rx="16" fill="#FFFFFF" opacity="0.75"/>'
            f'<ellipse cx="70" cy="95" rx="34" ry="6" fill="{edge}" opacity="0.18"/>'
            f'<rect x="11" y="106" width="118" height="22" rx="11" fill="{strip}" stroke="{edge}" stroke-width="3"/>'
            f'<ellipse cx="36" cy="20" rx="16" ry="5" fill="#FFFFFF" opacity="0.8"/>')
    return svg(140, "", tile)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if not os.path.isdir("content"):
        sys.exit("run from the repository root (no content/ folder here)")
    for name in PICTURES:
        write(os.path.join(OUT, "Items", name + ".svg"), item_svg(name))
    for group, (face, edge, strip) in GROUPS.items():
        write(os.path.join(OUT, "Cards", group + ".svg"), card_svg(face, edge, strip))


if __name__ == "__main__":
    main()
