#!/usr/bin/env python3
"""Checks the include lines of src/ against the layer table of docs/ORGANIZATION.md.

- A file in src/A/ may include "A/..." and "B/..." for every folder B of a lower layer.
- Every folder under src/ has a row in the table, and the table names no missing folder.
- A file that includes a Win32 header or a *_win.h header is itself named *_win.
- src/ includes nothing from tools/, tests/ or bench/; tools/ may include any layer.

Prints one line per fault and exits 1 when there is any.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "docs" / "ORGANIZATION.md"

# A row of the layer table: | `folder/` | targets | layer | ... |
ROW = re.compile(r"^\|\s*`([a-z_]+)/`\s*\|[^|]*\|\s*(\d+)\s*\|")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s+<([^>]+)>")
SOURCES = {".h", ".cpp", ".inc"}
# The program's resource ids, of no layer: the windows and the top alone show resources.
SHOWS_RESOURCES = {"windows", "shell"}

WIN32_HEADERS = {
    "windows.h", "windowsx.h", "winuser.h", "wingdi.h", "winreg.h", "winnls.h",
    "commctrl.h", "commdlg.h", "shellapi.h", "shlwapi.h", "shlobj.h", "shobjidl.h",
    "shellscalingapi.h", "psapi.h", "tlhelp32.h", "ole2.h", "oleauto.h", "oleacc.h",
    "objbase.h", "unknwn.h", "oaidl.h", "mshtml.h", "exdisp.h", "servprov.h",
    "richedit.h", "richole.h", "tom.h", "uxtheme.h", "dwmapi.h", "mmsystem.h", "io.h",
}


def ReadLayers():
    layers = {}
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        match = ROW.match(line)
        if match:
            layers[match.group(1)] = int(match.group(2))
    return layers


def IsWin32Name(path):
    return path.stem.endswith("_win")


def Check(layers):
    faults = []
    src = ROOT / "src"
    folders = {p.name for p in src.iterdir() if p.is_dir()} - {"resources"}
    for folder in sorted(folders - layers.keys()):
        faults.append(f"src/{folder}/: no row in the layer table of {TABLE.name}")
    for folder in sorted(layers.keys() - folders):
        faults.append(f"{TABLE.name}: the layer table names src/{folder}/, which is not there")

    tools = ROOT / "tools"
    for path in sorted([*src.rglob("*"), *tools.rglob("*")]):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        relative = path.relative_to(ROOT)
        in_src = relative.parts[0] == "src"
        folder = relative.parts[1] if in_src else "tools"
        own = layers.get(folder) if in_src else None
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{relative}:{number}"
            quoted = QUOTED.match(line)
            angled = ANGLED.match(line)
            if angled and angled.group(1).lower() in WIN32_HEADERS and not IsWin32Name(path):
                faults.append(f"{where}: includes <{angled.group(1)}> but is not named *_win")
            if not quoted:
                continue
            target = quoted.group(1)
            parts = target.split("/")
            if len(parts) < 2:
                continue  # a file beside it (.inc tables)
            if in_src and parts[0] in ("tools", "tests", "bench"):
                faults.append(f"{where}: src/ includes {target}")
                continue
            if pathlib.PurePath(target).stem.endswith("_win") and not IsWin32Name(path):
                faults.append(f"{where}: includes {target} but is not named *_win")
            if parts[0] == folder or own is None:
                continue
            if parts[0] == "resources":
                if folder not in SHOWS_RESOURCES:
                    faults.append(
                        f"{where}: only {'/ and '.join(sorted(SHOWS_RESOURCES))}/ include {target}")
                continue
            theirs = layers.get(parts[0])
            if theirs is None:
                faults.append(f"{where}: includes {target} from a folder of no layer")
            elif theirs >= own:
                faults.append(
                    f"{where}: {folder}/ (layer {own}) includes {target} (layer {theirs}): "
                    "includes go down only")
    return faults


def main():
    layers = ReadLayers()
    if not layers:
        print(f"check_includes: no layer table found in {TABLE}", file=sys.stderr)
        return 1
    faults = Check(layers)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_includes: {len(faults)} faults (layer table: docs/ORGANIZATION.md)")
        return 1
    print(f"check_includes: {len(layers)} folders, includes go down only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
