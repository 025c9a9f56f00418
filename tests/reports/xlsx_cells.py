#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the cells of the first sheet of an .xlsx file, one per line:
reference, tab, "formula" / "number" / "text", tab, the value."""
import sys
import xml.etree.ElementTree as ET
import zipfile

NS = {"s": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}

with zipfile.ZipFile(sys.argv[1]) as book:
    shared = []
    if "xl/sharedStrings.xml" in book.namelist():
        for item in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("s:si", NS):
            shared.append("".join(t.text or "" for t in item.iter(f"{{{NS['s']}}}t")))
    sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    for cell in sheet.iter(f"{{{NS['s']}}}c"):
        value = cell.find("s:v", NS)
        text = value.text if value is not None else ""
        if cell.find("s:f", NS) is not None:
            kind = "formula"
        elif cell.get("t") == "s":
            kind, text = "text", shared[int(text)]
        elif cell.get("t") in ("str", "inlineStr"):
            kind = "text"
        else:
            kind = "number"
        print(f"{cell.get('r')}\t{kind}\t{text!r}")
