#!/usr/bin/env python3
"""Writes the scenes of the way in and the main menu: the splash, the consent and the menu.

The build runs it (see scene_json.write_files):

    scripts/scenes/menu_scenes.py        # content/scenes/MySplashScreen.json, content/scenes/Consent.json, content/scenes/MyMainMenu.json
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from scene_json import button, comp, image, instance, obj, rect, text, run  # noqa: E402,F401


def mysplashscreen():
    return {"objects": [
        obj("Splash", None, [comp("VELMORA_SplashScreen", {"splashProps": {"splashImage": "Canvas/Badge", "fillBar": "Canvas/Loading/Fill", "waitTime": 2, "nextScene": "MyMainMenu"}})]),
        obj("MenuMusic", None, [comp("BgSoundController"), comp("AudioSource", {"clip": "audio/music-menu.wav", "loop": True, "volume": 0.6, "playOnAwake": False, "channel": "Music"})]),
        obj("AdsManager", None, [comp("MyAdsManager", {"adsType": "LiveAds", "AdmobBannerPosition": "Bottom", "AdmobAppId": "pub-5120000000000042~3600000000", "AdmobBannerId": "pub-5120000000000042/3600000001", "AdmobInterstitialID": "pub-5120000000000042/3600000002", "AdmobRVId": "pub-5120000000000042/3600000003", "AdmobNativeId": "pub-5120000000000042/3600000004", "AdmobAppOpenId": "pub-5120000000000042/3600000005"})]),
        obj("Canvas", None, None, [
            obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
            obj("Badge", [0, 170], [rect([520, 380]), image(sprite="art/splash/title_badge.png")]),
            obj("SparkleLeft", [-265, 335], [rect([110, 110]), image(sprite="art/fx/sparkle.png"), comp("ObjectRotator", {"RotateAxis": "Z", "RotarSpeed": 45})]),
            obj("SparkleRight", [270, 10], [rect([80, 80]), image(sprite="art/fx/sparkle.png"), comp("ObjectRotator", {"RotateAxis": "Z", "RotarSpeed": -70})]),
            obj("Title", [0, -90], [rect([1400, 130]), text("Snip & Style", 96, bold=True)]),
            obj("Tagline", [0, -180], [rect([1400, 60]), text("Your very own hair salon", 36, color="#7A4A6E")]),
            obj("Loading", [0, -330], None, [
                obj("Track", None, [rect([1000, 64]), image(sprite="art/ui/bar_track.png")]),
                obj("Fill", None, [rect([980, 44]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})]),
                obj("Label", [0, -70], [rect([600, 50]), text("Loading...", 34, color="#7A4A6E")])])])]}


def consent():
    return {"objects": [
        obj("Consent", None, [comp("ZEM_ConsentScript", {"PrivacyPolicyLink": "legal/privacy.html", "TermConditionsLink": "legal/terms.html", "SplashScreen": "MySplashScreen", "dialog": "Canvas/Dialog"})]),
        obj("Canvas", None, None, [
            obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
            obj("Badge", [0, 395], [rect([340, 248]), image(sprite="art/splash/title_badge.png")]),
            obj("Dialog", None, [comp("KeyAction", {"modal": True, "keys": [{"key": "Escape", "buttons": ["Canvas/Dialog/Card/NotNow"]}, {"key": "Return", "buttons": ["Canvas/Dialog/Card/Accept"]}]})], [
                obj("Shade", None, [rect(stretch=True), image(color="#4A204033", raycast=True)]),
                obj("Card", [0, -100], [rect([1000, 700]), image(sprite="art/ui/panel_card.png")], [
                    obj("Title", [0, 262], [rect([900, 90]), text("Before you play", 58, bold=True)]),
                    obj("Message", [0, 75], [rect([880, 210]), text("Snip & Style keeps your progress on this computer and shows ads for its own studios. Read our Privacy Policy and Terms.", 36, wrap=True)]),
                    obj("PrivacyPolicy", [-180, -70], [rect([300, 70]), image(color="#FFFFFF00", raycast=True), button([{"target": "Consent", "op": "openPrivacyPolicy"}])], [
                        obj("Label", None, [rect([300, 60]), text("Privacy Policy", 38, color="#C5305D", bold=True, underline=True)])]),
                    obj("Terms", [180, -70], [rect([300, 70]), image(color="#FFFFFF00", raycast=True), button([{"target": "Consent", "op": "openTermPolicy"}])], [
                        obj("Label", None, [rect([300, 60]), text("Terms", 38, color="#C5305D", bold=True, underline=True)])]),
                    obj("NotNow", [-200, -210], [rect([330, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Consent", "op": "No"}])], [
                        obj("Label", [0, 4], [rect([300, 84]), text("Not now", 42, bold=True)])]),
                    obj("Accept", [200, -210], [rect([330, 104]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "Consent", "op": "Yes"}])], [
                        obj("Label", [0, 4], [rect([300, 84]), text("Accept", 42, color="#FFFFFF", bold=True)])])])], active=False)])]}


DAY_CARD = "prefabs/menu/day_card.json"
DAYS = 7


def day_card_prefab():
    """One day of the daily gift: its title and gift, and whether it is claimed, today's, or yet to come."""
    return {"root": obj("Day", None, [rect([180, 240]), image(sprite="art/ui/panel_card.png")], [
        obj("Title", [0, 88], [rect([170, 40]), text("", 28, bold=True)]),
        obj("Coin", [0, 20], [rect([64, 64]), image(sprite="art/ui/coin.png")]),
        obj("Gift", [0, -38], [rect([170, 44]), text("", 32, bold=True)]),
        obj("Claimed", [0, -92], [rect([150, 40]), image(sprite="art/ui/button_pill_mint.png")], [
            obj("Label", [0, 2], [rect([140, 34]), text("Got it", 22, bold=True)])], active=False),
        obj("Today", [0, -92], [rect([150, 40]), image(sprite="art/ui/button_pill_accent.png")], [
            obj("Label", [0, 2], [rect([140, 34]), text("Today", 22, color="#FFFFFF", bold=True)])], active=False),
        obj("Locked", [0, -92], [rect([44, 44]), image(sprite="art/ui/padlock.png")], active=False)])}


def day_cards():
    return [instance(DAY_CARD, name=f"Day{d}", position=[(d - 4) * 195, 40]) for d in range(1, DAYS + 1)]


def day_card_bindings():
    """What the daily gift fills in on each day's card."""
    card = "Canvas/Daily/Card/Day{}"
    return [{"dayText": card.format(d) + "/Title", "giftText": card.format(d) + "/Gift",
             "claimed": card.format(d) + "/Claimed", "today": card.format(d) + "/Today",
             "locked": card.format(d) + "/Locked"} for d in range(1, DAYS + 1)]


def mymainmenu():
    return {"objects": [
        obj("MainMenu", None, [comp("VELMORA_MainMenu", {"menu_UI": {"fillBar": "Canvas/Loading/Fill", "totalCoins": "Canvas/Menu/TopBar/Coins", "uiPanel": "Canvas/Menu", "menuPanel": "Canvas/Menu", "loadingPanel": "Canvas/Loading", "ExitDialogue": "Canvas/ExitDialog"}, "NextScene": "MyLevelSelection", "loadTime": 4})], [
            obj("ToCharacters", None, [comp("SceneLink", {"sceneName": "MyPlayerSelection", "fillBar": "Canvas/Loading/Fill", "uiPanel": "Canvas/Menu", "loadingPanel": "Canvas/Loading", "seconds": 3})]),
            obj("ToModes", None, [comp("SceneLink", {"sceneName": "ModeSelection", "fillBar": "Canvas/Loading/Fill", "uiPanel": "Canvas/Menu", "loadingPanel": "Canvas/Loading", "seconds": 3})]),
            obj("ToContest", None, [comp("SceneLink", {"sceneName": "UnicornContest", "fillBar": "Canvas/Loading/Fill", "uiPanel": "Canvas/Menu", "loadingPanel": "Canvas/Loading", "seconds": 3})])]),
        obj("DailyCalendar", None, [comp("DailyReward", {"panel": "Canvas/Daily", "claimButton": "Canvas/Daily/Card/Claim", "coinText": "Canvas/Menu/TopBar/Coins", "comeBackLine": "Canvas/Daily/Card/ComeBack", "cards": day_card_bindings(), "opensByItself": False, "waitingBadge": "Canvas/Menu/TopBar/Daily/Waiting"})]),
        obj("MenuMusic", None, [comp("BgSoundController"), comp("AudioSource", {"clip": "audio/music-menu.wav", "loop": True, "volume": 0.6, "playOnAwake": False, "channel": "Music"})]),
        obj("Canvas", None, None, [
            obj("Backdrop", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png")]),
            obj("Menu", None, [comp("UIAnimationsManager", {"scaleAbleItems": ["Canvas/Menu/Badge", "Canvas/Menu/Characters", "Canvas/Menu/Modes", "Canvas/Menu/Contest"], "nonScaleAbleItems": ["Canvas/Menu/Reset", "Canvas/Menu/More", "Canvas/Menu/Privacy", "Canvas/Menu/Exit"], "scaleTime": 0.4, "nextScaleDelay": 0.1, "scaleType": "easeOutBack"}), comp("KeyAction", {"keys": [{"key": "Return", "buttons": ["Canvas/Menu/Play"]}]})], [
                obj("TopBar", [0, 470], None, [
                    obj("Bar", None, [rect([1920, 140]), image(sprite="art/ui/top_bar.png", raycast=True)]),
                    obj("Title", [0, 10], [rect([580, 80]), text("Snip & Style", 52, bold=True)]),
                    obj("Coin", [640, 10], [rect([64, 64]), image(sprite="art/ui/coin.png")]),
                    obj("Coins", [760, 10], [rect([200, 70]), text("0", 44, bold=True)]),
                    obj("Daily", [-840, 10], [rect([112, 112]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "DailyCalendar", "op": "Open"}])], [
                        obj("Icon", [0, 4], [rect([64, 64]), image(sprite="art/menu/icon_gift.png")]),
                        obj("Waiting", [40, 40], [rect([44, 44]), image(sprite="art/fx/sparkle.png"), comp("ScalePingPong", {"MoveSpeed": 0.8})], active=False)]),
                    obj("Settings", [-700, 10], [rect([112, 112]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "Canvas/Settings", "component": "ObjectSwitch", "op": "Show"}])], [
                        obj("Icon", [0, 4], [rect([64, 64]), image(sprite="art/menu/icon_gear.png")])])]),
                obj("Badge", [0, 205], [rect([416, 304]), image(sprite="art/splash/title_badge.png")]),
                obj("Play", [0, -70], [rect([480, 132]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "MainMenu", "op": "PlayBtn"}])], [
                    obj("Icon", [-182.0, 4], [rect([60, 60]), image(sprite="art/ui/icon_play.png", color="#FFFFFF")]),
                    obj("Label", [30, 4], [rect([370, 112]), text("Play", 56, color="#FFFFFF", bold=True)])]),
                obj("Characters", [-480, -240], [rect([440, 112]), image(sprite="art/ui/button_pill_mint.png", raycast=True), button([{"target": "MainMenu/ToCharacters", "op": "Open"}])], [
                    obj("Icon", [-162.0, 4], [rect([60, 60]), image(sprite="art/menu/icon_person.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([330, 92]), text("Characters", 44, bold=True)])]),
                obj("Modes", [0, -240], [rect([440, 112]), image(sprite="art/ui/button_pill_mint.png", raycast=True), button([{"target": "MainMenu/ToModes", "op": "Open"}])], [
                    obj("Icon", [-162.0, 4], [rect([60, 60]), image(sprite="art/menu/icon_dress.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([330, 92]), text("Modes", 44, bold=True)])]),
                obj("Contest", [480, -240], [rect([440, 112]), image(sprite="art/ui/button_pill_mint.png", raycast=True), button([{"target": "MainMenu/ToContest", "op": "Open"}])], [
                    obj("Icon", [-162.0, 4], [rect([60, 60]), image(sprite="art/menu/icon_star.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([330, 92]), text("Contest", 44, bold=True)])]),
                obj("Reset", [-600, -385], [rect([300, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/ResetDialog", "op": "Show", "component": "ObjectSwitch"}])], [
                    obj("Icon", [-92.0, 4], [rect([60, 60]), image(sprite="art/ui/icon_retry.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([190, 84]), text("Reset", 40, bold=True)])]),
                obj("More", [-200, -385], [rect([300, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "MainMenu", "op": "MoreFunBtn"}, {"target": "Canvas/MoreGames", "component": "ObjectSwitch", "op": "Show"}])], [
                    obj("Icon", [-92.0, 4], [rect([60, 60]), image(sprite="art/menu/icon_more.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([190, 84]), text("More", 40, bold=True)])]),
                obj("Privacy", [200, -385], [rect([300, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/Document", "op": "ShowPrivacy", "component": "DocumentPanel"}])], [
                    obj("Icon", [-92.0, 4], [rect([60, 60]), image(sprite="art/menu/icon_shield.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([190, 84]), text("Privacy", 40, bold=True)])]),
                obj("Exit", [600, -385], [rect([300, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/ExitDialog", "op": "Show", "component": "ObjectSwitch"}])], [
                    obj("Icon", [-92.0, 4], [rect([60, 60]), image(sprite="art/menu/icon_exit.png", color="#4A2040")]),
                    obj("Label", [30, 4], [rect([190, 84]), text("Exit", 40, bold=True)])])]),
            obj("Daily", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/Daily/Card/Close"]}], "modal": True})], [
                obj("Card", [0, 0], [rect([1480, 680]), image(sprite="art/ui/panel_card.png", raycast=True)], [
                    obj("Title", [0, 272], [rect([900, 80]), text("Daily gift", 56, bold=True)]),
                    *day_cards(),
                    obj("Claim", [0, -165], [rect([420, 112]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "DailyCalendar", "op": "Claim"}])], [
                        obj("Label", [0, 4], [rect([380, 90]), text("Claim", 46, color="#FFFFFF", bold=True)])]),
                    obj("ComeBack", [0, -262], [rect([1000, 50]), text("Come back tomorrow for your next gift!", 32)], active=False),
                    obj("Close", [600, 250], [rect([96, 96]), image(sprite="art/ads/close.png", raycast=True), button([{"target": "DailyCalendar", "op": "Close"}])])])], active=False),
            obj("Settings", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), comp("ObjectSwitch"), comp("SoundSettings", {"music": {"on": "Canvas/Settings/Card/Music/Toggle/On", "off": "Canvas/Settings/Card/Music/Toggle/Off"}, "sound": {"on": "Canvas/Settings/Card/Sound/Toggle/On", "off": "Canvas/Settings/Card/Sound/Toggle/Off"}}), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/Settings/Card/Close"]}], "modal": True}), comp("LanguageSetting", {"label": "Canvas/Settings/Card/Language/Choice/Label"})], [
                obj("Card", [0, 0], [rect([1000, 760]), image(sprite="art/ui/panel_card.png", raycast=True)], [
                    obj("Title", [0, 312], [rect([700, 80]), text("Settings", 56, bold=True)]),
                    obj("Music", [0, 128], None, [
                        obj("Icon", [-330, 0], [rect([72, 72]), image(sprite="art/menu/icon_music.png", color="#4A2040")]),
                        obj("Label", [-120, 0], [rect([300, 80]), text("Music", 44, bold=True, align="MiddleLeft")]),
                        obj("Toggle", [250, 0], [rect([260, 104]), image(color="#FFFFFF00", raycast=True), button([{"target": "Canvas/Settings", "op": "ToggleMusic", "component": "SoundSettings"}])], [
                            obj("On", [0, 0], [rect([260, 104]), image(sprite="art/ui/button_pill_mint.png")], [
                                obj("Label", [0, 4], [rect([220, 84]), text("On", 40, bold=True)])]),
                            obj("Off", [0, 0], [rect([260, 104]), image(sprite="art/ui/button_pill_lilac.png")], [
                                obj("Label", [0, 4], [rect([220, 84]), text("Off", 40, color="#8A6A84", bold=True)])], active=False)])]),
                    obj("Sound", [0, 8], None, [
                        obj("Icon", [-330, 0], [rect([72, 72]), image(sprite="art/menu/icon_sound.png", color="#4A2040")]),
                        obj("Label", [-120, 0], [rect([300, 80]), text("Sound", 44, bold=True, align="MiddleLeft")]),
                        obj("Toggle", [250, 0], [rect([260, 104]), image(color="#FFFFFF00", raycast=True), button([{"target": "Canvas/Settings", "op": "ToggleSound", "component": "SoundSettings"}])], [
                            obj("On", [0, 0], [rect([260, 104]), image(sprite="art/ui/button_pill_mint.png")], [
                                obj("Label", [0, 4], [rect([220, 84]), text("On", 40, bold=True)])]),
                            obj("Off", [0, 0], [rect([260, 104]), image(sprite="art/ui/button_pill_lilac.png")], [
                                obj("Label", [0, 4], [rect([220, 84]), text("Off", 40, color="#8A6A84", bold=True)])], active=False)])]),
                    obj("Language", [0, -112], None, [
                        obj("Icon", [-330, 0], [rect([72, 72]), image(sprite="art/menu/icon_language.png", color="#4A2040")]),
                        obj("Label", [-120, 0], [rect([300, 80]), text("Language", 44, bold=True, align="MiddleLeft")]),
                        obj("Choice", [210, 0], [rect([340, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/Settings", "op": "NextLanguage", "component": "LanguageSetting"}])], [
                            obj("Label", [0, 4], [rect([300, 84]), text("", 40, bold=True)])])]),
                    obj("Divider", [0, -182], [rect([760, 4]), image(color="#F7C6D9")]),
                    obj("Privacy", [-170, -266], [rect([300, 100]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/Settings", "op": "Hide", "component": "ObjectSwitch"}, {"target": "Canvas/Document", "op": "ShowPrivacy", "component": "DocumentPanel"}])], [
                        obj("Icon", [-92.0, 4], [rect([56, 56]), image(sprite="art/menu/icon_shield.png", color="#4A2040")]),
                        obj("Label", [28, 4], [rect([190, 84]), text("Privacy", 40, bold=True)])]),
                    obj("Terms", [170, -266], [rect([300, 100]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/Settings", "op": "Hide", "component": "ObjectSwitch"}, {"target": "Canvas/Document", "op": "ShowTerms", "component": "DocumentPanel"}])], [
                        obj("Label", [0, 4], [rect([270, 84]), text("Terms", 40, bold=True)])]),
                    obj("Close", [430, 305], [rect([96, 96]), image(sprite="art/ads/close.png", raycast=True), button([{"target": "Canvas/Settings", "component": "ObjectSwitch", "op": "Hide"}])])])], active=False),
            obj("Loading", None, [rect(stretch=True), image(sprite="art/splash/backdrop.png", raycast=True), comp("KeyAction", {"keys": [], "modal": True})], [
                obj("Badge", [0, 230], [rect([416, 304]), image(sprite="art/splash/title_badge.png")]),
                obj("Title", [0, 0], [rect([1400, 130]), text("Snip & Style", 96, bold=True)]),
                obj("Track", [0, -170], [rect([1000, 64]), image(sprite="art/ui/bar_track.png")]),
                obj("Fill", [0, -170], [rect([980, 44]), image(sprite="art/ui/bar_fill.png", extra={"fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})]),
                obj("Label", [0, -250], [rect([600, 60]), text("Loading...", 36, color="#7A4A6E")])], active=False),
            obj("MoreGames", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), comp("ObjectSwitch"), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/MoreGames/Close"]}], "modal": True})], [
                obj("Card", [0, 20], [rect([1200, 840]), image(sprite="art/ui/panel_card.png")], [
                    obj("Title", [0, 312], [rect([1000, 90]), text("More games", 60, bold=True)])]),
                obj("Icon0", [-390, 10], [rect([240, 240]), comp("IconAd", {"adIcon": "Canvas/MoreGames/Icon0/Ad", "iconImage": "Canvas/MoreGames/Icon0/Ad/Picture", "iconBtn": "Canvas/MoreGames/Icon0/Ad", "iconIndex": 0})], [
                    obj("Ad", None, [rect([240, 240]), image(sprite="art/menu/icon_frame.png", raycast=True), button([{"target": "Canvas/MoreGames/Icon0", "op": "OpenLink"}])], [
                        obj("Picture", None, [rect([200, 200]), image()])])]),
                obj("Icon1", [-130, 10], [rect([240, 240]), comp("IconAd", {"adIcon": "Canvas/MoreGames/Icon1/Ad", "iconImage": "Canvas/MoreGames/Icon1/Ad/Picture", "iconBtn": "Canvas/MoreGames/Icon1/Ad", "iconIndex": 1})], [
                    obj("Ad", None, [rect([240, 240]), image(sprite="art/menu/icon_frame.png", raycast=True), button([{"target": "Canvas/MoreGames/Icon1", "op": "OpenLink"}])], [
                        obj("Picture", None, [rect([200, 200]), image()])])]),
                obj("Icon2", [130, 10], [rect([240, 240]), comp("IconAd", {"adIcon": "Canvas/MoreGames/Icon2/Ad", "iconImage": "Canvas/MoreGames/Icon2/Ad/Picture", "iconBtn": "Canvas/MoreGames/Icon2/Ad", "iconIndex": 2})], [
                    obj("Ad", None, [rect([240, 240]), image(sprite="art/menu/icon_frame.png", raycast=True), button([{"target": "Canvas/MoreGames/Icon2", "op": "OpenLink"}])], [
                        obj("Picture", None, [rect([200, 200]), image()])])]),
                obj("Icon3", [390, 10], [rect([240, 240]), comp("IconAd", {"adIcon": "Canvas/MoreGames/Icon3/Ad", "iconImage": "Canvas/MoreGames/Icon3/Ad/Picture", "iconBtn": "Canvas/MoreGames/Icon3/Ad", "iconIndex": 3})], [
                    obj("Ad", None, [rect([240, 240]), image(sprite="art/menu/icon_frame.png", raycast=True), button([{"target": "Canvas/MoreGames/Icon3", "op": "OpenLink"}])], [
                        obj("Picture", None, [rect([200, 200]), image()])])]),
                obj("NoGames", [0, 10], [comp("NoGamesLine", {"iconAds": ["Canvas/MoreGames/Icon0", "Canvas/MoreGames/Icon1", "Canvas/MoreGames/Icon2", "Canvas/MoreGames/Icon3"], "line": "Canvas/MoreGames/NoGames/Line"})], [
                    obj("Line", None, [rect([900, 100]), text("No games to show right now", 44)])]),
                obj("Close", [0, -290], [rect([300, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/MoreGames", "component": "ObjectSwitch", "op": "Hide"}])], [
                    obj("Label", [0, 4], [rect([260, 84]), text("Close", 40, bold=True)])])], active=False),
            obj("Document", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), comp("ObjectSwitch"), comp("DocumentPanel", {"panel": "Canvas/Document", "title": "Canvas/Document/Card/Title", "page": "Canvas/Document/Card/Page", "where": "Canvas/Document/Card/Where", "note": "Canvas/Document/Card/Note", "linesShown": 12}), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/Document/Card/Close"]}, {"key": "Up", "onPress": [{"target": "Canvas/Document", "op": "ScrollUp", "component": "DocumentPanel"}]}, {"key": "Down", "onPress": [{"target": "Canvas/Document", "op": "ScrollDown", "component": "DocumentPanel"}]}, {"key": "PageUp", "onPress": [{"target": "Canvas/Document", "op": "PageUp", "component": "DocumentPanel"}]}, {"key": "PageDown", "onPress": [{"target": "Canvas/Document", "op": "PageDown", "component": "DocumentPanel"}]}], "modal": True, "focusFirst": "Canvas/Document/Card/Down"})], [
                obj("Card", [0, 30], [rect([1500, 900]), image(sprite="art/ui/panel_card.png", raycast=True)], [
                    obj("Title", [0, 336], [rect([1100, 80]), text("Privacy Policy", 56, bold=True)]),
                    obj("Close", [660, 330], [rect([96, 96]), image(sprite="art/ads/close.png", raycast=True), button([{"target": "Canvas/Document", "op": "Hide", "component": "ObjectSwitch"}])]),
                    obj("Page", [-10, -10], [rect([1180, 480]), image(color="#FFFFFF00", raycast=True), text("", 32, align="UpperLeft")]),
                    obj("Up", [650, 170], [rect([100, 100]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "Canvas/Document", "op": "ScrollUp", "component": "DocumentPanel"}])], [
                        obj("Icon", [0, 4], [rect([56, 56]), image(sprite="art/menu/icon_arrow_left.png")], rotation=[0, 0, -90])]),
                    obj("Down", [650, -190], [rect([100, 100]), image(sprite="art/ui/button_round_accent.png", raycast=True), button([{"target": "Canvas/Document", "op": "ScrollDown", "component": "DocumentPanel"}])], [
                        obj("Icon", [0, 4], [rect([56, 56]), image(sprite="art/menu/icon_arrow_right.png")], rotation=[0, 0, -90])]),
                    obj("Where", [650, -10], [rect([160, 120]), text("", 28)]),
                    obj("Privacy", [-520, -340], [rect([300, 100]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/Document", "op": "ShowPrivacy", "component": "DocumentPanel"}])], [
                        obj("Label", [0, 4], [rect([270, 84]), text("Privacy", 40, bold=True)])]),
                    obj("Terms", [-190, -340], [rect([300, 100]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/Document", "op": "ShowTerms", "component": "DocumentPanel"}])], [
                        obj("Label", [0, 4], [rect([270, 84]), text("Terms", 40, bold=True)])]),
                    obj("Note", [0, -262], [rect([1300, 44]), text("", 26, color="#8A6A84")]),
                    obj("Outside", [390, -340], [rect([520, 100]), image(sprite="art/ui/button_pill_mint.png", raycast=True), button([{"target": "Canvas/Document", "op": "OpenOutside", "component": "DocumentPanel"}])], [
                        obj("Label", [0, 4], [rect([490, 84]), text("Open in browser", 36, bold=True)])])])], active=False),
            obj("ResetDialog", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), comp("ObjectSwitch"), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/ResetDialog/Card/Keep"]}, {"key": "Return", "buttons": ["Canvas/ResetDialog/Card/Confirm"]}], "modal": True, "focusFirst": "Canvas/ResetDialog/Card/Keep"})], [
                obj("Card", [0, 0], [rect([900, 520]), image(sprite="art/ui/panel_card.png", raycast=True)], [
                    obj("Title", [0, 192], [rect([800, 80]), text("Start over?", 56, bold=True)]),
                    obj("Line", [0, 40], [rect([760, 150]), text("Your coins, levels and everything you opened go back to a first start. Your sound settings stay.", 36, wrap=True)]),
                    obj("Keep", [-200, -140], [rect([320, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/ResetDialog", "op": "Hide", "component": "ObjectSwitch"}])], [
                        obj("Label", [0, 4], [rect([290, 84]), text("Keep", 40, bold=True)])]),
                    obj("Confirm", [200, -140], [rect([320, 104]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "MainMenu", "op": "ResetSaveData"}, {"target": "Canvas/ResetDialog", "op": "Hide", "component": "ObjectSwitch"}, {"target": "Canvas/ResetDone", "op": "Show", "component": "ObjectSwitch"}])], [
                        obj("Label", [0, 4], [rect([290, 84]), text("Reset", 40, color="#FFFFFF", bold=True)])])])], active=False),
            obj("ExitDialog", None, [rect(stretch=True), image(color="#4A2040A0", raycast=True), comp("ObjectSwitch"), comp("KeyAction", {"keys": [{"key": "Escape", "buttons": ["Canvas/ExitDialog/Card/Keep"]}, {"key": "Return", "buttons": ["Canvas/ExitDialog/Card/Confirm"]}], "modal": True})], [
                obj("Card", [0, 0], [rect([900, 520]), image(sprite="art/ui/panel_card.png", raycast=True)], [
                    obj("Title", [0, 192], [rect([800, 80]), text("Leave the salon?", 56, bold=True)]),
                    obj("Line", [0, 40], [rect([760, 150]), text("Your progress is saved. Come back soon!", 36, wrap=True)]),
                    obj("Keep", [-200, -140], [rect([320, 104]), image(sprite="art/ui/button_pill_lilac.png", raycast=True), button([{"target": "Canvas/ExitDialog", "op": "Hide", "component": "ObjectSwitch"}])], [
                        obj("Label", [0, 4], [rect([290, 84]), text("Stay", 40, bold=True)])]),
                    obj("Confirm", [200, -140], [rect([320, 104]), image(sprite="art/ui/button_pill_accent.png", raycast=True), button([{"target": "MainMenu", "op": "Exit"}])], [
                        obj("Label", [0, 4], [rect([290, 84]), text("Exit", 40, color="#FFFFFF", bold=True)])])])], active=False),
            obj("ResetDone", [0, 300], [rect([1100, 130]), image(sprite="art/ui/notice_card.png"), comp("ObjectSwitch"), comp("AutoCloseNotice", {"closeAfter": 2.5})], [
                obj("Line", [16, 0], [rect([1000, 90]), text("A fresh start: your coins and every salon as on the first day", 34, bold=True)])], active=False)]),
        obj("CrossPromotion", None, [comp("CrossPromotionManager", {"maxLoads": 4, "gameFolder": "snip-and-style"})]),
        obj("AdsManager", None, [comp("MyAdsManager", {"adsType": "LiveAds", "AdmobBannerPosition": "Bottom", "AdmobAppId": "pub-5120000000000042~3600000000", "AdmobBannerId": "pub-5120000000000042/3600000001", "AdmobInterstitialID": "pub-5120000000000042/3600000002", "AdmobRVId": "pub-5120000000000042/3600000003", "AdmobNativeId": "pub-5120000000000042/3600000004", "AdmobAppOpenId": "pub-5120000000000042/3600000005"})])]}


def files():
    return {
        "scenes/MySplashScreen.json": mysplashscreen(),
        "scenes/Consent.json": consent(),
        "scenes/MyMainMenu.json": mymainmenu(),
        DAY_CARD: day_card_prefab(),
    }


if __name__ == "__main__":
    sys.exit(run(files, __file__))
