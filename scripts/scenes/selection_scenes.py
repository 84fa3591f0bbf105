#!/usr/bin/env python3
"""Writes the selection screens: the mode, the guest (character) and the level.

The build runs it (see scene_json.write_files):

    scripts/scenes/selection_scenes.py        # content/scenes/ModeSelection.json, content/scenes/MyPlayerSelection.json, content/scenes/MyLevelSelection.json
"""
import functools
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402
from scene_json import button, comp, image, instance, obj, override, rect, text, run  # noqa: E402,F401


MODE_CARD = "prefabs/select/mode_card.json"
MODE_GAP = 540


@functools.cache
def modes():
    """The mode cards, left to right, from content/tables/modes.json (see tables.py)."""
    rows = tables.load("modes").get("modes")
    if not isinstance(rows, list) or not rows:
        raise tables.TableError("content/tables/modes.json: needs 'modes', a list of cards")
    out = []
    for i, row in enumerate(rows):
        at = tables.where("modes", "modes", i)
        kind, price = tables.lock(row.get("lock") if isinstance(row, dict) else None, at, kinds=("coins", "video"))
        out.append({"label": tables.text_field(row, "label", at), "icon": tables.text_field(row, "icon", at),
                    "lock": kind, "price": price})
    return out


def mode_card_prefab():
    """A mode's card: its picture and name, under a shade and padlock while it is locked."""
    def lock(name, badge):
        return obj(name, None, None, [
            obj("Shade", [0, 95], [rect([440, 410]), image(sprite="art/select/lock_shade.png")]),
            obj("Padlock", [-165, 230], [rect([96, 112]), image(sprite="art/ui/padlock.png")]),
            badge], active=False)
    return {"root": obj("Mode", None, [
        rect([460, 600]), image(sprite="art/select/mode_card.png", raycast=True), comp("Button", {}),
        comp("ItemInfo", {"itemBtn": ".", "itemIcon": "Icon", "videoBtn": "VideoLock", "coinSlot": "CoinLock",
                          "unlockCoins": "CoinLock/Tag/Price"})], [
        obj("Icon", [0, 90], [rect([300, 300]), image()]),
        obj("Label", [0, -205], [rect([420, 90]), text("", 52, bold=True)]),
        lock("VideoLock", obj("Badge", [0, -120], [rect([96, 96]), image(sprite="art/ui/video_badge.png")])),
        lock("CoinLock", obj("Tag", [0, -120], [rect([220, 84]), image(sprite="art/select/coin_tag.png")], [
            obj("Price", [24, 4], [rect([140, 64]), text("0", 40, bold=True)])]))])}


def mode_cards():
    middle = (len(modes()) - 1) / 2
    return [instance(MODE_CARD, name=f"Mode{i}", position=[round((i - middle) * MODE_GAP), 0], overrides=[
        override("Icon", "Image", {"sprite": m["icon"]}), override("Label", "Text", {"text": m["label"]})])
        for i, m in enumerate(modes())]


def mode_values():
    """The modes' locks, as the mode screen's item list holds them."""
    return [{"itemInfo": f"Canvas/ModePanel/Mode{i}", "isLocked": m["lock"] != "open",
             "videoUnlock": m["lock"] == "video", "coinsUnlock": m["lock"] == "coins", "requiredCoins": m["price"]}
            for i, m in enumerate(modes())]


def modeselection():
    return {"objects": [
        obj("ModeSelection", None, [comp("ModeSelection", {"soundProps": {"defaultBtnSFX": "ModeSelection/Tap", "selectionBtnSFX": "ModeSelection/Select", "purchaseSFX": "ModeSelection/Purchase"}, "uIElements": {"totalCoins": "Canvas/TopBar/Coins", "fillBar": "Canvas/LoadingPanel/Fill", "modePanel": "Canvas/ModePanel", "noVideoPanel": "Canvas/NoVideoPanel", "notEnoughPanel": "Canvas/NotEnoughPanel", "loadingPanel": "Canvas/LoadingPanel"}, "loadTime": 4})], [
            obj("Tap", None, [comp("AudioSource", {"clip": "audio/tap.wav", "loop": False, "playOnAwake": False})]),
            obj("Select", None, [comp("AudioSource", {"clip": "audio/tap.wav", "loop": False, "playOnAwake": False})]),
            obj("Purchase", None, [comp("AudioSource", {"clip": "audio/coin.wav", "loop": False, "playOnAwake": False})])]),
        obj("MenuMusic", None, [comp("BgSoundController"), comp("AudioSource", {"clip": "audio/music-menu.wav", "loop": True, "volume": 0.6, "playOnAwake": False, "channel": "Music"})]),
        obj("Canvas", None, None, [
            obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
            obj("TopBar", [0, 470], [comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/TopBar/Back"]}], "focusFirst": "Canvas/ModePanel/Mode0"})], [
                obj("Bar", None, [rect([1920, 140]), image(sprite="art/ui/top_bar.png")]),
                obj("Title", [0, 10], [rect([580, 92]), text("Pick a Mode", 60, bold=True)]),
                obj("CoinIcon", [632, 10], [rect([64, 64]), image(sprite="art/ui/coin.png")]),
                obj("Coins", [760, 10], [rect([180, 72]), text("0", 48, bold=True)]),
                obj("Back", [-840, 10], [rect([112, 112]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "ModeSelection", "op": "Back"}])], [
                    obj("Icon", [0, 4], [rect([64, 64]), image(sprite="art/select/icon_back.png")])])]),
            obj("ModePanel", [0, 0], [comp("ItemList", {"itemValues": mode_values()}), comp("UIAnimationsManager", {"scaleAbleItems": [f"Canvas/ModePanel/Mode{i}" for i in range(len(modes()))], "scaleTime": 0.45, "nextScaleDelay": 0.12, "scaleType": "easeOutBack"})], [
                *mode_cards()]),
            obj("FreeCoins", [0, -375], [rect([360, 104]), image(sprite="art/ui/button_pill_mint.png", raycast=True), button([{"target": "ModeSelection", "op": "GetRewardedCoins"}, {"target": "ModeSelection", "op": "WatchRewardedVideo"}])], [
                obj("Icon", [-112, 4], [rect([64, 64]), image(sprite="art/ui/video_badge.png")]),
                obj("Label", [36, 4], [rect([220, 80]), text("Coins", 44, bold=True)])]),
            obj("NotEnoughPanel", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), button([{"target": "Canvas/NotEnoughPanel", "op": "Close"}]), comp("AutoCloseNotice", {"closeAfter": 2.5}), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/NotEnoughPanel"]}], "modal": True})], [
                obj("Card", [0, 0], [rect([760, 460]), image(sprite="art/ui/panel_card.png")], [
                    obj("Title", [0, 170], [rect([700, 80]), text("Not enough coins", 56, bold=True)]),
                    obj("Line", [0, 20], [rect([680, 100]), text("Finish salon levels to earn more.", 36)]),
                    obj("Hint", [0, -140], [rect([680, 60]), text("Tap to close", 30, color="#7A4A6E")])])], active=False),
            obj("NoVideoPanel", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), button([{"target": "Canvas/NoVideoPanel", "op": "Close"}]), comp("AutoCloseNotice", {"closeAfter": 2.5}), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/NoVideoPanel"]}], "modal": True})], [
                obj("Card", [0, 0], [rect([760, 460]), image(sprite="art/ui/panel_card.png")], [
                    obj("Title", [0, 170], [rect([700, 80]), text("No video available", 56, bold=True)]),
                    obj("Line", [0, 20], [rect([680, 100]), text("One is loading: try again soon.", 36)]),
                    obj("Hint", [0, -140], [rect([680, 60]), text("Tap to close", 30, color="#7A4A6E")])])], active=False),
            obj("LoadingPanel", None, [rect(stretch=True), image(color="#FFF4E6", raycast=True), comp("KeyAction", {"keys": [], "modal": True})], [
                obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
                obj("Title", [0, 160], [rect([1400, 130]), text("Snip & Style", 96, bold=True)]),
                obj("Track", [0, -60], [rect([1000, 64]), image(sprite="art/ui/bar_track.png")]),
                obj("Fill", [0, -60], [rect([980, 44]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})]),
                obj("Label", [0, -140], [rect([600, 50]), text("Loading...", 34, color="#7A4A6E")])], active=False)])]}


def myplayerselection():
    return {"objects": [
        obj("PlayerSelection", None, [comp("ZEM_PlayerSelection", {"soundProps": {"bgMusic": "PlayerSelection/Music", "defaultBtnSFX": "PlayerSelection/Tap", "nextBtnSFX": "PlayerSelection/Next", "backBtnSFX": "PlayerSelection/Back", "selectionBtnSFX": "PlayerSelection/Select", "purchasingSFX": "PlayerSelection/Purchase"}, "uIElements": {"buyBtn": "Canvas/Side/Buy", "nextBtn": "Canvas/Side/Play", "profileImg": "Canvas/Profile/Avatar", "buyingCoinSlot": "Canvas/Side/PriceTag", "loadingFillBar": "Canvas/LoadingPanel/Fill", "profileName": "Canvas/Profile/Name", "requiredCoins": "Canvas/BuyPopup/Card/Price/Amount", "loadProgressText": "Canvas/LoadingPanel/Percent", "totalCoins": "Canvas/TopBar/Coins", "notEnoughCoins": "Canvas/BuyPopup/Card/Warning", "buyingPopup": "Canvas/BuyPopup", "rightBtn": "Canvas/Stage/Right", "leftBtn": "Canvas/Stage/Left", "loadingPanel": "Canvas/LoadingPanel"}, "playerStats": {"playerName": "Canvas/Side/Stats/Name", "healthFill": "Canvas/Side/Stats/Style/Fill", "damageFill": "Canvas/Side/Stats/Glam/Fill", "rangeFill": "Canvas/Side/Stats/Charm/Fill"}, "playerAvatars": ["art/select/avatar_1.png", "art/select/avatar_2.png"], "playerProps": [{"playerName": "Mia", "playerHealth": 80, "playerDamage": 60, "playerRange": 70, "playerObject": "Canvas/Stage/Character0", "isLocked": False, "unlockCoins": 0}, {"playerName": "Zara", "playerHealth": 90, "playerDamage": 70, "playerRange": 60, "playerObject": "Canvas/Stage/Character1", "isLocked": True, "unlockCoins": 300}, {"playerName": "Lily", "playerHealth": 70, "playerDamage": 90, "playerRange": 85, "playerObject": "Canvas/Stage/Character2", "isLocked": True, "unlockCoins": 500}], "PreviousScene": "MyMainMenu", "NextScene": "MyLevelSelection"})], [
            obj("Music", None, [comp("AudioSource", {"clip": "audio/music-menu.wav", "loop": True, "playOnAwake": False})]),
            obj("Tap", None, [comp("AudioSource", {"clip": "audio/tap.wav", "loop": False, "playOnAwake": False})]),
            obj("Next", None, [comp("AudioSource", {"clip": "audio/tap.wav", "loop": False, "playOnAwake": False})]),
            obj("Back", None, [comp("AudioSource", {"clip": "audio/tap.wav", "loop": False, "playOnAwake": False})]),
            obj("Select", None, [comp("AudioSource", {"clip": "audio/tap.wav", "loop": False, "playOnAwake": False})]),
            obj("Purchase", None, [comp("AudioSource", {"clip": "audio/coin.wav", "loop": False, "playOnAwake": False})])]),
        obj("MenuMusic", None, [comp("BgSoundController"), comp("AudioSource", {"clip": "audio/music-menu.wav", "loop": True, "volume": 0.6, "playOnAwake": False, "channel": "Music"})]),
        obj("Canvas", None, None, [
            obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
            obj("TopBar", [0, 470], [comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/TopBar/Back"]}, {"key": "Return", "buttons": ["Canvas/Side/Play"]}]})], [
                obj("Bar", None, [rect([1920, 140]), image(sprite="art/ui/top_bar.png")]),
                obj("Title", [0, 10], [rect([580, 92]), text("Pick a Guest", 60, bold=True)]),
                obj("CoinIcon", [632, 10], [rect([64, 64]), image(sprite="art/ui/coin.png")]),
                obj("Coins", [760, 10], [rect([180, 72]), text("0", 48, bold=True)]),
                obj("Back", [-840, 10], [rect([112, 112]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "PlayerSelection", "op": "BackBtn"}])], [
                    obj("Icon", [0, 4], [rect([64, 64]), image(sprite="art/select/icon_back.png")])])]),
            obj("Profile", [-790, 290], None, [
                obj("Avatar", [0, 0], [rect([140, 140]), image(sprite="art/select/avatar_1.png")]),
                obj("Name", [0, -100], [rect([240, 50]), text("", 32, bold=True)])]),
            obj("Stage", [-270, 70], None, [
                obj("Spot", [0, -10], [rect([560, 560]), image(sprite="art/select/guest_spot.png")]),
                obj("Character0", None, None, [
                    obj("HairBack", None, [rect([408, 540]), image(sprite="art/salon/hair_back.png", color="#B07A52")]),
                    obj("Body", None, [rect([408, 540]), image(sprite="art/salon/character1_body_light.png")]),
                    obj("HairFront", None, [rect([408, 540]), image(sprite="art/salon/hair_front.png", color="#B07A52")])]),
                obj("Character1", None, None, [
                    obj("Body", None, [rect([408, 540]), image(sprite="art/salon/character2_body_medium.png")]),
                    obj("HairFront", None, [rect([408, 540]), image(sprite="art/salon/hair_curly.png", color="#3A2A26")])], active=False),
                obj("Character2", None, None, [
                    obj("HairBack", None, [rect([408, 540]), image(sprite="art/salon/hair_dry_back.png", color="#F2D08A")]),
                    obj("Body", None, [rect([408, 540]), image(sprite="art/salon/character1_body_tan.png")]),
                    obj("HairFront", None, [rect([408, 540]), image(sprite="art/salon/hair_dry_front.png", color="#F2D08A")])], active=False),
                obj("Left", [-340, 0], [rect([140, 140]), image(sprite="art/select/arrow_left.png", raycast=True), button([{"target": "PlayerSelection", "op": "LeftSelectionBtn"}])]),
                obj("Right", [340, 0], [rect([140, 140]), image(sprite="art/select/arrow_right.png", raycast=True), button([{"target": "PlayerSelection", "op": "RightSeletionBtn"}])])]),
            obj("Picks", [-270, -345], None, [
                obj("Pick0", [-190, 0], [rect([150, 150]), image(sprite="art/select/thumb_frame.png", raycast=True), button([{"target": "PlayerSelection", "op": "ScrollSelect", "arg": 0}])], [
                    obj("HairBack", [0, -14], [rect([136, 180]), image(sprite="art/salon/hair_back.png", color="#B07A52")]),
                    obj("Body", [0, -14], [rect([136, 180]), image(sprite="art/salon/character1_body_light.png")]),
                    obj("HairFront", [0, -14], [rect([136, 180]), image(sprite="art/salon/hair_front.png", color="#B07A52")])]),
                obj("Pick1", [0, 0], [rect([150, 150]), image(sprite="art/select/thumb_frame.png", raycast=True), button([{"target": "PlayerSelection", "op": "ScrollSelect", "arg": 1}])], [
                    obj("Body", [0, -14], [rect([136, 180]), image(sprite="art/salon/character2_body_medium.png")]),
                    obj("HairFront", [0, -14], [rect([136, 180]), image(sprite="art/salon/hair_curly.png", color="#3A2A26")])]),
                obj("Pick2", [190, 0], [rect([150, 150]), image(sprite="art/select/thumb_frame.png", raycast=True), button([{"target": "PlayerSelection", "op": "ScrollSelect", "arg": 2}])], [
                    obj("HairBack", [0, -14], [rect([136, 180]), image(sprite="art/salon/hair_dry_back.png", color="#F2D08A")]),
                    obj("Body", [0, -14], [rect([136, 180]), image(sprite="art/salon/character1_body_tan.png")]),
                    obj("HairFront", [0, -14], [rect([136, 180]), image(sprite="art/salon/hair_dry_front.png", color="#F2D08A")])])]),
            obj("Side", [520, 20], None, [
                obj("Card", [0, 60], [rect([720, 420]), image(sprite="art/ui/panel_card.png")]),
                obj("Stats", [0, 60], None, [
                    obj("Name", [0, 150], [rect([600, 70]), text("Her Look", 48, bold=True)]),
                    obj("Style", [0, 40], None, [
                        obj("Label", [-195, 0], [rect([190, 60]), text("Style", 40, bold=True, align="MiddleLeft")]),
                        obj("Track", [110, 0], [rect([400, 48]), image(sprite="art/ui/bar_track.png")]),
                        obj("Fill", [110, 0], [rect([384, 32]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})])]),
                    obj("Glam", [0, -50], None, [
                        obj("Label", [-195, 0], [rect([190, 60]), text("Glam", 40, bold=True, align="MiddleLeft")]),
                        obj("Track", [110, 0], [rect([400, 48]), image(sprite="art/ui/bar_track.png")]),
                        obj("Fill", [110, 0], [rect([384, 32]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})])]),
                    obj("Charm", [0, -140], None, [
                        obj("Label", [-195, 0], [rect([190, 60]), text("Charm", 40, bold=True, align="MiddleLeft")]),
                        obj("Track", [110, 0], [rect([400, 48]), image(sprite="art/ui/bar_track.png")]),
                        obj("Fill", [110, 0], [rect([384, 32]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})])])]),
                obj("PriceTag", [0, -230], [rect([220, 84]), image(sprite="art/select/coin_tag.png")], [
                    obj("Price", [24, 4], [rect([140, 64]), text("0", 40, bold=True)]),
                    obj("Padlock", [-170, 6], [rect([80, 94]), image(sprite="art/ui/padlock.png")])]),
                obj("Buy", [0, -370], [rect([360, 112]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "PlayerSelection", "op": "BuyBtn"}])], [
                    obj("Icon", [-112, 4], [rect([64, 64]), image(sprite="art/ui/coin.png")]),
                    obj("Label", [36, 4], [rect([220, 80]), text("Buy", 44, color="#FFFFFF", bold=True)])]),
                obj("Play", [0, -370], [rect([360, 112]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "PlayerSelection", "op": "PlayLevel"}])], [
                    obj("Icon", [-112, 4], [rect([64, 64]), image(sprite="art/ui/icon_play.png")]),
                    obj("Label", [36, 4], [rect([220, 80]), text("Play", 44, color="#FFFFFF", bold=True)])])]),
            obj("BuyPopup", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/BuyPopup/Card/Cancel"]}], "modal": True})], [
                obj("Card", [0, 0], [rect([900, 600]), image(sprite="art/ui/panel_card.png")], [
                    obj("Title", [0, 222], [rect([800, 90]), text("Unlock her", 60, bold=True)]),
                    obj("Line", [0, 90], [rect([800, 60]), text("Unlock this guest for", 36)]),
                    obj("Price", [0, 10], None, [
                        obj("Coin", [-70, 0], [rect([72, 72]), image(sprite="art/ui/coin.png")]),
                        obj("Amount", [40, 0], [rect([160, 72]), text("0", 52, bold=True)])]),
                    obj("Warning", [0, -70], [rect([800, 56]), comp("Text", {"text": "Not enough coins!", "fontSize": 38, "bold": True, "color": "#D93F6D", "alignment": "MiddleCenter"}, enabled=False)]),
                    obj("Confirm", [-195, -190], [rect([360, 112]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "PlayerSelection", "op": "BuyWithCoins"}])], [
                        obj("Icon", [-112, 4], [rect([64, 64]), image(sprite="art/ui/coin.png")]),
                        obj("Label", [36, 4], [rect([220, 80]), text("Buy", 44, color="#FFFFFF", bold=True)])]),
                    obj("Cancel", [195, -190], [rect([360, 112]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "PlayerSelection", "op": "CancelPopup"}])], [
                        obj("Icon", [-112, 4], [rect([64, 64]), image(sprite="art/select/icon_back.png", color="#4A2040")]),
                        obj("Label", [36, 4], [rect([220, 80]), text("Cancel", 44, bold=True)])])])], active=False),
            obj("LoadingPanel", None, [rect(stretch=True), image(color="#FFF4E6", raycast=True), comp("KeyAction", {"keys": [], "modal": True})], [
                obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
                obj("Title", [0, 160], [rect([1400, 130]), text("Snip & Style", 96, bold=True)]),
                obj("Track", [0, -60], [rect([1000, 64]), image(sprite="art/ui/bar_track.png")]),
                obj("Fill", [0, -60], [rect([980, 44]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})]),
                obj("Label", [0, -140], [rect([600, 50]), text("Loading...", 34, color="#7A4A6E")]),
                obj("Percent", [0, -210], [rect([300, 60]), text("0%", 40, bold=True)])], active=False)])]}



def level_card_guest():
    """The guest on a salon's level card: each figure hidden until she is the chosen one."""
    return obj("Guest", [-170, 73], None, [
        obj("Figure0", None, None, [
            obj("HairBack", None, [rect([190, 252]), image(sprite="art/salon/hair_back.png", color="#B07A52")]),
            obj("Body", None, [rect([190, 252]), image(sprite="art/salon/character1_body_light.png")]),
            obj("HairFront", None, [rect([190, 252]), image(sprite="art/salon/hair_front.png", color="#B07A52")])], active=False),
        obj("Figure1", None, None, [
            obj("Body", None, [rect([190, 252]), image(sprite="art/salon/character2_body_medium.png")]),
            obj("HairFront", None, [rect([190, 252]), image(sprite="art/salon/hair_curly.png", color="#3A2A26")])], active=False),
        obj("Figure2", None, None, [
            obj("HairBack", None, [rect([190, 252]), image(sprite="art/salon/hair_dry_back.png", color="#F2D08A")]),
            obj("Body", None, [rect([190, 252]), image(sprite="art/salon/character1_body_tan.png")]),
            obj("HairFront", None, [rect([190, 252]), image(sprite="art/salon/hair_dry_front.png", color="#F2D08A")])], active=False)])

def mylevelselection():
    return {"objects": [
        obj("LevelSelection", None, [comp("VELMORA_LevelSelection", {"uiPanel": "Canvas/UI", "loadingPanel": "Canvas/Loading", "fillBar": "Canvas/Loading/Fill", "modesInfo": ["Canvas/UI/Carousel/Panel0", "Canvas/UI/Carousel/Panel1", "Canvas/UI/Carousel/Panel2"], "selectionSFX": "LevelSelection/Select", "timeInterval": 0.2}), comp("CoinsAdder", {"coins": "Canvas/UI/TopBar/Coins"})], [
            obj("Select", None, [comp("AudioSource", {"clip": "audio/tap.wav", "playOnAwake": False})])]),
        obj("MenuMusic", None, [comp("BgSoundController"), comp("AudioSource", {"clip": "audio/music-menu.wav", "loop": True, "volume": 0.6, "playOnAwake": False, "channel": "Music"})]),
        obj("Canvas", None, None, [
            obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
            obj("UI", None, [comp("UIAnimationsManager", {"scaleAbleItems": ["Canvas/UI/Carousel/Panel0/Guest", "Canvas/UI/Carousel/Panel0/Title", "Canvas/UI/TopBar/Title"], "nonScaleAbleItems": ["Canvas/UI/Carousel/Panel0/Name", "Canvas/UI/Carousel/Panel0/Line"], "scaleTime": 0.45, "nextScaleDelay": 0.15, "scaleType": "easeOutBack"}), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/UI/TopBar/Back"]}, {"key": "Return", "buttons": ["Canvas/UI/Carousel/Panel0/Play", "Canvas/UI/Carousel/Panel1/Play", "Canvas/UI/Carousel/Panel2/Play"]}, {"key": "Left", "buttons": ["Canvas/UI/Left"]}, {"key": "Right", "buttons": ["Canvas/UI/Right"]}]})], [
                obj("TopBar", [0, 470], None, [
                    obj("Bar", None, [rect([1920, 140]), image(sprite="art/ui/top_bar.png", raycast=True)]),
                    obj("Title", [0, 10], [rect([580, 80]), text("Levels", 52, bold=True)]),
                    obj("Coin", [640, 10], [rect([64, 64]), image(sprite="art/ui/coin.png")]),
                    obj("Coins", [760, 10], [rect([200, 70]), text("0", 44, bold=True)]),
                    obj("Back", [-740, 10], [rect([300, 100]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "LevelSelection", "op": "BackFun"}])], [
                        obj("Icon", [-92.0, 4], [rect([60, 60]), image(sprite="art/menu/icon_arrow_left.png", color="#4A2040")]),
                        obj("Label", [30, 4], [rect([190, 80]), text("Back", 40, bold=True)])])]),
                obj("Carousel", None, None, [
                    obj("Panel0", [0, 67], [rect([660, 650]), image(sprite="art/menu/level_wash_dry.png"), comp("MRS_Manager")], [
                        obj("Title", [0, 267], [rect([580, 70]), text("Wash & Dry", 44, bold=True)]),
                        level_card_guest(),
                        obj("Name", [130, 165], [rect([300, 56]), text("Mia", 40, bold=True)]),
                        obj("Line", [0, -92], [rect([580, 44]), text("Shampoo, shower, towel, dryer", 32, color="#7A4A6E")]),
                        obj("Levels", [0, -200], None, [
                            instance("prefabs/menu/level_badge.json", name="Level1", position=[-246, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 2, "level": 0, "lockedNote": "Canvas/UI/Carousel/Panel0/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "1"}}]),
                            instance("prefabs/menu/level_badge.json", name="Level2", position=[-138, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 2, "level": 1, "lockedNote": "Canvas/UI/Carousel/Panel0/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "2"}}]),
                            instance("prefabs/menu/level_badge.json", name="Level3", position=[-30, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 2, "level": 2, "lockedNote": "Canvas/UI/Carousel/Panel0/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "3"}}])]),
                        obj("Play", [168, -200], [rect([260, 104]), image(sprite="art/menu/button_pill_play.png", raycast=True), button([{"target": "Canvas/UI/Carousel/Panel0/Play", "op": "Play"}]), comp("LevelCardButton", {"levelSelection": "LevelSelection", "levelButton": 2, "highestOpen": True, "toolsLine": "Canvas/UI/Carousel/Panel0/Line", "toolLines": ["Level 1: shampoo, shower, dryer", "Level 2: shampoo, shower, towel, dryer", "Level 3: shampoo, shower, towel, scissors, dryer"], "guestName": "Canvas/UI/Carousel/Panel0/Name", "guests": [{"name": "Mia", "figure": "Canvas/UI/Carousel/Panel0/Guest/Figure0"}, {"name": "Zara", "figure": "Canvas/UI/Carousel/Panel0/Guest/Figure1"}, {"name": "Lily", "figure": "Canvas/UI/Carousel/Panel0/Guest/Figure2"}]})], [
                            obj("Icon", [-70, 4], [rect([56, 56]), image(sprite="art/ui/icon_play.png", color="#FFFFFF")]),
                            obj("Label", [28, 4], [rect([150, 80]), text("Play", 44, color="#FFFFFF", bold=True)])]),
                        obj("LockedNote", [0, -345], [rect([600, 52]), image(sprite="art/ui/notice_card.png")], [
                            obj("Text", None, [rect([560, 44]), text("", 28, bold=True)])], active=False)]),
                    obj("Panel1", [1300, 67], [rect([660, 650]), image(sprite="art/menu/level_comb_cut.png"), comp("MRS_Manager")], [
                        obj("Title", [0, 267], [rect([580, 70]), text("Comb & Cut", 44, bold=True)]),
                        level_card_guest(),
                        obj("Name", [130, 165], [rect([300, 56]), text("Zara", 40, bold=True)]),
                        obj("Line", [0, -92], [rect([580, 44]), text("Comb the knots, snip the ends", 32, color="#7A4A6E")]),
                        obj("Levels", [0, -200], None, [
                            instance("prefabs/menu/level_badge.json", name="Level1", position=[-246, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 1, "level": 0, "lockedNote": "Canvas/UI/Carousel/Panel1/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "1"}}]),
                            instance("prefabs/menu/level_badge.json", name="Level2", position=[-138, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 1, "level": 1, "lockedNote": "Canvas/UI/Carousel/Panel1/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "2"}}]),
                            instance("prefabs/menu/level_badge.json", name="Level3", position=[-30, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 1, "level": 2, "lockedNote": "Canvas/UI/Carousel/Panel1/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "3"}}])]),
                        obj("Play", [168, -200], [rect([260, 104]), image(sprite="art/menu/button_pill_play.png", raycast=True), button([{"target": "Canvas/UI/Carousel/Panel1/Play", "op": "Play"}]), comp("LevelCardButton", {"levelSelection": "LevelSelection", "levelButton": 1, "highestOpen": True, "toolsLine": "Canvas/UI/Carousel/Panel1/Line", "toolLines": ["Level 1: comb, scissors", "Level 2: shampoo, shower, comb, scissors", "Level 3: shampoo, shower, comb, scissors, dryer"], "guestName": "Canvas/UI/Carousel/Panel1/Name", "guests": [{"name": "Mia", "figure": "Canvas/UI/Carousel/Panel1/Guest/Figure0"}, {"name": "Zara", "figure": "Canvas/UI/Carousel/Panel1/Guest/Figure1"}, {"name": "Lily", "figure": "Canvas/UI/Carousel/Panel1/Guest/Figure2"}]})], [
                            obj("Icon", [-70, 4], [rect([56, 56]), image(sprite="art/ui/icon_play.png", color="#FFFFFF")]),
                            obj("Label", [28, 4], [rect([150, 80]), text("Play", 44, color="#FFFFFF", bold=True)])]),
                        obj("LockedNote", [0, -345], [rect([600, 52]), image(sprite="art/ui/notice_card.png")], [
                            obj("Text", None, [rect([560, 44]), text("", 28, bold=True)])], active=False)]),
                    obj("Panel2", [1300, 67], [rect([660, 650]), image(sprite="art/menu/level_straighten_colour.png"), comp("MRS_Manager")], [
                        obj("Title", [0, 267], [rect([580, 70]), text("Straighten & Colour", 44, bold=True)]),
                        level_card_guest(),
                        obj("Name", [130, 165], [rect([300, 56]), text("Lily", 40, bold=True)]),
                        obj("Line", [0, -92], [rect([580, 44]), text("Lotion, then five colours", 32, color="#7A4A6E")]),
                        obj("Levels", [0, -200], None, [
                            instance("prefabs/menu/level_badge.json", name="Level1", position=[-246, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 0, "level": 0, "lockedNote": "Canvas/UI/Carousel/Panel2/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "1"}}]),
                            instance("prefabs/menu/level_badge.json", name="Level2", position=[-138, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 0, "level": 1, "lockedNote": "Canvas/UI/Carousel/Panel2/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "2"}}]),
                            instance("prefabs/menu/level_badge.json", name="Level3", position=[-30, 0], overrides=[{"path": ".", "component": "LevelCardButton", "fields": {"levelSelection": "LevelSelection", "levelButton": 0, "level": 2, "lockedNote": "Canvas/UI/Carousel/Panel2/LockedNote"}}, {"path": "Number", "component": "Text", "fields": {"text": "3"}}])]),
                        obj("Play", [168, -200], [rect([260, 104]), image(sprite="art/menu/button_pill_play.png", raycast=True), button([{"target": "Canvas/UI/Carousel/Panel2/Play", "op": "Play"}]), comp("LevelCardButton", {"levelSelection": "LevelSelection", "levelButton": 0, "highestOpen": True, "toolsLine": "Canvas/UI/Carousel/Panel2/Line", "toolLines": ["Level 1: lotion, 1 colour", "Level 2: lotion, scissors, 3 colours", "Level 3: shampoo, shower, lotion, scissors, 4 colours"], "guestName": "Canvas/UI/Carousel/Panel2/Name", "guests": [{"name": "Mia", "figure": "Canvas/UI/Carousel/Panel2/Guest/Figure0"}, {"name": "Zara", "figure": "Canvas/UI/Carousel/Panel2/Guest/Figure1"}, {"name": "Lily", "figure": "Canvas/UI/Carousel/Panel2/Guest/Figure2"}]})], [
                            obj("Icon", [-70, 4], [rect([56, 56]), image(sprite="art/ui/icon_play.png", color="#FFFFFF")]),
                            obj("Label", [28, 4], [rect([150, 80]), text("Play", 44, color="#FFFFFF", bold=True)])]),
                        obj("LockedNote", [0, -345], [rect([600, 52]), image(sprite="art/ui/notice_card.png")], [
                            obj("Text", None, [rect([560, 44]), text("", 28, bold=True)])], active=False)])]),
                obj("Left", [-520, 67], [rect([112, 112]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "LevelSelection", "op": "LeftSelectionBtn"}])], [
                    obj("Icon", [0, 4], [rect([64, 64]), image(sprite="art/menu/icon_arrow_left.png")])]),
                obj("Right", [520, 67], [rect([112, 112]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "LevelSelection", "op": "RightSeletionBtn"}])], [
                    obj("Icon", [0, 4], [rect([64, 64]), image(sprite="art/menu/icon_arrow_right.png")])]),
                obj("Menu", [0, -385], [rect([320, 104]), image(sprite="art/ui/button_pill_mint.png", raycast=True), button([{"target": "LevelSelection", "op": "Menu"}])], [
                    obj("Icon", [-102.0, 4], [rect([60, 60]), image(sprite="art/ui/icon_home.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([210, 84]), text("Menu", 40, bold=True)])])]),
            obj("Loading", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png", raycast=True), comp("KeyAction", {"keys": [], "modal": True})], [
                obj("Badge", [0, 230], [rect([416, 304]), image(sprite="art/splash/title_badge.png")]),
                obj("Title", [0, 0], [rect([1400, 130]), text("Snip & Style", 96, bold=True)]),
                obj("Track", [0, -170], [rect([1000, 64]), image(sprite="art/ui/bar_track.png")]),
                obj("Fill", [0, -170], [rect([980, 44]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})]),
                obj("Label", [0, -250], [rect([600, 60]), text("Loading...", 36, color="#7A4A6E")])], active=False)])]}


def files():
    return {
        "scenes/ModeSelection.json": modeselection(),
        MODE_CARD: mode_card_prefab(),
        "scenes/MyPlayerSelection.json": myplayerselection(),
        "scenes/MyLevelSelection.json": mylevelselection(),
    }


if __name__ == "__main__":
    sys.exit(run(files, __file__))
