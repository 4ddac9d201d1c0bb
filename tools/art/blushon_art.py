#!/usr/bin/env python3
"""Draws every sprite and particle material of the blush-on making scene.

Writes
- content/sprites/Blushon/...: kitchen, bowl and its layers, ingredients, oven, colour table and
  bottles, kit, progress bar, hints, buttons, and the per-colour resources the recipe loads by
  name: Blushon_Color_in_Bowl/<C>_Color, Blushon_Mixture/<C>_Mixture/<C>_Mixture1..4 and
  Blushon_Final/<C>_Final;
- content/sprites/{wax_open,Olive_open,Spoon1,Spoon2,Green_Light,Red_Light}.svg, the sprites the
  recipe swaps in by plain name;
- content/materials/Blushon/...: pour streams, bursts and Blushon_Material/<C>_Material.

100 SVG units are one world unit and a sprite is centred on its object, so several drawings put
their art off-centre on purpose (the oven door's hinge, the progress mask's left edge, the spoon's
head); the notes at each drawing say where the object's origin falls. Only shapes that nanosvg
draws are used.

Run from the repository root: python3 tools/art/blushon_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import json
import math
import os

SPRITES = os.path.join("content", "sprites")
MATERIALS = os.path.join("content", "materials", "Blushon")
INK = "#6B3F5C"  # the plum outline the market's art uses too

# name: (base, light, dark). Blush tones where they fit, but every word keeps its own hue.
COLOURS = {
    "Yellow": ("#FFCF33", "#FFF1A8", "#D99A00"),
    "Pink": ("#FF86B4", "#FFD3E4", "#DB4F88"),
    "Red": ("#EE3B4A", "#FF9CA3", "#B01F30"),
    "Blue": ("#3F8EF5", "#A9CDFF", "#1F5BC2"),
    "Green": ("#4CC466", "#B2EDBE", "#268A3E"),
    "Purple": ("#A062E6", "#D9BFFA", "#6A36B3"),
}


# --- helpers ------------------------------------------------------------------------------

def f(v):
    """Short numbers keep the files small."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def ol(width=4):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def lin(gid, stops, x2="0%", y2="100%", x1="0%", y1="0%"):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(gid, stops, cx="50%", cy="50%", r="50%"):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def svg(w, h, defs, body):
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}{''.join(body)}</svg>\n")


def shine(x, y, w, h, opacity=0.65, angle=0):
    t = f' transform="rotate({f(angle)} {f(x + w / 2)} {f(y + h / 2)})"' if angle else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(min(w, h) / 2)}" '
            f'fill="#FFFFFF" opacity="{opacity}"{t}/>')


def mix(a, b, t):
    """Blends two #RRGGBB colours, t = 0 gives a."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(pa, pb))


def rgb01(c):
    return [round(int(c[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)]


def heart(cx, cy, s, fill, extra=""):
    """A heart s wide centred on (cx, cy)."""
    h = s / 2
    return (f'<path d="M{f(cx)} {f(cy + h * 0.9)} C{f(cx - h * 1.9)} {f(cy - h * 0.1)} {f(cx - h * 0.9)} '
            f'{f(cy - h * 1.35)} {f(cx)} {f(cy - h * 0.45)} C{f(cx + h * 0.9)} {f(cy - h * 1.35)} '
            f'{f(cx + h * 1.9)} {f(cy - h * 0.1)} {f(cx)} {f(cy + h * 0.9)} Z" fill="{fill}" {extra}/>')


def star4(cx, cy, r, fill, opacity=1.0):
    q = r * 0.18
    return (f'<path d="M{f(cx)} {f(cy - r)} Q{f(cx + q)} {f(cy - q)} {f(cx + r)} {f(cy)} Q{f(cx + q)} {f(cy + q)} '
            f'{f(cx)} {f(cy + r)} Q{f(cx - q)} {f(cy + q)} {f(cx - r)} {f(cy)} Q{f(cx - q)} {f(cy - q)} '
            f'{f(cx)} {f(cy - r)} Z" fill="{fill}" opacity="{opacity}"/>')


def blob(cx, cy, r, wobble, n, phase=0.0):
    """A closed wobbly round path: a paint blob or a puddle."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        rr = r * (1 + wobble * math.sin(3 * a + phase * 2) * 0.6 + wobble * math.cos(5 * a) * 0.4)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{f((pts[0][0] + pts[-1][0]) / 2)} {f((pts[0][1] + pts[-1][1]) / 2)} "
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        d += f"Q{f(p[0])} {f(p[1])} {f((p[0] + q[0]) / 2)} {f((p[1] + q[1]) / 2)} "
    return d + "Z"


def spiral(turns, r0, r1, phase, steps=48):
    """Points of a spiral in the unit disc space (radius 100) of a bowl's surface."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = phase + turns * 2 * math.pi * t
        r = r0 + (r1 - r0) * t
        pts.append((r * math.cos(a), r * math.sin(a)))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)


# --- the kitchen ------------------------------------------------------------------------

def background():
    # 580 x 1020: a little wider and taller than the view. World y maps to svg y = (5.1 - y) * 100;
    # the counter top runs from world y -1.55 (back edge) to -2.6 (front edge).
    d = [lin("wall", [(0, "#FFE6F0"), (1, "#F3E4FB")]),
         lin("top", [(0, "#FFFFFF"), (1, "#F3E7F6")]),
         lin("cab", [(0, "#C9F0E3"), (1, "#A9E2D0")]),
         lin("lip", [(0, "#F4DDF2"), (1, "#E3C4E6")])]
    b = ['<rect x="0" y="0" width="580" height="1020" fill="url(#wall)"/>']
    # soft wall tiles
    for row in range(12):
        for col in range(10):
            x, y = col * 60 - 10 + (30 if row % 2 else 0), row * 56 + 8
            if y > 640:
                continue
            b.append(f'<rect x="{x}" y="{y}" width="52" height="48" rx="10" fill="#FFFFFF" opacity="0.32"/>')
    for x, y, s in ((70, 250, 22), (505, 300, 18), (470, 560, 20), (110, 520, 16), (300, 170, 14)):
        b.append(heart(x, y, s, "#FFC2D9", 'opacity="0.7"'))
    # bunting along the top
    b.append(f'<path d="M-10 40 Q145 92 290 48 Q435 92 590 40" fill="none" stroke="{INK}" stroke-width="3"/>')
    flags = ("#FF9DC1", "#B8EBD9", "#D9C2F5", "#FFD39E")
    for i in range(11):
        x = 10 + i * 54
        t = (x % 290) / 290
        y = 40 + 52 * 4 * t * (1 - t) * (0.9 if x < 290 else 1)
        b.append(f'<path d="M{f(x - 20)} {f(y - 4)} L{f(x + 20)} {f(y - 4)} L{x} {f(y + 38)} Z" '
                 f'fill="{flags[i % 4]}" {ol(3)}/>')
    # counter top and its front lip
    b.append(f'<path d="M-10 665 L590 665 L590 762 L-10 762 Z" fill="url(#top)" {ol(4)}/>')
    for x1, y1, x2, y2 in ((40, 690, 150, 720), (260, 680, 330, 700), (420, 700, 540, 735), (120, 740, 200, 748)):
        b.append(f'<path d="M{x1} {y1} Q{(x1 + x2) / 2} {y1 - 10} {x2} {y2}" fill="none" stroke="#E9D6EE" '
                 f'stroke-width="3" stroke-linecap="round"/>')
    b.append(f'<rect x="-10" y="760" width="600" height="26" rx="8" fill="url(#lip)" {ol(4)}/>')
    # cupboards
    b.append(f'<rect x="-10" y="786" width="600" height="240" fill="url(#cab)" {ol(4)}/>')
    for x in (22, 206, 390):
        b.append(f'<rect x="{x}" y="808" width="168" height="196" rx="18" fill="#D8F6EC" {ol(3)}/>')
        b.append(f'<rect x="{x + 14}" y="822" width="140" height="168" rx="12" fill="none" stroke="#9AD7C3" '
                 f'stroke-width="3"/>')
        kx = x + 84
        b.append(f'<circle cx="{kx}" cy="834" r="9" fill="#FFB3CF" {ol(3)}/>')
    return svg(580, 1020, d, b)


# --- the bowl ----------------------------------------------------------------------------
# Canvas 260 x 150, centre (130, 75) on the object. The rim is an ellipse centred at local
# y +0.25 (svg y 50), rx 122, ry 30; the bottom is at local y -0.65.

BCX, BCY, BRX, BRY = 130, 50, 122, 30


def bowl_outline():
    return (f"M{BCX - BRX} {BCY} C{BCX - BRX} {BCY + 70} {BCX - 60} {BCY + 88} {BCX} {BCY + 88} "
            f"C{BCX + 60} {BCY + 88} {BCX + BRX} {BCY + 70} {BCX + BRX} {BCY}")


def bowl_back():
    d = [lin("body", [(0, "#E7D4FF"), (1, "#B58BEA")]),
         lin("in", [(0, "#A57FD9"), (0.6, "#CDB2F2"), (1, "#E9DCFF")])]
    b = [f'<ellipse cx="130" cy="141" rx="70" ry="7" fill="{INK}" opacity="0.18"/>',
         f'<rect x="96" y="128" width="68" height="12" rx="6" fill="#B58BEA" {ol(4)}/>',
         f'<path d="{bowl_outline()} A{BRX} {BRY} 0 0 0 {BCX - BRX} {BCY} Z" fill="url(#body)" {ol(5)}/>',
         f'<ellipse cx="{BCX}" cy="{BCY}" rx="{BRX - 6}" ry="{BRY - 5}" fill="url(#in)"/>',
         f'<ellipse cx="{BCX}" cy="{BCY}" rx="{BRX}" ry="{BRY}" fill="none" {ol(5)}/>']
    return svg(260, 150, d, b)


def bowl_front():
    """The front wall and the near half of the rim: drawn over the layers and the spoon."""
    d = [lin("front", [(0, "#DCC3FF"), (1, "#A97EE3")])]
    b = [f'<path d="{bowl_outline()} A{BRX} {BRY} 0 0 1 {BCX - BRX} {BCY} Z" fill="url(#front)" {ol(5)}/>',
         f'<path d="M{BCX - BRX + 5} {BCY + 3} A{BRX - 5} {BRY - 4} 0 0 0 {BCX + BRX - 5} {BCY + 3}" fill="none" '
         f'stroke="#F4ECFF" stroke-width="5" stroke-linecap="round"/>',
         f'<path d="M40 96 Q52 116 84 126" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" '
         f'opacity="0.6"/>',
         f'<circle cx="104" cy="130" r="4" fill="#FFFFFF" opacity="0.7"/>']
    for x in (150, 186, 214):
        b.append(heart(x, 104 + (x - 150) * 0.12, 16, "#F7E9FF", 'opacity="0.9"'))
    return svg(260, 150, d, b)


# Layers: canvas 230 x 70 centred on the object, which sits at the bowl's local (0, 0.2). The
# surface fills the ellipse rx 106, ry 24 around the centre.
LW, LH = 230, 70
LCX, LCY, LRX, LRY = 115, 35, 106, 24


def disc(body):
    """Wraps drawing made in a disc of radius 100 onto the surface ellipse."""
    return f'<g transform="translate({LCX} {LCY}) scale({LRX / 100} {LRY / 100})">{body}</g>'


def wax_in_bowl():
    d = [rad("p", [(0, "#FFF3B0"), (1, "#F2B531")], cx="40%", cy="35%")]
    b = []
    pellets = []
    for ring, (r, n) in enumerate(((0, 1), (34, 7), (66, 11), (90, 14))):
        for i in range(n):
            a = 2 * math.pi * i / n + ring * 0.7
            pellets.append((r * math.cos(a), r * math.sin(a) * 0.85))
    pellets.sort(key=lambda p: p[1])
    for x, y in pellets:
        px, py = LCX + x * LRX / 100, LCY + y * LRY / 100 - 4
        b.append(f'<ellipse cx="{f(px)}" cy="{f(py)}" rx="11" ry="7" fill="url(#p)" stroke="#C98A1C" '
                 f'stroke-width="2"/>')
        b.append(f'<ellipse cx="{f(px - 3)}" cy="{f(py - 2)}" rx="4" ry="2" fill="#FFFFFF" opacity="0.7"/>')
    return svg(LW, LH, d, b)


def glycerine_in_bowl():
    d = [rad("g", [(0, "#F4FDFF"), (1, "#9FDDF2")], cx="40%", cy="40%")]
    b = [f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX - 8}" ry="{LRY - 3}" fill="url(#g)" opacity="0.6" '
         f'stroke="#7CC7E0" stroke-width="2"/>',
         f'<ellipse cx="{LCX - 40}" cy="{LCY - 8}" rx="26" ry="4" fill="#FFFFFF" opacity="0.8"/>',
         f'<ellipse cx="{LCX + 36}" cy="{LCY + 6}" rx="12" ry="3" fill="#FFFFFF" opacity="0.6"/>']
    return svg(LW, LH, d, b)


def melt_wax():
    d = [rad("m", [(0, "#FFF6C8"), (0.6, "#FFD76A"), (1, "#EDB233")], cx="45%", cy="40%")]
    b = [f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX}" ry="{LRY}" fill="url(#m)"/>',
         disc('<path d="M-60 -10 Q-20 -40 30 -20 Q60 -8 70 20" fill="none" stroke="#FFFBE6" stroke-width="9" '
              'stroke-linecap="round" opacity="0.8"/>'
              '<path d="M-30 40 Q10 55 50 35" fill="none" stroke="#F4C24B" stroke-width="7" '
              'stroke-linecap="round"/>'),
         f'<ellipse cx="{LCX - 46}" cy="{LCY - 9}" rx="22" ry="4" fill="#FFFFFF" opacity="0.85"/>']
    return svg(LW, LH, d, b)


def olive_in_bowl():
    d = [rad("o", [(0, "#F0F2A0"), (1, "#B3BD3C")], cx="40%", cy="40%")]
    body = (f'<path d="{blob(-18, -8, 60, 0.16, 12, 0.4)}" fill="url(#o)" opacity="0.85" stroke="#8F9A28" '
            f'stroke-width="5"/>'
            f'<path d="{blob(52, 30, 22, 0.1, 8)}" fill="#CFD665" opacity="0.85" stroke="#8F9A28" stroke-width="5"/>'
            f'<path d="{blob(-70, 40, 14, 0.1, 8)}" fill="#CFD665" opacity="0.85" stroke="#8F9A28" '
            f'stroke-width="5"/>'
            '<ellipse cx="-36" cy="-30" rx="20" ry="8" fill="#FFFFFF" opacity="0.8"/>')
    return svg(LW, LH, d, [disc(body)])


def coconut_in_bowl():
    body = (f'<path d="{blob(22, 4, 46, 0.2, 12, 1.1)}" fill="#FFFFFF" stroke="#E9DCC8" stroke-width="6"/>'
            f'<path d="{spiral(1.6, 6, 38, 0.5)}" fill="none" stroke="#EFE4D2" stroke-width="7" '
            f'stroke-linecap="round"/>'
            f'<path d="{blob(-62, -16, 20, 0.12, 8, 0.3)}" fill="#FFFFFF" stroke="#E9DCC8" stroke-width="6"/>'
            f'<path d="{blob(-46, 44, 14, 0.12, 8, 0.9)}" fill="#FFFFFF" stroke="#E9DCC8" stroke-width="6"/>')
    return svg(LW, LH, [], [disc(body)])


def color_in_bowl(c):
    base, light, dark = COLOURS[c]
    d = [rad("c", [(0, light), (0.55, base), (1, base)], cx="40%", cy="40%")]
    body = (f'<path d="{blob(-6, 2, 58, 0.18, 12, 0.2)}" fill="url(#c)" stroke="{dark}" stroke-width="6"/>'
            f'<path d="{blob(64, -30, 13, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            f'<path d="{blob(-72, 40, 10, 0.1, 8)}" fill="{base}" stroke="{dark}" stroke-width="5"/>'
            '<ellipse cx="-26" cy="-24" rx="22" ry="9" fill="#FFFFFF" opacity="0.75"/>')
    return svg(LW, LH, d, [disc(body)])


def mixture(c, stage):
    """Four stages: streaky and marbled first, then smooth and fully coloured. The streaks are
    tints and shades of the colour itself, so no stage turns muddy."""
    base, light, dark = COLOURS[c]
    pale = mix("#FFFFFF", light, 0.55)
    d = []
    body = []
    if stage == 1:
        d = [rad("s", [(0, "#FFFFFF"), (1, pale)], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph, w in ((0.0, 16), (2.1, 13), (4.2, 11)):
            body.append(f'<path d="{spiral(1.25, 12, 84, ph)}" fill="none" stroke="{base}" stroke-width="{w}" '
                        f'stroke-linecap="round"/>')
        body.append(f'<path d="{spiral(1.2, 16, 86, 0.9)}" fill="none" stroke="{dark}" stroke-width="5" '
                    f'stroke-linecap="round"/>')
        body.append(f'<path d="{blob(50, -40, 14, 0.2, 8)}" fill="{base}"/>')
        body.append(f'<path d="{blob(-58, 42, 12, 0.2, 8)}" fill="{light}"/>')
    elif stage == 2:
        d = [rad("s", [(0, light), (1, mix(light, base, 0.5))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph, w in ((0.0, 24), (2.1, 22), (4.2, 20)):
            body.append(f'<path d="{spiral(1.6, 6, 80, ph)}" fill="none" stroke="{base}" stroke-width="{w}" '
                        f'stroke-linecap="round"/>')
        for ph in (0.3, 2.4, 4.5):
            body.append(f'<path d="{spiral(1.6, 8, 86, ph)}" fill="none" stroke="{dark}" stroke-width="5" '
                        f'stroke-linecap="round"/>')
        for ph in (1.05, 3.15, 5.25):
            body.append(f'<path d="{spiral(1.6, 10, 86, ph)}" fill="none" stroke="#FFFFFF" stroke-width="6" '
                        f'stroke-linecap="round" opacity="0.85"/>')
    elif stage == 3:
        d = [rad("s", [(0, mix(light, base, 0.5)), (0.6, base), (1, mix(base, dark, 0.3))], cx="45%", cy="40%")]
        body.append('<circle cx="0" cy="0" r="100" fill="url(#s)"/>')
        for ph in (0.5, 2.6, 4.7):
            body.append(f'<path d="{spiral(2.0, 8, 86, ph)}" fill="none" stroke="{light}" stroke-width="6" '
                        f'stroke-linecap="round" opacity="0.9"/>')
        for ph in (1.5, 3.6, 5.7):
            body.append(f'<path d="{spiral(2.0, 12, 84, ph)}" fill="none" stroke="{dark}" stroke-width="4" '
                        f'stroke-linecap="round" opacity="0.6"/>')
    else:
        d = [rad("s", [(0, light), (0.5, base), (1, mix(base, dark, 0.4))], cx="45%", cy="40%")]
        body = ['<circle cx="0" cy="0" r="100" fill="url(#s)"/>',
                f'<path d="{spiral(1.0, 30, 70, 0.3)}" fill="none" stroke="{light}" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.55"/>']
    body.append('<ellipse cx="-34" cy="-44" rx="30" ry="11" fill="#FFFFFF" opacity="0.75"/>')
    b = [disc("".join(body)),
         f'<ellipse cx="{LCX}" cy="{LCY}" rx="{LRX}" ry="{LRY}" fill="none" stroke="{mix(base, dark, 0.5)}" '
         f'stroke-width="2" opacity="0.6"/>']
    return svg(LW, LH, d, b)


# --- ingredients ---------------------------------------------------------------------------

def hexes(cx, cy, n, r, fill, stroke):
    out = []
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * r * 1.8
        y = cy + (r * 0.8 if i % 2 else 0)
        pts = " ".join(f"{f(x + r * math.cos(math.pi / 3 * k))},{f(y + r * math.sin(math.pi / 3 * k))}"
                       for k in range(6))
        out.append(f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="2"/>')
    return "".join(out)


def wax_jar(opened):
    # 110 x 100; the mouth (top of the glass) is at local y +0.22, where Wax_Particle sits.
    d = [lin("g", [(0, "#FFE89A"), (1, "#F4B73A")]),
         lin("lid", [(0, "#FFB3CF"), (1, "#F07FA9")])]
    b = [f'<rect x="12" y="28" width="86" height="66" rx="16" fill="url(#g)" {ol()}/>',
         f'<rect x="24" y="48" width="62" height="32" rx="10" fill="#FFF7DA" {ol(3)}/>',
         hexes(55, 60, 5, 6, "#FFD35C", "#D99226"),
         shine(20, 36, 7, 42, 0.6)]
    if opened:
        b += [f'<ellipse cx="55" cy="28" rx="40" ry="8" fill="#FFF2B8" {ol(3)}/>']
        for x in (30, 44, 58, 72, 82):
            b.append(f'<ellipse cx="{x}" cy="{26 + (x % 3)}" rx="7" ry="4.5" fill="#FFCF4A" stroke="#C98A1C" '
                     f'stroke-width="2"/>')
    else:
        b += [f'<rect x="6" y="10" width="98" height="22" rx="8" fill="url(#lid)" {ol()}/>',
              shine(14, 15, 40, 5, 0.7),
              heart(55, 21, 12, "#FFFFFF")]
    return svg(110, 100, d, b)


def glycerine():
    # 90 x 130; the pump's nozzle points left, its tip at local (-0.39, +0.51).
    d = [lin("g", [(0, "#DDF5FF"), (1, "#8DD3F0")]),
         lin("p", [(0, "#D7C2FA"), (1, "#A983E8")])]
    b = [f'<rect x="6" y="8" width="60" height="12" rx="6" fill="url(#p)" {ol(3)}/>',
         f'<rect x="40" y="18" width="12" height="18" fill="url(#p)" {ol(3)}/>',
         f'<rect x="32" y="34" width="28" height="14" rx="4" fill="url(#p)" {ol(3)}/>',
         f'<rect x="12" y="46" width="68" height="80" rx="18" fill="url(#g)" {ol()}/>',
         f'<rect x="24" y="66" width="44" height="40" rx="10" fill="#FFFFFF" {ol(3)}/>',
         f'<path d="M46 74 Q56 88 52 94 Q46 100 40 94 Q36 88 46 74 Z" fill="#6FC3EA" {ol(2)}/>',
         shine(18, 54, 7, 50, 0.65)]
    return svg(90, 130, d, b)


def olive_bottle(opened):
    # 64 x 150; the mouth is at local y +0.53 (Olive_Oil_Particle).
    d = [lin("g", [(0, "#D6E76A"), (1, "#8BAA2A")], x2="100%", y2="0%")]
    b = []
    if not opened:
        b.append(f'<rect x="22" y="6" width="20" height="22" rx="5" fill="#D9A26B" {ol(3)}/>')
    b += [f'<path d="M24 22 L40 22 L40 50 Q58 60 58 80 L58 136 Q58 146 48 146 L16 146 Q6 146 6 136 L6 80 '
          f'Q6 60 24 50 Z" fill="url(#g)" {ol()}/>',
          f'<ellipse cx="32" cy="104" rx="21" ry="22" fill="#FFFBE8" {ol(3)}/>',
          f'<path d="M22 96 Q32 86 44 94" fill="none" stroke="#5E8A2A" stroke-width="4" stroke-linecap="round"/>',
          f'<ellipse cx="26" cy="108" rx="7" ry="9" fill="#7BA23A" {ol(2)}/>',
          f'<ellipse cx="39" cy="110" rx="7" ry="9" fill="#7BA23A" {ol(2)}/>',
          shine(12, 66, 6, 50, 0.55)]
    if opened:
        b += [f'<ellipse cx="32" cy="22" rx="9" ry="3" fill="#F2F6B0" {ol(2)}/>',
              f'<path d="M44 26 Q48 34 46 38 Q44 42 41 38 Q40 33 44 26 Z" fill="#C9D84A" {ol(2)}/>']
    return svg(64, 150, d, b)


def coconut_bottle():
    # 80 x 130; open mouth at local y +0.53 (Coconut_Oil_Particle).
    d = [lin("g", [(0, "#FFFFFF"), (1, "#EFE6D8")])]
    b = [f'<rect x="26" y="10" width="28" height="10" rx="4" fill="#FFF8EC" {ol(3)}/>',
         f'<path d="M28 18 L52 18 L52 34 Q74 42 74 62 L74 114 Q74 126 62 126 L18 126 Q6 126 6 114 L6 62 '
         f'Q6 42 28 34 Z" fill="url(#g)" {ol()}/>',
         f'<rect x="14" y="64" width="52" height="46" rx="12" fill="#C8E9D9" {ol(3)}/>',
         f'<circle cx="40" cy="88" r="15" fill="#8B5A3C" {ol(3)}/>',
         f'<circle cx="40" cy="88" r="9" fill="#FFFFFF"/>',
         f'<path d="M48 74 Q60 66 64 74" fill="none" stroke="#4BA56A" stroke-width="4" stroke-linecap="round"/>',
         shine(12, 46, 6, 48, 0.7)]
    return svg(80, 130, d, b)


# Colour bottles: glass 70 x 130 on the bottle; liquid behind it, cap in front.
def bottle_glass():
    # Body from svg y 40 to 126, neck 24..40; the bottle's base is at local y -0.61.
    b = [f'<path d="M26 24 L44 24 L44 40 Q64 46 64 66 L64 114 Q64 126 52 126 L18 126 Q6 126 6 114 L6 66 '
         f'Q6 46 26 40 Z" fill="#FFFFFF" fill-opacity="0.28" {ol()}/>',
         shine(12, 56, 7, 48, 0.7),
         shine(50, 60, 4, 14, 0.5)]
    return svg(70, 130, [], b)


def bottle_heart():
    # The label on the glass: the bottle's first child, 0.03 right of and 0.31 below its centre.
    return svg(24, 24, [], [heart(12, 12, 20, "#FFFFFF", 'opacity="0.85"')])


def bottle_liquid(c):
    """Canvas 60 x 164 with the liquid in its upper half: the object's origin is the bottle's base,
    so the liquid sinks towards the base as it is scaled down."""
    base, light, dark = COLOURS[c]
    d = [lin("l", [(0, light), (0.35, base), (1, dark)], x2="100%", y2="0%")]
    # liquid: from the base (svg y 82) up to the shoulder (svg y 4)
    b = [f'<path d="M6 30 Q8 10 30 6 Q52 10 54 30 L54 72 Q54 82 44 82 L16 82 Q6 82 6 72 Z" fill="url(#l)"/>']
    return svg(60, 164, d, b)


def bottle_cap(c):
    base, light, dark = COLOURS[c]
    d = [lin("c", [(0, base), (1, dark)])]
    b = [f'<rect x="3" y="6" width="30" height="22" rx="6" fill="url(#c)" {ol(3)}/>',
         f'<rect x="9" y="1" width="18" height="8" rx="4" fill="{light}" {ol(3)}/>']
    for x in (10, 16, 22, 28):
        b.append(f'<line x1="{x - 1}" y1="12" x2="{x - 1}" y2="24" stroke="{dark}" stroke-width="2" '
                 f'stroke-linecap="round" opacity="0.7"/>')
    b.append(shine(6, 10, 4, 12, 0.6))
    return svg(36, 30, d, b)


def colour_button(c):
    base, light, dark = COLOURS[c]
    d = [rad("b", [(0, light), (0.55, base), (1, dark)], cx="38%", cy="35%")]
    b = [f'<ellipse cx="44" cy="80" rx="28" ry="5" fill="{INK}" opacity="0.2"/>',
         f'<path d="{blob(44, 42, 34, 0.09, 10, 0.3)}" fill="url(#b)" {ol(4)}/>',
         f'<ellipse cx="32" cy="28" rx="10" ry="6" fill="#FFFFFF" opacity="0.8" transform="rotate(-30 32 28)"/>',
         '<circle cx="52" cy="24" r="3" fill="#FFFFFF" opacity="0.8"/>']
    return svg(88, 88, d, b)


def table():
    # 400 x 200; colour buttons sit at local x -1.25, 0, 1.25 and y +0.4, -0.45.
    d = [lin("t", [(0, "#FFF7FB"), (1, "#FFE1EE")]),
         lin("rim", [(0, "#FFB7D2"), (1, "#F08DB4")])]
    b = [f'<rect x="6" y="8" width="388" height="186" rx="40" fill="url(#rim)" {ol(5)}/>',
         f'<rect x="20" y="22" width="360" height="158" rx="30" fill="url(#t)" {ol(3)}/>']
    for x in (75, 200, 325):
        for y in (60, 145):
            b.append(f'<ellipse cx="{x}" cy="{y + 6}" rx="48" ry="36" fill="#FBD3E4" opacity="0.8"/>')
    for i in range(14):
        b.append(f'<circle cx="{f(34 + i * 25.5)}" cy="15" r="3" fill="#FFFFFF" opacity="0.8"/>')
        b.append(f'<circle cx="{f(34 + i * 25.5)}" cy="187" r="3" fill="#FFFFFF" opacity="0.8"/>')
    return svg(400, 200, d, b)


# --- the spoon ---------------------------------------------------------------------------
# 240 x 180; the head is centred at local (-0.88, -0.64): the spoon's origin is the middle of its
# handle, so the clamped drag keeps the head in the bowl.

def spoon(held):
    hx, hy = 120 - 88, 90 + 64  # head centre in svg
    ang = math.degrees(math.atan2(-(64 + 60), 88 + 95))  # towards the handle's end at local (0.95, 0.6)
    d = [lin("w", [(0, "#F8D7A8"), (1, "#D99A5B")], x2="100%", y2="100%"),
         rad("h", [(0, "#F9DDB4"), (1, "#D8955A")], cx="40%", cy="35%")]
    # Held, the same spoon has a bright pink rim: picked up, without a veil over the kitchen.
    rim = (f'stroke="#E8508E" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"' if held
           else ol(4))
    b = [f'<g transform="translate({hx} {hy}) rotate({f(ang)})">'
         f'<rect x="20" y="-8" width="196" height="16" rx="8" fill="url(#w)" {rim}/>'
         f'<circle cx="206" cy="0" r="4" fill="#FF8FB8"/>'
         f'<ellipse cx="0" cy="0" rx="30" ry="22" fill="url(#h)" {rim}/>'
         f'<ellipse cx="-2" cy="1" rx="19" ry="13" fill="#E8B27C" opacity="0.7"/>'
         f'<ellipse cx="-10" cy="-8" rx="8" ry="4" fill="#FFFFFF" opacity="0.7"/>'
         f'<rect x="60" y="-4" width="120" height="4" rx="2" fill="#FFFFFF" opacity="0.5"/></g>']
    return svg(240, 180, d, b)


# --- the oven ----------------------------------------------------------------------------
# "Oven" is a bare pivot. Its body is a child at local (0.475, 0.05): canvas 455 x 290 covering
# oven-local x -1.8..2.75, y -1.4..1.5; svg x = (lx + 1.8) * 100, svg y = (1.5 - ly) * 100. The
# cavity is centred at oven-local (-0.05, 0.14), the knob at (2.2, 0.55), the lamp at (2.2, -0.35).

def oven_body():
    d = [lin("b", [(0, "#FFC3DA"), (1, "#F28DB4")]),
         lin("cav", [(0, "#5A3352"), (1, "#3E2238")]),
         lin("p", [(0, "#FFF2F8"), (1, "#FFDDEB")])]
    b = [f'<rect x="40" y="270" width="60" height="18" rx="8" fill="#D96A97" {ol(4)}/>',
         f'<rect x="370" y="270" width="60" height="18" rx="8" fill="#D96A97" {ol(4)}/>',
         f'<rect x="5" y="5" width="445" height="270" rx="34" fill="url(#b)" {ol(5)}/>',
         shine(22, 14, 300, 8, 0.5),
         # cavity
         f'<rect x="35" y="52" width="280" height="168" rx="18" fill="url(#cav)" {ol(4)}/>',
         f'<rect x="55" y="70" width="240" height="132" rx="10" fill="#4A2944"/>',
         f'<path d="M55 70 L35 52 M295 70 L315 52 M55 202 L35 220 M295 202 L315 220" stroke="#2E1829" '
         f'stroke-width="3"/>',
         f'<path d="M70 84 Q90 76 110 84 Q130 92 150 84 Q170 76 190 84 Q210 92 230 84 Q250 76 270 84" fill="none" '
         f'stroke="#FF9A5A" stroke-width="5" stroke-linecap="round"/>',
         f'<line x1="48" y1="170" x2="302" y2="170" stroke="#C9B3C4" stroke-width="5" stroke-linecap="round"/>',
         f'<line x1="48" y1="184" x2="302" y2="184" stroke="#9F879A" stroke-width="3" stroke-linecap="round"/>',
         # control panel
         f'<rect x="338" y="20" width="102" height="240" rx="20" fill="url(#p)" {ol(4)}/>',
         f'<circle cx="400" cy="95" r="46" fill="#FFFFFF" {ol(3)}/>']
    for k in range(9):
        a = math.radians(-200 + k * 27.5)
        x1, y1 = 400 + 38 * math.cos(a), 95 + 38 * math.sin(a)
        x2, y2 = 400 + 44 * math.cos(a), 95 + 44 * math.sin(a)
        b.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="#F28DB4" stroke-width="3" '
                 f'stroke-linecap="round"/>')
    b += [f'<circle cx="400" cy="185" r="24" fill="#F9E4EE" {ol(3)}/>',
          heart(380, 236, 16, "#F7A6C7"), heart(420, 236, 16, "#F7A6C7"),
          f'<rect x="150" y="18" width="60" height="14" rx="7" fill="#FFE1EC" {ol(3)}/>']
    return svg(455, 290, d, b)


def oven_door():
    """300 x 360: the door fills the upper half, the lower half is empty, so the object's origin is
    the hinge along the door's bottom edge and a turn about x swings the door down and open."""
    d = [lin("f", [(0, "#FFFFFF"), (1, "#FFE4EF")]),
         lin("gl", [(0, "#E6F6FF"), (1, "#9FD6F2")])]
    # The frame is a ring, so the bowl inside shows through the tinted glass while it bakes.
    window = "M44 38 L256 38 Q270 38 270 52 L270 140 Q270 154 256 154 L44 154 Q30 154 30 140 L30 52 Q30 38 44 38 Z"
    frame = "M26 4 L274 4 Q296 4 296 26 L296 154 Q296 176 274 176 L26 176 Q4 176 4 154 L4 26 Q4 4 26 4 Z"
    b = [f'<path d="{frame} {window}" fill="url(#f)" fill-rule="evenodd"/>',
         f'<path d="{frame}" fill="none" {ol(5)}/>',
         # nanosvg drops fill-opacity on a gradient fill; the element's opacity works
         f'<path d="{window}" fill="url(#gl)" opacity="0.35"/>',
         f'<path d="{window}" fill="none" {ol(4)}/>',
         f'<path d="M62 140 L118 50" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" opacity="0.55"/>',
         f'<path d="M96 142 L130 86" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.5"/>',
         f'<rect x="86" y="12" width="128" height="16" rx="8" fill="#F59BBE" {ol(3)}/>',
         shine(96, 15, 50, 4, 0.7),
         f'<rect x="30" y="166" width="40" height="12" rx="4" fill="#F3B6CE" {ol(3)}/>',
         f'<rect x="230" y="166" width="40" height="12" rx="4" fill="#F3B6CE" {ol(3)}/>']
    return svg(300, 360, d, b)


def oven_knob():
    d = [rad("k", [(0, "#FFFFFF"), (1, "#F7C6DA")], cx="40%", cy="35%")]
    b = [f'<circle cx="36" cy="36" r="31" fill="url(#k)" {ol(4)}/>',
         f'<rect x="31" y="8" width="10" height="30" rx="5" fill="#E45C93" {ol(3)}/>',
         '<circle cx="26" cy="24" r="5" fill="#FFFFFF" opacity="0.8"/>']
    return svg(72, 72, d, b)


def lamp(core, light, glow):
    d = [rad("l", [(0, light), (0.6, core), (1, core)], cx="40%", cy="38%")]
    b = []
    if glow:
        b.append(f'<circle cx="22" cy="22" r="21" fill="{core}" opacity="0.35"/>')
    b += [f'<circle cx="22" cy="22" r="15" fill="url(#l)" {ol(3)}/>',
          '<circle cx="17" cy="16" r="4" fill="#FFFFFF" opacity="0.85"/>']
    return svg(44, 44, d, b)


# --- the kit -----------------------------------------------------------------------------
# Base 220 x 150 on "Kit"; the pan is the ellipse rx 74, ry 40 at svg (110, 66), i.e. local
# (0, +0.09), where "Kit_Mixture" sits.

def kit_base():
    d = [lin("k", [(0, "#FFD0E2"), (1, "#F08DB4")]),
         lin("pan", [(0, "#CFC3D6"), (1, "#F4EEF6")])]
    b = [f'<ellipse cx="110" cy="138" rx="92" ry="9" fill="{INK}" opacity="0.18"/>',
         f'<path d="M6 66 L6 86 A104 58 0 0 0 214 86 L214 66 Z" fill="#E477A3" {ol(4)}/>',
         f'<ellipse cx="110" cy="66" rx="104" ry="58" fill="url(#k)" {ol(4)}/>',
         f'<ellipse cx="110" cy="66" rx="84" ry="48" fill="#FFE9F2" {ol(3)}/>',
         f'<ellipse cx="110" cy="66" rx="76" ry="42" fill="url(#pan)" {ol(3)}/>',
         shine(26, 40, 6, 24, 0.6, angle=-30)]
    return svg(220, 150, d, b)


def kit_closed():
    d = [lin("l", [(0, "#FFC9DD"), (1, "#EE85AF")])]
    b = [f'<path d="M6 60 L6 86 A104 58 0 0 0 214 86 L214 60 Z" fill="#E06C9B" {ol(4)}/>',
         f'<ellipse cx="110" cy="60" rx="104" ry="58" fill="url(#l)" {ol(4)}/>',
         f'<ellipse cx="110" cy="60" rx="80" ry="42" fill="none" stroke="#FFFFFF" stroke-width="4" '
         f'opacity="0.7"/>',
         heart(110, 60, 46, "#FFFFFF", ol(3)),
         heart(110, 60, 26, "#FF9BC2"),
         shine(30, 30, 40, 8, 0.6, angle=-18),
         f'<rect x="96" y="112" width="28" height="12" rx="5" fill="#FFE1EC" {ol(3)}/>']
    return svg(220, 150, d, b)


def kit_open():
    """The lid swung up behind the base: its inside and its round mirror."""
    d = [lin("l", [(0, "#F690B8"), (1, "#FFC9DD")]),
         lin("m", [(0, "#E9F7FF"), (1, "#B8DFF5")], x2="100%", y2="100%")]
    b = [f'<ellipse cx="110" cy="66" rx="100" ry="60" fill="url(#l)" {ol(4)}/>',
         f'<ellipse cx="110" cy="64" rx="74" ry="42" fill="url(#m)" {ol(3)}/>',
         '<path d="M64 84 L100 34" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.7"/>',
         '<path d="M88 90 L112 56" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>',
         star4(152, 44, 9, "#FFFFFF", 0.9)]
    return svg(220, 132, d, b)


def final(c):
    """The pressed blush in the pan, rx 72, ry 38."""
    base, light, dark = COLOURS[c]
    d = [rad("f", [(0, light), (0.6, base), (1, mix(base, dark, 0.55))], cx="42%", cy="38%")]
    b = [f'<ellipse cx="76" cy="42" rx="72" ry="38" fill="url(#f)" stroke="{dark}" stroke-width="2"/>',
         f'<g transform="translate(76 44) scale(1 0.55)">{heart(0, 0, 60, mix(base, dark, 0.25))}'
         f'{heart(0, -3, 52, mix(base, light, 0.35))}</g>',
         f'<path d="M22 30 Q40 12 70 10" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
         f'opacity="0.65"/>']
    for x, y in ((40, 52), (112, 30), (118, 56), (30, 38), (98, 66), (54, 24)):
        b.append(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#FFFFFF" opacity="0.85"/>')
    return svg(152, 84, d, b)


# --- progress bar ------------------------------------------------------------------------
# On "Bar1": the trough and the frame. The fill and "DepthMask" are children of a track at
# Bar1-local x -2.05, so the fill spans track-local x 0..4.1 and the mask's local x is the
# progress. The frame is a banner wider than the screen with a hole over the trough: it hides the
# mask wherever the mask has moved past the bar's end.

TROUGH = "#F3E6FA"


def bar_trough():
    return svg(430, 60, [], [f'<rect x="0" y="0" width="430" height="60" fill="{TROUGH}"/>'])


def bar_fill():
    d = [lin("f", [(0, "#FF8FB8"), (0.35, "#FFB36B"), (0.65, "#FFE27A"), (1, "#8EE0B4")], x2="100%", y2="0%")]
    b = ['<rect x="0" y="0" width="410" height="50" fill="url(#f)"/>',
         '<rect x="0" y="8" width="410" height="8" fill="#FFFFFF" opacity="0.55"/>']
    for x in range(20, 410, 40):
        b.append(f'<circle cx="{x}" cy="34" r="3" fill="#FFFFFF" opacity="0.7"/>')
    return svg(410, 50, d, b)


def bar_mask():
    """880 x 56: the cover fills the right half, so the object's origin is the cover's left edge."""
    return svg(880, 56, [], [f'<rect x="440" y="0" width="440" height="56" fill="{TROUGH}"/>'])


def bar_frame():
    # 600 x 96 centred on Bar1; the hole spans local x -2.05..2.05, y -0.22..0.22.
    d = [lin("fr", [(0, "#FFC4DB"), (1, "#F394BA")])]
    hole = "M95 26 L505 26 A22 22 0 0 1 505 70 L95 70 A22 22 0 0 1 95 26 Z"
    outer = "M-30 6 L630 6 L630 90 L-30 90 Z"
    b = [f'<path d="{outer} {hole}" fill="url(#fr)" fill-rule="evenodd"/>',
         f'<path d="M-30 6 L630 6 M-30 90 L630 90" stroke="{INK}" stroke-width="4"/>',
         f'<path d="{hole}" fill="none" {ol(4)}/>']
    for x in range(-10, 620, 24):
        b.append(f'<circle cx="{x}" cy="6" r="7" fill="#FFFFFF" {ol(2)}/>')
    b += [heart(40, 48, 42, "#FFFFFF", ol(3)), heart(40, 48, 22, "#FF7FAE"),
          star4(560, 48, 24, "#FFFFFF"), star4(560, 48, 12, "#FFD76A")]
    return svg(600, 96, d, b)


# --- indicators, finish, buttons ------------------------------------------------------------

def circle():
    """A ring of two curved arrows around the bowl, diameter 3: it turns while the player stirs."""
    r, c = 136, 150
    b = []
    for start in (200, 20):
        a0, a1 = math.radians(start), math.radians(start + 140)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        b.append(f'<path d="M{f(x0)} {f(y0)} A{r} {r} 0 0 1 {f(x1)} {f(y1)}" fill="none" stroke="{INK}" '
                 f'stroke-width="20" stroke-linecap="round" opacity="0.35"/>')
        b.append(f'<path d="M{f(x0)} {f(y0)} A{r} {r} 0 0 1 {f(x1)} {f(y1)}" fill="none" stroke="#FFFFFF" '
                 f'stroke-width="12" stroke-linecap="round" opacity="0.95"/>')
        # arrow head along the tangent, pointing with the turn (clockwise on screen)
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        tip = (x1 + tx * 30, y1 + ty * 30)
        l = (x1 + nx * 24, y1 + ny * 24)
        rr = (x1 - nx * 24, y1 - ny * 24)
        b.append(f'<path d="M{f(tip[0])} {f(tip[1])} L{f(l[0])} {f(l[1])} L{f(rr[0])} {f(rr[1])} Z" '
                 f'fill="#FFFFFF" {ol(4)}/>')
    for a in (110, 290):
        b.append(star4(c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a)), 16, "#FFE27A"))
    return svg(300, 300, [], b)


def layer():
    """Soft rays and glitter behind the finished kit, diameter 3.8 (it turns: the offscreen
    renderer mishandles turned quads much wider than 4 units)."""
    c, r = 190, 188
    b = []
    cols = ("#FFE3EF", "#FFF4C9", "#E6DAFF", "#D9F6EC")
    n = 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + 2 * math.pi / n * 0.6
        p0 = (c + r * math.cos(a0), c + r * math.sin(a0))
        p1 = (c + r * math.cos(a1), c + r * math.sin(a1))
        b.append(f'<path d="M{c} {c} L{f(p0[0])} {f(p0[1])} L{f(p1[0])} {f(p1[1])} Z" fill="{cols[i % 4]}" '
                 f'opacity="0.9"/>')
    b.append(f'<circle cx="{c}" cy="{c}" r="92" fill="#FFFFFF" opacity="0.6"/>')
    for k in range(12):
        a = 2 * math.pi * k / 12 + 0.2
        rr = 112 + 42 * (k % 3)
        b.append(star4(c + rr * math.cos(a), c + rr * math.sin(a), 10 + 5 * (k % 2), "#FFFFFF", 0.95))
    return svg(380, 380, [], b)


def round_button(fill_top, fill_bottom, icon):
    d = [lin("b", [(0, fill_top), (1, fill_bottom)])]
    b = [f'<circle cx="36" cy="38" r="31" fill="{INK}" opacity="0.25"/>',
         f'<circle cx="35" cy="34" r="31" fill="url(#b)" {ol(4)}/>',
         shine(17, 14, 20, 7, 0.6, angle=-30), icon]
    return svg(70, 72, d, b)


def next_button():
    arrow = (f'<path d="M18 27 L34 27 L34 16 L54 34 L34 52 L34 41 L18 41 Z" fill="#FFFFFF" {ol(3)}/>')
    return round_button("#9CEAB8", "#3FBF79", arrow)


def home_button():
    house = (f'<path d="M35 14 L56 33 L50 33 L50 52 L20 52 L20 33 L14 33 Z" fill="#FFFFFF" {ol(3)}/>'
             f'<rect x="30" y="38" width="10" height="14" rx="3" fill="#FF8FB8" {ol(2)}/>')
    return round_button("#FFB9D3", "#F0649C", house)


def hand():
    """A pointing glove, 76 x 84: its fingertip is at local (-0.25, +0.35)."""
    glove = (f'<rect x="-9" y="-46" width="18" height="44" rx="9" fill="#FFFFFF" {ol(4)}/>'
             f'<rect x="-22" y="-10" width="44" height="40" rx="14" fill="#FFFFFF" {ol(4)}/>'
             f'<path d="M-22 4 Q-34 -2 -30 -12 Q-26 -18 -16 -10" fill="#FFFFFF" {ol(4)}/>'
             f'<path d="M-2 -4 L-2 6 M8 -6 L8 6" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
             f'<rect x="-18" y="28" width="36" height="12" rx="5" fill="#FF9BC2" {ol(4)}/>'
             '<rect x="-5" y="-40" width="5" height="18" rx="2.5" fill="#FFE3EF"/>')
    return svg(76, 84, [], [f'<g transform="translate(38 42) rotate(-35)">{glove}</g>'])


# --- materials ---------------------------------------------------------------------------

def material(rgb, a=1.0):
    return json.dumps({"color": [*rgb, a]}) + "\n"


# --- output ------------------------------------------------------------------------------

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    if not os.path.isdir(SPRITES):
        raise SystemExit("run from the repository root (no content/sprites here)")
    out = {}
    bl = "Blushon/"
    out[bl + "Background"] = background()
    out[bl + "Bowl_Back"] = bowl_back()
    out[bl + "Bowl_Front"] = bowl_front()
    out[bl + "Layers/Wax_in_Bowl"] = wax_in_bowl()
    out[bl + "Layers/Glycerine_in_Bowl"] = glycerine_in_bowl()
    out[bl + "Layers/Melt_Wax"] = melt_wax()
    out[bl + "Layers/Olive_Oil_in_Bowl"] = olive_in_bowl()
    out[bl + "Layers/Coconut_Oil_in_Bowl"] = coconut_in_bowl()
    out[bl + "Wax"] = wax_jar(False)
    out["wax_open"] = wax_jar(True)
    out[bl + "Glycerine"] = glycerine()
    out[bl + "Olive_Oil"] = olive_bottle(False)
    out["Olive_open"] = olive_bottle(True)
    out[bl + "Coconut_Oil"] = coconut_bottle()
    out[bl + "Bottles/Bottle_Glass"] = bottle_glass()
    out[bl + "Bottles/Bottle_Heart"] = bottle_heart()
    out[bl + "Table"] = table()
    out["Spoon1"] = spoon(False)
    out["Spoon2"] = spoon(True)
    out[bl + "Oven_Body"] = oven_body()
    out[bl + "Oven_Door"] = oven_door()
    out[bl + "Oven_Knob"] = oven_knob()
    out[bl + "Oven_Light_Off"] = lamp("#E8DDE6", "#FFFFFF", False)
    out["Green_Light"] = lamp("#3FD37A", "#C9FFD9", True)
    out["Red_Light"] = lamp("#F2404F", "#FFC2C7", True)
    out[bl + "Kit_Base"] = kit_base()
    out[bl + "Kit_Closed"] = kit_closed()
    out[bl + "Kit_Open"] = kit_open()
    out[bl + "Bar_Trough"] = bar_trough()
    out[bl + "Bar_Fill"] = bar_fill()
    out[bl + "Bar_Mask"] = bar_mask()
    out[bl + "Bar_Frame"] = bar_frame()
    out[bl + "Circle"] = circle()
    out[bl + "Layer"] = layer()
    out[bl + "Next"] = next_button()
    out[bl + "Home"] = home_button()
    out[bl + "Hand"] = hand()
    for c in COLOURS:
        out[f"{bl}Bottles/{c}_Liquid"] = bottle_liquid(c)
        out[f"{bl}Bottles/{c}_Cap"] = bottle_cap(c)
        out[f"{bl}Buttons/{c}_Button"] = colour_button(c)
        out[f"{bl}Blushon_Color_in_Bowl/{c}_Color"] = color_in_bowl(c)
        for stage in range(1, 5):
            out[f"{bl}Blushon_Mixture/{c}_Mixture/{c}_Mixture{stage}"] = mixture(c, stage)
        out[f"{bl}Blushon_Final/{c}_Final"] = final(c)
    for name, text in out.items():
        write(os.path.join(SPRITES, name + ".svg"), text)

    mats = {
        "Wax": material(rgb01("#FFC83D")),
        "Glycerine": material(rgb01("#A8E4F7"), 0.9),
        "Olive_Oil": material(rgb01("#C3CB3A")),
        "Coconut_Oil": material(rgb01("#EBD2A6")),  # darker than the oil, to show on the wall
        "Sparkle": material(rgb01("#FFD45C")),
        "Confetti_Pink": material(rgb01("#FF7FAE")),
        "Confetti_Lilac": material(rgb01("#B58BEA")),
        "Confetti_Mint": material(rgb01("#5FD6A4")),
    }
    for c, (base, _, _) in COLOURS.items():
        mats[f"Blushon_Material/{c}_Material"] = material(rgb01(base))
    for name, text in mats.items():
        write(os.path.join(MATERIALS, name + ".json"), text)
    print(f"{len(out)} sprites, {len(mats)} materials")


if __name__ == "__main__":
    main()
