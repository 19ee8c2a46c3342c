# SPDX-License-Identifier: MIT
"""The part `inspector`: every figure of each size's inspector for the reference's table of texts
(write_inspections TARGET), then walks in each size by the step buttons, Alt+Up and Alt+Down in
the box, and bit flips, from the smallest subnormal over the smallest normal and from the
largest finite value to infinity; and, at a phone's width, where the inspectors are closed until
a tap, every figure of each inspector tapped open for the same table."""

from page import SIZES, reference_lines, short
from platform_facts import BITS, EXPONENT_BITS, EXTREMES, SHOWN_FACTS


# Run in the page: what each size's inspector shows of each fact the inspection's record says it
# shows (arguments[1]: name, element, attribute or null for the element's text), by the names
# write_inspections gives too, with its bits as shown (data-bit and text of each button, in the
# order they stand).
INSPECTED = """
const [sizes, facts] = arguments;
const got = {};
for (const size of sizes) {
    const element = (part) => document.getElementById(`${size}-${part}`);
    const buttons = [...element('bits').querySelectorAll('[role="button"]')];
    got[size] = {
        order: buttons.map((b) => Number(b.dataset.bit)), bits: buttons.map((b) => b.textContent).join(''),
    };
    for (const [name, part, attribute] of facts) {
        got[size][name] = attribute === null ? element(part).textContent : element(part).getAttribute(`data-${attribute}`);
    }
}
return [got, document.getElementById('number').value];
"""


# Run in the page: a bit's button of a size clicked, as a script would; the box's text before.
FLIP = """
const [size, bit] = arguments;
const before = document.getElementById('number').value;
document.querySelector(`#${size}-bits [data-bit="${bit}"]`).click();
return before;
"""


def differences(got, want, fields):
    """The fields in which the page's inspector differs from the reference's line."""
    return [f"{name} {short(got[name])!r}, the reference {short(want[name])!r}"
            for name in fields if got[name] != want[name]]


def bit_picture(got, size):
    """What is wrong with the bits as shown: their order (the sign first) and their values."""
    wrong = []
    if got["order"] != list(range(BITS[size] - 1, -1, -1)):
        wrong.append(f"the bits stand in the order {got['order'][:6]}…, not from {BITS[size] - 1} down to 0")
    if got["bytes"] and got["bits"] != bin(int(got["bytes"], 16))[2:].zfill(BITS[size]):
        wrong.append(f"the bits show {short(got['bits'])}, the bytes {got['bytes']}")
    return wrong


# A walk in each size, one move a row: how it is made (a text typed, a step button, Alt and an
# arrow key in the box, every fraction bit flipped, the sign bit flipped), where it lands (an
# extreme of the size's format, platform_facts.EXTREMES, "0", "inf", or "-" and an extreme), and
# its name.
WALK = [
    ("type", "smallest", "smallest", "the smallest subnormal, typed"),
    ("step", "down", "0", "down from the smallest subnormal"),
    ("step", "up", "smallest", "up from zero"),
    ("flip_fraction", None, "largest_subnormal", "bit flips up to the largest subnormal"),
    ("alt", "alt_up", "smallest_normal", "Alt+Up from the largest subnormal"),
    ("alt", "alt_down", "largest_subnormal", "Alt+Down from the smallest normal"),
    ("type", "largest", "largest", "the largest finite value, typed"),
    ("step", "up", "inf", "up from the largest finite value"),
    ("step", "down", "largest", "down from infinity"),
    ("flip_sign", None, "-largest", "the sign bit of the largest flipped"),
]


def check_inspector(page, command, failures):
    """Every figure of every size's inspector for the reference's table of texts, then the walk
    in each size."""
    table = reference_lines(command)
    fields = [name for name in table[0] if name not in ("text", "size")]
    wanted = {}  # text -> size -> the reference's line
    for line in table:
        wanted.setdefault(line["text"], {})[line["size"]] = line
    page.open()
    for text, sizes in wanted.items():
        page.update(text)
        got, _ = page.script(INSPECTED, list(SIZES), SHOWN_FACTS)
        for size, want in sizes.items():
            for wrong in differences(got[size], want, fields) + bit_picture(got[size], size):
                failures.append(f"{text!r} {size}: the page shows {wrong}")
    print(f"inspector: {len(wanted)} texts, {len(table)} inspections of the reference checked")
    walker = Walker(page, wanted, fields, failures)
    for size in SIZES:
        for how, what, lands, name in WALK:
            walker.move(size, how, what)
            walker.at(size, lands, name, moved=how != "type")
    print(f"walks in f, d and ld: steps, Alt+Up and Alt+Down, and {walker.flips} bit flips")
    check_tapped_open(page, wanted, fields, failures)


# Run in the page: every inspector closed, as a narrow page has them until a tap.
CLOSE_ALL = """
for (const d of document.querySelectorAll('.inspector')) { d.open = false; }
"""


def check_tapped_open(page, wanted, fields, failures):
    """On a phone's screen, where the inspectors are closed until a tap and a closed one is
    drawn with only what its row shows: each size's inspector, tapped open after its text is
    shown, shows every figure of the reference's line, as an inspector open from the start does."""
    page.driver.resize(380, 800)
    page.open()
    if page.script("return [...document.querySelectorAll('.inspector')].some((d) => d.open)"):
        failures.append("at 380 px, an inspector is open before a tap")
    for text, sizes in wanted.items():
        page.script(CLOSE_ALL)
        page.update(text)
        for size in sizes:
            page.driver.click(f"#{size}-type")
        page.wait_shown(text)
        got, _ = page.script(INSPECTED, list(SIZES), SHOWN_FACTS)
        for size, want in sizes.items():
            for wrong in differences(got[size], want, fields) + bit_picture(got[size], size):
                failures.append(f"{text!r} {size}, tapped open at 380 px: the page shows {wrong}")
    print(f"inspector: {len(wanted)} texts with each inspector tapped open at 380 px, against the reference")


class Walker:
    """Moves in a size's inspector, each once the page has drawn where it lands, and what the
    page must show there: the reference's line for the text it lands on."""

    def __init__(self, page, wanted, fields, failures):
        self.page = page
        self.wanted = wanted
        self.fields = fields
        self.failures = failures
        self.flips = 0  # the bits flipped in all

    def move(self, size, how, what):
        if how == "type":
            self.page.update(EXTREMES[size][what])
        elif how == "step":
            self.click(f"#{size}-{what}")
        elif how == "alt":
            self.page.script("document.getElementById('number').focus()")
            before = self.box()
            self.page.driver.keys(what)
            self.page.wait_shown(changed_from=before)
        elif how == "flip_fraction":
            self.flip_fraction(size)
        else:
            self.click(f'#{size}-bits [data-bit="{BITS[size] - 1}"]')

    def box(self):
        return self.page.script("return document.getElementById('number').value")

    def click(self, selector):
        """A click of the driver's that moves the value."""
        before = self.box()
        self.page.driver.click(selector)
        self.page.wait_shown(changed_from=before)

    def flip(self, size, bit):
        """A bit flipped by a click in the page; the bytes it then shows."""
        self.page.wait_shown(changed_from=self.page.script(FLIP, size, bit))
        return self.page.script(INSPECTED, list(SIZES), SHOWN_FACTS)[0][size]["bytes"]

    def flip_fraction(self, size):
        """Every bit of the fraction above the lowest set, from the lowest up. The first flip is a
        click of the driver's; the others are clicks in the page."""
        fraction_bits = BITS[size] - 1 - EXPONENT_BITS[size]
        self.click(f'#{size}-bits [data-bit="1"]')
        shown = [self.page.script(INSPECTED, list(SIZES), SHOWN_FACTS)[0][size]["bytes"]]
        shown += [self.flip(size, bit) for bit in range(2, fraction_bits)]
        encoding = 1
        for bit, bytes_shown in zip(range(1, fraction_bits), shown):
            encoding |= 1 << bit
            if int(bytes_shown, 16) != encoding:
                self.failures.append(f"{size}: after flipping bit {bit} the bytes are "
                                     f"{bytes_shown}, not {encoding:x}")
                break
        self.flips += fraction_bits - 1

    def at(self, size, lands, name, moved):
        """What the page shows against the reference's line for where the move lands. After a
        move the box holds the value's exact text, which every size reads in full."""
        sign, extreme = ("-", lands[1:]) if lands.startswith("-") else ("", lands)
        want = self.wanted[sign + EXTREMES[size].get(extreme, extreme)][size]
        got, box = self.page.script(INSPECTED, list(SIZES), SHOWN_FACTS)
        exact = [f for f in self.fields if f not in ("length", "error", "ulps")]
        wrong = differences(got[size], want, exact) + bit_picture(got[size], size)
        if moved and got[size]["hex"] != box:
            wrong.append(f"the box holds {box!r}, not the value's hexadecimal form")
        if got[size]["error"] != "0" and want["class"] != "infinity":
            wrong.append(f"an error of {short(got[size]['error'])} for an exact text")
        for other in SIZES:
            if got[other]["length"] != str(len(box)):
                wrong.append(f"the {other} inspector read {got[other]['length']} characters of {box!r}")
        self.failures.extend(f"{size}, {name}: the page shows {w}" for w in wrong)
