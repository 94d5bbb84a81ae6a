#!/usr/bin/env python3
"""Draws the images compiled into the client (logo, padlock, status icons).

Each image is drawn eight times larger with ImageMagick's vector primitives and then
box-filtered down to its final size, which gives clean anti-aliased edges at 17 pixels.
The results are 8-bit RGBA PNGs without time stamps, so running this again gives the
same bytes. Needs ImageMagick (`convert`) and the DejaVu fonts.

    tools/images/make_client_images.py [output directory, default client/widgets/images]
"""

import os
import subprocess
import sys

SCALE = 8
LOGO_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
ICON_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def s(v):
    """A coordinate of the final image in the large drawing."""
    return round(v * SCALE, 2)


def pts(*coords):
    return " ".join("%s,%s" % (s(x), s(y)) for x, y in coords)


def render(path, width, height, draw_args):
    """Draws on a transparent canvas SCALE times larger, then shrinks to width x height."""
    cmd = ["convert", "-size", "%dx%d" % (width * SCALE, height * SCALE), "xc:none"]
    cmd += draw_args
    cmd += ["-filter", "Box", "-resize", "%dx%d!" % (width, height),
            "-strip", "-define", "png:exclude-chunks=date,time",
            "-define", "png:color-type=6", "-define", "png:bit-depth=8", "PNG32:" + path]
    subprocess.run(cmd, check=True)


def shape(fill, stroke, width, primitive):
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", str(s(width)), "-draw", primitive]


def logo(path):
    # The game's name in white; a soft dark shadow keeps it legible on any backdrop.
    size = s(27)
    text = "Gloamreach"
    common = ["-font", LOGO_FONT, "-pointsize", str(size), "-gravity", "center"]
    draw = ["(", "-size", "%dx%d" % (192 * SCALE, 43 * SCALE), "xc:none"] + common + [
        "-fill", "rgba(0,0,0,0.85)", "-annotate", "+%s+%s" % (s(1.5), s(1.5)), text,
        "-blur", "0x%s" % s(1.2), ")", "-composite"]
    draw += common + ["-fill", "white", "-stroke", "rgba(0,0,0,0.6)", "-strokewidth", str(s(0.6)),
                      "-annotate", "+0-%s" % s(0.5), text]
    render(path, 192, 43, draw)


def padlock(path):
    gold = "#e8b830"
    dark = "#3a2a08"
    draw = ["-fill", "none", "-stroke", dark, "-strokewidth", str(s(3.4)),
            "-draw", "path 'M %s,%s L %s,%s A %s,%s 0 0,1 %s,%s L %s,%s'" % (
                s(6), s(10), s(6), s(7), s(4.5), s(4.5), s(15), s(7), s(15), s(10)),
            "-stroke", "#d0d0d8", "-strokewidth", str(s(1.8)),
            "-draw", "path 'M %s,%s L %s,%s A %s,%s 0 0,1 %s,%s L %s,%s'" % (
                s(6), s(10), s(6), s(7), s(4.5), s(4.5), s(15), s(7), s(15), s(10))]
    draw += shape(gold, dark, 1.0, "roundrectangle %s,%s %s,%s %s,%s" % (
        s(3), s(9.5), s(18), s(19.5), s(2), s(2)))
    draw += shape("#f8dc70", "none", 0, "rectangle %s,%s %s,%s" % (s(4.5), s(11), s(16.5), s(12)))
    draw += shape(dark, "none", 0, "circle %s,%s %s,%s" % (s(10.5), s(13.8), s(10.5), s(15.4)))
    draw += shape(dark, "none", 0, "polygon " + pts((9.7, 14.5), (11.3, 14.5), (12, 17.8), (9, 17.8)))
    render(path, 21, 21, draw)


def unwield(path):
    # A sword struck through by a red "no" sign: nothing in hand.
    dark = "#181818"
    red = "#e82828"
    draw = ["-fill", "none", "-stroke", red, "-strokewidth", str(s(1.5)),
            "-draw", "circle %s,%s %s,%s" % (s(8.5), s(8.5), s(8.5), s(1.4))]
    draw += shape("#f0f4fc", dark, 0.7, "polygon " + pts((13.2, 1.8), (15.2, 1.8), (15.2, 3.8),
                                                        (7.6, 11.4), (5.6, 9.4)))
    draw += shape("#e0b040", dark, 0.7, "polygon " + pts((3.4, 8.6), (4.6, 7.4), (9.6, 12.4), (8.4, 13.6)))
    draw += shape("#a06830", dark, 0.6, "polygon " + pts((5.4, 11.0), (6.9, 12.5), (3.6, 15.8), (2.1, 14.3)))
    draw += ["-fill", "none", "-stroke", red, "-strokewidth", str(s(1.5)),
             "-draw", "line %s,%s %s,%s" % (s(3.6), s(3.6), s(13.4), s(13.4))]
    render(path, 17, 17, draw)


def sleep(path):
    # A crescent moon with a small "z".
    draw = ["-fill", "#f0e090", "-stroke", "#504010", "-strokewidth", str(s(0.7)),
            "-draw", "path 'M %s,%s A %s,%s 0 1,0 %s,%s A %s,%s 0 1,1 %s,%s Z'" % (
                s(8.5), s(2.5), s(6.5), s(6.5), s(14.5), s(12.2), s(5.2), s(5.2), s(8.5), s(2.5))]
    draw += ["-font", ICON_FONT, "-pointsize", str(s(9)), "-fill", "#c8e4ff", "-stroke", "#102040",
             "-strokewidth", str(s(0.6)), "-annotate", "+%s+%s" % (s(10.0), s(8.0)), "z"]
    render(path, 17, 17, draw)


def burn(path):
    # A flame: red outside, yellow heart.
    outer = "path 'M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z'" % (
        s(8.5), s(1.0), s(10.5), s(5.0), s(15.0), s(7.0), s(14.0), s(11.5),
        s(13.3), s(14.6), s(11.0), s(16.0), s(8.5), s(16.0),
        s(4.2), s(16.0), s(1.8), s(12.0), s(4.6), s(7.2))
    inner = "path 'M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z'" % (
        s(8.7), s(6.5), s(10.0), s(9.0), s(12.3), s(10.5), s(11.3), s(13.3),
        s(10.6), s(15.1), s(6.2), s(15.3), s(6.0), s(12.4))
    draw = shape("#e83a10", "#401000", 0.8, outer)
    draw += shape("#ffa020", "none", 0, "path 'M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z'" % (
        s(8.6), s(4.0), s(10.2), s(7.0), s(13.6), s(8.6), s(12.6), s(12.4),
        s(11.9), s(15.2), s(5.6), s(15.4), s(5.2), s(11.6)))
    draw += shape("#fff070", "none", 0, inner)
    render(path, 17, 17, draw)


def shock(path):
    # A lightning bolt.
    bolt = pts((10.5, 0.8), (3.2, 9.6), (7.8, 9.6), (5.6, 16.2), (13.8, 6.6), (9.0, 6.6), (12.2, 0.8))
    draw = shape("#fff060", "#203060", 0.9, "polygon " + bolt)
    draw += shape("white", "none", 0, "polygon " + pts((10.6, 2.0), (5.2, 8.6), (6.6, 8.6), (11.4, 2.0)))
    render(path, 17, 17, draw)


def sicken(path):
    # A green drop of venom with two bubbles.
    drop = "path 'M %s,%s C %s,%s %s,%s %s,%s A %s,%s 0 1,1 %s,%s C %s,%s %s,%s %s,%s Z'" % (
        s(7.5), s(1.5), s(8.5), s(4.5), s(12.2), s(7.0), s(12.2), s(10.6),
        s(4.7), s(4.7), s(2.8), s(10.6), s(2.8), s(7.0), s(6.5), s(4.5), s(7.5), s(1.5))
    draw = shape("#58c830", "#103008", 0.8, drop)
    draw += shape("#b0f080", "none", 0, "circle %s,%s %s,%s" % (s(5.6), s(10.4), s(5.6), s(11.8)))
    draw += shape("#90e050", "#103008", 0.6, "circle %s,%s %s,%s" % (s(14.2), s(4.2), s(14.2), s(6.0)))
    draw += shape("#90e050", "#103008", 0.6, "circle %s,%s %s,%s" % (s(14.6), s(13.6), s(14.6), s(14.9)))
    render(path, 17, 17, draw)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "client", "images")
    os.makedirs(out, exist_ok=True)
    logo(os.path.join(out, "gloamreach_text_transparent_white.png"))
    padlock(os.path.join(out, "lock.png"))
    unwield(os.path.join(out, "unwield.png"))
    sleep(os.path.join(out, "sleep.png"))
    burn(os.path.join(out, "burn2.png"))
    shock(os.path.join(out, "shock2.png"))
    sicken(os.path.join(out, "sicken2.png"))


if __name__ == "__main__":
    main()
