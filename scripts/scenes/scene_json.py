"""The pieces of a scene file, shared by the scene generators: objects, their
rectangles, pictures, texts and buttons, and click-list entries.

    from scene_json import obj, rect, image, text, button, call, switch
    obj("Close", [340, 300], [rect([96, 96]), image("art/ads/close.png", raycast=True),
                              button([switch("Canvas/Panel", False)])])
"""

PLUM = "#4A2040"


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


def text(value, size, color=PLUM, bold=False, align="MiddleCenter", wrap=False, shorten_middle=False):
    fields = {"text": value, "fontSize": size, "color": color, "bold": bold, "alignment": align}
    if wrap:
        fields["wrap"] = True
    if shorten_middle:
        fields["shortenMiddle"] = True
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


def keys(bindings, modal=False):
    """A KeyAction: the keys a screen or an open panel answers, as its buttons would."""
    fields = {"keys": bindings}
    if modal:
        fields["modal"] = True
    return {"type": "KeyAction", "fields": fields}


def binding(name, buttons=None, calls=None):
    """One key of a KeyAction: the first of `buttons` on show is pressed, or `calls` run."""
    b = {"key": name}
    if buttons:
        b["buttons"] = buttons
    if calls:
        b["onPress"] = calls
    return b
