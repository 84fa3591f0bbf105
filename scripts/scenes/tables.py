"""The designers' tables (content/tables/*.json): what a screen offers and what it costs.

A table is read and checked here, before any scene is written from it, so a
typing slip stops the build with the table, the row and what is wrong:

    content/tables/modes.json: modes[1]: 'price' must be a whole number of coins above 0, got "500"

Locks, wherever a table sells something:

    "open"                      free from the start
    {"coins": 400}              bought for that many coins
    "video"                     opened by watching a rewarded video
    {"bonus": 100}              (contest only) opened by that many reward points
"""
import json
import pathlib

TABLES = pathlib.Path(__file__).resolve().parents[2] / "content" / "tables"


class TableError(Exception):
    pass


def load(name):
    path = TABLES / f"{name}.json"
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        raise TableError(f"content/tables/{name}.json: {e}") from None


def where(table, *steps):
    return f"content/tables/{table}.json: " + "".join(
        f"[{s}]" if isinstance(s, int) else (f".{s}" if i else s) for i, s in enumerate(steps))


def lock(value, at, kinds=("coins", "video", "bonus")):
    """A lock as ("open" | "video" | "coins" | "bonus", amount)."""
    if value == "open" or (value == "video" and "video" in kinds):
        return value, 0
    if isinstance(value, dict) and len(value) == 1:
        (kind, amount), = value.items()
        if kind in kinds and kind != "video":
            if isinstance(amount, int) and not isinstance(amount, bool) and amount > 0:
                return kind, amount
            raise TableError(f"{at}: '{kind}' must be a whole number above 0, got {json.dumps(amount)}")
    shown = ", ".join(['"open"'] + ['"video"' if k == "video" else '{"%s": N}' % k for k in kinds])
    raise TableError(f"{at}: a lock is one of {shown}; got {json.dumps(value)}")


def text_field(row, key, at):
    value = row.get(key) if isinstance(row, dict) else None
    if not isinstance(value, str) or not value:
        raise TableError(f"{at}: needs '{key}', a text")
    return value
