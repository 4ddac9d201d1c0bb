#!/usr/bin/env python3
"""Draws the hub's sprites that show a volume, the settings popup's taller card, and the glow
of a newly unlocked cosmetic.

Writes
- content/sprites/Selection/Music_Volume_0..4.svg, Effects_Volume_0..4.svg: a pill with a note
  (the music) or a sparkle (the sounds) and four bars rising left to right, as many filled as the
  volume's step; at 0 the icon is crossed out;
- content/sprites/Selection/Setting_Card.svg: the card with three boxes: the toggles, the two
  volumes, the links;
- content/sprites/Selection/Unlock_Glow.svg: a soft golden halo a little larger than a hub card
  (3.6 x 3.3), drawn behind it;
- content/sprites/Celebration/: the celebration after the last cosmetic: a wall, a shelf, a
  banner with a star, and the five cosmetics as the child made them (a blush compact, an eye
  shadow jar of pressed powder, a lipstick, a mascara tube, a nail-polish bottle), each about
  one world unit tall, standing on their bottom edge at local y -0.5.

Run from the repository root: python3 tools/art/hub_art.py
Standard library only; the output is committed, so the game never runs this.
"""

import os

SPRITES = os.path.join("content", "sprites")
INK = "#6B3F5C"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}{body}</svg>\n'


NOTE = (f'<g transform="translate(20 18)"><path d="M26 8 L52 2 L52 46" fill="none" stroke="{INK}" stroke-width="6" '
        'stroke-linecap="round" stroke-linejoin="round"/><path d="M26 8 L26 54" stroke="' + INK + '" stroke-width="6" '
        f'stroke-linecap="round"/><ellipse cx="18" cy="56" rx="11" ry="8" fill="{INK}"/>'
        f'<ellipse cx="44" cy="48" rx="11" ry="8" fill="{INK}"/></g>')
SPARKLE = (f'<g transform="translate(54 55)"><path d="M0 -34 Q6 -6 34 0 Q6 6 0 34 Q-6 6 -34 0 Q-6 -6 0 -34 Z" '
           f'fill="#FFD45C" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
           '<circle cx="24" cy="-24" r="6" fill="#FFD45C" stroke="' + INK + '" stroke-width="3"/></g>')


def volume(icon, face, edge, step):
    defs = (f'<linearGradient id="f" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFFFFF"/>'
            f'<stop offset="1" stop-color="{face}"/></linearGradient>')
    body = (f'<rect x="6" y="10" width="188" height="96" rx="48" fill="{edge}" opacity="0.35"/>'
            f'<rect x="6" y="6" width="188" height="96" rx="48" fill="url(#f)" stroke="{edge}" stroke-width="6"/>'
            + icon)
    for i in range(4):
        h = 22 + 14 * i
        x = 106 + 20 * i
        fill = edge if i < step else "#E9E1F2"
        body += f'<rect x="{x}" y="{84 - h}" width="14" height="{h}" rx="6" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
    if step == 0:
        body += (f'<path d="M26 22 L84 86" stroke="#F2679F" stroke-width="9" stroke-linecap="round"/>')
    return svg(200, 112, body, defs)


def card():
    defs = ('<linearGradient id="card" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FFEFF6"/></linearGradient>'
            '<linearGradient id="band" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFA9CB"/>'
            '<stop offset="1" stop-color="#F2679F"/></linearGradient>')
    body = ('<rect x="8" y="18" width="484" height="696" rx="50" fill="#7E5CC4" opacity="0.3"/>'
            '<rect x="6" y="6" width="488" height="700" rx="50" fill="url(#card)" stroke="#B493EC" stroke-width="10"/>'
            '<rect x="40" y="26" width="420" height="70" rx="35" fill="url(#band)" stroke="#D9578D" stroke-width="5"/>'
            '<rect x="64" y="34" width="372" height="16" rx="8" fill="#FFFFFF" opacity="0.35"/>'
            '<rect x="32" y="120" width="436" height="172" rx="34" fill="#F3EBFF" stroke="#E0D0FA" stroke-width="4"/>'
            '<rect x="32" y="308" width="436" height="146" rx="34" fill="#EAFBF3" stroke="#C6EEDC" stroke-width="4"/>'
            '<rect x="32" y="470" width="436" height="176" rx="34" fill="#FFF1E8" stroke="#FFDCC8" stroke-width="4"/>'
            '<g fill="#FFB3D0"><path d="M250 664 Q244 652 236 658 Q230 664 238 672 L250 682 L262 672 '
            'Q270 664 264 658 Q256 652 250 664 Z"/></g>'
            '<g fill="#C9B2F5"><circle cx="206" cy="668" r="6"/><circle cx="294" cy="668" r="6"/>'
            '<circle cx="180" cy="670" r="4"/><circle cx="320" cy="670" r="4"/></g>')
    return svg(500, 712, body, defs)


def glow():
    defs = ('<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0.62" stop-color="#FFE27A"/>'
            '<stop offset="0.8" stop-color="#FFB3D0" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#FFB3D0" stop-opacity="0"/></radialGradient>')
    body = '<rect x="0" y="0" width="440" height="410" rx="90" fill="url(#g)"/>'
    return svg(440, 410, body, defs)


def celebration():
    out = {}
    out["Wall"] = svg(580, 1020, ('<rect x="0" y="0" width="580" height="1020" fill="url(#w)"/>'
                                  + "".join(f'<circle cx="{x}" cy="{y}" r="10" fill="#FFFFFF" opacity="0.45"/>'
                                            for x in range(30, 580, 80) for y in range(40, 1020, 90))),
                      '<linearGradient id="w" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFE6F2"/>'
                      '<stop offset="1" stop-color="#EEE2FF"/></linearGradient>')
    out["Shelf"] = svg(540, 60, f'<rect x="4" y="8" width="532" height="30" rx="12" fill="#F7B5CB" stroke="{INK}" '
                                f'stroke-width="5"/><rect x="40" y="38" width="26" height="18" fill="{INK}"/>'
                                f'<rect x="474" y="38" width="26" height="18" fill="{INK}"/>'
                                '<rect x="20" y="14" width="480" height="6" rx="3" fill="#FFFFFF" opacity="0.5"/>')
    out["Banner"] = svg(460, 160, f'<path d="M20 40 L440 40 L410 90 L440 140 L20 140 L50 90 Z" fill="#FF8FB8" '
                                  f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
                                  f'<path d="M230 6 L246 48 L290 50 L255 76 L268 118 L230 94 L192 118 L205 76 '
                                  f'L170 50 L214 48 Z" fill="#FFD45C" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    o = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"'
    out["Blushon"] = svg(120, 100, f'<ellipse cx="60" cy="62" rx="54" ry="32" fill="#F2A7C3" {o}/>'
                                   f'<ellipse cx="60" cy="56" rx="40" ry="20" fill="#FF7FA8" {o}/>'
                                   '<ellipse cx="48" cy="50" rx="12" ry="5" fill="#FFFFFF" opacity="0.6"/>')
    out["EyeShade"] = svg(110, 100, f'<path d="M10 24 L10 84 Q10 96 22 96 L88 96 Q100 96 100 84 L100 24 Z" '
                                    f'fill="#B48CF0" {o}/><ellipse cx="55" cy="24" rx="45" ry="12" fill="#D2B8FA" {o}/>'
                                    '<path d="M10 50 L100 50 M10 72 L100 72" stroke="#8E66D0" stroke-width="3" opacity="0.5"/>')
    out["Lipstick"] = svg(60, 100, f'<path d="M16 44 L16 20 Q30 2 44 12 L44 44 Z" fill="#FF5C8A" {o}/>'
                                   f'<rect x="10" y="42" width="40" height="22" rx="4" fill="#FFD56B" {o}/>'
                                   f'<rect x="6" y="62" width="48" height="34" rx="6" fill="#F2679F" {o}/>')
    out["Mascara"] = svg(50, 100, f'<rect x="12" y="4" width="26" height="34" rx="10" fill="#4A3A5C" {o}/>'
                                  f'<rect x="8" y="36" width="34" height="60" rx="12" fill="#9B7BE0" {o}/>'
                                  '<rect x="16" y="46" width="6" height="40" rx="3" fill="#FFFFFF" opacity="0.5"/>')
    out["NailPolish"] = svg(70, 100, f'<rect x="24" y="4" width="22" height="36" rx="6" fill="#4A3A5C" {o}/>'
                                     f'<rect x="8" y="38" width="54" height="58" rx="14" fill="#FF8FB8" {o}/>'
                                     '<rect x="16" y="48" width="8" height="36" rx="4" fill="#FFFFFF" opacity="0.55"/>')
    return out


def main():
    out = {"Selection/Setting_Card": card(), "Selection/Unlock_Glow": glow()}
    for step in range(5):
        out[f"Selection/Music_Volume_{step}"] = volume(NOTE, "#CFF5E4", "#3CC58E", step)
        out[f"Selection/Effects_Volume_{step}"] = volume(SPARKLE, "#FFE9B8", "#F2A33A", step)
    out.update({"Celebration/" + name: text for name, text in celebration().items()})
    for name, text in out.items():
        path = os.path.join(SPRITES, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(text)


if __name__ == "__main__":
    main()
