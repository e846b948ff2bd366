#!/usr/bin/env python3
"""How often the first answer is right: runs vokabix-lookup --json on every form of a word
list and counts the forms whose first result is the expected lemma and whose first
translation is one of the list's common equivalents.

A list is a TSV file: form, lemmas, equivalents ("|" between alternatives); "#" starts a
comment line. The first translation is the first piece (up to "," or ";") of the first
translation line that holds a letter of the equivalents' script, brackets and sense
numbers left out. Letter case and ё/е do not count.

Usage: bench/lookup_quality.py LOOKUP DICTS_DIR LIST.tsv... [--misses]
  LOOKUP is a native vokabix-lookup; --misses prints every form that misses, with its
  first headword and translation.
"""
import json
import re
import subprocess
import sys


def folded(text):
    return text.lower().replace("ё", "е").strip()


def read_list(path):
    rows = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            form, lemmas, equivalents = line.split("\t")
            rows.append((form, {folded(x) for x in lemmas.split("|")},
                         {folded(x) for x in equivalents.split("|")}))
    return rows


def script_of(words):
    return "cyrillic" if any(re.search("[а-яё]", w) for w in words) else "latin"


LETTER = {"cyrillic": "[а-яёА-ЯЁ]", "latin": "[a-zA-Z]"}


def first_translation(lines, script):
    letter = re.compile(LETTER[script])
    for line in lines:
        text = line
        while True:
            bare = re.sub(r"\([^()]*\)|\[[^\[\]]*\]|\{[^{}]*\}", " ", text)
            if bare == text:
                break
            text = bare
        match = letter.search(text)
        if not match:
            continue
        return re.split(r"[,;]", text[match.start():])[0].strip(" .!?")
    return ""


def first_answer(lookup, dicts, form):
    done = subprocess.run([lookup, "--dicts", dicts, "--json", form],
                          capture_output=True, text=True)
    if done.returncode not in (0, 1):
        sys.exit(f"lookup_quality: {lookup} failed on {form!r}: {done.stderr.strip()}")
    results = json.loads(done.stdout).get("results", [])
    return results[0] if results else None


def main(argv):
    misses = "--misses" in argv
    args = [a for a in argv if a != "--misses"]
    if len(args) < 3:
        sys.exit(__doc__)
    lookup, dicts, lists = args[0], args[1], args[2:]
    for path in lists:
        rows = read_list(path)
        right = 0
        for form, lemmas, equivalents in rows:
            result = first_answer(lookup, dicts, form)
            headword = result["headword"] if result else ""
            script = script_of(equivalents)
            translation = first_translation(result["translation"], script) if result else ""
            if folded(headword) in lemmas and folded(translation) in equivalents:
                right += 1
            elif misses:
                print(f"  miss {form}: {headword or '-'} = {translation or '-'}")
        print(f"{path}: {right}/{len(rows)} = {100.0 * right / len(rows):.1f} %")


if __name__ == "__main__":
    main(sys.argv[1:])
