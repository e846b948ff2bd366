#!/usr/bin/env python3
"""Writes a dictd dictionary (NAME.index and NAME.dict.dz) as a StarDict one (NAME.ifo,
NAME.idx, NAME.dict), the format of the console dictionary the lookup benchmark times
ours against, so that both read the same articles.

Usage: bench/stardict_from_dictd.py DICTD_INDEX OUT_DIR
"""
import gzip
import os
import struct
import sys

DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def number(text):
    value = 0
    for c in text:
        value = value * 64 + DIGITS.index(c)
    return value


def stardict_key(word):
    # StarDict's index order: ASCII letters without case, then the bytes.
    raw = word.encode("utf-8")
    return (raw.lower(), raw)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    index_path, out_dir = sys.argv[1], sys.argv[2]
    stem = os.path.basename(index_path)[: -len(".index")]
    base = os.path.join(os.path.dirname(index_path), stem)
    with gzip.open(base + ".dict.dz", "rb") as dz:
        data = dz.read()
    articles = []
    with open(index_path, encoding="utf-8") as index:
        for line in index:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3 or fields[0].startswith("00-database") or not fields[0]:
                continue
            if len(fields[0].encode("utf-8")) >= 256:
                continue
            offset, size = number(fields[1]), number(fields[2])
            articles.append((fields[0], data[offset : offset + size]))
    articles.sort(key=lambda article: stardict_key(article[0]))
    os.makedirs(out_dir, exist_ok=True)
    idx = bytearray()
    with open(os.path.join(out_dir, stem + ".dict"), "wb") as out:
        position = 0
        for word, article in articles:
            out.write(article)
            idx += word.encode("utf-8") + b"\0" + struct.pack(">II", position, len(article))
            position += len(article)
    with open(os.path.join(out_dir, stem + ".idx"), "wb") as out:
        out.write(idx)
    with open(os.path.join(out_dir, stem + ".ifo"), "w", encoding="utf-8") as out:
        out.write("StarDict's dict ifo file\nversion=2.4.2\n")
        out.write(f"wordcount={len(articles)}\nidxfilesize={len(idx)}\n")
        out.write(f"bookname={stem}\nsametypesequence=m\n")


if __name__ == "__main__":
    main()
