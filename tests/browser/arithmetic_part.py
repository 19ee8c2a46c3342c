# SPDX-License-Identifier: MIT
"""The part `arithmetic`: the section of arithmetic, opened by its link. Each platform's result in
each size of `0.1 + 0.2` to nearest and downward, of `1 + 0x1.002p-53` and of a contracted
`a * b + c`, with its code as the test program measured it on that platform
(tests/arithmetic_cases.txt's rows), and its reason where the result is not the correctly
rounded one, in words beside it and under the table; the line fpstored writes for it; the page's
own platform's row, which its module computes, against the page's model of it on more
operations; the exact result, the error and the result's inspector above the table; an operand
that reads no number, said and changing nothing else; the link, and every earlier link read as
before; and the selects by keyboard."""

import json
import urllib.parse

from page import blocks_link

# Run in the page: the section as drawn for what it holds now, or null while it is not: [what it
# was drawn for, each platform's cells as [triplet, size, line, data-hex, data-why,
# data-model-hex, the words beside it, the sentence its aria-describedby names], what
# #arithmetic-status says, data-unread, and each size's exact result, error and result code].
SECTION = """
const section = document.getElementById('arithmetic');
if (section.dataset.shown === undefined) {
    return null;
}
const cells = [...section.querySelectorAll('#arithmetic-platforms td')].map((c) => [
    c.parentElement.dataset.target, c.dataset.size, c.querySelector('.result')?.textContent ?? c.textContent,
    c.dataset.hex ?? null, c.dataset.why ?? null, c.dataset.modelHex ?? null,
    c.querySelector('.why')?.textContent ?? null,
    c.hasAttribute('aria-describedby') ? document.getElementById(c.getAttribute('aria-describedby'))?.textContent ?? '' : null]);
const sizes = Object.fromEntries([...section.querySelectorAll('.arithmetic-size')].map((r) => [r.dataset.size,
    [r.dataset.exact, r.dataset.error, r.dataset.hex, r.dataset.exactKind]]));
return [section.dataset.shown, cells, document.getElementById('arithmetic-status').textContent,
        section.dataset.unread ?? null, sizes];
"""

# Run in the page: SECTION's answer once the section is drawn for the box's text arguments[0],
# what its controls hold and the platform arguments[1], else null.
DRAWN = SECTION.replace("return [section.dataset.shown", "const answer = [section.dataset.shown") + """
const [text, platform] = arguments;
const settings = ['operation', 'operand-b', 'operand-c', 'rounding'].map((id) => document.getElementById(id).value);
return JSON.stringify(JSON.parse(section.dataset.shown)) === JSON.stringify([text, ...settings, platform]) ? answer : null;
"""

PLATFORMS = ("x86_64-linux-gnu", "i686-linux-gnu", "aarch64-linux-gnu", "s390x-linux-gnu", "arm-linux-gnueabihf",
             "powerpc64le-linux-gnu", "riscv64-linux-gnu", "m68k-linux-gnu", "x86_64-w64-mingw32", "wasm32-emscripten")


def by_platform(f, d, ld):
    """A code a size on every platform, from {code: platforms} where they differ ("*" for the rest)."""
    def of(codes, triplet):
        return next((code for code, on in codes.items() if triplet in on), codes.get("*"))
    return {t: {"f": of(f, t), "d": of(d, t), "ld": of(ld, t)} for t in PLATFORMS}


X87 = ("x86_64-linux-gnu", "i686-linux-gnu", "x86_64-w64-mingw32")
BINARY128 = ("aarch64-linux-gnu", "s390x-linux-gnu", "riscv64-linux-gnu", "wasm32-emscripten")
UNSURE = "either"  # the reason may be given or not: only a reason named, if one is, is checked

# Each case: its link, the code each platform stores in each size (as the test program measured
# it on that platform), and the reasons: {(triplet, size): why}, every other cell with none, or
# UNSURE for a cell whose model may give its reason either way. And some lines as fpstored
# writes them.
CASES = [
    ("0.1&op=add&b=0.2", by_platform(
        {"*": "3e99999a"}, {"*": "3fd3333333333334"},
        {"3ffd999999999999999a": X87, "3ffd3333333333333333333333333334": BINARY128,
         "3fd3333333333334": ("arm-linux-gnueabihf",), "3fd33333333333333c69999999999998": ("powerpc64le-linux-gnu",),
         "3ffd0000999999999999999a": ("m68k-linux-gnu",)}), {},
     {("x86_64-linux-gnu", "f"): "0.30000001192", ("x86_64-linux-gnu", "d"): "0.3000000000000000444",
      ("x86_64-linux-gnu", "ld"): "0.30000000000000000001084", ("arm-linux-gnueabihf", "ld"): "0.30000000000000004440892",
      ("aarch64-linux-gnu", "ld"): "0.30000000000000000000000", ("wasm32-emscripten", "d"): "0.3000000000000000444"}),
    ("0.1&op=add&b=0.2&round=downward", by_platform(
        {"3e99999a": ("wasm32-emscripten",), "*": "3e999999"},
        {"3fd3333333333334": ("wasm32-emscripten",), "3fd3333333333333": ("x86_64-w64-mingw32",), "*": "3fd3333333333332"},
        {"3ffd9999999999999999": X87, "3ffd3333333333333333333333333334": ("wasm32-emscripten",),
         "3ffd3333333333333333333333333332": BINARY128, "3fd3333333333332": ("arm-linux-gnueabihf",),
         "3fd33333333333333c69999999999998": ("powerpc64le-linux-gnu",), "3ffd00009999999999999999": ("m68k-linux-gnu",)}),
     {("wasm32-emscripten", "f"): "mode-ignored", ("wasm32-emscripten", "d"): "mode-ignored",
      ("wasm32-emscripten", "ld"): "mode-ignored", ("x86_64-w64-mingw32", "d"): UNSURE,
      ("powerpc64le-linux-gnu", "ld"): UNSURE},
     {("wasm32-emscripten", "f"): "0.30000001192", ("x86_64-w64-mingw32", "d"): "0.2999999999999999889",
      ("x86_64-linux-gnu", "d"): "0.2999999999999999334"}),
    ("1&op=add&b=0x1.002p-53", {t: {"d": "3ff0000000000000" if t in ("i686-linux-gnu", "m68k-linux-gnu") else "3ff0000000000001"}
                                for t in PLATFORMS},
     {("i686-linux-gnu", "d"): "double-rounding", ("m68k-linux-gnu", "d"): "double-rounding"},
     {("i686-linux-gnu", "d"): "1.0000000000000000000", ("x86_64-linux-gnu", "d"): "1.0000000000000002220"}),
    ("0x1.0000000000001p0&op=multiply-add&b=0x1.0000000000001p0&c=-0x1.0000000000002p0",
     {t: {"d": "3970000000000000" if t in ("aarch64-linux-gnu", "s390x-linux-gnu", "riscv64-linux-gnu", "powerpc64le-linux-gnu")
          else "0000000000000000"} for t in PLATFORMS},
     {(t, "d"): UNSURE for t in PLATFORMS}, {("x86_64-linux-gnu", "d"): "0.0000000000000000000"}),
]

# More operations whose result the page's own platform's module computes, each held against the
# page's model of that platform (data-model-hex): rounding modes, a square root, a quotient, an
# fma, an overflow, a subnormal result, NaN, an infinity and zeros of both signs.
MODULE_CASES = [
    "0.1&op=add&b=0.2&round=upward", "0.1&op=subtract&b=0.2&round=toward-zero", "2&op=sqrt",
    "1&op=divide&b=3&round=upward", "0.1&op=fma&b=10&c=-1", "0.1&op=multiply-add&b=10&c=-1&round=downward",
    "1e308&op=multiply&b=10", "1e-310&op=divide&b=3", "nan&op=add&b=1", "inf&op=subtract&b=inf",
    "-0&op=add&b=0&round=downward", "0x1.955903200225ap+0&op=sqrt", "-4&op=sqrt",
]


def drawn(page, fragment):
    """The section as drawn for the link's settings, once the page has drawn it."""
    text = page.script("return document.getElementById('number').value")
    return page.wait_until(f"it drew the section of arithmetic for {fragment!r}", DRAWN,
                           text, page.script("return document.getElementById('platform').value"))


def cells_of(section):
    return {(t, size): rest for t, size, *rest in section[1]}


def check_cases(page, failures):
    for fragment, codes, reasons, lines in CASES:
        page.open("#" + fragment)
        cells = cells_of(drawn(page, fragment))
        for triplet, sizes in codes.items():
            for size, code in sizes.items():
                line, hex_code, why, model, words, sentence = cells[(triplet, size)]
                wanted = reasons.get((triplet, size))
                if hex_code != code:
                    failures.append(f"{fragment}: {triplet} {size} stores {hex_code}, measured there {code}")
                if wanted != UNSURE and why != wanted:
                    failures.append(f"{fragment}: {triplet} {size}: the reason is {why!r}, not {wanted!r}")
                if why is not None and not (words and sentence and page.script(
                        "return document.querySelector(`#arithmetic-platforms [data-target='${arguments[0]}'] th`).textContent",
                        triplet) in sentence):
                    failures.append(f"{fragment}: {triplet} {size}: the reason {why!r} has the words {words!r} beside it "
                                    f"and {sentence!r} under the table")
                if (triplet, size) in lines and line != lines[(triplet, size)]:
                    failures.append(f"{fragment}: {triplet} {size} is written {line!r}, not {lines[(triplet, size)]!r}")


def check_module(page, failures):
    """The page's own platform's row, which the module computes, against the page's model."""
    held = 0
    for fragment in [case[0] for case in CASES] + MODULE_CASES:
        page.open("#" + fragment)
        cells = cells_of(drawn(page, fragment))
        for size in ("f", "d", "ld"):
            line, hex_code, why, model, words, sentence = cells[("wasm32-emscripten", size)]
            if hex_code is None or hex_code != model:
                failures.append(f"{fragment}: the module computes {hex_code} in {size}, the page's model {model}")
            held += 1
    if held == 0:
        failures.append("the module's row was held against the model on no case")
    print(f"the module's row held against the page's model on {held} results")


def check_figures(page, failures):
    """Above the table: the exact result and the error in each size, and the result's inspector."""
    page.open("#0.1&op=add&b=0.2")
    sizes = drawn(page, "0.1 + 0.2")[4]
    wanted = {"d": ["0.3000000000000000166533453693773481063544750213623046875",
                    "0.0000000000000000277555756156289135105907917022705078125", "3fd3333333333334", "exact"],
              "f": ["0.300000004470348358154296875", "0.000000007450580596923828125", "3e99999a", "exact"]}
    for size, figures in wanted.items():
        if sizes[size] != figures:
            failures.append(f"0.1 + 0.2 in {size}: exact, error, code and kind are {sizes[size]}, not {figures}")
    page.script("document.getElementById('arithmetic-d').querySelector('details').open = true")
    bytes_line = page.wait_until("it drew the result's inspector",
                                 "return document.getElementById('arithmetic-d-bytes').textContent")
    if bytes_line != "3f d3 33 33 33 33 33 34":
        failures.append(f"0.1 + 0.2: the double result's inspector shows the bytes {bytes_line!r}")
    page.open("#2&op=sqrt")
    exact, error, code, kind = drawn(page, "sqrt(2)")[4]["d"]
    if [exact[:20], error, code, kind] != ["1.414213562373095145", "0", "3ff6a09e667f3bcd", "correct"]:
        failures.append(f"sqrt(2) in d: {[exact, error, code, kind]}")


def check_refused(page, failures):
    """An operand that reads no number, typed, says so and changes nothing else."""
    page.open("#0.1&op=add&b=0.2")
    before = drawn(page, "0.1 + 0.2")
    for typed, operand, words in (("abc", "b", "The operand b reads no number"), ("", "b", "The operand b is empty")):
        page.script("const b = document.getElementById('operand-b'); b.focus(); b.select();")
        page.driver.keys("backspace", *([typed] if typed else []))
        section = drawn(page, repr(typed))
        if words not in section[2] or section[3] != operand:
            failures.append(f"b = {typed!r}: the section says {section[2]!r} (data-unread {section[3]!r})")
        if section[1] != before[1] or section[4] != before[4]:
            failures.append(f"b = {typed!r}: the table or the figures above it changed")
    page.open("#abc&op=add&b=0.2")
    section = drawn(page, "abc")
    if "The operand a reads no number" not in section[2]:
        failures.append(f"a = 'abc': the section says {section[2]!r}")


def check_link(page, failures):
    """The link holds the section's settings, and every earlier link reads as before."""
    controls = """return ['number', 'platform', 'operation', 'operand-b', 'operand-c', 'rounding'].map((id) => document.getElementById(id).value)
        .concat([document.getElementById('operand-b-choice').hidden, document.getElementById('operand-c-choice').hidden,
                 document.getElementById('block-values').value]);"""
    for fragment, wanted in (
            ("0.1&op=add&b=0.2&round=upward", ["0.1", "wasm32-emscripten", "add", "0.2", "", "upward", False, True, ""]),
            ("0.1&on=m68k-linux-gnu&op=fma&b=-1&c=1e-30&round=toward-zero",
             ["0.1", "m68k-linux-gnu", "fma", "-1", "1e-30", "toward-zero", False, False, ""]),
            (blocks_link("1 2", before="4&on=i686-linux-gnu&op=sqrt")[1:],
             ["4", "i686-linux-gnu", "sqrt", "", "", "nearest", True, True, "1 2"]),
            # earlier links: the text alone, with a triplet, and a text with "&" and "=" of its own
            ("0.1", ["0.1", "wasm32-emscripten", "add", "", "", "nearest", False, True, ""]),
            ("0.1&on=x86_64-linux-gnu", ["0.1", "x86_64-linux-gnu", "add", "", "", "nearest", False, True, ""]),
            ("0.1&op=nothing&b=2", ["0.1&op=nothing&b=2", "wasm32-emscripten", "add", "", "", "nearest", False, True, ""]),
            (urllib.parse.quote("1&op=add&b=2", safe=""), ["1&op=add&b=2", "wasm32-emscripten", "add", "", "", "nearest", False, True, ""])):
        page.open("#" + fragment)
        drawn(page, fragment)
        got = page.script(controls)
        if got != wanted:
            failures.append(f"#{fragment} opens with {got}, not {wanted}")
    # a link followed on the open page, its text and its section's settings together
    page.open("#0.1&op=add&b=0.2")
    page.script("location.hash = '#0.5&on=i686-linux-gnu&op=divide&b=3&round=upward'")
    page.wait_shown("0.5")
    got = [*json.loads(drawn(page, "the link followed")[0]), page.script(controls)]
    if got[:6] != ["0.5", "divide", "3", "", "upward", "i686-linux-gnu"]:
        failures.append(f"after the link followed, the section is drawn for {got}")
    page.open("#0.1&op=add&b=0.2")
    page.script("const r = document.getElementById('rounding'); r.value = 'downward'; r.dispatchEvent(new Event('change'));")
    drawn(page, "downward")
    page.wait_done("0.1")
    fragment = page.script("return location.hash")
    if fragment != "#0.1&op=add&b=0.2&round=downward":
        failures.append(f"after the rounding mode chosen, the link is {fragment!r}")


def check_keyboard(page, failures):
    """The operation and the rounding mode chosen with the arrow keys, each from the Tab order."""
    page.open("#0.1&op=add&b=0.2")
    drawn(page, "0.1 + 0.2")
    page.script("document.getElementById('operand-b').focus()")
    page.driver.keys("tab")
    page.wait_until("the rounding mode had the focus after b", "return document.activeElement.id === 'rounding'")
    page.driver.keys("down")
    page.script("document.getElementById('operation').focus()")
    for _ in range(4):
        page.driver.keys("down")
    section = drawn(page, "the keys")
    settings = json.loads(section[0])[1:5]
    if settings != ["sqrt", "0.2", "", "upward"]:
        failures.append(f"after Down in the rounding mode and four Downs in the operation, the section holds {settings}")
    hidden = page.script("return [document.getElementById('operand-b-choice').hidden, document.getElementById('operand-c-choice').hidden]")
    if hidden != [True, True]:
        failures.append(f"std::sqrt(a) shows b and c: hidden {hidden}")


def check_arithmetic(page, failures):
    check_cases(page, failures)
    check_module(page, failures)
    check_figures(page, failures)
    check_refused(page, failures)
    check_link(page, failures)
    check_keyboard(page, failures)
