#!/usr/bin/env python3
"""Draws the snake game's repeating pictures: each shape and blink frame in each colour, and the arrows.

The pictures are committed; run this after changing a colour or a shape. Cells are 140 units wide.
"""
import math
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "resources/UI/ColorFill/art"
NAVY = "#23284A"
# Dark enough for the number of every colour.
NUMBER_GROUND = "#12142B"

# Each snake has a pattern of its own, so that colour is not the only way to tell them apart.
# None of them points anywhere, or it would be taken for an arrow.
STROKED = 'fill="none" stroke-width="8" d='
SNAKES = {
    "black": ("#5A6095", '<path d="M0-19L5-5 19 0 5 5 0 19-5 5-19 0-5-5z"/>'),
    "blue": ("#3D8BFD", '<circle r="14"/>'),
    "cyan": ("#43D3EA", f'<path {STROKED}"M0-26q12 13 0 26t0 26"/>'),
    "green1": ("#17A589", '<rect x="-12" y="-12" width="24" height="24" rx="3"/>'),
    "green": ("#86CB3C", '<path d="M-19 0L0-16 19 0 0 16z"/>'),
    "orange": ("#FF9440", '<rect x="-7" y="-29" width="14" height="58" rx="7"/>'),
    "pink": ("#F884BF", '<path d="M0 15C-28-4-10-24 0-9 10-24 28-4 0 15z"/>'),
    "purple": ("#9B63F0", '<circle r="13" fill="none" stroke-width="7"/>'),
    "red": ("#F0564F", f'<path {STROKED}"M-12-12L12 12M12-12L-12 12"/>'),
    "yellow": ("#FFC93C", '<circle cy="-15" r="9"/><circle cy="15" r="9"/>'),
}
# As in face.svg.
EYES = ((33, 39), (33, 101))
EYE_RADIUS = 17

SIDES = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}


def write(name, *parts):
    lines = "".join(f"  {part}\n" for part in parts if part)
    (ART / f"{name}.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="0 0 140 140"'
        f' stroke-linejoin="round">\n{lines}</svg>\n')


def darker(colour):
    return "#" + "".join(f"{round(int(colour[at:at + 2], 16) * 0.76):02X}" for at in (1, 3, 5))


def draw_snake(name, colour, motif):
    edge = darker(colour)

    def body(path):
        return (f'<path d="{path}" fill="none" stroke="{edge}" stroke-width="92"/>'
                f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="80"/>')

    def spot(x, y, degrees=0, scale=1):
        return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({degrees}) scale({scale})" fill="#fff" stroke="#fff"'
                f' stroke-width="2" stroke-linecap="round" opacity=".55">{motif}</g>')

    def disc(radius, fill):
        return f'<circle cx="70" cy="70" r="{radius}" fill="{fill}"/>'

    number = disc(33, NUMBER_GROUND)
    tail = "M-9 27H20C58 27 84 52 112 34Q124 28 121 42C112 88 70 113 20 113H-9"
    shapes = (
        (disc(60, edge), disc(54, colour), number),
        (f'<path d="{tail}" fill="{colour}" stroke="{edge}" stroke-width="6"/>', spot(35, 70), spot(84, 68, -25, 0.5)),
        (body("M-2 70H16A54 54 0 0 1 70 124V142"), spot(30, 71, 15), spot(69, 110, 75)),
        (body("M-2 70H142"), spot(35, 70), spot(105, 70)),
        (disc(60, edge), body("M70 70H142"), disc(54, colour), number),
    )
    for shape, parts in enumerate(shapes):
        write(f"snakes/{name}_{shape}", *parts)
    write(f"snakes/{name}_tile", f'<rect x="5" y="5" width="130" height="130" rx="24" fill="{colour}" opacity=".25"/>')
    for frame in (1, 2, 3):
        write(f"snakes/{name}_fps_{frame}", *(eyelid(x, y, frame, colour) for x, y in EYES))


def eyelid(x, y, frame, colour):
    paint = f'fill="{colour}" stroke="{NAVY}" stroke-width="3"'
    if frame == 3:
        return (f'<circle cx="{x}" cy="{y}" r="{EYE_RADIUS}" {paint}/><path d="M{x + 4} {y - 9}q-14 9 0 18"'
                f' fill="none" stroke="{NAVY}" stroke-width="4" stroke-linecap="round"/>')
    reach = -5 if frame == 1 else 5
    half = math.sqrt(EYE_RADIUS ** 2 - reach ** 2)
    return f'<path d="M{x + reach} {y - half:.1f}a{EYE_RADIUS} {EYE_RADIUS} 0 {frame - 1} 0 0 {2 * half:.1f}z" {paint}/>'


def draw_arrow(name, entry, way_out):
    """The suffix 1 lies on an empty cell, 2 on a snake, and none is the editor's."""
    (in_x, in_y), (out_x, out_y) = SIDES[entry], SIDES[way_out]

    def at(inwards, outwards):
        return f"{70 + in_x * inwards + out_x * outwards} {70 + in_y * inwards + out_y * outwards}"

    if name == "arrow":
        path = "M70 42V96M50 78L70 98 90 78"
    else:
        path = f"M{at(32, -18)}L{at(8, -18)}Q{at(-12, -18)} {at(-12, 2)}L{at(-12, 28)}M{at(-29, 13)}L{at(-12, 30)} {at(5, 13)}"

    def stroke(colour, width):
        return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'

    write(f"marks/{name}", stroke("#fff", 21), stroke(NAVY, 12))
    write(f"marks/{name}1", stroke("var(--ink)", 12))
    write(f"marks/{name}2", stroke(NAVY, 18), stroke("#fff", 10))


for snake, (body_colour, pattern) in SNAKES.items():
    draw_snake(snake, body_colour, pattern)
draw_arrow("arrow", "up", "down")
for vertical in ("up", "down"):
    for horizontal in ("left", "right"):
        draw_arrow(f"{vertical}-{horizontal}", vertical, horizontal)
        draw_arrow(f"{horizontal}-{vertical}", horizontal, vertical)
