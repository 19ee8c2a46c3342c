# SPDX-License-Identifier: MIT
"""The formats of the page's own platform, from the platforms' description (cmake/platforms.json)
that the page imports: their widths and, in C99 hexadecimal notation, their extremes; and what
the command reads and writes (cmake/command.json): its sizes, messages and argument limit; and
the facts an inspection shows (cmake/inspection.json)."""

import json
from pathlib import Path

CMAKE = Path(__file__).resolve().parents[2] / "cmake"
DESCRIPTION = json.loads((CMAKE / "platforms.json").read_text())
COMMAND = json.loads((CMAKE / "command.json").read_text())
INSPECTION = json.loads((CMAKE / "inspection.json").read_text())
# The facts an inspector shows: [name, element, data attribute or None for its text].
SHOWN_FACTS = [[fact["name"], fact["element"], fact.get("attribute")] for fact in INSPECTION["facts"] if "element" in fact]
# The platform whose C library the page's module runs.
PAGE_PLATFORM = DESCRIPTION["page_platform"]


def target_named(triplet):
    """The description of a target."""
    return next(t for t in DESCRIPTION["targets"] if t["triplet"] == triplet)


def format_of(size, triplet=PAGE_PLATFORM):
    """The description's format of a size (f, d or ld) on a target."""
    name = target_named(triplet)["sizes"][size]["format"]
    return next(f for f in DESCRIPTION["formats"] if f["name"] == name)


def size_of(size, triplet=PAGE_PLATFORM):
    """The sizeof of a size on a target."""
    return target_named(triplet)["sizes"][size]["sizeof"]


def fraction_hex(bits):
    """bits ones after a binary point, as hexadecimal digits (padded with zero bits)."""
    digits = -(-bits // 4)
    return format(((1 << bits) - 1) << (4 * digits - bits), "x").zfill(digits)


def extremes(form):
    """The smallest subnormal, the largest subnormal, the smallest normal and the largest finite
    value of an IEEE interchange format."""
    p, low, high = form["precision"], form["min_exponent"], form["max_exponent"]
    fraction = fraction_hex(p - 1)
    return {"smallest": f"0x1p{low - p}", "largest_subnormal": f"0x0.{fraction}p{low - 1}",
            "smallest_normal": f"0x1p{low - 1}", "largest": f"0x1.{fraction}p{high - 1}"}


SIZES = tuple(size["selector"] for size in COMMAND["sizes"])
LONGEST_ARGUMENT = COMMAND["longest_argument"]
# The words the command's message of a value out of range opens with, before its parenthesis.
OUT_OF_RANGE_OPENING = COMMAND["messages"]["out_of_range"].split(" (")[0]
BITS = {size: format_of(size)["bits"] for size in SIZES}
EXPONENT_BITS = {size: format_of(size)["exponent_bits"] for size in SIZES}
EXTREMES = {size: extremes(format_of(size)) for size in SIZES}
