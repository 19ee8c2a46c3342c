# SPDX-License-Identifier: MIT
"""The part `plain`: the page says plainly what happened to a text, uses the screen's width, and
is calm to use by keyboard. Each check is one row of CHECKS: a text, a width, and what must or
must not be on screen; the rows of one width run in one browser of that width, and a row that
fails says its name.

What a row checks is one of:
- ("says", SELECTOR, WORDS): the element's text holds WORDS, and it is in view;
- ("not_says", SELECTOR, WORDS): the element's text does not hold WORDS;
- ("hidden", SELECTOR) or ("disabled", SELECTOR);
- ("focusable", SELECTOR, YES): the element is in the Tab order, or not, once its inspector is
  open;
- ("focusable_after_typing", SELECTOR, TEXT, YES): the same, once every inspector is open, every
  digit of the element asked for (by its elision button, where it has one), TEXT typed into the
  box (the element out of sight meanwhile), and the element scrolled to;
- ("one_line", SELECTOR): every button in it stands on one line;
- ("fits", SELECTOR): every element it matches is as wide as its text needs;
- ("no_sideways",): the page does not scroll sideways;
- ("focus_after", CLICK, SELECTOR): after a click on CLICK, the focus is on SELECTOR;
- ("attribute", SELECTOR, NAME, VALUE): the element's attribute NAME is VALUE;
- ("box_after", CLICK, TEXT): after a click on CLICK, the box holds TEXT;
- ("box_lines_after", TEXT, LINES, SCROLLS): once TEXT is put in the box as one change, the box
  is LINES lines high, and scrolls (its text has more lines) or not;
- ("box_lines_when_wider", TEXT, LINES): TEXT put in the box while the page is narrowed to 20rem,
  the page widened again, and a 0 added to the text: the box is LINES lines high;
- ("box_after_key", SELECTOR, KEY, TEXT): after KEY with the focus on SELECTOR, the box holds
  TEXT;
- ("told_after", CLICK, SELECTOR, WORDS): after a click on CLICK, and the page drawn, the
  element's text holds WORDS;
- ("described", SELECTOR, WORDS): the element's accessible description (the text of the
  elements its aria-describedby names) holds WORDS;
- ("box_after_steps", CLICKS, KEYS, TEXT): after a click on each of CLICKS in turn, then KEYS
  in the box, the box holds TEXT, and the link follows it;
- ("all_after", CLICK, SELECTOR): after a click on CLICK, the element shows every character of
  its data-value, and has the focus;
- ("link_after_choice", TRIPLET, WORDS): once TRIPLET is chosen as the platform, the link holds
  WORDS;
- ("code_typed", SIZE, TYPED, TEXT, HEX): TYPED typed into the field of SIZE's inspector (a line
  end at its end is Enter), and the box holds TEXT, the link follows it, and the inspector shows
  the code HEX;
- ("code_refused", SIZE, TYPED, WORDS): TYPED pasted into the field as one change (a line end at
  its end is Enter after it), and the field is marked invalid, the line beside it holds WORDS,
  and the box and the link are as they were;
- ("code_keyed_refused", SIZE, TYPED, WORDS): the same, with TYPED typed key by key: a code
  that was whole on the way and taken leaves the box and the link as they were once refused;
- ("before", SELECTOR, OTHER): the element comes before OTHER in the page's order;
- ("in_first_screen", SELECTOR): the element is whole in the first 900 px of the page;
- ("whole_choice", SELECTOR): the select shows the whole name of its chosen option;
- ("rows_still_while_typing", TEXT): TEXT typed key by key, and after each key the rows stand
  where they stood before the first;
- ("still_after", TEXT, CLOSED): the inspectors of the sizes CLOSED closed, TEXT put in the box,
  and, from the frame after the page is done with it, nothing in the page changes for
  STILL_FRAMES frames, and no error event comes from the change on;
- ("whole_after_narrowing", SELECTOR, WIDTH): the page narrowed to WIDTH, and every name and
  figure of SELECTOR's inspector is laid out (has a box); the page is widened again after;
- ("answers_after", CLICKS, TEXT, SELECTOR, WORDS): after a click on each of CLICKS in turn,
  each in sight and drawn by the page, TEXT typed over the box's text, all of it chosen: the page
  draws it, and SELECTOR's text holds WORDS;
- ("focus_in_view_after_tab", SUMMARY): the focus on SUMMARY, scrolled to the screen's bottom
  edge, then Enter and Tab: the focused control is whole on the screen;
- ("blocks_typed", TYPED, WORDS, SELECTOR, NAME, VALUE): TYPED typed key by key at the end of the
  section of blocks' values, and once the section has drawn them, #block-status says WORDS, the
  element's attribute NAME is VALUE, and the box and its rows are as they were;
- ("link_after_block_choice", SELECT, VALUE, WORDS): VALUE chosen in the section's SELECT (or,
  for the checkbox, it ticked), and once the page is done, the link ends with WORDS;
- ("blocks_kept_after_typing", TEXT): TEXT typed into the box, and the section of blocks is not
  drawn again (its first cell is the same element);
- ("block_keys", KEYS, INDEX, WORDS): the focus given to the first element's cell, then KEYS: the
  focus is on element INDEX's cell, the one cell in the Tab order, and #block-element says WORDS.
A text that begins with "#" is the page's fragment as it stands; any other is percent-encoded.
An element in an inspector is looked at as a person sees it, with its inspector open.
"""

import urllib.parse

import drivers
from page import BLOCK_ROW, Page, blocks_link
from platform_facts import OUT_OF_RANGE_OPENING, SIZES, format_of, size_of

CELL = '#platforms [data-target="{}"] [data-size="{}"]'


ELEMENT = '#block-table [data-index="{}"]'
LOSS = '#block-losses [data-losses-of="{}"] [data-rule="{}"][data-figure="{}"]'

CHECKS = [
    # A partial read, and texts with nothing to read, said under the box at every width.
    ("the rest of 0.1+0.2 ignored", "0.1+0.2", 380, ("says", "#verdict", "Read 0.1; +0.2 was ignored.")),
    ("the rest of 1/3 ignored", "1/3", 1280, ("says", "#verdict", "Read 1; /3 was ignored.")),
    ("a decimal comma", "1,5", 380, ("says", "#verdict", "was ignored: the decimal point is .")),
    ("all of 0.1 read", "0.1", 380, ("says", "#verdict", "Read all of it.")),
    ("a minus sign that is not -", "\u22121", 380,
     ("says", "#verdict", "Nothing could be read: \u2212 (U+2212 MINUS SIGN) is not -.")),
    ("a full-width digit", "\uff11", 1280, ("says", "#verdict", "(U+FF11 FULLWIDTH DIGIT ONE) is not 1")),
    ("a no-break space", "1\u00a02", 1280, ("says", "#verdict", "is not a blank the conversion skips")),
    ("ignored blanks shown", "  0x1.8p1 ", 380, ("says", "#verdict", "; \u2420 was ignored.")),
    ("an ignored line end shown", "12\n34", 1280, ("says", "#verdict", "; \u21b534 was ignored.")),
    ("nothing to read", "abc", 380, ("says", "#verdict", "Nothing could be read: a does not begin a number.")),
    # Characters that show nothing, named where the page quotes the text.
    ("a zero-width space named", "\u200b1.5", 380,
     ("says", "#verdict", "Nothing could be read: \u27e8U+200B ZERO WIDTH SPACE\u27e9, which shows nothing,")),
    ("a byte order mark named", "\ufeff2", 1280, ("says", "#verdict", "U+FEFF ZERO WIDTH NO-BREAK SPACE, the byte order mark")),
    ("an accent named, not drawn over the sentence", "0.1\u0301", 380,
     ("says", "#verdict", "Read 0.1; \u27e8U+0301 COMBINING ACUTE ACCENT\u27e9 was ignored.")),
    ("a right-to-left override named", "1e5\u202ex", 1280,
     ("says", "#verdict", "Read 1e5; \u27e8U+202E RIGHT-TO-LEFT OVERRIDE\u27e9x was ignored.")),
    ("no override left in the sentence", "1e5\u202ex", 380, ("not_says", "#verdict", "\u202e")),
    ("an accent named in the inspector", "0.1\u0301", 1280, ("says", "#d-read", "\u27e8U+0301 COMBINING ACUTE ACCENT\u27e9")),
    # Beside each row, a value a person can size up.
    ("1e-45 as a float", "1e-45", 380, ("says", "#f-shortest", "\u2248 1e-45")),
    ("0x1p-149 as a float", "0x1p-149", 1280, ("says", "#f-shortest", "\u2248 1e-45")),
    ("0.1 as a double", "0.1", 1280, ("says", "#d-shortest", "\u2248 0.1")),
    ("0.5, stored exactly", "0.5", 380, ("says", "#d-shortest", "= 0.5")),
    ("no value beside a row that is out of range", "1e39", 1280, ("not_says", "#f-shortest", "\u2248")),
    # The C library's rule where it decides what is shown.
    ("a tiny value carried up to a power of two", "1e-45", 1280,
     ("says", "#f-rules", "rounding carries into the next power of two is written")),
    ("a tiny value reported", "4.5e-45", 1280, ("not_says", "#f-rules", "power of two")),
    ("out of range, and a subnormal shown", "4e-4951", 1280, ("says", "#ld-rules", OUT_OF_RANGE_OPENING)),
    ("the sign of -nan", "-nan", 1280, ("says", "#d-rules", "-nan is written as nan")),
    # Nothing read, nothing inspected.
    ("no value for abc", "abc", 380, ("hidden", "#f-exact")),
    ("no bits for abc", "abc", 1280, ("hidden", "#d-bits")),
    ("no step from abc", "abc", 1280, ("disabled", "#ld-up")),
    # The box as high as its text, up to six lines.
    ("the box grows with its text", "1", 1280, ("box_lines_after", "1\n2\n3", 3, False)),
    ("the box shrinks with its text", "#1%0A2%0A3%0A4", 380, ("box_lines_after", "5", 1, False)),
    ("the box shrinks when the page widens", "1", 1280, ("box_lines_when_wider", "0." + "1234567890" * 10, 1)),
    ("the box stops growing at six lines", "1", 380, ("box_lines_after", "1\n2\n3\n4\n5\n6\n7\n8", 6, True)),
    # The width used, and nothing sideways.
    ("64 bits on one line", "0.1", 1280, ("one_line", "#d-bits")),
    ("no sideways scroll at 380 px", "4e-4951", 380, ("no_sideways",)),
    ("no sideways scroll with a long text", "0." + "1234567890" * 12, 380, ("no_sideways",)),
    ("elision buttons as wide as their words", "4e-4951", 1280, ("fits", "#ld-prev button.more")),
    ("elision buttons as wide as their words at 380 px", "4e-4951", 380, ("fits", "#ld-exact button.more")),
    ("every digit after an elision button", "4e-4951", 1280, ("all_after", "#ld-exact button.more", "#ld-exact")),
    # Keyboard: value fields in the Tab order only when they scroll; a step button that
    # disables itself hands the focus on.
    ("a field that does not scroll", "0.1", 1280, ("focusable", "#d-exact", False)),
    ("an elided field stands whole", "4e-4951", 380, ("focusable", "#ld-exact", False)),
    # An inspector off the screen is laid out only when it comes near it.
    ("a field that came to scroll out of sight", "4e-4951", 380, ("focusable_after_typing", "#ld-exact", "1e-4950", True)),
    ("a field that stopped scrolling out of sight", "4e-4951", 380, ("focusable_after_typing", "#ld-exact", "1e-1", False)),
    ("Next to infinity", "0x1.fffffep127", 1280, ("focus_after", "#f-up", "#f-down")),
    # No step past a format's ends: the button is disabled and says why.
    ("no Next past E4M3's largest", "448", 380, ("disabled", "#e4m3-up")),
    ("why no Next past E4M3's largest", "448", 1280,
     ("described", "#e4m3-up", "no FP8 E4M3 is above 448, its largest value: the format has no infinity")),
    ("no Next past E2M3's largest", "7.5", 1280, ("disabled", "#e2m3-up")),
    ("no Next past E3M2's largest", "28", 380, ("disabled", "#e3m2-up")),
    ("no Next past FP4's largest", "6", 1280, ("disabled", "#e2m1-up")),
    ("no Previous past E2M3's most negative", "-inf", 380, ("disabled", "#e2m3-down")),
    ("why no Previous past E2M3's most negative", "-inf", 1280, ("described", "#e2m3-down", "no FP6 E2M3 is below -7.5")),
    ("no Previous past E5M2's -inf", "-inf", 1280, ("disabled", "#e5m2-down")),
    ("no step from E4M3's NaN", "nan", 380, ("described", "#e4m3-up", "a NaN has no neighbours")),
    ("Alt+Up past E4M3's largest after a step", "448", 1280,
     ("box_after_steps", ["#e4m3-down", "#e4m3-up"], ["alt_up"], "0x1.cp+8")),
    ("Alt+Down past FP4's most negative after a step", "-6", 380,
     ("box_after_steps", ["#e2m1-up", "#e2m1-down"], ["alt_down", "alt_down"], "-0x1.8p+2")),
    # Every platform at once, and one chosen.
    ("x87's 0.1 in the table", "0.1", 1280, ("says", CELL.format("x86_64-linux-gnu", "ld"), "0.10000000000000000000136")),
    ("armhf's long double in the table", "0.1", 380,
     ("says", CELL.format("arm-linux-gnueabihf", "ld"), "0.10000000000000000555112")),
    ("an out-of-range cell's status", "1e-4950", 1280, ("attribute", CELL.format("i686-linux-gnu", "ld"), "data-status", "2")),
    ("a line's status", "2.2250738585072011e-308", 1280, ("attribute", CELL.format("m68k-linux-gnu", "ld"), "data-status", "0")),
    ("a cell that differs, and why", "0.1", 1280, ("says", "#platform-reasons", "long double is IEEE binary64 there")),
    ("a rule that makes a cell differ", "-nan", 380,
     ("says", "#platform-reasons", "-nan as f is written as nan, since widening a float NaN")),
    ("no sideways scroll with the table", "1e308", 380, ("no_sideways",)),
    ("the link's platform", "#0.1&on=x86_64-linux-gnu", 1280, ("says", "#ld", "0.10000000000000000000136")),
    ("the link's platform named", "#0.1&on=x86_64-linux-gnu", 380, ("says", "#platform-note", "model of x86-64 Linux")),
    # Another platform's values taken apart in its own formats.
    ("x87's 0.1 inspected", "#0.1&on=x86_64-linux-gnu", 1280, ("attribute", "#ld-bytes", "data-hex", "3ffbcccccccccccccccd")),
    ("x87's 80 bits", "#0.1&on=x86_64-linux-gnu", 380,
     ("attribute", "#ld-bits", "aria-label", "The 80 bits of the long double, the sign first")),
    ("x87's integer bit", "#0.1&on=x86_64-linux-gnu", 1280, ("says", "#ld-fields", "with the integer bit 1, stored")),
    ("x87 in memory, six bytes unused", "#0.1&on=x86_64-linux-gnu", 380,
     ("attribute", "#ld-memory", "data-hex", "cdccccccccccccccfb3fxxxxxxxxxxxx")),
    ("x87 in i686's 12 bytes", "#0.1&on=i686-linux-gnu", 1280, ("attribute", "#ld-memory", "data-hex", "cdccccccccccccccfb3fxxxx")),
    ("m68k's unused bits", "#0.1&on=m68k-linux-gnu", 1280, ("says", "#ld-fields", "16 unused bits")),
    ("m68k in memory as in Bytes", "#0.1&on=m68k-linux-gnu", 380,
     ("attribute", "#ld-memory", "data-hex", "3ffb0000cccccccccccccccd")),
    # Each platform's NaN and infinity as its memory holds them (memory_dump's dumps).
    ("glibc's NaN payload in memory", "#nan(0x5)&on=x86_64-linux-gnu", 1280, ("attribute", "#f-memory", "data-hex", "0500c07f")),
    ("mingw-w64's payload, no quiet bit", "#nan(0x5)&on=x86_64-w64-mingw32", 380,
     ("attribute", "#d-bytes", "data-hex", "7ff0000000000005")),
    ("mingw-w64's -nan in memory", "#-nan&on=x86_64-w64-mingw32", 1280, ("attribute", "#f-memory", "data-hex", "0000c0ff")),
    ("m68k's NaN, all ones", "#nan&on=m68k-linux-gnu", 380, ("attribute", "#ld-memory", "data-hex", "7fff0000ffffffffffffffff")),
    ("m68k's infinity, integer bit clear", "#-inf&on=m68k-linux-gnu", 1280,
     ("attribute", "#ld-bytes", "data-hex", "ffff00000000000000000000")),
    ("a pair's -nan, -0 beside it", "#-nan&on=powerpc64le-linux-gnu", 380,
     ("attribute", "#ld-memory", "data-hex", "000000000000f8ff0000000000000080")),
    ("a NaN's payload typed, on glibc", "#1&on=x86_64-linux-gnu", 1280,
     ("code_typed", "d", "7ff8000000000005", "nan(0x5)", "7ff8000000000005")),
    # OCP's formats of machine learning, worked out by the page: each a row and an inspector.
    ("E4M3's 0.1", "0.1", 380, ("attribute", "#e4m3-exact", "data-value", "0.1015625")),
    ("E4M3's 0.1 in the row", "0.1", 1280, ("says", "#e4m3-value", "0.1015625")),
    ("E4M3's shortest 0.1", "0.1", 380, ("attribute", "#e4m3-shortest", "data-value", "0.1")),
    ("E4M3's 448", "448", 1280, ("attribute", "#e4m3-bytes", "data-hex", "7e")),
    ("E4M3's tie at 464", "464", 380, ("attribute", "#e4m3-exact", "data-value", "448")),
    ("E4M3 past 464 is NaN", "500", 1280, ("attribute", "#e4m3-class", "data-class", "nan")),
    ("E4M3 saturated at 448", "500", 380, ("attribute", "#e4m3-saturated", "data-value", "448")),
    ("E4M3's two modes in words", "500", 1280, ("says", "#e4m3-saturated", "448 where the conversion saturates; NaN where it does not")),
    ("no saturation short of the threshold", "464", 1280, ("hidden", "#e4m3-saturated")),
    ("E4M3's NaN", "nan", 380, ("attribute", "#e4m3-bytes", "data-hex", "7f")),
    ("E5M2 at 61440", "61440", 1280, ("attribute", "#e5m2-class", "data-class", "infinity")),
    ("E5M2 saturated at 57344", "61440", 380, ("attribute", "#e5m2-saturated", "data-value", "57344")),
    ("E5M2's infinity saturated at 57344", "inf", 1280, ("attribute", "#e5m2-saturated", "data-value", "57344")),
    ("E5M2's -inf saturated at -57344", "-inf", 380, ("attribute", "#e5m2-saturated", "data-value", "-57344")),
    ("E2M3's 7.75", "7.75", 1280, ("attribute", "#e2m3-exact", "data-value", "7.5")),
    ("E2M3 saturates, in words", "7.75", 380, ("says", "#e2m3-saturated", "the format has no infinity, and the conversion saturates")),
    ("E2M3's subnormal", "0.1", 1280, ("attribute", "#e2m3-class", "data-class", "subnormal")),
    ("E3M2's largest open above", "100", 380, ("attribute", "#e3m2-interval", "data-high", "inf")),
    ("FP4's tie at 5", "5", 1280, ("says", "#e2m1-value", "4")),
    ("FP4's largest: 5 is not among its numbers", "6", 1280, ("says", "#e2m1-interval-note", "The end is out")),
    ("FP4's code, a byte's two digits", "5", 380, ("attribute", "#e2m1-bytes", "data-hex", "06")),
    ("no NaN in FP4", "nan", 1280, ("says", "#e2m1-value", "none: FP4 E2M1 has no NaN")),
    ("no inspector of a NaN in FP4", "nan", 380, ("hidden", "#e2m1-exact")),
    ("FP4's table of every value, built as it opens", "0.1", 380, ("says", '#e2m1-values td[data-code="07"]', "6")),
    ("FP6 E3M2's largest in its table", "0.1", 1280, ("says", '#e3m2-values td[data-code="1f"]', "28")),
    ("FP6 E2M3's table, a row a fraction field and a column an exponent field", "0.1", 1280,
     ("says", '#e2m3-values tbody tr:nth-child(4) td:nth-of-type(3)', "2.75")),
    # What became of the text, said in the rows of the formats the page works out.
    ("E2M3 saturated, said in its row", "464", 380, ("says", "#e2m3-note", "saturated: past the largest value")),
    ("FP4 saturated, said in its row", "464", 1280, ("says", "#e2m1-note", "saturated: past the largest value")),
    ("E4M3's NaN past the largest, and its 448, in its row", "500", 1280,
     ("says", "#e4m3-note", "past the largest value, 448, which a saturating conversion gives")),
    ("FP4's underflow to zero, said in its row", "0.1", 380, ("says", "#e2m1-note", "underflow: too small, stored as zero")),
    ("nothing read, said in the rows", "\u200b1.5", 1280, ("says", "#e4m3-value", "nothing read")),
    ("nothing read, said in the half-precision rows", "\u200b1.5", 380, ("says", "#f16-value", "nothing read")),
    ("binary16's stored value in its row", "0.1", 1280, ("says", "#f16-value", "0.0999755859375")),
    ("bfloat16's overflow in its row", "1e39", 380, ("says", "#bf16-note", "past the largest value")),
    # An infinity or a NaN has no error, and a NaN keeps its sign.
    ("E2M3's -inf has no error", "-inf", 1280, ("says", "#e2m3-error", "none to give for infinity")),
    ("a negative NaN in full", "-nan", 380, ("attribute", "#f16-exact", "data-value", "-nan")),
    ("a negative NaN's shortest text", "-nan", 1280, ("says", "#e4m3-shortest-text", "-nan")),
    ("FP4 in memory: one byte, no order", "5", 1280, ("says", "#e2m1-memory-note", "one byte, as in Bytes")),
    # The line in memory in words.
    ("m68k's unused bytes in memory named", "#0.1&on=m68k-linux-gnu", 1280,
     ("says", "#ld-memory-note", "the 2 bytes after the sign and exponent are the format's 16 unused bits, as in Bytes")),
    ("x87's padding explained", "#0.1&on=x86_64-linux-gnu", 380,
     ("says", "#ld-memory-note", "xx: 6 bytes of padding, not part of the value")),
    ("why i686 has 12 bytes", "#0.1&on=i686-linux-gnu", 1280,
     ("says", "#ld-memory-note", "sizeof(long double) is 12 here, the value's 10 bytes rounded up to a multiple")),
    ("why i686 has 12 bytes and x86-64 16", "#0.1&on=i686-linux-gnu", 380, ("says", "#ld-memory-note", "(16 on x86-64 Linux, glibc")),
    ("a pair in memory, the larger first", "#0.1&on=powerpc64le-linux-gnu", 380,
     ("says", "#ld-memory-note", "the high double, the larger, first, then the low double, each lowest address first")),
    ("a pair's rows of bits named", "#0.1&on=powerpc64le-linux-gnu", 1280, ("says", "#ld-bits", "high double, the larger")),
    ("a pair's second row named", "#0.1&on=powerpc64le-linux-gnu", 380, ("says", "#ld-bits", "low double")),
    ("-nan's note names this page's printf", "-nan", 1280, ("says", "#f-rules", "and musl's printf writes it as nan.")),
    ("-nan's note names no other library", "-nan", 380, ("not_says", "#f-rules", "mingw")),
    ("armhf's long double is a double", "#0.1&on=arm-linux-gnueabihf", 1280, ("attribute", "#ld-bytes", "data-hex", "3fb999999999999a")),
    ("double-double's two doubles", "#0.1&on=powerpc64le-linux-gnu", 1280,
     ("attribute", "#ld-bytes", "data-hex", "3fb999999999999abc5999999999999a")),
    ("each double in memory, little-endian", "#0.1&on=powerpc64le-linux-gnu", 380,
     ("attribute", "#ld-memory", "data-hex", "9a9999999999b93f9a999999999959bc")),
    ("the low double in words", "#0.1&on=powerpc64le-linux-gnu", 1280, ("says", "#ld-fields", "the low double: sign 1")),
    ("double-double's neighbours", "#0.1&on=powerpc64le-linux-gnu", 1280, ("says", "#ld-interval-note", "106-bit significand")),
    ("the double beside it inspected", "#0.1&on=powerpc64le-linux-gnu", 380, ("attribute", "#d-bytes", "data-hex", "3fb999999999999a")),
    ("the page's own bits again", "#0.1", 1280,
     ("attribute", "#ld-bits", "aria-label", "The 128 bits of the long double, the sign first")),
    ("s390x's double in memory, big-endian", "#0.1&on=s390x-linux-gnu", 1280,
     ("attribute", "#d-memory", "data-hex", "3fb999999999999a")),
    ("tininess before rounding on ARM64, inspected", "#1.17549435e-38&on=aarch64-linux-gnu", 1280,
     ("attribute", "#f-report", "data-report", "underflow")),
    ("tininess after rounding on RISC-V, inspected", "#1.17549435e-38&on=riscv64-linux-gnu", 380,
     ("attribute", "#f-report", "data-report", "none")),
    ("an earlier link", "#0.1%26on%3Dx86_64-linux-gnu", 1280, ("says", "#verdict", "Read 0.1; &on=x86_64-linux-gnu was ignored.")),
    # The half-precision types, and the shortest text put in the box.
    ("binary16's 0.1", "0.1", 1280, ("attribute", "#f16-bytes", "data-hex", "2e66")),
    ("bfloat16's 0.1", "0.1", 380, ("attribute", "#bf16-bytes", "data-hex", "3dcd")),
    ("binary16's overflow threshold", "65520", 1280, ("attribute", "#f16-class", "data-class", "infinity")),
    ("a double in memory, little-endian", "0.1", 1280, ("attribute", "#d-memory", "data-hex", "9a9999999999b93f")),
    ("a _Float16 in memory", "0.1", 380, ("attribute", "#f16-memory", "data-hex", "662e")),
    # Half precision in memory as the chosen platform stores it.
    ("a _Float16 in big-endian memory", "#0.1&on=s390x-linux-gnu", 1280, ("attribute", "#f16-memory", "data-hex", "2e66")),
    ("a __bf16 said to be big-endian", "#0.1&on=m68k-linux-gnu", 380, ("says", "#bf16-memory-note", "(big-endian)")),
    # Zero keeps its sign in the numbers stored as it.
    ("+0 from 0", "0", 1280, ("attribute", "#d-interval", "data-low", "0")),
    ("-0 up to -0", "-1e-50", 1280, ("attribute", "#f-interval", "data-high", "-0")),  # out of range as a float, returned as -0
    ("-0's range in words", "-0", 380, ("says", "#f-interval", "to -0 is stored as this value.")),
    ("the shortest text put in the box", "0.1000000000000000055511151231257827", 1280,
     ("box_after", "#d-use-shortest", "0.1")),
    ("the focus on the box once the shortest text is in it", "0.1000000000000000055511151231257827", 1280,
     ("focus_after", "#d-use-shortest", "#number")),
    # A bit is a button to the keyboard too: Enter and Space flip it.
    ("Enter on the sign bit", "1", 1280, ("box_after_key", '#d-bits [data-bit="63"]', "enter", "-0x1p+0")),
    ("Space on the sign bit", "-2", 1280, ("box_after_key", '#f-bits [data-bit="31"]', " ", "0x1p+1")),
    ("the chosen platform in the link", "0.1", 1280, ("link_after_choice", "s390x-linux-gnu", "#0.1&on=s390x-linux-gnu")),
    # A code typed in an inspector, as its Bytes line shows it.
    ("a float's code typed", "1", 1280, ("code_typed", "f", "3dcc cccd", "0x1.99999ap-4", "3dcccccd")),
    ("a _Float16's code typed", "0", 380, ("code_typed", "f16", "3c00", "0x1p+0", "3c00")),
    ("x87's code, with 0x", "#1&on=x86_64-linux-gnu", 380,
     ("code_typed", "ld", "0x3ffbcccccccccccccccd", "0x1.999999999999999ap-4", "3ffbcccccccccccccccd")),
    ("m68k's code, with its unused bits", "#1&on=m68k-linux-gnu", 1280,
     ("code_typed", "ld", "3ffb0000 cccccccccccccccd", "0x1.999999999999999ap-4", "3ffb0000cccccccccccccccd")),
    ("a pair's code, the high double first", "#0&on=powerpc64le-linux-gnu", 1280,
     ("code_typed", "ld", "3fb999999999999a bc5999999999999a", "0x1.999999999999999999999999998p-4",
      "3fb999999999999abc5999999999999a")),
    ("a code on Enter", "1", 380, ("code_typed", "d", "bff0000000000000\n", "-0x1p+0", "bff0000000000000")),
    ("an E4M3's code typed", "1", 380, ("code_typed", "e4m3", "7e", "0x1.cp+8", "7e")),
    ("an FP4's one digit typed", "1", 1280, ("code_typed", "e2m1", "f", "-0x1.8p+2", "0f")),
    ("an FP6 code past its six bits", "1", 1280, ("code_refused", "e2m3", "40", "40 has more than 6 bits")),
    ("an E5M2 NaN's payload", "1", 380, ("code_refused", "e5m2", "7d", "nan(0x1), the text of its value, is read as 7e: this NaN is signalling")),
    ("an E5M2 NaN refused in the format's words", "1", 1280,
     ("code_refused", "e5m2", "7d", "No text is read as 7d by the page's rounding to FP8 E5M2: nan(0x1)")),
    ("a _Float16 NaN refused in its words", "1", 380, ("code_refused", "f16", "7e01", "by the page's rounding to _Float16")),
    # A bit flip that gives a NaN no text is read as says so.
    ("a float's flip to a signalling NaN", "inf", 1280,
     ("told_after", '#f-bits [data-bit="0"]', "#f-encoding-note",
      "No text is read as 7f 80 00 01 on WebAssembly, emscripten's musl: nan, the text of its value, is read as 7f c0 00 00")),
    ("an E5M2 flip to a NaN with a payload", "inf", 380,
     ("told_after", '#e5m2-bits [data-bit="0"]', "#e5m2-encoding-note",
      "No text is read as 7d by the page's rounding to FP8 E5M2")),
    ("a code's letter that is not hex", "1", 380, ("code_refused", "d", "3ff0g", "\u201cg\u201d is not a hex digit")),
    ("a code too long", "1", 1280, ("code_refused", "f", "3f8000000", "9 hex digits: the float's code has 8 hex digits.")),
    ("a code too short, on Enter", "1", 1280, ("code_refused", "f", "3f80\n", "4 hex digits: the float's code has 8")),
    ("a NaN's payload", "1", 380, ("code_refused", "d", "7ff8000000000001", "no payload of a NaN's text is kept here")),
    ("musl's -nan", "1", 1280, ("code_refused", "f", "ffc00000", "-nan, the text of its value, is read as 7f c0 00 00")),
    # Typed key by key, a code that was whole on the way is not left in the box once refused.
    ("a long double's code made too long", "#1&on=x86_64-linux-gnu", 1280,
     ("code_keyed_refused", "ld", "3ffb999999999999999999999999999a", "32 hex digits: the long double's code has 20")),
    ("a float's code made too long", "1", 380, ("code_keyed_refused", "f", "3dcccccd00", "10 hex digits: the float's code")),
    ("an E4M3's code made too long", "1", 1280, ("code_keyed_refused", "e4m3", "7e0", "3 hex digits: the FP8 E4M3's code")),
    ("FP4's code as In memory writes it", "1", 380, ("code_typed", "e2m1", "07", "0x1.8p+2", "07")),
    ("x87's unnormal", "#1&on=x86_64-linux-gnu", 1280, ("code_refused", "ld", "3fff0000000000000000", "an unnormal")),
    ("m68k's unused bits set", "#1&on=m68k-linux-gnu", 380,
     ("code_refused", "ld", "3fff00018000000000000000", "its 16 unused bits")),
    ("a pair not as stored", "#1&on=powerpc64le-linux-gnu", 380,
     ("code_refused", "ld", "3ff00000000000003ff0000000000000", "this pair is not so")),
    # The platform's choice over the rows, and its row in the table.
    ("the platform's choice in the first screen", "0.1", 1280, ("in_first_screen", "#platform")),
    ("the platform's choice before the rows", "0.1", 380, ("before", "#platform", "#f")),
    ("the page's own platform named", "0.1", 1280, ("says", "#platform-note", "built for WebAssembly, emscripten's musl")),
    ("the chosen row marked", "#0.1&on=m68k-linux-gnu", 1280,
     ("attribute", '#platforms [data-target="m68k-linux-gnu"]', "aria-current", "true")),
    ("no other row marked", "#0.1&on=m68k-linux-gnu", 380,
     ("attribute", '#platforms [data-target="wasm32-emscripten"]', "aria-current", None)),
    ("the page's own name whole", "0.1", 380, ("whole_choice", "#platform")),
    ("the longest name whole", "#0.1&on=arm-linux-gnueabihf", 380, ("whole_choice", "#platform")),
    # Laid out as the browser engines lay it out: nothing moves that the visitor did not move, no
    # measure undoes itself at each frame, and no engine's fault is set off.
    ("the rows stay put as a sign begins a number", "", 380, ("rows_still_while_typing", "-1e-5")),
    ("the rows stay put as a text that is no number is typed", "", 380, ("rows_still_while_typing", "x1")),
    ("the long double's 0.1 drawn once, alone in sight", "0.", 1280, ("still_after", "0.1", ("f", "d"))),
    ("the long double's 1e-5 drawn once, alone in sight", "1e-", 1280, ("still_after", "1e-5", ("f", "d"))),
    ("0.1 drawn once with every inspector open", "0.", 1280, ("still_after", "0.1", ())),
    ("the float's inspector whole once the window is narrowed", "0.1", 1280, ("whole_after_narrowing", "#f-exact", 380)),
    ("an unread text beside an inspector off the screen", "448", 380,
     ("answers_after", ("#rows > .row:first-child summary", "#e4m3-row summary"), "x",
      "#f-read-note", "Nothing could be read.")),
    ("the focus in sight after Tab into an inspector opened at the screen's edge", "0.1", 380,
     ("focus_in_view_after_tab", "#e4m3-row summary")),
    # The section of blocks, opened by its link: two blocks, each element's code, exact value and
    # error, and both rules' losses side by side.
    ("two blocks of a row of 64", blocks_link(BLOCK_ROW), 1280,
     ("attribute", '#block-table [data-block="1"]', "data-scale-hex", "79")),
    ("a block's scale in full", blocks_link(BLOCK_ROW), 380, ("attribute", '#block-table [data-block="1"]', "data-scale", "0.015625")),
    ("a block's largest error", blocks_link(BLOCK_ROW), 1280, ("attribute", '#block-table [data-block="0"]', "data-max-error", "52")),
    ("an element clipped by OCP's rule", blocks_link(BLOCK_ROW), 380, ("attribute", ELEMENT.format(0), "data-clipped", "true")),
    ("not clipped by the round-up rule", blocks_link(BLOCK_ROW, rule="round-up"), 1280,
     ("attribute", ELEMENT.format(0), "data-clipped", None)),
    ("the round-up rule's code", blocks_link(BLOCK_ROW, rule="round-up"), 380, ("attribute", ELEMENT.format(0), "data-hex", "78")),
    ("an element's exact error", blocks_link(BLOCK_ROW), 1280,
     ("attribute", ELEMENT.format(3), "data-error", "0.001562498509883880615234375")),
    ("an element's float", blocks_link(BLOCK_ROW), 380, ("attribute", ELEMENT.format(3), "data-input", "0.100000001490116119384765625")),
    ("an element of the second block", blocks_link(BLOCK_ROW), 1280, ("attribute", ELEMENT.format(32), "data-hex", "fe")),
    ("its value scaled back", blocks_link(BLOCK_ROW), 380, ("attribute", ELEMENT.format(32), "data-value", "-7")),
    ("OCP's losses beside", blocks_link(BLOCK_ROW, rule="round-up"), 1280, ("says", LOSS.format("row", "ocp", "rms"), "0.01300")),
    ("the round-up rule's", blocks_link(BLOCK_ROW), 380, ("says", LOSS.format("0", "round-up", "largest"), "0.02400")),
    ("the clipped counted", blocks_link(BLOCK_ROW), 1280, ("says", LOSS.format("row", "ocp", "clipped"), "1")),
    ("FP4's code in one digit", blocks_link("4 1.25 1.75 5 0.25", "mxfp4-e2m1"), 380,
     ("attribute", ELEMENT.format(3), "data-hex", "6")),
    ("NVFP4's row scale", blocks_link("1 7 -5", "nvfp4", "round-up", True, "0.1&on=m68k-linux-gnu"), 1280,
     ("attribute", "#block-tensor-scale-value", "data-hex", "3b2aaaab")),
    ("the platform kept beside the blocks", blocks_link("1 7 -5", "nvfp4", "round-up", True, "0.1&on=m68k-linux-gnu"), 380,
     ("attribute", '#platforms [data-target="m68k-linux-gnu"]', "aria-current", "true")),
    ("no row scale without its choice", blocks_link("1 7 -5", "nvfp4"), 1280, ("hidden", "#block-tensor-scale-value")),
    ("no choice of a row scale for MX", blocks_link(BLOCK_ROW), 380, ("hidden", "#block-tensor-scale")),
    ("no number, said where", blocks_link("1 2\n0x1p-3 abc"), 380,
     ("says", "#block-status", "\u201cabc\u201d, number 4, on line 2, is not a number.")),
    ("too many numbers", blocks_link("1 " * 4097), 1280, ("says", "#block-status", "4,097 numbers: a row holds 4,096 at most.")),
    ("a wrong value changes nothing else", blocks_link(BLOCK_ROW), 380,
     ("blocks_typed", " 1e", "\u201c1e\u201d, number 65 is not a number.", '#block-table [data-block="0"]', "data-scale-hex", "7f")),
    ("a value added", blocks_link("1 2"), 1280, ("blocks_typed", " 9", "3 numbers, in 1 block of 32.", ELEMENT.format(2), "data-value", "9")),
    ("the format in the link", blocks_link("1 2", before="0.5"), 380,
     ("link_after_block_choice", "block-format", "nvfp4", "#0.5&blocks=nvfp4,ocp,,1%202")),
    ("the row scale in the link", blocks_link("1 2", "nvfp4"), 1280,
     ("link_after_block_choice", "block-tensor-scale", True, "&blocks=nvfp4,ocp,tensor,1%202")),
    ("the rule in the link", "#0.25&on=m68k-linux-gnu", 380,
     ("link_after_block_choice", "block-scale", "round-up", "#0.25&on=m68k-linux-gnu&blocks=mxfp8-e4m3,round-up,,")),
    ("the blocks not drawn on a keystroke", blocks_link(BLOCK_ROW), 1280, ("blocks_kept_after_typing", "0.3")),
    ("the block table by keyboard", blocks_link(BLOCK_ROW), 380, ("focusable", ELEMENT.format(0), True)),
    ("along a block and down by keys", blocks_link(BLOCK_ROW), 1280,
     ("block_keys", ["right", "right", "right", "down"], 35, "Element 35, code 68: the float 1 is stored as 1, an error of 0.")),
    ("a block's end, and up", blocks_link(BLOCK_ROW), 380,
     ("block_keys", ["down", "home", "up", "end"], 31, "Element 31, code 30: the float 0.5 is stored as 0.5")),
    ("a clipped element said in full", blocks_link(BLOCK_ROW), 1280,
     ("block_keys", [], 0, "Element 0, code 7e, clipped: the float 500 is stored as 448, an error of -52.")),
    ("a row of 64 does not scroll the page sideways", blocks_link(BLOCK_ROW), 380, ("no_sideways",)),
]

STILL_FRAMES = 60

# Run in the page: what a check needs to know of the elements a selector matches.
LOOK = """
const [selector] = arguments;
const all = [...document.querySelectorAll(selector)];
const first = all[0];
if (first === undefined) {
    return null;
}
const rect = first.getBoundingClientRect();
const buttons = [...first.querySelectorAll('button, [role="button"]')].map((b) => b.getBoundingClientRect().top);
return {
    text: first.textContent,
    shown: first.getClientRects().length > 0 && rect.width > 0 && getComputedStyle(first).visibility !== 'hidden',
    disabled: first.disabled === true,
    focusable: first.tabIndex >= 0,
    lines: new Set(buttons.map(Math.round)).size,
    fits: all.every((e) => e.scrollWidth <= e.clientWidth + 1),
    count: all.length,
};
"""

# Run in the page: the details around an element opened, and drawn_after_open set two frames on.
# An element that a closed inspector has yet to draw is looked for by the first part of its
# selector (#ld-exact for "#ld-exact button.more").
OPEN_AND_DRAW = """
const found = document.querySelector(arguments[0]) ?? document.querySelector(arguments[0].split(' ')[0]);
const details = found === null ? null : found.closest('details');
if (details !== null) {
    details.open = true;
}
window.drawn_after_open = false;
requestAnimationFrame(() => requestAnimationFrame(() => { window.drawn_after_open = true; }));
"""

# Run in the page: a platform chosen, as a person chooses it.
CHOOSE = """
const select = document.getElementById('platform');
select.value = arguments[0];
select.dispatchEvent(new Event('change'));
"""

# Run in the page: how many lines high the box is, and whether it scrolls.
BOX_LINES = """
const box = document.getElementById('number');
const style = getComputedStyle(box);
const text = box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
return [Math.round(text / parseFloat(style.lineHeight)), box.scrollHeight > box.clientHeight + 1];
"""

SIDEWAYS = "return document.documentElement.scrollWidth > document.documentElement.clientWidth;"

# Run in the page: done after `frames` more frames are drawn (the page's own frames, not the clock).
FRAMES = """
const [frames, done] = arguments;
let left = frames;
const frame = () => (--left > 0 ? requestAnimationFrame(frame) : done());
requestAnimationFrame(frame);
"""

# Run in the page: every error event from now on, kept in window.errors_seen.
COUNT_ERRORS = """
window.errors_seen = [];
window.addEventListener('error', (event) => window.errors_seen.push(String(event.message)));
"""

# Run in the page: what changed in it over `frames` frames from the next, as a MutationObserver
# sees it, and the error events since COUNT_ERRORS.
STILL = """
const [frames, done] = arguments;
const changes = [];
const where = (node) => (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement)?.closest('[id]')?.id ?? node.nodeName;
const watch = new MutationObserver((records) => records.forEach((r) => changes.push(`${r.type} in ${where(r.target)}`)));
requestAnimationFrame(() => {
    watch.observe(document.documentElement, { subtree: true, childList: true, characterData: true, attributes: true });
    let left = frames;
    const frame = () => {
        if (--left > 0) {
            requestAnimationFrame(frame);
            return;
        }
        watch.disconnect();
        changes.push(...watch.takeRecords().map((r) => `${r.type} in ${where(r.target)}`));
        done([changes, window.errors_seen]);
    };
    requestAnimationFrame(frame);
});
"""

# Run in the page: how many names and figures of an element's inspector are shown (not hidden by
# the page), and those that have no box, each by its text's start.
UNLAID = """
const dl = document.querySelector(arguments[0]).closest('details').querySelector('dl');
const shown = [...dl.children].filter((e) => getComputedStyle(e).display !== 'none');
return [shown.length, shown.filter((e) => {
    const box = e.getBoundingClientRect();
    return box.width === 0 || box.height === 0;
}).map((e) => `${e.tagName.toLowerCase()} ${JSON.stringify(e.textContent.trim().slice(0, 20))}`)];
"""

# Run in the page: the focus on a summary, the page scrolled so that the summary's bottom is the
# screen's; its distance from there, once it stays.
FOCUS_AT_BOTTOM = """
const [selector, done] = arguments;
const summary = document.querySelector(selector);
summary.focus({ preventScroll: true });
let last = null;
const settle = () => {
    const off = summary.getBoundingClientRect().bottom - document.documentElement.clientHeight;
    if (off === last) {
        done(off);
        return;
    }
    last = off;
    scrollBy(0, off);
    requestAnimationFrame(() => requestAnimationFrame(settle));
};
settle();
"""

# Run in the page: the width the select's chosen name needs, in the select's font, and the width
# it has inside the select, less its padding and a 20 px arrow.
CHOICE_WIDTHS = """
const select = document.querySelector(arguments[0]);
const style = getComputedStyle(select);
const probe = document.createElement('span');
probe.style.font = style.font;
probe.style.whiteSpace = 'pre';
probe.textContent = select.selectedOptions[0].text;
document.body.append(probe);
const needs = probe.getBoundingClientRect().width;
probe.remove();
return [needs, select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 20];
"""


# Run in the page: the section of blocks' values as they are drawn, with what it says and the box.
BLOCKS_DRAWN = """
const section = document.getElementById('blocks');
return section.dataset.shown === document.getElementById('block-values').value && section.dataset.choices !== undefined
    ? [document.getElementById('block-status').textContent, document.getElementById('number').value,
       document.body.dataset.shown ?? null] : null;
"""


def blocks_wrong(page, how, *what):
    """What is wrong with the section of blocks by the check, or None."""
    drawn = page.wait_until("it drew the section of blocks", BLOCKS_DRAWN)
    if how == "blocks_typed":
        typed, words, selector, name, value = what
        page.script("const v = document.getElementById('block-values'); v.focus(); v.setSelectionRange(v.value.length, v.value.length);")
        page.driver.keys(typed)
        status, box, shown = page.wait_until("it drew the section of blocks", BLOCKS_DRAWN)
        got = page.script("return document.querySelector(arguments[0])?.getAttribute(arguments[1])", selector, name)
        if words not in status:
            return f"after {typed!r} #block-status says {status!r}"
        if got != value:
            return f"after {typed!r} {selector} has {name}={got!r}"
        return None if [box, shown] == drawn[1:] else f"after {typed!r} the box and its mark are {[box, shown]!r}"
    if how == "link_after_block_choice":
        select, value, words = what
        page.script("""const control = document.getElementById(arguments[0]);
            if (control.type === 'checkbox') { control.checked = arguments[1]; } else { control.value = arguments[1]; }
            control.dispatchEvent(new Event('change'));""", select, value)
        page.wait_until("it drew the section of blocks", BLOCKS_DRAWN)
        page.wait_done(page.script("return document.getElementById('number').value"))
        fragment = page.script("return location.hash")
        return None if fragment.endswith(words) else f"after {value!r} in #{select} the link is {fragment!r}"
    if how == "block_keys":
        keys, index, words = what
        page.script("document.querySelector('#block-table td[data-index]').focus()")
        if keys:
            page.driver.keys(*keys)
        at, stops, said = page.script("""return [document.activeElement.dataset.index ?? null,
            [...document.querySelectorAll('#block-table [tabindex="0"]')].map((e) => e.dataset.index),
            document.getElementById('block-element').textContent]""")
        if [at, stops] != [str(index), [str(index)]]:
            return f"after {keys} the focus is on element {at}, and the Tab order holds {stops}"
        return None if words in said else f"after {keys} #block-element says {said!r}"
    page.script("document.querySelector('#block-table td[data-index]').kept = true")
    page.type(what[0])
    page.wait_shown(what[0])
    kept = page.script("return document.querySelector('#block-table td[data-index]').kept === true")
    return None if kept else f"after {what[0]!r} typed into the box the section of blocks was drawn again"


def box_after(page, act):
    """What the box holds once the page has drawn what act (a click, a key) put there."""
    before = page.script("return document.getElementById('number').value")
    act()
    page.wait_shown(changed_from=before)
    return page.script("return document.getElementById('number').value")


def open_in_view(page, selector):
    """The element's inspector opened and drawn, and the element scrolled to the middle of the
    screen by the page's own scroll: WebKit's scrollIntoView leaves an element of an inspector
    opened by script off the screen."""
    page.script(OPEN_AND_DRAW, selector)
    page.wait_until("it drew the opened inspector", "return window.drawn_after_open")
    page.script("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                "scrollBy(0, r.top - innerHeight / 2);", selector)


def wrong(page, check):
    """What is wrong with the page by the check, or None."""
    how, *what = check
    if how == "no_sideways":
        return "the page scrolls sideways" if page.script(SIDEWAYS) else None
    if how == "focus_after":
        click, selector = what
        before = page.script("return document.getElementById('number').value")
        page.driver.click(click)
        page.wait_shown(changed_from=before)
        focused = page.script(f"return document.activeElement === document.querySelector('{selector}')")
        return None if focused else f"after a click on {click} the focus is not on {selector}"
    if how == "all_after":
        click, selector = what
        page.driver.click(click)
        all_shown, focused = page.script("""const e = document.querySelector(arguments[0]);
            return [e.textContent === e.dataset.value, document.activeElement === e];""", selector)
        if not all_shown:
            return f"after a click on {click}, {selector} does not show all its digits"
        return None if focused else f"after a click on {click} the focus is not on {selector}"
    if how == "box_after":
        click, text = what
        box = box_after(page, lambda: page.driver.click(click))
        return None if box == text else f"after a click on {click} the box holds {box!r}"
    if how == "box_lines_after":
        text, lines, scrolls = what
        page.update(text)
        got_lines, got_scrolls = page.script(BOX_LINES)
        if [got_lines, got_scrolls] == [lines, scrolls]:
            return None
        return f"after {text!r} the box is {got_lines} lines high and {'scrolls' if got_scrolls else 'does not scroll'}"
    if how == "box_lines_when_wider":
        text, lines = what
        page.script("document.querySelector('main').style.maxWidth = '20rem'")
        page.update(text)
        page.script("document.querySelector('main').style.maxWidth = ''")
        page.update(text + "0")
        got_lines, _ = page.script(BOX_LINES)
        return None if got_lines == lines else f"once the page is wider the box is {got_lines} lines high"
    if how == "box_after_key":
        selector, key, text = what
        page.script("document.querySelector(arguments[0]).focus()", selector)
        box = box_after(page, lambda: page.driver.keys(key))
        return None if box == text else f"after {key!r} on {selector} the box holds {box!r}"
    if how == "link_after_choice":
        triplet, words = what
        page.script(CHOOSE, triplet)
        page.wait_done(page.script("return document.getElementById('number').value"))
        fragment = page.script("return location.hash")
        return None if fragment == words else f"after {triplet} is chosen the link ends {fragment!r}"
    if how == "told_after":
        click, selector, words = what
        open_in_view(page, click)
        box = box_after(page, lambda: page.driver.click(click))
        page.wait_done(box)
        told = " ".join(page.script("return document.querySelector(arguments[0]).textContent", selector).split())
        return None if words in told else f"after a click on {click} {selector} says {told!r}"
    if how == "box_after_steps":
        clicks, keys, text = what
        for click in clicks:
            open_in_view(page, click)
            box_after(page, lambda: page.driver.click(click))
        page.script("document.getElementById('number').focus()")
        page.driver.keys(*keys)
        box = page.script("return document.getElementById('number').value")
        page.wait_done(box)
        link = page.script("return location.hash")
        if box != text:
            return f"after {clicks} and {keys} the box holds {box!r}"
        return None if link.startswith("#" + urllib.parse.quote(text, safe="")) else f"the link is {link!r}"
    if how in ("code_typed", "code_refused", "code_keyed_refused"):
        return code_wrong(page, how, *what)
    if how in ("blocks_typed", "link_after_block_choice", "blocks_kept_after_typing", "block_keys"):
        return blocks_wrong(page, how, *what)
    if how == "before":
        selector, other = what
        follows = page.script("""const [a, b] = [...arguments].map((s) => document.querySelector(s));
            return (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;""", selector, other)
        return None if follows else f"{selector} does not come before {other}"
    if how == "in_first_screen":
        bottom = page.script("return document.querySelector(arguments[0]).getBoundingClientRect().bottom + scrollY", what[0])
        return None if bottom <= 900 else f"{what[0]} ends {bottom:.0f} px down the page"
    if how == "whole_choice":
        needs, has = page.script(CHOICE_WIDTHS, what[0])
        return None if needs <= has else f"{what[0]}'s chosen name needs {needs:.0f} px and has {has:.0f}"
    if how in LAYOUT_CHECKS:
        return LAYOUT_CHECKS[how](page, *what)
    if how == "focusable_after_typing":
        selector, text, yes = what
        page.script("document.querySelectorAll('details').forEach((details) => { details.open = true; })")
        page.script(OPEN_AND_DRAW, selector)
        page.wait_until("it drew the opened inspector", "return window.drawn_after_open")
        if page.script("return document.querySelector(arguments[0] + ' button.more') !== null", selector):
            # the field first, laid out in sight, then its button: Firefox may place an inline
            # button by the field's height before it was laid out
            page.driver.script_async(drivers.SCROLLED_TO, selector)
            page.driver.click(selector + " button.more")
        page.type(text)
        page.wait_shown(text)
        page.driver.script_async(drivers.SCROLLED_TO, selector)
        focusable = page.script("return document.querySelector(arguments[0]).tabIndex >= 0", selector)
        return None if focusable == yes else f"{selector} is {'' if focusable else 'not '}in the Tab order"
    selector = what[0]
    if how in ("focusable", "attribute", "says", "not_says", "hidden", "one_line", "fits", "described", "disabled"):
        # As a person sees it: its inspector open (a closed one is drawn as it opens), and the
        # page drawn since.
        page.script(OPEN_AND_DRAW, selector)
        page.wait_until("it drew the opened inspector", "return window.drawn_after_open")
    seen = page.script(LOOK, selector)
    if seen is None:
        return f"nothing matches {selector}"
    if how == "says":
        text = " ".join(seen["text"].split())
        if what[1] not in text or not seen["shown"]:
            return f"{selector} says {text!r} ({'shown' if seen['shown'] else 'not shown'})"
    elif how == "not_says":
        if what[1] in seen["text"]:
            return f"{selector} says {seen['text']!r}"
    elif how == "hidden":
        if seen["shown"]:
            return f"{selector} is shown"
    elif how == "disabled":
        if not seen["disabled"]:
            return f"{selector} is not disabled"
    elif how == "focusable":
        if seen["focusable"] != what[1]:
            return f"{selector} is {'' if seen['focusable'] else 'not '}in the Tab order"
    elif how == "attribute":
        got = page.script("return document.querySelector(arguments[0]).getAttribute(arguments[1])", selector, what[1])
        if got != what[2]:
            return f"{selector} has {what[1]}={got!r}"
    elif how == "described":
        described = page.script("""const e = document.querySelector(arguments[0]);
            return (e.getAttribute('aria-describedby') ?? '').split(/\\s+/).filter(Boolean)
                .map((id) => document.getElementById(id)?.textContent ?? '').join(' ');""", selector)
        if what[1] not in described:
            return f"{selector} is described as {described!r}"
    elif how == "one_line":
        if seen["lines"] != 1:
            return f"the buttons of {selector} stand on {seen['lines']} lines"
    elif how == "fits":
        if not seen["fits"]:
            return f"an element of {selector} is narrower than its text"
    return None


def rows_moved(page, text):
    """Where the rows moved to as text was typed key by key, or None."""
    if not text:
        return "nothing to type"
    top = "return document.getElementById('f').getBoundingClientRect().top + scrollY"
    page.script("document.getElementById('number').focus()")
    before = page.script(top)
    for end in range(1, len(text) + 1):
        page.driver.keys(text[end - 1])
        page.wait_shown(text[:end])
        now = page.script(top)
        if now != before:
            return f"at {text[:end]!r} the rows moved from {before:.0f} to {now:.0f} px"
    return None


def not_still(page, text, closed):
    """What changed, or what error came, once the page had drawn text with the inspectors of the
    sizes closed closed; or None."""
    page.script("for (const size of arguments[0]) { document.getElementById(`${size}-exact`).closest('details').open = false; }",
                list(closed))
    page.driver.script_async(FRAMES, 3)
    page.script(COUNT_ERRORS)
    page.update(text)
    page.wait_done(text)
    changes, errors = page.driver.script_async(STILL, STILL_FRAMES)
    if errors:
        return f"after {text!r} {len(errors)} error events, the first {errors[0]!r}"
    if changes:
        return f"{STILL_FRAMES} frames after {text!r} was drawn the page changed {len(changes)} times, first {changes[:3]}"
    return None


def unlaid_after_narrowing(page, selector, width):
    """What of selector's inspector has no box once the page is narrowed to width, or None."""
    height, wide = page.script("return [innerHeight, innerWidth]")
    page.driver.resize(width, height)
    try:
        page.wait_until(f"it was {width} px wide", "return innerWidth === arguments[0]", width)
        page.driver.script_async(FRAMES, 3)
        page.driver.script_async(drivers.SCROLLED_TO, selector)
        shown, unlaid = page.script(UNLAID, selector)
    finally:
        page.driver.resize(wide, height)
        page.wait_until(f"it was {wide} px wide again", "return innerWidth === arguments[0]", wide)
    if shown == 0:
        return f"narrowed to {width} px, the inspector of {selector} shows nothing"
    return None if not unlaid else f"narrowed to {width} px, {len(unlaid)} of its {shown} parts have no box: {', '.join(unlaid[:4])}"


def not_answering(page, clicks, text, selector, words):
    """What the page did not do after the clicks and text, or None."""
    step = None
    try:
        for step in clicks:
            before = page.script("return document.getElementById('number').value")
            # in sight, and clicked as a script clicks: WebKit's driver found the Next button
            # not interactable in one run of three
            page.driver.script_async(drivers.SCROLLED_TO, step)
            page.script("document.querySelector(arguments[0]).click()", step)
            if step.endswith("summary"):
                page.driver.script_async(FRAMES, 2)
            else:
                page.wait_shown(changed_from=before)
        step = repr(text)
        # typed over the box's text, chosen, as one change: from a value straight to the text
        page.script("document.getElementById('number').focus()")
        page.driver.keys("select_all", *text)
        page.wait_shown(text)
        said = " ".join(page.script("return document.querySelector(arguments[0]).textContent", selector).split())
    except Exception as e:  # the engine's process gone: the driver can no longer reach the page
        return f"the page stopped answering at {step}: {type(e).__name__} {str(e).strip()[:200]}"
    return None if words in said else f"after {text!r} {selector} says {said!r}"


def focus_out_of_view(page, summary):
    """Where the focus stands off the screen after Enter on summary at its bottom edge and Tab,
    or None."""
    off = page.driver.script_async(FOCUS_AT_BOTTOM, summary)
    if abs(off) > 1:
        return f"{summary} could not be scrolled to the screen's bottom edge ({off:.0f} px off)"
    page.driver.keys("enter")
    page.driver.script_async(FRAMES, 2)
    page.driver.keys("tab")
    page.driver.script_async(FRAMES, 3)
    focused, top, bottom, screen = page.script("""const e = document.activeElement;
        const box = e.getBoundingClientRect();
        return [e.id || e.tagName, box.top, box.bottom, document.documentElement.clientHeight];""")
    if top < 0 or bottom > screen:
        return f"after Enter on {summary} and Tab, the focus on {focused} stands {top:.0f} to {bottom:.0f} px on a screen of {screen}"
    return None


# The checks of how the engine lays the page out, by kind: each what is wrong, or None.
LAYOUT_CHECKS = {
    "rows_still_while_typing": rows_moved,
    "still_after": not_still,
    "whole_after_narrowing": unlaid_after_narrowing,
    "answers_after": not_answering,
    "focus_in_view_after_tab": focus_out_of_view,
}


def code_wrong(page, how, size, typed, *expected):
    """What is wrong with typing a code into the field of size's inspector, or None."""
    field = f"#{size}-encoding"
    page.script(OPEN_AND_DRAW, field)
    page.wait_until("it drew the opened inspector", "return window.drawn_after_open")
    before = page.script("return [document.getElementById('number').value, location.hash]")
    page.script("document.querySelector(arguments[0]).focus()", field)
    keys = ["select_all", *(typed[:-1] if typed.endswith("\n") else typed)] + (["enter"] if typed.endswith("\n") else [])
    if how == "code_typed":
        text, hex_digits = expected
        box = box_after(page, lambda: page.driver.keys(*keys))
        page.wait_done(box)
        link, shown = page.script(f"""return [location.hash,
            document.getElementById('{size}-bytes').getAttribute('data-hex')]""")
        if box != text:
            return f"after {typed!r} the box holds {box!r}"
        # The link holds the text as encodeURIComponent writes it, which leaves !*'() as they are.
        if not link.startswith("#" + urllib.parse.quote(text, safe="!*'()")):
            return f"after {typed!r} the link is {link!r}"
        return None if shown == hex_digits else f"after {typed!r} the inspector shows the code {shown!r}"
    if how == "code_keyed_refused":
        page.driver.keys(*keys)
    else:
        page.script("""const field = document.querySelector(arguments[0]);
            field.value = arguments[1];
            field.dispatchEvent(new Event('input'));""", field, typed.rstrip("\n"))
        if typed.endswith("\n"):
            page.driver.keys("enter")
    page.wait_done(page.script("return document.getElementById('number').value"))
    invalid, note, now = page.script(f"""const field = document.querySelector('{field}');
        return [field.getAttribute('aria-invalid'), document.getElementById('{size}-encoding-note').textContent,
                [document.getElementById('number').value, location.hash]]""")
    if invalid != "true":
        return f"after {typed!r} the field is not marked invalid"
    if expected[0] not in note:
        return f"after {typed!r} the field's note says {note!r}"
    return None if now == before else f"after {typed!r} the box and the link are {now!r}, not {before!r}"


# Run in the page: the Tab stops from the box to the end, in the order Tab takes them.
TAB_STOPS = """
const box = document.getElementById('number');
const stops = [...document.querySelectorAll('button, select, input, [tabindex], textarea, summary, a[href]')]
    .filter((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0 &&
                   !e.closest('details:not([open]) > :not(summary)'));
return stops.length - stops.indexOf(box) - 1;
"""


# Run in the page, through its test interface: each size's format as the module's numeric_limits
# and sizeof give it.
MODULE_LIMITS = """
return arguments[0].map((size) => window.fpstored.limits(size));
"""


def limits_differences(page):
    """Where the module's own formats differ from the description's for the page's platform."""
    wrong_sizes = []
    for size, limits in zip(SIZES, page.script(MODULE_LIMITS, list(SIZES))):
        got = {name: value for name, value in limits.items() if name != "digits"}
        form = format_of(size)
        want = {name: str(form[name]) for name in ("precision", "min_exponent", "max_exponent")}
        want["sizeof"] = str(size_of(size))
        if got != want:
            wrong_sizes.append(f"{size}: the module has {got}, the description {want}")
    return wrong_sizes


# Run in the page: its policy, and what becomes of a request from it: the directive of the policy
# that refused it, or null when it was not refused so within 5 s.
POLICY_AND_REQUEST = """
const done = arguments[arguments.length - 1];
const policy = document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? null;
const timer = setTimeout(() => done([policy, null]), 5000);
document.addEventListener('securitypolicyviolation', (event) => {
    clearTimeout(timer);
    done([policy, event.effectiveDirective ?? event.violatedDirective]);
}, { once: true });
fetch('http://127.0.0.1:9/').catch(() => {});
"""


def policy_problems(page):
    """Where the page's policy does not keep every request in: it must allow nothing by default,
    and a fetch from the page must be refused by it."""
    policy, refused_by = page.driver.script_async(POLICY_AND_REQUEST)
    problems = []
    if policy is None or not policy.startswith("default-src 'none'"):
        problems.append(f"the page's policy is {policy!r}, not one that begins with default-src 'none'")
    if refused_by not in ("connect-src", "default-src"):
        problems.append(f"a fetch from the page was not refused by its policy (refused by {refused_by!r})")
    return problems


def check_plain(start, url, failures):
    """Every row of CHECKS, a browser for each width; and the Tab stops of two texts."""
    for width in sorted({row[2] for row in CHECKS}):
        driver = start(width=width)
        try:
            page = Page(driver, url)
            for name, text, _, check in (row for row in CHECKS if row[2] == width):
                page.open(text if text.startswith("#") else "#" + urllib.parse.quote(text))
                problem = wrong(page, check)
                if problem is not None:
                    failures.append(f"{name} ({text!r}, {width} px): {problem}")
            if width == 1280:
                failures.extend(f"the page's own formats: {w}" for w in limits_differences(page))
                failures.extend(f"the page's policy: {p}" for p in policy_problems(page))
                for text in ("0.1", "4e-4951"):
                    page.open("#" + urllib.parse.quote(text))
                    print(f"  {text} at {width} px: {page.script(TAB_STOPS)} Tab stops after the box")
        finally:
            driver.quit()
    print(f"plain: {len(CHECKS)} checks at {len({row[2] for row in CHECKS})} widths")
