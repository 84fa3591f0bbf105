#!/usr/bin/env python3
"""Writes the three dress-up studio scenes from one layout.

The studios differ only in their component, their title, their guest, their
art folder and which items open by video (content/tables/studio_items.json); everything else (where the guest
stands, the panels, the photo and loading panels) is laid out once here so
the three never drift apart; every item is an instance of one item-card
prefab. The build runs it (see scene_json.write_files):

    scripts/scenes/dressup_scenes.py        # content/scenes/{FashionStyle,IndianStyle,RedCarpetStyle}.json, the prefab
"""
import functools
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402
from scene_json import (PLUM, binding, button, call, image, instance, keys, obj, override, rect, switch,  # noqa: E402
                        text, run)


STUDIOS = [
    {"scene": "FashionStyle", "component": "DressUp", "ui": "dressup_UI", "title": "Fashion Studio",
     "folder": "fashion", "skin": "light", "hair": "mia", "intro": "Dress her up for a sunny day out!"},
    {"scene": "IndianStyle", "component": "DressUpMode1", "ui": "DressUpMode1_UI", "title": "Festive Studio",
     "folder": "indian", "skin": "deep", "hair": "zara", "intro": "Dress her up for the festival!"},
    {"scene": "RedCarpetStyle", "component": "DressUpMode2", "ui": "DressUpMode2_UI", "title": "Red Carpet Studio",
     "folder": "redcarpet", "skin": "light", "hair": "mia", "intro": "Dress her up for the big night!"},
]

# The categories, in the order of the category buttons. How many items each
# offers and which open by video is the designers' table
# content/tables/studio_items.json, per studio.
CATEGORIES = [
    # key, art name, panel, group, button label
    ("dress", "dress", "DressBox", "Dresses", "Dress"),
    ("glasses", "glasses", "DressBox", "Glasses", "Glasses"),
    ("necklace", "necklace", "JewellerBox", "Necklaces", "Necklace"),
    ("earrings", "earrings", "JewellerBox", "Earrings", "Earrings"),
    ("backdrop", "backdrop", "BackgroundBox", "Backdrops", "Backdrop"),
]
PANELS = ["DressBox", "JewellerBox", "BackgroundBox"]


@functools.cache
def studio_items(scene):
    """A studio's items per category, "open" or "video", from content/tables/studio_items.json."""
    table = tables.load("studio_items")
    row = table.get(scene) if isinstance(table, dict) else None
    out = {}
    for key, *_ in CATEGORIES:
        locks = row.get(key) if isinstance(row, dict) else None
        if not isinstance(locks, list) or not locks:
            raise tables.TableError(f"content/tables/studio_items.json: needs '{scene}.{key}', a list of its items' locks")
        out[key] = [tables.lock(v, tables.where("studio_items", scene, key, i), kinds=("video",))[0]
                    for i, v in enumerate(locks)]
    return out

FIGURE_SCALE = 0.85          # the 640 x 1080 figure canvas on screen
FIGURE_SIZE = [round(640 * FIGURE_SCALE), round(1080 * FIGURE_SCALE)]
FIGURE_AT = [-420, -70]
PANEL_AT = [300, -20]
ITEM_CARD_SIZE = 200
ITEM_GAP = 230


def art(studio, name):
    return f"art/dressup/{studio['folder']}/{name}.png"


ITEM_CARD = "prefabs/dressup/item_card.json"


def item_card_prefab():
    """One item of a studio's panel: its icon, and the video badge when a video opens it."""
    return {"root": obj("Item", None,
                        [rect([ITEM_CARD_SIZE, ITEM_CARD_SIZE]), image("art/dressup/ui/item_card.png", raycast=True),
                         button([]),
                         {"type": "Itemdetail", "fields": {
                             "ItemIcon": "Icon", "ItemBtn": ".", "VideoSlot": "Video",
                             "isLocked": False, "videolock": False}}],
                        [obj("Icon", [0, 0], [rect([160, 160]), image()]),
                         obj("Video", [66, 66], [rect([64, 64]), image("art/ui/video_badge.png")], active=False)])}


def item_button(studio, artname, index, locked_by_video, pos):
    n = index + 1
    overrides = [override("Icon", "Image", {"sprite": art(studio, f"{artname}_{n}_icon")})]
    if locked_by_video:
        overrides = [override(".", "Itemdetail", {"isLocked": True, "videolock": True})] + overrides + [
            override("Video", active=True)]
    return instance(ITEM_CARD, f"Item{n}", pos, overrides)


def grid_positions(count):
    cols = 3
    rows = (count + cols - 1) // cols
    out = []
    for i in range(count):
        r, c = divmod(i, cols)
        x = (c - (cols - 1) / 2) * ITEM_GAP
        y = ((rows - 1) / 2 - r) * ITEM_GAP - 30
        out.append([round(x), round(y)])
    return out


def panels(studio):
    out = []
    for panel in PANELS:
        groups = []
        for key, artname, pnl, group, _ in CATEGORIES:
            if pnl != panel:
                continue
            items = []
            locks = studio_items(studio["scene"])[key]
            for i, pos in enumerate(grid_positions(len(locks))):
                items.append(item_button(studio, artname, i, locks[i] == "video", pos))
            title = obj("Title", [0, 300], [rect([600, 80]), text(group, 52, PLUM, True)])
            groups.append(obj(group, [0, 0], [{"type": "ObjectSwitch"}], [title] + items, active=False))
        # Not modal: the category bar and the photo stay usable beside an open panel.
        out.append(obj(panel, PANEL_AT,
                       [rect([800, 720]), image("art/ui/panel_card.png", raycast=True), {"type": "ObjectSwitch"},
                        keys([binding("Escape", buttons=[f"Canvas/Panels/{panel}/Close"])])],
                       [obj("Close", [340, 300], [rect([96, 96]), image("art/ads/close.png", raycast=True),
                                                  button([switch(f"Canvas/Panels/{panel}", False)])])] + groups,
                       active=False))
    return obj("Panels", children=out)


def category_bar(studio):
    buttons = []
    for index, (key, artname, panel, group, label) in enumerate(CATEGORIES):
        calls = [switch(f"Canvas/Panels/{p}", p == panel) for p in PANELS]
        for _, _, p2, g2, _ in CATEGORIES:
            if p2 == panel:
                calls.append(switch(f"Canvas/Panels/{panel}/{g2}", g2 == group))
        calls.append(call("Studio", "SelecCategory", index))
        buttons.append(obj(label, [0, 340 - index * 170],
                           [rect([120, 120]), image("art/ui/button_round_accent.png", raycast=True),
                            button(calls)],
                           [obj("Icon", [0, 4], [rect([88, 88]), image(art(studio, f"{artname}_1_icon"))]),
                            # On a pill of its own: the backdrops run from cream to deep plum.
                            obj("Label", [0, -80], [rect([176, 46]), image("art/ui/button_pill_lilac.png")],
                                [obj("Text", [0, 3], [rect([170, 36]), text(label, 26, PLUM, True)])])]))
    return obj("Categories", [800, -40], children=buttons)


def figure(studio):
    size = FIGURE_SIZE
    # Each worn picture's first child twinkles beside the piece as it goes on.
    sparkle_at = {"Dress": [150, -40], "Necklace": [110, 120], "Earrings": [-130, 250], "Glasses": [150, 300]}
    worn = lambda name, sprite, active=True: obj(
        name, [0, 0], [rect(size), image(sprite)],
        [obj("Sparkle", sparkle_at[name], [rect([110, 110]), image("art/fx/sparkle.png"),
                                            {"type": "ScalePingPong", "fields": {"MoveSpeed": 0.8}},
                                            {"type": "AutoCloseNotice", "fields": {"closeAfter": 0.8}}],
             active=False)],
        active=active)
    return obj("Model", FIGURE_AT, children=[
        obj("Body", [0, 0], [rect(size), image(f"art/dressup/common/{studio['skin']}_body.png")]),
        # Back to front as the art is drawn: hair behind the dress, glasses last.
        obj("Hair", [0, 0], [rect(size), image(f"art/dressup/common/{studio['hair']}_hair.png")]),
        worn("Dress", art(studio, "dress_1")),
        worn("Necklace", art(studio, "necklace_1"), active=False),
        worn("Earrings", art(studio, "earrings_1"), active=False),
        worn("Glasses", art(studio, "glasses_1"), active=False),
    ])


def top_bar(studio):
    # Escape with nothing open over the studio: Home, back to level selection.
    return obj("TopBar", [0, 470], [keys([binding("Escape", buttons=["Canvas/TopBar/Home"])],
                                         focus_first="Canvas/Categories/Dress")], children=[
        obj("Bar", None, [rect([1920, 140]), image("art/ui/top_bar.png")]),
        obj("Title", [0, 10], [rect([700, 92]), text(studio["title"], 60, PLUM, True)]),
        obj("CoinIcon", [632, 10], [rect([64, 64]), image("art/ui/coin.png")]),
        obj("Coins", [760, 10], [rect([180, 72]), text("0", 48, PLUM, True),
                                 {"type": "CoinBalanceText", "fields": {"coins": "Canvas/TopBar/Coins"}}]),
        obj("Home", [-840, 10], [rect([112, 112]), image("art/ui/button_round_accent.png", raycast=True),
                                 button([call("Canvas", "Home", component="ScreenShot")])],
            [obj("Icon", [0, 4], [rect([64, 64]), image("art/ui/icon_home.png")])]),
        # The round arrow starts the look afresh in this studio; the scissors
        # lead to the salon.
        obj("Retry", [-700, 10], [rect([112, 112]), image("art/ui/button_round_accent.png", raycast=True),
                                  button([call("Canvas", "RestartLook", component="ScreenShot")])],
            [obj("Icon", [0, 4], [rect([64, 64]), image("art/ui/icon_retry.png")])]),
        obj("Salon", [-564, 10], [rect([112, 112]), image("art/ui/button_round_accent.png", raycast=True),
                                  button([call("Canvas", "Retry", component="ScreenShot")])],
            [obj("Icon", [0, 4], [rect([64, 64]), image("art/ui/icon_salon.png")])]),
    ])


def capture_button():
    return obj("Capture", [300, -450],
               [rect([360, 104]), image("art/ui/button_pill_accent.png", raycast=True),
                button([call("Canvas", "ZorivUniCornGame_TakeScreenShot", component="ScreenShot")])],
               [obj("Label", [0, 4], [rect([300, 80]), text("Photo", 46, "#FFFFFF", True)])])


def closed_by_escape(path):
    """A notice that covers the studio: Escape hides it early, nothing behind it hears the keys."""
    return [{"type": "ObjectSwitch"}, keys([binding("Escape", calls=[switch(path, False)])], modal=True)]


def notice(name, title, line, active=False):
    return obj(name, None, [rect(stretch=True), image(color="#4A2040A0", raycast=True)]
               + closed_by_escape(f"Canvas/{name}"),
               [obj("Card", [0, 0], [rect([760, 460]), image("art/ui/panel_card.png")],
                    [obj("Title", [0, 170], [rect([700, 80]), text(title, 56, PLUM, True)]),
                     obj("Line", [0, 20], [rect([680, 140]), text(line, 36)])])],
               active=active)


def photo_panel():
    return obj("PhotoPanel", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True)]
               + closed_by_escape("Canvas/PhotoPanel"),
               [obj("Frame", [0, 20], [rect([1080, 740]), image("art/ui/panel_card.png")],
                    [obj("Photo", [0, -20], [rect([800, 450]), image(color="#FFFFFF")]),
                     obj("Title", [0, 290], [rect([700, 80]), text("Snap!", 56, PLUM, True)]),
                     obj("Saved", [0, -292], [rect([900, 44]), text("", 26, shorten_middle=True)])])],
               active=False)


def final_sparkles():
    spots = [[-700, 300], [-300, 380], [250, 330], [700, 260], [-600, -250], [650, -300]]
    return obj("FinalSparkles", None, children=[
        obj(f"Sparkle{i + 1}", p, [rect([140, 140]), image("art/fx/sparkle.png"),
                                   {"type": "ScalePingPong", "fields": {"MoveSpeed": 0.8}}])
        for i, p in enumerate(spots)], active=False)


def loading_panel():
    # On the way out the studio's keys are done: no Home under the bar.
    return obj("LoadingPanel", None, [rect(stretch=True), image(color="#FFF4E6", raycast=True), keys([], modal=True)], [
        obj("Backdrop", None, [rect(stretch=True), image("art/splash/backdrop.png")]),
        obj("Title", [0, 160], [rect([1400, 130]), text("Snip & Style", 96, PLUM, True)]),
        obj("Track", [0, -60], [rect([1000, 64]), image("art/ui/bar_track.png")]),
        obj("Fill", [0, -60], [rect([980, 44]), image("art/ui/bar_fill.png", extra={
            "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})]),
        obj("Label", [0, -140], [rect([600, 50]), text("Loading...", 34, "#7A4A6E")]),
    ], active=False)


def studio_component(studio):
    s = studio
    ui = {
        "Dress": "Canvas/Model/Dress", "Glasses": "Canvas/Model/Glasses",
        "Necklace": "Canvas/Model/Necklace", "Earrings": "Canvas/Model/Earrings",
        "DressBox": "Canvas/Panels/DressBox", "JewellerBox": "Canvas/Panels/JewellerBox",
        "BackgroundBox": "Canvas/Panels/BackgroundBox",
        "NotAdAvailablePanel": "Canvas/NoVideoPanel", "BackGround": "Canvas/Backdrop",
        "AnimationPanel": "Canvas/IntroPanel",
    }
    counts = {key: len(locks) for key, locks in studio_items(s["scene"]).items()}
    pics = lambda key, suffix="": [art(s, f"{key}_{i + 1}{suffix}") for i in range(counts[key])]
    return {"type": s["component"], "fields": {
        # No category until she picks one: a category is collected from its
        # panel the first frame it is selected, so its panel must be open then.
        s["ui"]: ui, "selectedItem": "None",
        "IconDressSprite": pics("dress", "_icon"), "IconGlassesSprite": pics("glasses", "_icon"),
        "IconNecklaceSprite": pics("necklace", "_icon"), "IconearringsSprites": pics("earrings", "_icon"),
        "DressSprites": pics("dress"), "GlassesSprites": pics("glasses"),
        "EarringSprite": pics("earrings"), "Necklacesprite": pics("necklace"),
        "BackGround": pics("backdrop"),
        "SelectCategory": "Studio/Tap", "ItemSelect": "Studio/Wear", "WatchVideo": "Studio/Reward",
    }}


def sound(name, clip, music=False):
    fields = {"clip": clip, "playOnAwake": music, "loop": music}
    if music:
        fields["channel"] = "Music"  # the studio's own music: the menus' music pauses for it
    return obj(name, None, [{"type": "AudioSource", "fields": fields}])


def scene(studio):
    return {"objects": [
        obj("Studio", None, [studio_component(studio)], [
            sound("Music", "audio/music-studio.wav", music=True), sound("Tap", "audio/tap.wav"), sound("Wear", "audio/spray.wav"), sound("Reward", "audio/coin.wav"),
            sound("Shutter", "audio/snip.wav")]),
        obj("Canvas", None, [{"type": "ScreenShot", "fields": {
            "screenShotImg": "Canvas/PhotoPanel/Frame/Photo", "SS_Panel": "Canvas/PhotoPanel",
            "ScreenShotSfx": "Studio/Shutter", "finalparticle": "Canvas/FinalSparkles",
            "LoadingPanel": "Canvas/LoadingPanel", "Fillbar": "Canvas/LoadingPanel/Fill",
            "Capture": "Canvas/Capture", "savedTo": "Canvas/PhotoPanel/Frame/Saved",
            # The photo is of the look, not of the studio's controls.
            "hideForPhoto": ["Canvas/TopBar", "Canvas/Categories", "Canvas/Capture", "Canvas/Panels"]}}], [
            obj("Backdrop", None, [rect(stretch=True), image(art(studio, "backdrop_1"))]),
            figure(studio),
            top_bar(studio),
            category_bar(studio),
            capture_button(),
            panels(studio),
            final_sparkles(),
            notice("NoVideoPanel", "No video available", "One is loading: try again soon."),
            notice("IntroPanel", studio["title"], studio["intro"], active=True),
            photo_panel(),
            loading_panel(),
        ]),
    ]}


def files():
    files = {f"scenes/{studio['scene']}.json": scene(studio) for studio in STUDIOS}
    files[ITEM_CARD] = item_card_prefab()
    return files


if __name__ == "__main__":
    sys.exit(run(files, __file__))
