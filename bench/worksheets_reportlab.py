#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The worksheets of a class made with ReportLab (Debian's python3-reportlab),
# the reference that bench/worksheets_vs_reportlab.sh times rsa-demo against:
# the same two PDFs from the answer key CSV that rsa-demo writes (its numbers
# are the students'): a page for each student with her name, her numbers, the
# five tasks, the hint and ruled room to write, upright; the answer key
# across, a table of eleven columns under the title on every page.
#   worksheets_reportlab.py KEY.csv SHEETS.pdf KEY.pdf [a4|letter]
import csv
import sys

from reportlab.lib.pagesizes import A4, letter, landscape
from reportlab.lib.units import mm
from reportlab.lib.utils import simpleSplit
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONTS = "/usr/share/fonts/truetype/dejavu/"
pdfmetrics.registerFont(TTFont("Sans", FONTS + "DejaVuSans.ttf"))
pdfmetrics.registerFont(TTFont("Sans-Bold", FONTS + "DejaVuSans-Bold.ttf"))
MARGIN = 18 * mm
TASKS = [
    ("The modulus n = p · q.", "n"),
    ("φ = (p − 1)(q − 1).", "φ"),
    ("The private exponent d, the inverse of e modulo φ: e · d ≡ 1 (mod φ), 1 < d < φ.", "d"),
    ("Encrypt m: c = m^e mod n.", "c"),
    ("Decrypt c′: m′ = c′^d mod n.", "m′"),
]
HINT = ("Check your answers in rsa-demo: on its Exercise page, type your name exactly as above, "
        "the class code 7b and choose 3 digits. It gives you the same numbers and checks each "
        "answer, with a hint when one is wrong.")


def sheets(rows, path, size):
    width, height = size
    c = canvas.Canvas(path, pagesize=size)
    for index, row in enumerate(rows):
        y = height - MARGIN - 18
        c.setFont("Sans-Bold", 18)
        c.drawString(MARGIN, y, "RSA by hand")
        c.setFont("Sans", 11)
        c.drawRightString(width - MARGIN, y, "Sheet %d of %d" % (index + 1, len(rows)))
        y -= 30
        c.setFont("Sans", 15)
        c.drawString(MARGIN, y, "Name: " + row["name"])
        y -= 22
        c.setFont("Sans", 11)
        c.drawString(MARGIN, y, "Class code: 7b · primes of 3 digits")
        y -= 20
        c.drawString(MARGIN, y, "Your numbers:")
        c.setFont("Sans", 14)
        for symbol, key in (("p", "p"), ("q", "q"), ("e", "e"), ("m", "m"), ("c′", "c2")):
            y -= 19
            c.drawString(MARGIN + 18, y, "%s  =  %s" % (symbol, row[key]))
        c.setFont("Sans", 11)
        y -= 24
        c.drawString(MARGIN, y, "Work out, with pencil, paper and a calculator:")
        for number, (task, symbol) in enumerate(TASKS, 1):
            y -= 18
            c.drawString(MARGIN, y, "%d." % number)
            c.drawString(MARGIN + 20, y, task)
            y -= 20
            c.drawString(MARGIN + 20, y, symbol + " = ______________________________________")
        c.setFont("Sans", 9)
        for line in simpleSplit(HINT, "Sans", 9, width - 2 * MARGIN):
            y -= 12
            c.drawString(MARGIN, y, line)
        y -= 22
        c.setFont("Sans-Bold", 11)
        c.drawString(MARGIN, y, "Working")
        c.setStrokeColorRGB(0.75, 0.75, 0.75)
        c.setLineWidth(0.2 * mm)
        y -= 8 * mm
        while y >= MARGIN:
            c.line(MARGIN, y, width - MARGIN, y)
            y -= 8 * mm
        c.showPage()
    c.save()


def key(rows, path, size):
    width, height = landscape(size)
    c = canvas.Canvas(path, pagesize=(width, height))
    columns = ["name", "p", "q", "n", "phi", "e", "d", "m", "c", "c2", "m2"]
    headings = ["Name", "p", "q", "n", "φ", "e", "d", "m", "c", "c′", "m′"]
    points, row_height = 9, 13.5
    widths = [max(pdfmetrics.stringWidth(r[k], "Sans", points) for r in rows) + 6 for k in columns]
    spare = max(0, (width - 2 * MARGIN - sum(widths)) / len(widths))
    widths = [w + spare for w in widths]
    top = height - MARGIN - 60
    per_page = int((top - MARGIN) // row_height) - 1
    pages = max(1, -(-len(rows) // per_page))
    for page in range(pages):
        c.setFont("Sans-Bold", 14)
        c.drawString(MARGIN, height - MARGIN - 14, "ANSWER KEY – for the teacher only: do not hand out")
        c.setFont("Sans", 9)
        c.drawRightString(width - MARGIN, height - MARGIN - 14, "Page %d of %d" % (page + 1, pages))
        c.drawString(MARGIN, height - MARGIN - 32,
                     "%d worksheets, primes of 3 digits, class code 7b." % len(rows))
        c.drawString(MARGIN, height - MARGIN - 46,
                     "n = p · q, φ = (p − 1)(q − 1), d the inverse of e modulo φ, c = m^e mod n, "
                     "m′ = c′^d mod n.")
        chunk = rows[page * per_page:(page + 1) * per_page]
        y = top
        for number, cells in enumerate([dict(zip(columns, headings))] + chunk):
            c.setFont("Sans-Bold" if number == 0 else "Sans", points)
            x = MARGIN
            for k, w in zip(columns, widths):
                if k == "name":
                    c.drawString(x + 3, y - row_height + 4, cells[k])
                else:
                    c.drawRightString(x + w - 3, y - row_height + 4, cells[k])
                x += w
            c.line(MARGIN, y, MARGIN + sum(widths), y)
            y -= row_height
        c.line(MARGIN, y, MARGIN + sum(widths), y)
        x = MARGIN
        for w in [0] + widths:
            x += w
            c.line(x, top, x, y)
        c.showPage()
    c.save()


def main():
    with open(sys.argv[1], newline="", encoding="utf-8") as file:
        rows = list(csv.DictReader(file))
    size = letter if len(sys.argv) > 4 and sys.argv[4] == "letter" else A4
    sheets(rows, sys.argv[2], size)
    key(rows, sys.argv[3], size)


main()
