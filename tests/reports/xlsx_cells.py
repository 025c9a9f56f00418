#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the cells of one sheet of an .xlsx file (the first, or the one
numbered by the second argument), one per line: reference, tab,
"formula" / "number" / "text", tab, the value, tab, the cell's number format
(its code, or "builtin N")."""
import sys
import xml.etree.ElementTree as ET
import zipfile

NS = {"s": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"
PKG = {"r": "http://schemas.openxmlformats.org/package/2006/relationships"}


def sheet_path(book, number):
    workbook = ET.fromstring(book.read("xl/workbook.xml"))
    sheets = workbook.findall("s:sheets/s:sheet", NS)
    rel_id = sheets[number - 1].get(REL)
    rels = ET.fromstring(book.read("xl/_rels/workbook.xml.rels"))
    for rel in rels.findall("r:Relationship", PKG):
        if rel.get("Id") == rel_id:
            target = rel.get("Target")
            return target.lstrip("/") if target.startswith("/") else "xl/" + target
    raise SystemExit(f"no sheet {number}")


def number_formats(book):
    if "xl/styles.xml" not in book.namelist():
        return []
    styles = ET.fromstring(book.read("xl/styles.xml"))
    codes = {f.get("numFmtId"): f.get("formatCode") for f in styles.iter(f"{{{NS['s']}}}numFmt")}
    formats = []
    xfs = styles.find("s:cellXfs", NS)
    for xf in xfs.findall("s:xf", NS) if xfs is not None else []:
        fid = xf.get("numFmtId", "0")
        formats.append(codes.get(fid, f"builtin {fid}"))
    return formats


with zipfile.ZipFile(sys.argv[1]) as book:
    shared = []
    if "xl/sharedStrings.xml" in book.namelist():
        for item in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("s:si", NS):
            shared.append("".join(t.text or "" for t in item.iter(f"{{{NS['s']}}}t")))
    formats = number_formats(book)
    number = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    sheet = ET.fromstring(book.read(sheet_path(book, number)))
    for cell in sheet.iter(f"{{{NS['s']}}}c"):
        value = cell.find("s:v", NS)
        text = value.text if value is not None else ""
        if cell.find("s:f", NS) is not None:
            kind = "formula"
        elif cell.get("t") == "s":
            kind, text = "text", shared[int(text)]
        elif cell.get("t") == "inlineStr":
            kind = "text"
            text = "".join(t.text or "" for t in cell.iter(f"{{{NS['s']}}}t"))
        elif cell.get("t") == "str":
            kind = "text"
        else:
            kind = "number"
        style = int(cell.get("s", "0"))
        code = formats[style] if style < len(formats) else "builtin 0"
        print(f"{cell.get('r')}\t{kind}\t{text!r}\t{code}")
