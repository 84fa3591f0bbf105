#!/usr/bin/env python3
"""Fails when the committed generated content is not what the generators make.

    scripts/scenes/compare_generated.py build/generated

The build writes every scene generator's and art script's files into
build/generated (CMakeLists.txt).
Each file there must be in content/ with the same text, and every file of
content/ that says "madeBy" at its top must be among them: a hand edit to a
generated file, a generator change nobody re-ran, and a file no generator
writes any more are all named.
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
MARK = '{\n "madeBy": '


def main(generated):
    made = {p.relative_to(generated) for p in generated.rglob("*") if p.is_file() and not p.name.startswith(".")}
    if not made:
        print(f"{generated}: nothing generated; build first", file=sys.stderr)
        return 1
    problems = []
    for rel in sorted(made):
        committed = CONTENT / rel
        if not committed.is_file():
            problems.append(f"content/{rel}: made by the build but not committed")
        elif committed.read_bytes() != (generated / rel).read_bytes():
            problems.append(f"content/{rel}: differs from what its generator makes (hand-edited, or not re-run)")
    for path in sorted(CONTENT.rglob("*.json")):
        rel = path.relative_to(CONTENT)
        if rel not in made and path.read_text(encoding="utf-8", errors="replace").startswith(MARK):
            problems.append(f"content/{rel}: says a generator made it, but none does any more")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("run the generator named at the file's top and commit what it writes", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(pathlib.Path(sys.argv[1])))
