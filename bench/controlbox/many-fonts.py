#!/usr/bin/env python3
"""many-fonts.py SOURCE FOLDER COUNT: COUNT copies of the font SOURCE in FOLDER, each a family
of its own ("Bench Family 0000" ...), cut down to the printable ASCII letters so that the
copies are small and quick to scan. Used by bench/controlbox-open.sh."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, folder, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
font = TTFont(source)
cutter = subset.Subsetter()
cutter.populate(unicodes=range(0x20, 0x7F))
cutter.subset(font)
for n in range(count):
    family = f"Bench Family {n:04d}"
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "")
    font.save(f"{folder}/bench{n:04d}.ttf")
