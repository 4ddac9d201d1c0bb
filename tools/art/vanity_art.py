#!/usr/bin/env python3
"""Draws the vanity's sprites and writes its scene, whose zones must match the faces drawn here.

Writes
- content/sprites/Vanity/...: the wall, the mirror (glass behind the face, frame in front), the
  desk and tray, four faces (Faces/<F>/Head, Eyes, Eyes_Closed, Mouth, Mouth_Smile, Hand), the
  five tools and the sponge (each a handle and a white tip the game tints with the chosen
  colour), the arrows, the home button, the "try it on" button of every making scene's finish
  and the hub's mirror button;
- content/materials/Vanity/Sparkle.json;
- content/scenes/Vanity.json: the scene, with every zone's shape (ellipses and polygons in the
  face's own world units) taken from the same numbers the faces are drawn with.

100 SVG units are one world unit and a sprite is centred on its object. A tool's object is its
tip (where it paints); its handle hangs below as a child.

Run from the repository root: python3 tools/art/vanity_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from blushon_art import INK, f, home_button, lin, ol, rad, round_button, shine, star4, svg, write  # noqa: E402

SPRITES = os.path.join("content", "sprites", "Vanity")
WALL = "#FFE4EF"

# name: skin (base, shade), hair (base, dark), iris, lips, top, hair style
FACES = {
    "Mia": (("#FFE0CC", "#F6C3A8"), ("#F7C948", "#D9A21E"), "#3F8EF5", "#F29AA6", "#FF86B4", "bob"),
    "Noor": (("#E8B48C", "#D0966C"), ("#4A2C23", "#2E1A14"), "#6B4A2B", "#C9727E", "#4CC466", "long"),
    "Ama": (("#8D5A3B", "#734329"), ("#2A1B17", "#120B09"), "#3B2418", "#A5505C", "#FFB23F", "puffs"),
    "Lin": (("#F6D2B5", "#E5B391"), ("#2B2B3A", "#15151F"), "#4A3428", "#E38C98", "#A062E6", "bun"),
}

# The face's geometry in its own world units (its root object is the origin).
EYE_Y, EYE_X, EYE_RX, EYE_RY = 0.2, 0.4, 0.2, 0.13
CHEEK = (0.55, -0.22, 0.22, 0.15)
LID = (0.4, 0.34, 0.24, 0.12)
MOUTH_Y = -0.56
LIPS = [(-0.26, -0.56), (-0.13, -0.47), (0.0, -0.5), (0.13, -0.47), (0.26, -0.56), (0.13, -0.66),
        (0.0, -0.68), (-0.13, -0.66)]
HAND_AT = (2.45, -0.5)  # the hand, from the face's origin
NAILS = [(-0.36, 0.38, 0.075, 0.1), (-0.15, 0.6, 0.08, 0.11), (0.07, 0.66, 0.08, 0.11),
         (0.28, 0.56, 0.075, 0.1), (0.47, 0.02, 0.075, 0.1)]  # on the hand: cx, cy, rx, ry

FACE_ROOT = (-0.6, 1.5)
MIRROR = (-0.6, 1.7, 1.55, 2.0)  # centre, radii
TOOLS_Y = -2.2
TOOL_X = [-2.25, -1.35, -0.45, 0.45, 1.35, 2.25]


def px(x, w):
    return f(w / 2 + x * 100)


def py(y, h):
    return f(h / 2 - y * 100)


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {extra}/>'


# --- the room -------------------------------------------------------------------------------

def wall():
    # Plain where the mirror hangs: its frame's surround is the same colour.
    d = []
    b = [f'<rect x="0" y="0" width="563" height="1000" fill="{WALL}"/>']
    for x, y, s in ((500, 60, 14), (470, 140, 9), (520, 230, 11), (35, 880, 0), (495, 320, 8)):
        if s:
            b.append(star4(x, y, s, "#FFFFFF", 0.9))
    for x, y in ((420, 60), (520, 150)):
        b.append(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFB9D3"/>')
    b.append(f'<rect x="0" y="590" width="563" height="410" fill="#F7B7CF"/>')
    b.append(f'<rect x="0" y="585" width="563" height="22" rx="8" fill="#FFFFFF" {ol(4)}/>')
    b.append(f'<rect x="0" y="607" width="563" height="393" fill="#FBC7DA"/>')
    for x in range(20, 563, 90):
        b.append(f'<rect x="{x}" y="640" width="60" height="330" rx="14" fill="#FFFFFF" opacity="0.25"/>')
    return svg(563, 1000, d, b)


def mirror_glass():
    _, _, rx, ry = MIRROR
    w, h = rx * 200, ry * 200
    d = [rad("g", [(0, "#F4FDFF"), (1, "#BFE7F5")], cx="40%", cy="35%")]
    b = [ellipse(w / 2, h / 2, w / 2, h / 2, "url(#g)"),
         f'<path d="M{f(w*0.22)} {f(h*0.3)} Q{f(w*0.3)} {f(h*0.14)} {f(w*0.48)} {f(h*0.1)}" '
         f'stroke="#FFFFFF" stroke-width="14" fill="none" stroke-linecap="round" opacity="0.8"/>']
    return svg(int(w), int(h), d, b)


def mirror_frame():
    """The gold frame round the glass. The faces are drawn to stay inside the glass, so the frame
    can hang behind them: the wall, glass and frame then stay still together and cost one copy."""
    _, _, rx, ry = MIRROR
    pad = 40
    w, h = rx * 200 + 2 * pad, ry * 200 + 2 * pad
    cx, cy, ex, ey = w / 2, h / 2, rx * 100, ry * 100
    d = [lin("fr", [(0, "#FFE9A6"), (0.5, "#F4C04E"), (1, "#D9962A")], x2="100%", y2="100%")]
    b = [ellipse(cx, cy, ex + 6, ey + 6, "none", f'stroke="url(#fr)" stroke-width="22"'),
         ellipse(cx, cy, ex + 17, ey + 17, "none", f'stroke="{INK}" stroke-width="4"'),
         ellipse(cx, cy, ex - 5, ey - 5, "none", f'stroke="{INK}" stroke-width="3"')]
    for a in range(0, 360, 45):  # little pearls on the frame
        t = math.radians(a)
        b.append(f'<circle cx="{f(cx + (ex + 6) * math.cos(t))}" cy="{f(cy + (ey + 6) * math.sin(t))}" r="7" '
                 f'fill="#FFF6FB" {ol(2.5)}/>')
    b.append(f'<path d="M{f(cx - 26)} {f(cy - ey - 4)} Q{f(cx)} {f(cy - ey - 46)} {f(cx + 26)} {f(cy - ey - 4)}" '
             f'fill="#F4C04E" {ol(3)}/>')
    b.append(star4(cx, cy - ey - 22, 9, "#FFFFFF"))
    return svg(int(w), int(h), d, b)


def desk():
    d = [lin("t", [(0, "#FFFFFF"), (1, "#FFE1EC")])]
    b = [f'<rect x="6" y="6" width="551" height="44" rx="18" fill="url(#t)" {ol(4)}/>',
         f'<rect x="40" y="50" width="483" height="14" fill="#F29AB8" {ol(3)}/>']
    for x in (150, 413):  # drawer knobs under the top
        b.append(f'<circle cx="{x}" cy="90" r="10" fill="#F4C04E" {ol(3)}/>')
    return svg(563, 120, d, b)


def tray():
    d = [lin("tr", [(0, "#FFFFFF"), (1, "#FFE6F0")])]
    b = [f'<rect x="6" y="6" width="538" height="218" rx="40" fill="url(#tr)" {ol(4)}/>',
         f'<rect x="24" y="24" width="502" height="182" rx="30" fill="#FFD6E6"/>']
    for x in range(58, 540, 90):  # a soft dip for each tool
        b.append(f'<rect x="{x - 34}" y="40" width="68" height="150" rx="30" fill="#FFC4DA"/>')
    return svg(550, 230, d, b)


# --- the faces ------------------------------------------------------------------------------

def hair_back(style, hair, w, h):
    base, dark = hair
    if style == "long":
        return (f'<path d="M{px(-1.12, w)} {py(0.6, h)} Q{px(-1.2, w)} {py(1.45, h)} {px(0, w)} {py(1.5, h)} '
                f'Q{px(1.2, w)} {py(1.45, h)} {px(1.12, w)} {py(0.6, h)} L{px(1.1, w)} {py(-1.0, h)} '
                f'Q{px(0, w)} {py(-1.15, h)} {px(-1.1, w)} {py(-1.0, h)} Z" fill="{base}" {ol(4)}/>')
    if style == "puffs":
        return (ellipse(float(px(-0.85, w)), float(py(1.0, h)), 42, 42, base, ol(4)) +
                ellipse(float(px(0.85, w)), float(py(1.0, h)), 42, 42, base, ol(4)) +
                ellipse(float(px(0, w)), float(py(0.55, h)), 108, 92, base, ol(4)))
    if style == "bun":
        return (ellipse(float(px(0, w)), float(py(1.42, h)), 40, 34, base, ol(4)) +
                ellipse(float(px(0, w)), float(py(0.5, h)), 104, 92, base, ol(4)))
    return (f'<path d="M{px(-1.12, w)} {py(0.5, h)} Q{px(-1.15, w)} {py(1.45, h)} {px(0, w)} {py(1.45, h)} '
            f'Q{px(1.15, w)} {py(1.45, h)} {px(1.12, w)} {py(0.5, h)} L{px(1.1, w)} {py(-0.45, h)} '
            f'Q{px(0.9, w)} {py(-0.55, h)} {px(0.75, w)} {py(-0.35, h)} L{px(-0.75, w)} {py(-0.35, h)} '
            f'Q{px(-0.9, w)} {py(-0.55, h)} {px(-1.1, w)} {py(-0.45, h)} Z" fill="{base}" {ol(4)}/>')


def hair_front(style, hair, w, h):
    base, dark = hair
    fringe = (f'<path d="M{px(-0.93, w)} {py(0.55, h)} Q{px(-0.9, w)} {py(1.3, h)} {px(0, w)} {py(1.3, h)} '
              f'Q{px(0.9, w)} {py(1.3, h)} {px(0.93, w)} {py(0.55, h)} '
              f'Q{px(0.6, w)} {py(0.95, h)} {px(0.15, w)} {py(0.82, h)} Q{px(-0.2, w)} {py(1.0, h)} '
              f'{px(-0.93, w)} {py(0.55, h)} Z" fill="{base}" {ol(4)}/>')
    shine_ = (f'<path d="M{px(-0.45, w)} {py(1.12, h)} Q{px(-0.1, w)} {py(1.24, h)} {px(0.25, w)} {py(1.15, h)}" '
              f'stroke="#FFFFFF" stroke-width="9" fill="none" stroke-linecap="round" opacity="0.45"/>')
    extra = ""
    if style == "puffs":
        extra = (f'<rect x="{px(-0.5, w)}" y="{py(1.36, h)}" width="100" height="16" rx="8" fill="#FF86B4" {ol(3)}/>')
    if style == "bun":
        extra = f'<circle cx="{px(0.55, w)}" cy="{py(1.05, h)}" r="11" fill="#FFD23F" {ol(3)}/>'
    if style == "long":
        extra = (f'<path d="M{px(0.55, w)} {py(1.12, h)} l10 -12 l10 12 l-10 12 Z" fill="#FF86B4" {ol(2.5)}/>')
    return fringe + shine_ + extra


def head(name):
    skin, hair, _, _, top, style = FACES[name]
    w, h = 280, 350
    d = [rad("s", [(0, skin[0]), (1, skin[1])], cx="45%", cy="40%", r="65%")]
    b = [hair_back(style, hair, w, h)]
    # shoulders and top, then the neck
    # The glass's edge in the face's units: the shoulders end on it, so nothing leaves the mirror.
    gx, gy = MIRROR[2] - 0.06, MIRROR[3] - 0.06
    oy = MIRROR[1] - FACE_ROOT[1]
    sx = gx * math.sqrt(1 - ((-1.25 - oy) / gy) ** 2)
    b.append(f'<path d="M{px(-sx, w)} {py(-1.25, h)} Q{px(-0.95, w)} {py(-1.12, h)} {px(-0.5, w)} {py(-1.12, h)} '
             f'L{px(0.5, w)} {py(-1.12, h)} Q{px(0.95, w)} {py(-1.12, h)} {px(sx, w)} {py(-1.25, h)} '
             f'A{f(gx * 100)} {f(gy * 100)} 0 0 1 {px(-sx, w)} {py(-1.25, h)} Z" fill="{top}" {ol(4)}/>')
    b.append(f'<rect x="{px(-0.28, w)}" y="{py(-0.7, h)}" width="56" height="52" rx="16" fill="{skin[1]}" {ol(4)}/>')
    b.append(f'<path d="M{px(-0.3, w)} {py(-1.12, h)} Q{px(0, w)} {py(-1.35, h)} {px(0.3, w)} {py(-1.12, h)}" '
             f'fill="{skin[1]}" {ol(3)}/>')
    for s in (-1, 1):  # ears
        b.append(ellipse(float(px(s * 0.95, w)), float(py(0.05, h)), 16, 22, skin[1], ol(4)))
    b.append(ellipse(float(px(0, w)), float(py(0.1, h)), 95, 115, "url(#s)", ol(4)))
    b.append(hair_front(style, hair, w, h))
    for s in (-1, 1):  # brows
        b.append(f'<path d="M{px(s * 0.26, w)} {py(0.58, h)} Q{px(s * 0.4, w)} {py(0.67, h)} {px(s * 0.56, w)} '
                 f'{py(0.6, h)}" stroke="{hair[1]}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    b.append(f'<path d="M{px(-0.05, w)} {py(-0.12, h)} Q{px(0.02, w)} {py(-0.18, h)} {px(0.07, w)} {py(-0.1, h)}" '
             f'stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.5"/>')
    return svg(w, h, d, b)


def eyes(name, closed):
    iris = FACES[name][2]
    w, h = 120, 50
    b = []
    for s in (-1, 1):
        cx, cy = float(px(s * EYE_X, w)), float(py(0, h))
        if closed:
            b.append(f'<path d="M{f(cx - 19)} {f(cy - 2)} Q{f(cx)} {f(cy + 12)} {f(cx + 19)} {f(cy - 2)}" '
                     f'stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>')
            continue
        b.append(ellipse(cx, cy, EYE_RX * 100, EYE_RY * 100, "#FFFFFF", ol(3.5)))
        b.append(f'<circle cx="{f(cx)}" cy="{f(cy + 1)}" r="10.5" fill="{iris}"/>')
        b.append(f'<circle cx="{f(cx)}" cy="{f(cy + 1)}" r="5.5" fill="#1E1320"/>')
        b.append(f'<circle cx="{f(cx + 4)}" cy="{f(cy - 3)}" r="3.2" fill="#FFFFFF"/>')
        b.append(f'<path d="M{f(cx - 21)} {f(cy)} Q{f(cx)} {f(cy - 19)} {f(cx + 21)} {f(cy)}" '
                 f'stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    for s in (-1, 1):  # a flick of lashes at the outer corners
        cx = float(px(s * (EYE_X + 0.2), w))
        b.append(f'<path d="M{f(cx)} {f(float(py(0, h)) - 1)} l{f(s * 7)} -6" stroke="{INK}" stroke-width="3.5" '
                 f'stroke-linecap="round"/>')
    return svg(w, h, [], b)


def mouth(name, smile):
    lips = FACES[name][3]
    w, h = 70, 36
    pts = " ".join(f"{px(x, w)} {py(y - MOUTH_Y, h)}" for x, y in LIPS)
    b = [f'<polygon points="{pts}" fill="{lips}" {ol(3)} />']
    b.append(f'<path d="M{px(-0.24, w)} {py(-0.005, h)} Q{px(0, w)} {py(-0.03, h)} {px(0.24, w)} {py(-0.005, h)}" '
             f'stroke="{INK}" stroke-width="2.5" fill="none" stroke-linecap="round"/>')
    if smile:
        for s in (-1, 1):
            b.append(f'<path d="M{px(s * 0.25, w)} {py(0, h)} q{f(s * 5)} -3 {f(s * 6)} -9" stroke="{INK}" '
                     f'stroke-width="3" fill="none" stroke-linecap="round"/>')
        b.append(f'<path d="M{px(-0.12, w)} {py(-0.02, h)} Q{px(0, w)} {py(-0.08, h)} {px(0.12, w)} {py(-0.02, h)} Z" '
                 f'fill="#FFFFFF"/>')
    return svg(w, h, [], b)


def hand(name):
    skin = FACES[name][0]
    w, h = 130, 200
    d = [rad("hs", [(0, skin[0]), (1, skin[1])], cx="45%", cy="45%", r="70%")]
    b = [f'<rect x="{px(-0.28, w)}" y="{py(-0.7, h)}" width="56" height="40" rx="12" fill="{skin[1]}" {ol(4)}/>']
    for cx, cy, rx, ry in NAILS[:4]:  # fingers up to the nails
        b.append(f'<rect x="{px(cx - 0.1, w)}" y="{py(cy + 0.13, h)}" width="20" height="{f((cy + 0.13 - 0.0) * 100)}" '
                 f'rx="10" fill="url(#hs)" {ol(4)}/>')
    cx, cy, _, _ = NAILS[4]  # the thumb, out to the side
    b.append(f'<rect x="{px(cx - 0.1, w)}" y="{py(cy + 0.13, h)}" width="20" height="40" rx="10" fill="url(#hs)" '
             f'{ol(4)} transform="rotate(-25 {px(cx, w)} {py(cy, h)})"/>')
    b.append(f'<rect x="{px(-0.42, w)}" y="{py(0.15, h)}" width="84" height="90" rx="30" fill="url(#hs)" {ol(4)}/>')
    for x in (-0.25, -0.04, 0.17):  # where the fingers part
        b.append(f'<path d="M{px(x + 0.03, w)} {py(0.15, h)} l0 14" stroke="{INK}" stroke-width="3" '
                 f'stroke-linecap="round"/>')
    for cx, cy, rx, ry in NAILS:
        b.append(ellipse(float(px(cx, w)), float(py(cy, h)), rx * 100, ry * 100, "#FFF1F4", ol(2.5)))
    return svg(w, h, d, b)


# --- tools ----------------------------------------------------------------------------------

def handle(body_w, body_h, fill, band="#F4C04E"):
    w, h = 80, 140
    d = [lin("hd", [(0, fill[0]), (1, fill[1])], x2="100%", y2="0%")]
    x = (w - body_w) / 2
    b = [f'<rect x="{f(x)}" y="{f(10)}" width="{f(body_w)}" height="{f(body_h)}" rx="{f(body_w / 2)}" '
         f'fill="url(#hd)" {ol(4)}/>',
         f'<rect x="{f(x - 2)}" y="4" width="{f(body_w + 4)}" height="18" rx="5" fill="{band}" {ol(3)}/>',
         shine(x + 4, 28, 5, body_h * 0.55, 0.5)]
    return svg(w, h, d, b)


def tip(kind):
    if kind == "brush":  # a fluffy dome of bristles
        return svg(60, 60, [], [f'<path d="M8 58 Q4 22 30 6 Q56 22 52 58 Z" fill="#FFFFFF" {ol(4)}/>',
                                '<path d="M20 52 Q18 30 28 16 M36 52 Q38 30 32 16" stroke="#D8D8E0" stroke-width="3" '
                                'fill="none" stroke-linecap="round"/>'])
    if kind == "applicator":  # a soft oval sponge tip
        return svg(40, 56, [], [ellipse(20, 26, 15, 22, "#FFFFFF", ol(4)),
                                ellipse(15, 19, 4, 8, "#E6E6EE")])
    if kind == "lipstick":  # the bullet, slanted
        return svg(44, 60, [], [f'<path d="M8 58 L8 22 Q8 8 36 4 L36 58 Z" fill="#FFFFFF" {ol(4)}/>',
                                '<path d="M14 52 L14 26" stroke="#E6E6EE" stroke-width="5" stroke-linecap="round"/>'])
    if kind == "wand":  # a spiral brush
        b = [f'<rect x="16" y="4" width="14" height="56" rx="7" fill="#FFFFFF" {ol(4)}/>']
        for y in range(10, 58, 8):
            b.append(f'<path d="M10 {y} L36 {y + 4}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
        return svg(46, 64, [], b)
    # polish brush: a slim flat brush
    return svg(30, 50, [], [f'<path d="M6 48 L6 20 Q15 2 24 20 L24 48 Z" fill="#FFFFFF" {ol(4)}/>'])


TOOLS = [  # object, tip kind, handle (width, height, gradient), tip offset below the origin
    ("Blush_Brush", "brush", (18, 110, ("#FFB3CF", "#F0649C"))),
    ("Shadow_Applicator", "applicator", (12, 110, ("#C8B5FF", "#8E6BE0"))),
    ("Lipstick_Tool", "lipstick", (40, 90, ("#FFE9A6", "#D9962A"))),
    ("Mascara_Wand", "wand", (26, 100, ("#6E5A8C", "#2A2133"))),
    ("Polish_Brush", "polish", (34, 80, ("#FFFFFF", "#E4E4EE"))),
]


def sponge():
    d = [rad("sp", [(0, "#FFD3E4"), (1, "#FF8FB8")], cx="40%", cy="35%")]
    b = [f'<path d="M12 40 Q6 12 36 12 Q50 2 66 12 Q92 10 88 40 Q96 66 66 70 Q50 80 34 70 Q4 68 12 40 Z" '
         f'fill="url(#sp)" {ol(4)}/>']
    for x, y, r in ((30, 34, 5), (52, 28, 4), (66, 46, 6), (40, 54, 4), (58, 60, 3)):
        b.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#F2709F" opacity="0.6"/>')
    return svg(100, 84, d, b)


# --- buttons --------------------------------------------------------------------------------

def arrow_button():
    arrow = f'<path d="M18 27 L34 27 L34 16 L54 34 L34 52 L34 41 L18 41 Z" fill="#FFFFFF" {ol(3)}/>'
    return round_button("#D9C8FF", "#9B6FE8", arrow)


def hand_mirror_icon(cx, cy, s):
    return (f'<rect x="{f(cx - 4 * s)}" y="{f(cy + 6 * s)}" width="{f(8 * s)}" height="{f(16 * s)}" rx="{f(3 * s)}" '
            f'fill="#F4C04E" {ol(3)}/>'
            + ellipse(cx, cy - 4 * s, 13 * s, 15 * s, "#BFE7F5", f'stroke="#F4C04E" stroke-width="{f(5 * s)}"')
            + ellipse(cx, cy - 4 * s, 16 * s, 18 * s, "none", ol(3))
            + star4(cx - 4 * s, cy - 8 * s, 5 * s, "#FFFFFF"))


def try_on_button():
    return round_button("#FFE08A", "#FF9BC2", hand_mirror_icon(35, 36, 1.0))


def mirror_button():
    return round_button("#BFE7F5", "#5FB4F0", hand_mirror_icon(35, 36, 1.0))


def camera_button():
    cam = (f'<rect x="14" y="24" width="42" height="28" rx="7" fill="#FFFFFF" {ol(3)}/>'
           f'<rect x="26" y="18" width="16" height="9" rx="3" fill="#FFFFFF" {ol(3)}/>'
           f'<circle cx="35" cy="38" r="9" fill="#BFE7F5" {ol(3)}/>'
           f'<circle cx="49" cy="30" r="2.5" fill="#FF86B4"/>')
    return round_button("#FFE08A", "#F4A53A", cam)


def photo_frame(w, h, border, bottom):
    """A little instant photo: a white card with a sky-blue picture area the face stands in."""
    d = [lin("ph", [(0, "#E8F8FF"), (1, "#BFE7F5")])]
    b = [f'<rect x="{f(border / 2)}" y="{f(border / 2)}" width="{f(w - border)}" height="{f(h - border)}" '
         f'rx="{f(border)}" fill="#FFFFFF" {ol(max(3, border / 4))}/>',
         f'<rect x="{f(border * 1.5)}" y="{f(border * 1.5)}" width="{f(w - border * 3)}" '
         f'height="{f(h - border * 1.5 - bottom)}" rx="{f(border / 2)}" fill="url(#ph)"/>']
    return svg(int(w), int(h), d, b)


def flash():
    return svg(563, 1000, [], ['<rect x="0" y="0" width="563" height="1000" fill="#FFFFFF"/>'])


# --- the scene ------------------------------------------------------------------------------

def face_objects(name, index):
    eyes_o = {"name": f"{name}_Eyes", "position": [0, EYE_Y],
              "sprite": {"sprite": f"Vanity/Faces/{name}/Eyes", "order": 13}}
    mouth_o = {"name": f"{name}_Mouth", "position": [0, MOUTH_Y],
               "sprite": {"sprite": f"Vanity/Faces/{name}/Mouth", "order": 11}}

    def zone(z, shapes, alpha, order):
        return {"name": f"{name}_{z}", "paint": {"shapes": shapes, "color": [1, 1, 1, alpha], "order": order}}

    cheeks = zone("Cheeks", [{"ellipse": [s * CHEEK[0], CHEEK[1], CHEEK[2], CHEEK[3]]} for s in (-1, 1)], 0.55, 12)
    lids = zone("Eyelids", [{"ellipse": [s * LID[0], LID[1], LID[2], LID[3]]} for s in (-1, 1)], 0.7, 12)
    lash_shapes = []
    for s in (-1, 1):
        outer = [(s * EYE_X + 0.25 * math.cos(math.radians(a)), EYE_Y + 0.2 * math.sin(math.radians(a)))
                 for a in range(5, 180, 15)]
        inner = [(s * EYE_X + 0.2 * math.cos(math.radians(a)), EYE_Y + 0.12 * math.sin(math.radians(a)))
                 for a in range(175, 0, -15)]
        lash_shapes.append({"polygon": [round(v, 3) for p in outer + inner for v in p]})
    lashes = zone("Lashes", lash_shapes, 0.95, 14)
    lips = zone("Lips", [{"polygon": [v for p in LIPS for v in p]}], 0.85, 12)
    nails = {"name": f"{name}_Hand", "position": list(HAND_AT),
             "sprite": {"sprite": f"Vanity/Faces/{name}/Hand", "order": 10},
             "children": [zone("Nails", [{"ellipse": list(n)} for n in NAILS], 0.95, 12)]}
    return {"name": name, "active": index == 0, "position": list(FACE_ROOT),
            "sprite": {"sprite": f"Vanity/Faces/{name}/Head", "order": 10},
            "children": [eyes_o, mouth_o, cheeks, lids, lashes, lips, nails]}


def photo_objects(prefix, orders):
    """A face in a photo (a strip thumbnail, or the picture shown large): the face's sprites and
    zones, the hand left out, under one object the game scales."""
    frame, head, mouth, paint, eyes, lashes = orders

    def zone(z, shapes, alpha, order):
        return {"name": f"{prefix}_{z}", "paint": {"shapes": shapes, "color": [1, 1, 1, alpha], "order": order}}

    face = face_objects("Mia", 0)
    shapes = {c["name"].split("_", 1)[1]: c["paint"]["shapes"] for c in face["children"] if "paint" in c}
    return [{"name": f"{prefix}_Head", "sprite": {"sprite": "Vanity/Faces/Mia/Head", "order": head}},
            {"name": f"{prefix}_Eyes", "position": [0, EYE_Y],
             "sprite": {"sprite": "Vanity/Faces/Mia/Eyes", "order": eyes}},
            {"name": f"{prefix}_Mouth", "position": [0, MOUTH_Y],
             "sprite": {"sprite": "Vanity/Faces/Mia/Mouth", "order": mouth}},
            zone("Cheeks", shapes["Cheeks"], 0.55, paint), zone("Eyelids", shapes["Eyelids"], 0.7, paint),
            zone("Lashes", shapes["Lashes"], 0.95, lashes), zone("Lips", shapes["Lips"], 0.85, paint)]


def strip_objects():
    out = []
    for i in range(6):
        out.append({"name": f"Thumb{i + 1}", "active": False, "position": [-2.2 + i * 0.88, -4.42],
                    "scale": [0.2, 0.2], "sprite": {"sprite": "Vanity/Photo", "order": 41},
                    "collider": {"size": [4.1, 4.4]},
                    "button": {"message": "show_picture", "args": [i + 1], "target": "Script"},
                    "children": photo_objects(f"Thumb{i + 1}", (41, 42, 43, 44, 45, 46))})
    out.append({"name": "View", "active": False, "position": [0, 0.5],
                "collider": {"center": [0, -0.5], "size": [5.7, 10.2], "order": 95},
                "button": {"message": "close_picture", "target": "Script"},
                "children": [{"name": "View_Dim", "position": [0, -0.5],
                              "image": {"sprite": "Prompts/Dim", "order": 95, "color": [1, 1, 1, 0.6]}},
                             {"name": "View_Frame", "scale": [1.25, 1.25],
                              "sprite": {"sprite": "Vanity/Photo", "order": 96},
                              "children": photo_objects("View", (96, 97, 98, 99, 100, 101))}]})
    return out


def tool_objects():
    out = []
    cosmetics = ["blushon", "eyeshade", "lipstick", "mascara", "nailpolish"]
    radii = [0.14, 0.09, 0.07, 0.05, 0.06]
    for (name, kind, (bw, bh, grad)), cosmetic, x, r in zip(TOOLS, cosmetics, TOOL_X, radii):
        out.append({"name": name, "position": [x, TOOLS_Y],
                    "collider": {"center": [0, -0.55], "size": [0.85, 1.5], "order": 30},
                    "behaviours": [{"type": "Vanity_Tool", "fields": {"cosmetic": cosmetic, "radius": r,
                                                                      "amount": 0.25}}],
                    "children": [{"name": f"{name}_Handle", "position": [0, -0.82],
                                  "sprite": {"sprite": f"Vanity/Tools/{name}", "order": 30}},
                                 {"name": f"{name}_Tip", "position": [0, -0.1],
                                  "sprite": {"sprite": f"Vanity/Tools/{name}_Tip", "order": 31}}]})
    out.append({"name": "Sponge", "position": [TOOL_X[5], TOOLS_Y - 0.6], "sprite": {"sprite": "Vanity/Tools/Sponge",
                                                                                      "order": 30},
                "collider": {"size": [0.9, 0.8]},
                "behaviours": [{"type": "Vanity_Tool", "fields": {"cosmetic": "", "radius": 0.2, "amount": 0.5}}]})
    return out


def scene():
    mx, my, _, _ = MIRROR
    sound = lambda n, clip: {"name": n, "audio": {"clip": clip}}  # noqa: E731
    objects = [
        {"name": "Script", "behaviours": [{"type": "Vanity_Script", "fields": {"faces": list(FACES)}}]},
        {"name": "Background", "sprite": {"sprite": "Vanity/Wall", "order": 0}},
        {"name": "Mirror_Glass", "position": [mx, my], "sprite": {"sprite": "Vanity/Mirror_Glass", "order": 5}},
        {"name": "Mirror_Frame", "position": [mx, my], "sprite": {"sprite": "Vanity/Mirror_Frame", "order": 6}},
        *[face_objects(n, i) for i, n in enumerate(FACES)],
        {"name": "Desk", "position": [0, -1.45], "sprite": {"sprite": "Vanity/Desk", "order": 25}},
        {"name": "Tray", "position": [0, -2.85], "sprite": {"sprite": "Vanity/Tray", "order": 26}},
        {"name": "Back_Face", "position": [-2.3, -0.75], "sprite": {"sprite": "Vanity/Arrow", "order": 40,
                                                                    "flip_x": True},
         "collider": {"size": [0.9, 0.9]}, "button": {"message": "back_face", "target": "Script"}},
        {"name": "Next_Face", "position": [1.1, -0.75], "sprite": {"sprite": "Vanity/Arrow", "order": 40},
         "collider": {"size": [0.9, 0.9]}, "button": {"message": "next_face", "target": "Script"}},
        {"name": "Home", "position": [-2.15, 4.3], "sprite": {"sprite": "Vanity/Home", "order": 40},
         "collider": {"size": [1.0, 1.0]}, "button": {"message": "home", "target": "Script"}},
        *tool_objects(),
        {"name": "Indication1", "position": [0, 0], "sprite": {"sprite": "Blushon/Hand", "order": 90,
                                                               "enabled": False}},
        {"name": "Zone_Sparkles", "position": [0, 0],
         "particles": {"material": "Vanity/Sparkle", "rate": 0, "burst": 30, "lifetime": 0.9, "speed": [0.6, 1.8],
                       "size": [0.07, 0.15], "spread": 360, "direction": 90, "gravity": 0, "duration": 0.1,
                       "shape_radius": 0.25, "order": 60}},
        {"name": "Camera", "position": [2.15, 4.3], "sprite": {"sprite": "Vanity/Camera", "order": 40},
         "collider": {"size": [1.0, 1.0]}, "button": {"message": "camera_btn", "target": "Script"}},
        *strip_objects(),
        {"name": "Flash", "image": {"sprite": "Vanity/Flash", "order": 120, "color": [1, 1, 1, 0]}},
        {"name": "Pictures_Note", "position": [0, 3.45],
         "label": {"text": "Pictures cannot be kept", "size": 0.3, "color": [0.42, 0.25, 0.36, 1],
                   "outline": [1, 1, 1, 1], "enabled": False, "order": 110}},
        sound("Shutter_Sound", "camera_shutter"),
        sound("Chime_Sound", "vanity_chime"), sound("Pick_Sound", "pick_up"), sound("Put_Sound", "put_down"),
        sound("Swish_Sound", "mirror_swish"),
    ]
    return objects


def dump_scene(objects):
    lines = ",\n".join("    " + json.dumps(o, separators=(", ", ": ")) for o in objects)
    return '{\n  "objects": [\n' + lines + "\n  ],\n  \"tweens\": []\n}\n"


def main():
    out = {"Wall": wall(), "Mirror_Glass": mirror_glass(), "Mirror_Frame": mirror_frame(), "Desk": desk(),
           "Tray": tray(),
           "Arrow": arrow_button(), "Home": home_button(), "Try_On": try_on_button(),
           "Mirror_Button": mirror_button(), "Tools/Sponge": sponge(),
           "Camera": camera_button(), "Photo": photo_frame(360, 430, 16, 40), "Flash": flash()}
    for n in FACES:
        out[f"Faces/{n}/Head"] = head(n)
        out[f"Faces/{n}/Eyes"] = eyes(n, False)
        out[f"Faces/{n}/Eyes_Closed"] = eyes(n, True)
        out[f"Faces/{n}/Mouth"] = mouth(n, False)
        out[f"Faces/{n}/Mouth_Smile"] = mouth(n, True)
        out[f"Faces/{n}/Hand"] = hand(n)
    for name, kind, (bw, bh, grad) in TOOLS:
        out[f"Tools/{name}"] = handle(bw, bh, grad)
        out[f"Tools/{name}_Tip"] = tip(kind)
    for path, text in out.items():
        write(os.path.join(SPRITES, path + ".svg"), text)
    write(os.path.join("content", "materials", "Vanity", "Sparkle.json"),
          json.dumps({"color": [1.0, 0.93, 0.55, 1.0]}) + "\n")
    write(os.path.join("content", "scenes", "Vanity.json"), dump_scene(scene()))


if __name__ == "__main__":
    main()
