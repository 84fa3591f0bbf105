"""The scene builder: the pieces of a scene or prefab file (objects, their
rectangles, pictures, texts and buttons, click-list entries, prefab instances
with overrides), and the writing of a generator's files.

    from scene_json import obj, rect, image, text, button, call, switch
    obj("Close", [340, 300], [rect([96, 96]), image("art/ads/close.png", raycast=True),
                              button([switch("Canvas/Panel", False)])])
    instance("prefabs/contest/item_card.json", "Item3", [0, -4],
             [override("Icon", "Image", {"sprite": "art/contest/dress_3_icon.png"})])

A generator ends with `sys.exit(run(make_files, __file__))`: `make_files()`
maps paths under content/ to documents ({"objects": [...]} for a scene, {"root": OBJECT} for
a prefab). Each file gets "madeBy" at its top, naming the generator. The
command line chooses where they go:

    GENERATOR                 writes them into content/
    GENERATOR --out DIR       writes them under DIR instead (the build's copy)
    GENERATOR --check         writes nothing; lists each committed file that
                              differs from what the generator makes, and fails
"""
import argparse
import json
import pathlib
import sys

import tables

PLUM = "#4A2040"


def comp(kind, fields=None, enabled=None):
    """Any component: its type, and the fields that differ from its defaults."""
    c = {"type": kind}
    if enabled is not None:
        c["enabled"] = enabled
    if fields is not None:
        c["fields"] = fields
    return c


def rect(size=None, stretch=False):
    return {"type": "UiRect", "fields": {"stretch": True} if stretch else {"size": size}}


def image(sprite=None, color=None, raycast=False, extra=None):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    fields.update(extra or {})
    return {"type": "Image", "fields": fields}


def text(value, size, color=PLUM, bold=False, align="MiddleCenter", wrap=False, shorten_middle=False,
         underline=False):
    fields = {"text": value, "fontSize": size, "color": color, "bold": bold, "alignment": align}
    if wrap:
        fields["wrap"] = True
    if shorten_middle:
        fields["shortenMiddle"] = True
    if underline:
        fields["underline"] = True
    return {"type": "Text", "fields": fields}


def button(calls):
    return {"type": "Button", "fields": {"onClick": calls}}


def call(target, op, arg=None, component=None):
    c = {"target": target, "op": op}
    if arg is not None:
        c["arg"] = arg
    if component:
        c["component"] = component
    return c


def switch(target, on):
    """A click-list entry that shows or hides an object."""
    return call(target, "Show" if on else "Hide", component="ObjectSwitch")


def obj(name, position=None, components=None, children=None, active=True, scale=None, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = position
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def keys(bindings, modal=False, focus_first=None):
    """A KeyAction: the keys a screen or an open panel answers, as its buttons would;
    `focus_first`, the control the keyboard's focus starts on."""
    fields = {"keys": bindings}
    if modal:
        fields["modal"] = True
    if focus_first:
        fields["focusFirst"] = focus_first
    return {"type": "KeyAction", "fields": fields}


def binding(name, buttons=None, calls=None):
    """One key of a KeyAction: the first of `buttons` on show is pressed, or `calls` run."""
    b = {"key": name}
    if buttons:
        b["buttons"] = buttons
    if calls:
        b["onPress"] = calls
    return b


def instance(prefab, name=None, position=None, overrides=None, active=None):
    """A prefab instance: the prefab's tree with its root renamed and placed, and overrides."""
    o = {"prefab": prefab}
    if name is not None:
        o["name"] = name
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = position
    if overrides:
        o["overrides"] = overrides
    return o


def override(path, component=None, fields=None, active=None, position=None):
    """One override of an instance: `path` "." is its root; fields need their component."""
    o = {"path": path}
    if component:
        o["component"] = component
    if fields:
        o["fields"] = fields
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = position
    return o


ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"


def file_text(doc, made_by):
    """A file's text as the game's content keeps it: what made it first, one-space indents."""
    return json.dumps({"madeBy": made_by, **doc}, indent=1, ensure_ascii=False) + "\n"


def run(make_files, generator):
    """A generator's main: `make_files()` gives its files, written as write_files does.

    A designers' table with a slip stops it with the table's own message."""
    try:
        return write_files(make_files(), generator)
    except tables.TableError as e:
        return str(e)


def write_files(files, generator):
    """Writes (or with --check compares) a generator's files; see the module's text."""
    made_by = str(pathlib.Path(generator).resolve().relative_to(ROOT))
    parser = argparse.ArgumentParser(description=f"Writes the content files of {made_by}.")
    parser.add_argument("--out", type=pathlib.Path, default=CONTENT, help="folder standing for content/")
    parser.add_argument("--check", action="store_true", help="compare with content/, write nothing")
    args = parser.parse_args()
    stale = []
    for rel, doc in files.items():
        text = file_text(doc, made_by)
        if args.check:
            path = CONTENT / rel
            if not path.is_file() or path.read_text(encoding="utf-8") != text:
                stale.append(rel)
            continue
        path = args.out / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.is_file() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
    for rel in stale:
        print(f"content/{rel} differs from what {made_by} makes: run it and commit the result", file=sys.stderr)
    return 1 if stale else 0
