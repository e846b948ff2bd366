#!/usr/bin/env python3
"""Generates the sample dictionaries dicts/<name>.dic and dicts/<name>.cfg from the
readable UTF-8 lists dicts/source/<name>.txt.

A list holds comment lines (#), directives and entries:
    @encoding cp1251 | utf-16le   how the .dic file is written (UTF-16 with FF FE first)
    @cfg key=value                one line of the .cfg file, written in Windows-1251
    headword = meaning | meaning  one entry; the meanings become TAB-separated lines
Entries are written in list order with CR LF line ends; the program sorts on save.

Run: python3 tools/generators/gen_sample_dicts.py
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DICTS = ROOT / "dicts"
ENCODINGS = {"cp1251": ("cp1251", b""), "utf-16le": ("utf-16-le", b"\xff\xfe")}


class ListError(Exception):
    pass


def parse_list(path):
    encoding, cfg_lines, entries, seen = None, [], [], set()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = "%s:%d" % (path.name, number)
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("@encoding "):
            encoding = line.split(" ", 1)[1].strip()
            if encoding not in ENCODINGS:
                raise ListError("%s: unknown encoding %r" % (where, encoding))
        elif line.startswith("@cfg "):
            cfg_lines.append(line.split(" ", 1)[1])
        elif " = " in line:
            headword, meanings = line.split(" = ", 1)
            if not headword or "=" in headword or "\t" in line:
                raise ListError("%s: bad headword or a TAB in the line" % where)
            if headword in seen:
                raise ListError("%s: %r appears twice" % (where, headword))
            seen.add(headword)
            entries.append((headword, "\t".join(m.strip() for m in meanings.split(" | "))))
        else:
            raise ListError("%s: neither a directive nor an entry" % where)
    if encoding is None:
        raise ListError("%s: no @encoding line" % path.name)
    return encoding, cfg_lines, entries


def dictionary_bytes(encoding, entries):
    codec, mark = ENCODINGS[encoding]
    text = "".join("%s=%s\r\n" % entry for entry in entries)
    return mark + text.encode(codec)


def config_bytes(cfg_lines):
    return "".join(line + "\r\n" for line in cfg_lines).encode("cp1251")


def main():
    for source in sorted((DICTS / "source").glob("*.txt")):
        try:
            encoding, cfg_lines, entries = parse_list(source)
            dic, cfg = dictionary_bytes(encoding, entries), config_bytes(cfg_lines)
        except (ListError, UnicodeEncodeError) as error:
            sys.exit("gen_sample_dicts: %s" % error)
        (DICTS / (source.stem + ".dic")).write_bytes(dic)
        (DICTS / (source.stem + ".cfg")).write_bytes(cfg)
        print("%s: %d entries" % (source.stem, len(entries)))


if __name__ == "__main__":
    main()
