#!/usr/bin/env python3
"""Writes the unicorn fashion contest's scene from one layout.

The contest is one screen from the profile picture to the results; its
twelve categories share one row layout and one card layout, so they are
written from the table below instead of by hand; every card is an instance
of one item-card prefab. The build runs it (see scene_json.write_files):

    scripts/scenes/contest_scene.py        # content/scenes/UnicornContest.json, its prefab and animations
"""
import functools
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402
from scene_json import (PLUM, binding, button, call, image, instance, keys, obj, override, rect, switch,  # noqa: E402
                        text, run)


WHITE = "#FFFFFF"
DIM = "#4A2040A0"

# The 640 x 1080 figure canvas on screen.
FIGURE_SCALE = 0.75
FIGURE_SIZE = [round(640 * FIGURE_SCALE), round(1080 * FIGURE_SCALE)]

# The contest's own places: the code moves the characters in these frames.
PLAYER_STAGE_AT = [-250, 0]
PLAYER_AT = [-73, -37]
OPPONENT_STAGE_AT = [250, 0]
OPPONENT_AT = [400, -50]
WINNER_SPOT_AT = [-420, 300]

ROW_AT = [420, -350]
ROW_ITEMS = 6
CARD = 140
CARD_GAP = 152
CATEGORY_GRID_AT = [430, 0]

# In category-button order: button i calls SelectCategory(i).
# name (scene object and the code's category), art name, label, and the
# fields it binds. What each category's items cost is the designers' table
# content/tables/contest_items.json: one lock per item, in row order.
CATEGORIES = [
    ("Dress", "dress", "Dress", "DressScroller", "PlayerDress", "DressSprites"),
    ("ClosedEyes", "closedeyes", "Eyes", "ClosedEyesScroller", "PlayerClosedEyes", "ClosedEyesSprites"),
    ("Hair", "hair", "Hair", "HairScroller", "PlayerHair", "HairSprites"),
    ("Lips", "lips", "Lips", "LipScroller", "PlayerLips", "LipSprites"),
    ("Necklace", "necklace", "Necklace", "NecklaceScroller", "PlayerNecklace", "NecklaceSprites"),
    ("Earrings", "earrings", "Earrings", "EarringScroller", "PlayerEarrings", "EarringSprites"),
    ("Glasses", "glasses", "Glasses", "GlassesScroller", "PlayerGlasses", "GlassesSprites"),
    ("Braclets", "bracelet", "Bracelet", "BracletsScroller", "PlayerBraclets", "BracletsSprites"),
    ("Stick", "stick", "Wand", "StickScroller", "PlayerStick", "StickSprites"),
    ("HairsBanned", "hairband", "Headband", "HairsBannedScroller", "PlayerHairsBanned", "HairsBannedSprites"),
    ("Bag", "bag", "Bag", "BagScroller", "PlayerBag", "BagSprites"),
    ("Wing", "wing", "Wings", "WingScroller", "PlayerWing", "WingSprites"),
]


@functools.cache
def item_locks():
    """Each category's item locks, from the table, as ("open" | "coins" | "bonus" | "video", amount)."""
    table = tables.load("contest_items")
    out = {}
    for category in CATEGORIES:
        name = category[0]
        row = table.get(name) if isinstance(table, dict) else None
        if not isinstance(row, list) or not row:
            raise tables.TableError(f"content/tables/contest_items.json: needs '{name}', a list of its items' locks")
        if len(row) > ROW_ITEMS:
            raise tables.TableError(f"content/tables/contest_items.json: '{name}' has {len(row)} items; a row holds {ROW_ITEMS}")
        out[name] = [tables.lock(v, tables.where("contest_items", name, i)) for i, v in enumerate(row)]
    return out


# A character's layers back to front, as the art is drawn: layer name, art
# name, the UI field of the player's and of the opponent's picture (None:
# not bound), and where its sparkle twinkles (None: no sparkle).
LAYERS = [
    ("Wing", "wing", "PlayerWing", "OpponentWing", [215, 250]),
    ("Body", None, None, None, None),
    ("EyeShadow", "eyeshadow", "PlayerEyeShadowes", "OpponentEyeShadowes", None),
    ("ClosedEyes", "closedeyes", "PlayerClosedEyes", "OpponentClosedEyes", [95, 270]),
    ("Hair", "hair", "PlayerHair", "OpponentHair", [-165, 320]),
    ("Dress", "dress", "PlayerDress", "OpponentDress", [150, -60]),
    ("Lips", "lips", "PlayerLips", "OpponentLips", [75, 200]),
    ("Necklace", "necklace", "PlayerNecklace", "OpponentNecklace", [110, 120]),
    ("Earrings", "earrings", "PlayerEarrings", "OpponentEarrings", [-125, 240]),
    ("Glasses", "glasses", "PlayerGlasses", "OpponentGlasses", [150, 290]),
    ("Bracelet", "bracelet", "PlayerBraclets", "OpponentBraclets", [170, -70]),
    ("HairBand", "hairband", "PlayerHairsBanned", "OpponentHairsBanned", [120, 370]),
    ("Bag", "bag", "PlayerBag", "OpponentBag", [-185, -120]),
    ("Stick", "stick", "PlayerStick", "OpponentStick", [200, 80]),
]


def contest(op, arg=None):
    return call("Contest", op, arg, component="ZorivUnicornGame_Mode2")


OBJECT_SWITCH = {"type": "ObjectSwitch"}


def art(name):
    return f"art/contest/{name}.png"


def ui_art(name):
    return f"art/contest/ui/{name}.png"


def label(name, pos, size, value, font, color=PLUM, bold=False, active=True):
    return obj(name, pos, [rect(size), text(value, font, color, bold)], active=active)


def picture(name, pos, size, sprite, children=None, active=True, extra=None):
    return obj(name, pos, [rect(size), image(sprite, extra=extra)], children, active=active)


def pill(name, pos, value, calls, sprite="art/ui/button_pill_accent.png", size=(360, 104), color=WHITE,
         icon=None, active=True, extra_components=None, font=44):
    children = []
    if icon:
        children.append(picture("Icon", [-size[0] / 2 + 56, 4], [60, 60], icon))
        children.append(label("Label", [30, 4], [size[0] - 110, 80], value, font, color, True))
    else:
        children.append(label("Label", [0, 4], [size[0] - 40, 80], value, font, color, True))
    return obj(name, pos, [rect(list(size)), image(sprite, raycast=True), button(calls)] + (extra_components or []),
               children, active=active)


def round_button(name, pos, icon, calls, extra_components=None):
    return obj(name, pos, [rect([112, 112]), image("art/ui/button_round_accent.png", raycast=True), button(calls)]
               + (extra_components or []),
               [picture("Icon", [0, 4], [64, 64], icon)])


def sparkle(at):
    return obj("Sparkle", at, [rect([100, 100]), image("art/fx/sparkle.png"),
                               {"type": "ScalePingPong", "fields": {"MoveSpeed": 0.8}},
                               {"type": "AutoCloseNotice", "fields": {"closeAfter": 0.8}}], active=False)


# ---------------------------------------------------------------- characters

def character(name, body, worn_at_start):
    """A figure of full-canvas layers; only what she wears at the start is on."""
    layers = []
    for layer, artname, _, _, sparkle_at in LAYERS:
        if layer == "Body":
            layers.append(picture("Body", [0, 0], FIGURE_SIZE, f"art/dressup/common/{body}_body.png"))
            continue
        sprite = worn_at_start.get(layer)
        layers.append(obj(layer, [0, 0], [rect(FIGURE_SIZE), image(art(sprite) if sprite else None)],
                          [sparkle(sparkle_at)] if sparkle_at else None, active=sprite is not None))
    return layers


def stages():
    player = obj("PlayerStage", PLAYER_STAGE_AT, children=[
        obj("Player", PLAYER_AT, children=character("Player", "light", {"Hair": "hair_1", "Dress": "dress_1"}))],
        active=False)
    # Cool colours from the first look on, so the two sides never blur.
    opponent = obj("OpponentStage", OPPONENT_STAGE_AT, children=[
        obj("Opponent", OPPONENT_AT, children=character("Opponent", "deep", {"Hair": "hair_5", "Dress": "dress_2"}))],
        active=False)
    return [player, opponent]


def winner_spot():
    return obj("WinnerSpot", WINNER_SPOT_AT)


def final_sparkles():
    # Around the winner, who stands at about (-420, -50): a burst of confetti
    # over her head that rains down round her and comes to rest at her feet,
    # and twinkles round her.
    spots = [[-760, 330], [-90, 360], [-820, -200], [-60, -260], [-700, 60], [-130, 80]]
    return obj("FinalSparkles", None, children=[
        {"prefab": "prefabs/fx/confetti.json", "name": "Confetti", "position": [-420, 400],
         "overrides": [{"path": ".", "component": "ParticleSystem", "fields": {
             "canvas": True, "speed": [250, 650], "spread": 150, "shapeSize": [360, 10],
             "floor": -820, "floorDepth": 60}}]}] + [
        obj(f"Sparkle{i + 1}", p, [rect([130, 130]), image("art/fx/sparkle.png"),
                                   {"type": "ScalePingPong", "fields": {"MoveSpeed": 0.8}}])
        for i, p in enumerate(spots)], active=False)


# ---------------------------------------------------------------- top bar

def top_bar():
    # Escape is Home while Home is there: the picture choice, the search and
    # the dressing. Submit hides it, so the judgement and the results let it be.
    return obj("TopBar", [0, 470], [keys([binding("Escape", ["Canvas/TopBar/Home"])])], children=[
        # The holder goes with the balance when the balance is hidden.
        picture("Bar", None, [1920, 140], "art/contest/ui/top_bar.png"),
        label("Title", [-10, 10], [600, 80], "Unicorn Fashion Contest", 42, PLUM, True),
        obj("CoinSlot", [740, 10], children=[
            picture("Holder", None, [320, 80], "art/contest/ui/coin_holder.png"),
            picture("Icon", [-110, 0], [64, 64], "art/ui/coin.png"),
            label("Coins", [20, 0], [180, 72], "0", 48, PLUM, True)], active=False),
        pill("VideoCoins", [440, 10], "+2000", [contest("ZorivUniCornGame_GetRewardedCoins")],
             sprite="art/ui/button_pill_mint.png", size=(240, 96), color=PLUM, icon="art/ui/video_badge.png",
             active=False, font=38),
        round_button("Home", [-840, 10], "art/ui/icon_home.png", [contest("ZorivUniCornGame_Back")],
                     [OBJECT_SWITCH]),
    ])


# ---------------------------------------------------------------- dressing

def row_path(category):
    return f"Canvas/Dressing/Rows/{category}Row"


ITEM_CARD = "prefabs/contest/item_card.json"


def item_card_prefab():
    """One item card of a category row: the item's icon, and the badge and tags of its lock."""
    # The tag's text sits right of its centre, clear of the coin or the gift.
    tag_text = lambda: [label("Text", [14, 2], [84, 40], "", 26, PLUM, True)]
    info = {"itemBtn": ".", "videoBtn": "Video", "coinSlot": "Price", "RewardSlot": "Bonus",
            "unlockCoins": "Price/Text", "RewardCoins": "Bonus/Text", "isLocked": False}
    return {"root": obj("Item", None, [rect([CARD, CARD]), image(ui_art("item_card"), raycast=True), button([]),
                                        {"type": "ItemInfo", "fields": info}], [
        picture("Icon", [0, 2], [112, 112], None),
        picture("Video", [48, 48], [56, 56], "art/ui/video_badge.png", active=False),
        picture("Price", [8, -56], [130, 50], "art/select/coin_tag.png", tag_text(), active=False),
        picture("Bonus", [8, -56], [130, 50], ui_art("gift_tag"), tag_text(), active=False),
    ])}


def item_card(artname, index, lock):
    n = index + 1
    kind, amount = lock
    info = {}
    if kind == "coins":
        info.update(isLocked=True, coinsUnlock=True, requiredCoins=amount)
    elif kind == "bonus":
        info.update(isLocked=True, RewardUnlock=True, requiredRewards=amount)
    elif kind == "video":
        info.update(isLocked=True, videoUnlock=True)
    overrides = [override("Icon", "Image", {"sprite": art(f"{artname}_{n}_icon")})]
    if info:
        overrides.insert(0, override(".", "ItemInfo", info))
    x = round((index - 2.5) * CARD_GAP)
    return instance(ITEM_CARD, f"Item{n}", [x, -4], overrides)


def rows():
    out = []
    for category, artname, *_ in CATEGORIES:
        cards = [item_card(artname, i, lock) for i, lock in enumerate(item_locks()[category])]
        out.append(obj(f"{category}Row", ROW_AT, [rect([960, 240]), image(ui_art("row_panel"))], cards))
    return obj("Rows", None, children=out)


def category_buttons():
    buttons = []
    names = [c[0] for c in CATEGORIES]
    for index, (category, artname, text_label, *_) in enumerate(CATEGORIES):
        col, row = index % 6, index // 6
        pos = [round(CATEGORY_GRID_AT[0] + (col - 2.5) * 150), CATEGORY_GRID_AT[1] + 290 - row * 185]
        calls = [switch(f"Canvas/Dressing/Categories/{n}/On", n == category) for n in names]
        calls.append(contest("ZorivUniCornGame_SelectCategory", index))
        buttons.append(obj(category, pos,
                           [rect([124, 124]), image(ui_art("category_button"), raycast=True), button(calls)],
                           [obj("On", [0, 0], [rect([124, 124]), image(ui_art("category_button_on")), OBJECT_SWITCH],
                                active=False),
                            picture("Icon", [0, 2], [72, 72], art(f"{artname}_1_icon")),
                            obj("Label", [0, -82], [rect([148, 42]), image("art/ui/button_pill_lilac.png")],
                                [label("Text", [0, 2], [144, 34], text_label, 24, PLUM, True)])]))
    return obj("Categories", None, children=buttons)


def dressing():
    return obj("Dressing", None, children=[
        category_buttons(),
        pill("Backgrounds", [220, -110], "Stage", [contest("ZorivUniCornGame_BackgroundFun")],
             sprite="art/ui/button_pill_lilac.png", color=PLUM),
        pill("Preview", [640, -110], "Preview", [contest("ZorivUniCornGame_Preview")],
             icon="art/ui/icon_next.png"),
        rows(),
    ])


# ---------------------------------------------------------------- preview, countdown, judgement

def preview_panel():
    # Focus opens on Submit, what the player came for; Escape is still the top bar's Home.
    return obj("PreviewPanel", None, [OBJECT_SWITCH, keys([], focus_first="Canvas/PreviewPanel/Submit")], [
        obj("Card", [480, -20], [rect([640, 640]), image("art/ui/panel_card.png")], [
            label("Line", [0, 225], [580, 80], "Happy with your look?", 44, PLUM, True)]),
        pill("Photo", [480, 60], "Photo", [contest("ZorivUniCornGame_TakeScreenShot")],
             sprite="art/ui/button_pill_lilac.png", color=PLUM, size=(400, 104)),
        pill("Restyle", [480, -80], "Restyle", [contest("ZorivUniCornGame_Restyle")],
             sprite="art/ui/button_pill_mint.png", color=PLUM, size=(400, 104), icon="art/ui/icon_retry.png"),
        pill("Submit", [480, -220], "Submit",
             [switch("Canvas/PreviewPanel", False), switch("Canvas/TopBar/Home", False),
              contest("ZorivUniCornGame_Submit")], size=(400, 104), icon="art/menu/icon_star.png"),
    ], active=False)


def countdown():
    # The time sits inside the shown image, so it goes when the countdown ends.
    return obj("Countdown", [0, 40], children=[
        obj("WaitImage", None, [rect([230, 230]), image(ui_art("avatar_frame"))], [
            obj("Ring", None, [rect([300, 300]), image(ui_art("search_ring")),
                               {"type": "RotateCircle", "fields": {"rotationSpeed": 90}}]),
            label("Timetxt", [0, 0], [200, 100], "", 60, PLUM, True)], active=False),
    ])


def score_side(side, x, avatar, title):
    """One side of the judges' card: the picture at the outer edge of its well."""
    outward = -1 if x < 0 else 1
    avatar_x = x + outward * 150
    middle = x - outward * 60
    stars = [obj(f"Star{i + 1}", [middle + (i - 1) * 90, 30], [rect([80, 80]), image(ui_art("star_off"))],
                 [picture("On", [0, 0], [80, 80], ui_art("star_on"), active=False)]) for i in range(3)]
    return [
        picture(f"{side}Avatar", [avatar_x, 0], [130, 130], art(avatar)),
        label(f"{side}Name", [avatar_x, -100], [200, 48], title, 36, PLUM, True),
        obj(f"{side}Stars", None, children=stars),
        label(f"{side}Points", [middle, -70], [240, 90], "0", 80, PLUM, True),
        label(f"{side}Score", [middle, -160], [280, 48], "Score : 0", 34, PLUM, True),
    ]


def judging_overlay():
    card_children = (score_side("Player", -324, "avatar_1", "You")
                     + score_side("Opponent", 324, "avatar_searching", "Rival")
                     + [picture("VS", [0, -72], [150, 150], ui_art("vs_badge")),
                        label("Line", [0, 98], [700, 36], "The judges are scoring...", 27, PLUM, True)])
    return obj("JudgingOverlay", None, children=[
        obj("CardSlot", [0, 40], scale=[0.76, 0.76], children=[
            obj("JudgesCard", [0, 0], [rect([1240, 560]), image(ui_art("judges_card"))], card_children)])],
        active=False)


def results():
    return obj("Results", None, [keys([binding("Return", ["Canvas/Results/Next"])])], [
        obj("Card", [450, 0], [rect([760, 780]), image("art/ui/panel_card.png", raycast=True)], [
            label("Title", [0, 320], [680, 90], "Contest over!", 60, PLUM, True),
            picture("Trophy", [0, 150], [220, 220], ui_art("trophy")),
            picture("CoinIcon", [-90, -10], [80, 80], "art/ui/coin.png"),
            label("Reward", [40, -10], [240, 80], "0", 64, PLUM, True),
        ]),
        pill("Double", [450, -140], "Double", [contest("ZorivUniCornGame_GetDoubleRewarded")],
             size=(420, 104), icon="art/ui/video_badge.png"),
        round_button("Back", [250, -290], "art/ui/icon_home.png", [contest("ZorivUniCornGame_Back")]),
        pill("Share", [450, -290], "Share", [contest("ZorivUniCornGame_Share")],
             sprite="art/ui/button_pill_lilac.png", color=PLUM, size=(220, 104)),
        round_button("Next", [650, -290], "art/ui/icon_next.png", [contest("ZorivUniCornGame_Next")]),
    ], active=False)


# ---------------------------------------------------------------- panels

def photo_panel():
    # The snap goes by itself in under a second and the preview comes back
    # with it: no key leaves the contest from under it.
    return obj("PhotoPanel", None, [rect(stretch=True), image(color=DIM, raycast=True), keys([], modal=True)],
               [obj("Frame", [0, 20], [rect([1080, 740]), image("art/ui/panel_card.png")],
                    [obj("Photo", [0, -20], [rect([800, 450]), image(color=WHITE)]),
                     label("Title", [0, 290], [700, 80], "Snap!", 56, PLUM, True),
                     obj("Saved", [0, -292], [rect([900, 44]), text("", 26, shorten_middle=True)])])],
               active=False)


def notice(name, title, line, closable=True):
    path = f"Canvas/{name}"
    card = [label("Title", [0, 170], [700, 80], title, 52, PLUM, True),
            obj("Line", [0, 20], [rect([820, 150]), text(line, 34, wrap=True)])]
    if closable:
        card.append(pill("Close", [0, -150], "Close", [switch(path, False)], size=(300, 100)))
    # A notice takes the keys first; the ad's notice has no Close, so Escape waits for the ad.
    escape = [binding("Escape", [f"{path}/Card/Close"])] if closable else []
    return obj(name, None, [rect(stretch=True), image(color=DIM, raycast=True), OBJECT_SWITCH,
                            keys(escape, modal=True)],
               [obj("Card", [0, 0], [rect([900, 480]), image("art/ui/panel_card.png")], card)],
               active=False)


def coin_burst():
    coins = [[-70, 0], [0, 20], [70, -10], [-35, -40], [40, -50]]
    return obj("CoinBurst", [700, 330], [{"type": "Animator", "fields": {
        "controller": "anim/contest_coins.controller.json"}}], [
        picture(f"Coin{i + 1}", p, [64, 64], "art/ui/coin.png") for i, p in enumerate(coins)], active=False)


def coin_burst_controller():
    coins = [[-70, 0], [0, 20], [70, -10], [-35, -40], [40, -50]]
    tracks = []
    for i, (x, y) in enumerate(coins):
        start = i * 0.08
        tracks.append({"path": f"Coin{i + 1}",
                       "position": [{"time": 0, "value": [x, y]}, {"time": start, "value": [x, y]},
                                    {"time": 1.0, "value": [x * 1.3, y + 130]}],
                       "alpha": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1}, {"time": 1.0, "value": 0}],
                       "active": [{"time": 0, "value": True}]})
    # The burst switches itself off at the end, so the next bonus shows it
    # again from the start.
    tracks.append({"path": "", "active": [{"time": 0, "value": True}, {"time": 1.05, "value": False}]})
    return {"defaultClip": "burst",
            "clips": [{"name": "burst", "length": 1.1, "loop": False, "tracks": tracks}]}


def start_panel():
    # Enter is Start once the opponent is found; Escape goes on to the top bar's Home.
    return obj("StartPanel", None, [rect(stretch=True), image(color="#FFF4E6", raycast=True), OBJECT_SWITCH,
                                    {"type": "Animator", "fields": {
                                        "controller": "anim/contest_search.controller.json"}},
                                    keys([binding("Return", ["Canvas/StartPanel/Start"])])], [
        picture("Backdrop", None, [1920, 1080], art("backdrop_2")),
        obj("Card", [0, 30], [rect([1100, 700]), image("art/ui/panel_card.png")], [
            label("Searching", [0, 270], [1000, 90], "Finding an opponent...", 60, PLUM, True),
            label("Found", [0, 270], [1000, 90], "Opponent found!", 60, PLUM, True, active=False),
            picture("PlayerAvatar", [-300, 10], [220, 220], art("avatar_1")),
            label("PlayerName", [-300, -150], [300, 56], "You", 42, PLUM, True),
            picture("VS", [0, 10], [170, 170], ui_art("vs_badge")),
            obj("Ring", [300, 10], [rect([270, 270]), image(ui_art("search_ring")),
                                    {"type": "RotateCircle", "fields": {"rotationSpeed": 120}}]),
            picture("OpponentAvatar", [300, 10], [200, 200], art("avatar_searching")),
            label("OpponentName", [300, -150], [300, 56], "Rival", 42, PLUM, True),
        ]),
        pill("Start", [0, -400], "Start",
             [switch("Canvas/StartPanel", False), switch("Canvas/Dressing/Categories/Dress/On", True),
              contest("ZorivUniCornGame_SelectCategory", 0), contest("ZorivUniCornGame_StartPlaying")],
             size=(400, 112), icon="art/menu/icon_star.png", active=False),
    ], active=False)


def search_controller():
    # The search waits 1.5 s, then shuffles for 4 s: Start shows once it is done.
    found = 5.7
    return {"defaultClip": "search",
            "clips": [{"name": "search", "length": 6, "loop": False, "tracks": [
                {"path": "Start", "active": [{"time": 0, "value": False}, {"time": found, "value": True}]},
                {"path": "Card/Searching", "active": [{"time": 0, "value": True}, {"time": found, "value": False}]},
                {"path": "Card/Found", "active": [{"time": 0, "value": False}, {"time": found, "value": True}]},
                {"path": "Card/Ring", "active": [{"time": 0, "value": True}, {"time": found, "value": False}]},
            ]}]}


def avatar_panel():
    avatars = []
    for i in range(4):
        calls = [contest("Avtarselection", i)]
        calls += [switch(f"Canvas/AvtarPanel/Avatar{k + 1}/Chosen", k == i) for k in range(4)]
        avatars.append(obj(f"Avatar{i + 1}", [round((i - 1.5) * 260), 20],
                           [rect([200, 200]), image(art(f"avatar_{i + 1}"), raycast=True), button(calls)],
                           [obj("Chosen", [0, 0], [rect([224, 224]), image(ui_art("avatar_frame")), OBJECT_SWITCH],
                                active=i == 0)]))
    # Enter is Ready; Escape goes on to the top bar's Home.
    return obj("AvtarPanel", None, [rect(stretch=True), image(color="#FFF4E6", raycast=True),
                                    keys([binding("Return", ["Canvas/AvtarPanel/Ready"])])], [
        picture("Backdrop", None, [1920, 1080], art("backdrop_1")),
        obj("Card", [0, 30], [rect([1200, 640]), image("art/ui/panel_card.png")], [
            label("Title", [0, 240], [1000, 90], "Choose your picture", 60, PLUM, True),
            label("Line", [0, -200], [1000, 60], "The judges will see it next to your look.", 36)]),
    ] + avatars + [
        pill("Ready", [0, -370], "Ready", [contest("AvtarSelected")], size=(400, 112),
             icon="art/menu/icon_star.png"),
    ])


def loading_panel():
    # On the way out the contest's keys are done.
    return obj("LoadingPanel", None, [rect(stretch=True), image(color="#FFF4E6", raycast=True), keys([], modal=True)], [
        obj("Backdrop", None, [rect(stretch=True), image("art/splash/backdrop.png")]),
        label("Title", [0, 160], [1400, 130], "Snip & Style", 96, PLUM, True),
        picture("Track", [0, -60], [1000, 64], "art/ui/bar_track.png"),
        picture("Fill", [0, -60], [980, 44], "art/ui/bar_fill.png",
                extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}),
        label("Label", [0, -140], [600, 50], "Loading...", 34, "#7A4A6E"),
    ], active=False)


# ---------------------------------------------------------------- the component

def contest_component():
    ui = {
        "PlayerCharacter": "Canvas/PlayerStage/Player", "OpponentCharacter": "Canvas/OpponentStage/Opponent",
        "totalCoins": "Canvas/TopBar/CoinSlot/Coins", "rewardCoins": "Canvas/Results/Card/Reward",
        "AllScrollers": "Canvas/Dressing",
        "playerAvatar_1": "Canvas/StartPanel/Card/PlayerAvatar",
        "playerAvatar_2": "Canvas/JudgingOverlay/CardSlot/JudgesCard/PlayerAvatar",
        "opponentAvatar_1": "Canvas/StartPanel/Card/OpponentAvatar",
        "opponentAvatar_2": "Canvas/JudgingOverlay/CardSlot/JudgesCard/OpponentAvatar",
        "fillbar": "Canvas/LoadingPanel/Fill",
        "AD_Panel": "Canvas/AdPanel", "SS_Panel": "Canvas/PhotoPanel", "StartPanel": "Canvas/StartPanel",
        "previewPanel": "Canvas/PreviewPanel", "AvtarPanel": "Canvas/AvtarPanel",
        "judgesPanel": "Canvas/JudgingOverlay/CardSlot/JudgesCard",
        "notReadyPanel": "Canvas/NotReadyPanel", "levelComplete": "Canvas/Results",
        "notEnoughPanel": "Canvas/NotEnoughPanel", "notAvailablePanel": "Canvas/NoVideoPanel",
        "loadingPanel": "Canvas/LoadingPanel",
        "characterParent": "Canvas/WinnerSpot",
        # Kept for the scene only: nothing reads them.
        "trophyPanel": "Canvas/Results/Card/Trophy", "nextbtn": "Canvas/Results/Next",
        "previewBtn": "Canvas/Dressing/Preview",
        "videoSlot": "Canvas/TopBar/VideoCoins", "coinSlot": "Canvas/TopBar/CoinSlot",
        "screenShotImg": "Canvas/PhotoPanel/Frame/Photo", "BGimage": "Canvas/Backdrop",
        "Timetxt": "Canvas/Countdown/WaitImage/Timetxt", "WaitImage": "Canvas/Countdown/WaitImage",
        "CoinAnimation": "Canvas/CoinBurst", "photoSavedTo": "Canvas/PhotoPanel/Frame/Saved",
    }
    card = "Canvas/JudgingOverlay/CardSlot/JudgesCard"
    for side in ("player", "opponent"):
        cap = side.capitalize()
        ui[f"{side}Points"] = f"{card}/{cap}Points"
        ui[f"{side}Score"] = f"{card}/{cap}Score"
        ui[f"{side}Stars"] = [f"{card}/{cap}Stars/Star{i + 1}/On" for i in range(3)]
    for category, _, _, scroller, _, _ in CATEGORIES:
        ui[scroller] = row_path(category)
    for layer, _, player_field, opponent_field, _ in LAYERS:
        if player_field:
            ui[player_field] = f"Canvas/PlayerStage/Player/{layer}"
            ui[opponent_field] = f"Canvas/OpponentStage/Opponent/{layer}"

    pics = lambda artname, count=ROW_ITEMS: [art(f"{artname}_{i + 1}") for i in range(count)]
    fields = {"uIElements": ui, "selectedItem": "Dress", "timeRemaning": 4,
              "playerAvtars": [art(f"avatar_{i + 1}") for i in range(4)],
              # Entry 0 is the searching picture: it is never shuffled in.
              "opponentAvatars": [art("avatar_searching")] + [art(f"avatar_{i}") for i in range(5, 9)],
              "EyeShadowesSprites": pics("eyeshadow"),
              # The stage opens on backdrop_1, so the first press shows the next one.
              "BackGround": [art(f"backdrop_{i}") for i in (2, 3, 4, 1)],
              "AnimationCoin": [f"Canvas/CoinBurst/Coin{i + 1}" for i in range(5)],
              "finalParticles": "Canvas/FinalSparkles",
              # The photo is of her look: the top bar's Home and title stay out of it.
              "hideForPhoto": ["Canvas/TopBar"],
              "categorySelectSfx": "Contest/Tap", "itemSelectSfx": "Contest/Pop", "purchaseSfx": "Contest/Coin",
              "opponentSfx": "Contest/Tick", "bounsSfx": "Contest/Bonus",
              # The last source is never drawn by the worn-item sound.
              "SelectedSound": ["Contest/Spray", "Contest/WornPop", "Contest/Snip"]}
    for category, artname, _, _, _, sprites in CATEGORIES:
        fields[sprites] = pics(artname, len(item_locks()[category]))
    return {"type": "ZorivUnicornGame_Mode2", "fields": fields}


def sound(name, clip, music=False, loop=None):
    fields = {"clip": clip, "playOnAwake": music, "loop": music if loop is None else loop}
    if music:
        fields["channel"] = "Music"  # the contest's own music: the menus' music pauses for it
    return obj(name, None, [{"type": "AudioSource", "fields": fields}])


def scene():
    return {"objects": [
        # Outside every panel it switches: switching its object off would stop its routines.
        obj("Contest", None, [contest_component()], [
            sound("Music", "audio/music-contest.wav", music=True),
            sound("Tap", "audio/tap.wav"), sound("Pop", "audio/pop.wav"), sound("Coin", "audio/coin.wav"),
            sound("Tick", "audio/tick.wav", loop=True), sound("Bonus", "audio/coin.wav"),
            sound("Spray", "audio/spray.wav"), sound("WornPop", "audio/pop.wav"), sound("Snip", "audio/snip.wav"),
        ]),
        obj("Canvas", None, None, [
            obj("Backdrop", None, [rect(stretch=True), image(art("backdrop_1"))]),
            *stages(),
            winner_spot(),
            final_sparkles(),
            top_bar(),
            dressing(),
            preview_panel(),
            countdown(),
            judging_overlay(),
            results(),
            photo_panel(),
            notice("NotEnoughPanel", "Not enough coins", "Win contests or watch a video for more coins."),
            notice("NotReadyPanel", "Not ready yet", "Wear at least ten pieces before the preview."),
            notice("NoVideoPanel", "No video available", "One is loading: try again soon."),
            notice("AdPanel", "An ad is coming up…", "Back to your look in a moment.", closable=False),
            coin_burst(),
            start_panel(),
            avatar_panel(),
            loading_panel(),
        ]),
    ]}


def files():
    return {
        "scenes/UnicornContest.json": scene(),
        ITEM_CARD: item_card_prefab(),
        "anim/contest_coins.controller.json": coin_burst_controller(),
        "anim/contest_search.controller.json": search_controller(),
    }


if __name__ == "__main__":
    sys.exit(run(files, __file__))
