#!/usr/bin/env python3
"""Draws Velsaro's background pictures and program icon.

Standard library only and deterministic: every run writes the same bytes. The outputs are
committed next to this script; the build embeds them and never runs it.

    python3 resources/generate_pictures.py           rewrite the pictures and the icon
    python3 resources/generate_pictures.py --check   exit 1 if a committed file differs

Backgrounds are 8-bit Windows bitmaps (256-colour palette, uncompressed). Every palette colour
is dark enough for white labels to stay readable on it. The icon is a 32x32 image in 16
colours, written as a 4-bit bitmap, as a PNG and as an ICO; palette entry 0 (the corners
outside the rounded ground) is transparent in the PNG and the ICO, which can say so.
"""

import functools
import math
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

# --------------------------------------------------------------------------------------------
# File formats


def _pack_row(indices, bits):
    if bits == 8:
        return bytes(indices)
    if bits == 4:
        padded = list(indices) + [0] * (len(indices) % 2)
        return bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    raise ValueError(f"unsupported depth {bits}")


def _bmp_palette(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def _bmp_pixels(rows, bits):
    """Rows bottom-up, each padded to a multiple of 4 bytes."""
    width = len(rows[0])
    row_size = (width * bits + 31) // 32 * 4
    return b"".join(_pack_row(row, bits).ljust(row_size, b"\0") for row in reversed(rows))


def bmp_bytes(rows, palette, bits):
    """An uncompressed, palette-based Windows bitmap; rows are lists of indices, top row first."""
    if len(palette) != 1 << bits:
        raise ValueError("the palette must fill the depth")
    width, height = len(rows[0]), len(rows)
    pixels = _bmp_pixels(rows, bits)
    offset = 14 + 40 + 4 * len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info_header = struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, len(palette), 0
    )
    return file_header + info_header + _bmp_palette(palette) + pixels


def png_bytes(rows, palette, bits, transparent_index=None):
    """A palette PNG (colour type 3) without filters, time stamp or other varying data."""
    width, height = len(rows[0]), len(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0)
    plte = b"".join(bytes(colour) for colour in palette)
    raw = b"".join(b"\0" + _pack_row(row, bits) for row in rows)
    chunks = chunk(b"IHDR", header) + chunk(b"PLTE", plte)
    if transparent_index is not None:
        alpha = bytes(0 if i == transparent_index else 255 for i in range(transparent_index + 1))
        chunks += chunk(b"tRNS", alpha)
    chunks += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


def ico_bytes(rows, palette, bits, transparent_index):
    """An icon file with one image: colour bitmap plus the 1-bit mask of transparent pixels."""
    width, height = len(rows[0]), len(rows)
    colours = _bmp_pixels(rows, bits)
    mask_rows = [[1 if i == transparent_index else 0 for i in row] for row in rows]
    mask_size = (width + 31) // 32 * 4
    mask = b"".join(
        int("".join(map(str, row)), 2).to_bytes(width // 8, "big").ljust(mask_size, b"\0")
        for row in reversed(mask_rows)
    )
    info_header = struct.pack(
        "<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0, len(colours) + len(mask), 0, 0, 0, 0
    )
    image = info_header + _bmp_palette(palette) + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, len(palette) % 256, 0, 1, bits,
                        len(image), 6 + 16)
    return directory + entry + image


# --------------------------------------------------------------------------------------------
# Colours and fields


def gradient(stops, size=256):
    """A cyclic palette through the colour stops, evenly spaced, linearly blended."""
    palette = []
    for i in range(size):
        position = i * len(stops) / size
        k = int(position)
        t = position - k
        a, b = stops[k], stops[(k + 1) % len(stops)]
        palette.append(tuple(round(a[c] + (b[c] - a[c]) * t) for c in range(3)))
    return palette


def _hash(ix, iy, seed):
    """A lattice value in [0, 1), from integer mixing only."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 4294967296.0


@functools.lru_cache(maxsize=None)
def _cell(ix, iy, seed):
    """The lattice values at the four corners of a cell."""
    return (_hash(ix, iy, seed), _hash(ix + 1, iy, seed),
            _hash(ix, iy + 1, seed), _hash(ix + 1, iy + 1, seed))


def value_noise(x, y, seed):
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b, c, d = _cell(ix, iy, seed)
    top = a + (b - a) * sx
    bottom = c + (d - c) * sx
    return top + (bottom - top) * sy


def fbm(x, y, seed, octaves=4):
    """Fractal noise in [0, 1): octaves of value noise, each half as strong and twice as fine."""
    total, amplitude, norm = 0.0, 1.0, 0.0
    for octave in range(octaves):
        total += amplitude * value_noise(x, y, seed + 101 * octave)
        norm += amplitude
        amplitude *= 0.5
        x, y = x * 2.0 + 17.3, y * 2.0 + 5.9
    return total / norm


def render(width, height, field):
    """Palette indices of a field whose values wrap around the (cyclic) palette."""
    return [[int((field(x, y) % 1.0) * 256) % 256 for x in range(width)] for y in range(height)]


# --------------------------------------------------------------------------------------------
# Backgrounds: each its own texture and palette, mid-to-dark so that white text stays readable


def plasma(x, y):
    """Main window: soft plasma of crossing sine waves."""
    v = (
        math.sin(x / 17.0)
        + math.sin(y / 9.0 + x / 31.0)
        + math.sin((x + 2 * y) / 23.0)
        + math.sin(math.hypot(x - 170, y - 35) / 10.0)
    )
    return (v + 4.0) / 8.0 * 1.5


def ripples(x, y):
    """Encoder: interference of circular waves, slightly bent by noise."""
    wx = x + 14.0 * (fbm(x / 70.0, y / 70.0, 11, 3) - 0.5)
    wy = y + 14.0 * (fbm(x / 70.0, y / 70.0, 12, 3) - 0.5)
    v = (
        math.sin(math.hypot(wx - 60, wy - 40) / 7.0)
        + math.sin(math.hypot(wx - 330, wy - 70) / 8.0)
        + math.sin(math.hypot(wx - 210, wy - 260) / 9.0)
    )
    return (v + 3.0) / 6.0


def smoke(x, y):
    """Decoder: warped fractal noise, like smoke."""
    qx = fbm(x / 90.0, y / 90.0, 21)
    qy = fbm(x / 90.0 + 5.2, y / 90.0 + 1.3, 22)
    return fbm(x / 90.0 + 3.0 * qx, y / 90.0 + 3.0 * qy, 23) * 2.5


def marble(x, y):
    """Password window: veined marble."""
    return 0.5 + 0.5 * math.sin(x / 22.0 + y / 45.0 + 9.0 * fbm(x / 60.0, y / 60.0, 31))


def aurora(x, y):
    """About box: tall curtains of light."""
    bend = 40.0 * fbm(y / 90.0, 0.5, 42)
    n = fbm((x + bend) / 18.0, y / 140.0, 41)
    return n * 1.8 + y / 400.0


BACKGROUNDS = [
    # name, size, field, colour stops (cyclic)
    ("fond_crypt", (300, 100), plasma,
     [(14, 24, 64), (22, 86, 112), (46, 58, 128), (16, 44, 86)]),
    ("fond_encode", (393, 224), ripples,
     [(8, 34, 64), (12, 84, 96), (34, 108, 96), (20, 56, 108)]),
    ("fond_decode", (393, 224), smoke,
     [(44, 6, 22), (128, 24, 52), (96, 30, 118), (52, 14, 76)]),
    ("fond_pass", (279, 120), marble,
     [(36, 24, 12), (104, 68, 28), (70, 46, 22), (30, 22, 20)]),
    ("fond_about", (298, 213), aurora,
     [(6, 26, 34), (18, 92, 74), (44, 52, 116), (12, 22, 44)]),
]

# --------------------------------------------------------------------------------------------
# Program icon: a golden key across a blue rounded square

ICON_SIZE = 32
ICON_PALETTE = [
    (192, 192, 192),  # 0 outside the ground (transparent in the PNG and the ICO)
    (20, 16, 8),  # 1 key outline
    (28, 38, 104),  # 2 ground, dark
    (42, 64, 150),  # 3 ground
    (64, 100, 192),  # 4 ground, light
    (104, 144, 224),  # 5 ground, highlight
    (14, 18, 56),  # 6 shadow of the key
    (150, 94, 12),  # 7 gold, dark
    (218, 160, 32),  # 8 gold
    (250, 214, 92),  # 9 gold, light
    (255, 255, 255),  # 10 glint
    (10, 14, 48),  # 11 border of the ground
    (0, 0, 0),  # 12 to 15: unused
    (0, 0, 0),
    (0, 0, 0),
    (0, 0, 0),
]
_BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def _inside_ground(x, y, radius=6):
    """Whether a pixel lies in the rounded square that fills the icon."""
    cx = min(max(x + 0.5, radius), ICON_SIZE - radius)
    cy = min(max(y + 0.5, radius), ICON_SIZE - radius)
    return math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius


def _inside_key(x, y):
    """The key lies on the diagonal: ring at the top left, bit at the bottom right."""
    px, py = x + 0.5 - 11.0, y + 0.5 - 11.0
    along = (px + py) / math.sqrt(2.0)  # from the ring's centre towards the bit
    across = (px - py) / math.sqrt(2.0)
    ring = 3.2 <= math.hypot(px, py) <= 7.4
    shaft = 5.0 <= along <= 20.0 and abs(across) <= 1.7
    teeth = (12.0 <= along <= 14.6 or 16.6 <= along <= 20.0) and 1.7 <= across <= 5.4
    return ring or shaft or teeth


def icon_rows():
    n = ICON_SIZE
    key = [[_inside_key(x, y) for x in range(n)] for y in range(n)]

    def is_key(x, y):
        return 0 <= x < n and 0 <= y < n and key[y][x]

    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            if not _inside_ground(x, y):
                row.append(0)
            elif not _inside_ground(x - 1, y) or not _inside_ground(x + 1, y) or \
                    not _inside_ground(x, y - 1) or not _inside_ground(x, y + 1):
                row.append(11)
            elif is_key(x, y):
                if not is_key(x - 1, y - 1) or not is_key(x, y - 1) or not is_key(x - 1, y):
                    row.append(9)
                elif not is_key(x + 1, y + 1) or not is_key(x, y + 1) or not is_key(x + 1, y):
                    row.append(7)
                else:
                    row.append(8)
            elif any(is_key(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                row.append(1)
            elif is_key(x - 2, y - 2) or is_key(x - 1, y - 2) or is_key(x - 2, y - 1):
                row.append(6)
            else:
                # Light from the top left, dithered between four blues.
                light = 1.0 - (x + y) / (2.0 * n)
                level = light * 3.0 + (_BAYER[y % 4][x % 4] + 0.5) / 16.0 - 0.5
                row.append(2 + min(3, max(0, int(level + 0.5))))
        rows.append(row)
    # A glint on the ring.
    rows[6][7] = 10
    return rows


# --------------------------------------------------------------------------------------------


def outputs():
    """Every file this script writes: path relative to resources/, then its bytes."""
    files = {}
    for name, (width, height), field, stops in BACKGROUNDS:
        rows = render(width, height, field)
        files[f"pictures/{name}.bmp"] = bmp_bytes(rows, gradient(stops), 8)
    rows = icon_rows()
    files["icon/velsaro.bmp"] = bmp_bytes(rows, ICON_PALETTE, 4)
    files["icon/velsaro.png"] = png_bytes(rows, ICON_PALETTE, 4, transparent_index=0)
    files["icon/velsaro.ico"] = ico_bytes(rows, ICON_PALETTE, 4, transparent_index=0)
    return files


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for relative, data in outputs().items():
        path = HERE / relative
        if check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(relative)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            print(f"wrote {relative} ({len(data)} bytes)")
    if stale:
        print("out of date, run generate_pictures.py: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
