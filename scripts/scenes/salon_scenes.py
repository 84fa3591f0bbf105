#!/usr/bin/env python3
"""Writes the three salons' scenes, each one level screen holding its salon's levels.

The build runs it (see scene_json.write_files):

    scripts/scenes/salon_scenes.py        # content/scenes/SalonMode1.json, content/scenes/SalonMode2.json, content/scenes/SalonMode3.json
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402
from scene_json import button, comp, image, instance, obj, override, rect, text, run  # noqa: E402,F401


def foam(spots):
    """A level's foam: a soap patch at each spot, P1, P2... in the shampoo's order."""
    return obj("Foam", None, None, [obj(f"P{i + 1}", at, None, [instance("prefabs/salon/soap_patch.json", name="Soap")])
                                    for i, at in enumerate(spots)])


def ring(name, position, turn, scale=None):
    """A hint ring where a tool works, turned `turn` degrees to face it."""
    r = {"prefab": "prefabs/salon/hint_ring.json", "name": name, "active": True, "position": position,
         "rotation": [0, 0, turn]}
    if scale is not None:
        r["scale"] = [scale, scale]
    return r


def strand(name, position, shape, colour):
    """A split end the scissors snip: strand picture `shape` (1-4) in her hair's colour."""
    return obj(name, position, None, [instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[
        override(".", "Image", {"sprite": f"art/salon/strand_{shape}.png", "color": colour})])], scale=[0.85, 0.85])


def level_props(salon):
    """A salon's levels as its level screen holds them: content/tables/salon_levels.json, one row a level."""
    rows = tables.load("salon_levels").get(salon)
    if not isinstance(rows, list) or not rows:
        raise tables.TableError(f"content/tables/salon_levels.json: needs '{salon}', a list of its levels")
    for i, row in enumerate(rows):
        if not isinstance(row, dict):
            raise tables.TableError(tables.where("salon_levels", salon, i) + ": a level is an object of its fields")
    return [{"gameLevel": f"Level{i + 1}", "spawnPoint": f"Level{i + 1}/Spawn", **row} for i, row in enumerate(rows)]


def salonmode1():
    return {"objects": [
        obj("Room", None, [comp("SpriteRenderer", {"sprite": "art/salon/salon_room.png", "sortingOrder": 0})]),
        instance("prefabs/salon/tool_tray.json", name="Tray"),
        obj("Level1", None, [comp("TreatmentSteps", {"steps": [{"hint": "Squeeze the shampoo over every foam spot", "tool": "Level1/Tools/ShampoDrag", "goal": "ImagesShown", "images": ["Level1/Foam/P1/Soap", "Level1/Foam/P2/Soap", "Level1/Foam/P3/Soap"], "onCompleted": [{"target": "Level1/Tutorial", "op": "ShowInstruction", "arg": 1}]}, {"hint": "Rinse the foam away with the shower", "tool": "Level1/Tools/Shawer", "goal": "TargetsConsumed", "drag": "Level1/Tools/Shawer", "onCompleted": [{"target": "Level1/Tutorial", "op": "ShowInstruction", "arg": 2}]}, {"hint": "Blow-dry her hair", "tool": "Level1/Tools/Dryer", "goal": "ObjectShown", "shown": "Level1/HairRig/DryerHair/DriedHair", "onCompleted": [{"target": "Level1/Tutorial", "op": "ShowInstruction", "arg": 3}]}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level1/Fx/Confetti", "op": "Play"}, {"target": "Level1/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Tutorial", None, [comp("GameTutorial", {"Instruction": ["Level1/Tutorial/Panel/Shampoo", "Level1/Tutorial/Panel/Shower", "Level1/Tutorial/Panel/Dryer"], "MsgPanel": "Level1/Tutorial/Panel"})], [
                obj("Panel", [-590, 200], [rect([640, 200]), image(sprite="art/ui/notice_card.png")], [
                    obj("Shampoo", [0, 4], [rect([560, 150]), text("Squeeze the shampoo over her hair", 40, bold=True, wrap=True)], active=False),
                    obj("Shower", [0, 4], [rect([560, 150]), text("Now rinse the foam off with the shower", 40, bold=True, wrap=True)], active=False),
                    obj("Dryer", [0, 4], [rect([560, 150]), text("Last one: blow-dry her hair with the dryer", 40, bold=True, wrap=True)], active=False)], active=False)]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_wash.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "WetHair/Hair/Back", "component": "SpriteRenderer", "fields": {"color": "#9C6A45"}}, {"path": "WetHair/Hair/Front", "component": "SpriteRenderer", "fields": {"color": "#9C6A45"}}, {"path": "WetHair/Hair/DampBack", "component": "SpriteRenderer", "fields": {"color": "#C98B5A"}}, {"path": "WetHair/Hair/DampFront", "component": "SpriteRenderer", "fields": {"color": "#C98B5A"}}, {"path": "DryerHair/DriedHair/Back", "component": "SpriteRenderer", "fields": {"color": "#C98B5A"}}, {"path": "DryerHair/DriedHair/Front", "component": "SpriteRenderer", "fields": {"color": "#C98B5A"}}]},
            foam([[-90, 135], [0, 160], [90, 135]]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level1/HairRig/WetHair", "DryerHair": "Level1/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level1/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    ring("S1", [-119.4, 135], -90, 0.6),
                    ring("S2", [0, 189.4], 180, 0.6),
                    ring("S3", [119.4, 135], 90, 0.6)], active=False),
                obj("Crown", None, None, [
                    ring("Ring", [0, 179.7], 180)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/shampoo.json", position=[740, 246], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level1/Hints/Spots"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level1/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/shower.json", position=[778.4, -10], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level1/Hints/Spots", "totalTriggers": 3}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level1/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/dryer.json", position=[845.6, -299.2], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level1/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level1/Props", "op": "UpdatePlayerPref"}]}}])])], active=False),
        obj("Level2", None, [comp("TreatmentSteps", {"steps": [{"hint": "Squeeze the shampoo over every foam spot", "tool": "Level2/Tools/ShampoDrag", "goal": "ImagesShown", "images": ["Level2/Foam/P1/Soap", "Level2/Foam/P2/Soap", "Level2/Foam/P3/Soap", "Level2/Foam/P4/Soap", "Level2/Foam/P5/Soap", "Level2/Foam/P6/Soap"]}, {"hint": "Rinse the foam away with the shower", "tool": "Level2/Tools/Shawer", "goal": "TargetsConsumed", "drag": "Level2/Tools/Shawer"}, {"hint": "Rub her wet hair dry with the towel", "tool": "Level2/Tools/Towel", "goal": "HairParameters", "hair": "Level2/HairRig/WetHair/Hair", "parameters": ["HairaValue", "LeftHair", "UpperHair", "UpperHair1", "UpperHair2"], "top": 0.055}, {"hint": "Blow-dry her hair", "tool": "Level2/Tools/Dryer", "goal": "ObjectShown", "shown": "Level2/HairRig/DryerHair/DriedHair"}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level2/Fx/Confetti", "op": "Play"}, {"target": "Level2/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_wash.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "WetHair/Hair/Back", "component": "SpriteRenderer", "fields": {"color": "#B8923F"}}, {"path": "WetHair/Hair/Front", "component": "SpriteRenderer", "fields": {"color": "#B8923F"}}, {"path": "WetHair/Hair/DampBack", "component": "SpriteRenderer", "fields": {"color": "#E9C46A"}}, {"path": "WetHair/Hair/DampFront", "component": "SpriteRenderer", "fields": {"color": "#E9C46A"}}, {"path": "DryerHair/DriedHair/Back", "component": "SpriteRenderer", "fields": {"color": "#E9C46A"}}, {"path": "DryerHair/DriedHair/Front", "component": "SpriteRenderer", "fields": {"color": "#E9C46A"}}]},
            foam([[-65, 150], [65, 150], [-125, 50], [125, 50], [-120, -60], [120, -60]]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level2/HairRig/WetHair", "DryerHair": "Level2/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level2/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    ring("S1", [-94.4, 150], -90, 0.6),
                    ring("S2", [94.4, 150], 90, 0.6),
                    ring("S3", [-154.4, 50], -90, 0.6),
                    ring("S4", [154.4, 50], 90, 0.6),
                    ring("S5", [-149.4, -60], -90, 0.6),
                    ring("S6", [149.4, -60], 90, 0.6)], active=False),
                obj("Crown", None, None, [
                    ring("Ring", [0, 179.7], 180)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/shampoo.json", position=[740, 246], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Spots"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/shower.json", position=[778.4, -10], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Spots", "totalTriggers": 6}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/towel.json", position=[740, -352], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/dryer.json", position=[845.6, 244.8], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}])])], active=False),
        obj("Level3", None, [comp("TreatmentSteps", {"steps": [{"hint": "Squeeze the shampoo over every foam spot", "tool": "Level3/Tools/ShampoDrag", "goal": "ImagesShown", "images": ["Level3/Foam/P1/Soap", "Level3/Foam/P2/Soap", "Level3/Foam/P3/Soap", "Level3/Foam/P4/Soap", "Level3/Foam/P5/Soap", "Level3/Foam/P6/Soap", "Level3/Foam/P7/Soap", "Level3/Foam/P8/Soap", "Level3/Foam/P9/Soap", "Level3/Foam/P10/Soap", "Level3/Foam/P11/Soap"]}, {"hint": "Rinse the foam away with the shower", "tool": "Level3/Tools/Shawer", "goal": "TargetsConsumed", "drag": "Level3/Tools/Shawer"}, {"hint": "Rub her wet hair dry with the towel", "tool": "Level3/Tools/Towel", "goal": "HairParameters", "hair": "Level3/HairRig/WetHair/Hair", "parameters": ["HairaValue", "LeftHair", "UpperHair", "UpperHair1", "UpperHair2"], "top": 0.055}, {"hint": "Trim her wet ends with the scissors", "tool": "Level3/Tools/Scissor", "goal": "TargetsConsumed", "drag": "Level3/Tools/Scissor"}, {"hint": "Blow-dry her hair", "tool": "Level3/Tools/Dryer", "goal": "ObjectShown", "shown": "Level3/HairRig/DryerHair/DriedHair"}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level3/Fx/Confetti", "op": "Play"}, {"target": "Level3/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_wash.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "WetHair/Hair/Back", "component": "SpriteRenderer", "fields": {"color": "#4F3328"}}, {"path": "WetHair/Hair/Front", "component": "SpriteRenderer", "fields": {"color": "#4F3328"}}, {"path": "WetHair/Hair/DampBack", "component": "SpriteRenderer", "fields": {"color": "#6E4B3A"}}, {"path": "WetHair/Hair/DampFront", "component": "SpriteRenderer", "fields": {"color": "#6E4B3A"}}, {"path": "DryerHair/DriedHair/Back", "component": "SpriteRenderer", "fields": {"color": "#6E4B3A"}}, {"path": "DryerHair/DriedHair/Front", "component": "SpriteRenderer", "fields": {"color": "#6E4B3A"}}]},
            foam([[-70, 145], [0, 172], [70, 145], [-125, 60], [125, 60], [-125, -35], [125, -35], [-120, -130], [120, -130], [-118, -225], [118, -225]]),
            obj("Cuts", None, None, [
                strand("S1", [-142.8, -348.2], 1, "#4F3328"),
                strand("S2", [-123.2, -367.8], 1, "#4F3328"),
                strand("S3", [-103.7, -339.8], 2, "#4F3328"),
                strand("S4", [103.7, -339.8], 3, "#4F3328"),
                strand("S5", [123.2, -367.8], 4, "#4F3328"),
                strand("S6", [142.8, -348.2], 4, "#4F3328")]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level3/HairRig/WetHair", "DryerHair": "Level3/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level3/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    ring("S1", [-99.4, 145], -90, 0.6),
                    ring("S2", [0, 201.4], 180, 0.6),
                    ring("S3", [99.4, 145], 90, 0.6),
                    ring("S4", [-154.4, 60], -90, 0.6),
                    ring("S5", [154.4, 60], 90, 0.6),
                    ring("S6", [-154.4, -35], -90, 0.6),
                    ring("S7", [154.4, -35], 90, 0.6),
                    ring("S8", [-149.4, -130], -90, 0.6),
                    ring("S9", [149.4, -130], 90, 0.6),
                    ring("S10", [-147.4, -225], -90, 0.6),
                    ring("S11", [147.4, -225], 90, 0.6)], active=False),
                obj("Crown", None, None, [
                    ring("Ring", [0, 179.7], 180)], active=False),
                obj("Ends", None, None, [
                    ring("L1", [-167.3, -320.2], -90, 0.5),
                    ring("L3", [-147.8, -395.8], -90, 0.5),
                    ring("L2", [-128.2, -311.8], -90, 0.5),
                    ring("R2", [128.2, -311.8], 90, 0.5),
                    ring("R3", [147.8, -395.8], 90, 0.5),
                    ring("R1", [167.3, -320.2], 90, 0.5)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/shampoo.json", position=[740, 246], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Spots"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/shower.json", position=[778.4, -10], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Spots", "totalTriggers": 11}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/towel.json", position=[740, -352], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/scissors.json", position=[754.4, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Ends", "totalTriggers": 6}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/dryer.json", position=[845.6, -27.2], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}])])], active=False),
        {"prefab": "prefabs/salon/character1.json", "name": "Mia", "scale": [0.85, 0.85]},
        {"prefab": "prefabs/salon/character2.json", "name": "Zara", "scale": [0.85, 0.85]},
        {"prefab": "prefabs/salon/character1.json", "name": "Lily", "scale": [0.85, 0.85], "overrides": [{"path": ".", "component": "SkinnedMeshRenderer", "fields": {"sharedMaterials": [{"name": "Lily_Body", "textures": [{"property": "_MainTex", "texture": "art/salon/character1_body_tan.png"}]}]}}]},
        instance("prefabs/salon/ui/level_screen.json", overrides=[{"path": "Controller", "component": "ZEM_GameController", "fields": {"NextScene": "SalonMode1", "playerProps": [{"player": "Mia", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character1_body_light.png", "art/salon/character1_body_light.png", "art/salon/character1_body_tan.png"]}, {"player": "Zara", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character2_body_medium.png", "art/salon/character2_body_medium.png", "art/salon/character2_body_medium.png"]}, {"player": "Lily", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character1_body_light.png", "art/salon/character1_body_light.png", "art/salon/character1_body_tan.png"]}], "gameplay_Level_Props": level_props("SalonMode1")}}, {"path": "Canvas/TopBar/Title", "component": "Text", "fields": {"text": "Wash & Dry · Level"}}])]}


def salonmode2():
    return {"objects": [
        obj("Room", None, [comp("SpriteRenderer", {"sprite": "art/salon/salon_room.png", "sortingOrder": 0})]),
        instance("prefabs/salon/tool_tray.json", name="Tray"),
        obj("Level1", None, [comp("TreatmentSteps", {"steps": [{"hint": "Comb the tangles out of her hair", "tool": "Level1/Tools/Comb", "goal": "HairParameters", "hair": "Level1/HairRig/Hair", "parameters": ["CombHair", "CombHair1", "CombHair2", "CombHair3"], "top": 0.075}, {"hint": "Snip off every split end", "tool": "Level1/Tools/Scissor", "goal": "TargetsConsumed", "drag": "Level1/Tools/Scissor"}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level1/Fx/Confetti", "op": "Play"}, {"target": "Level1/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_comb.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "Hair/Back", "component": "SpriteRenderer", "fields": {"color": "#7A5238"}}, {"path": "Hair/Front", "component": "SpriteRenderer", "fields": {"color": "#7A5238"}}, {"path": "Hair/Tangles", "component": "SpriteRenderer", "fields": {"color": "#B08466"}}]},
            obj("Cuts", None, None, [
                strand("S1", [-142.8, -348.2], 1, "#7A5238"),
                strand("S2", [-103.7, -339.8], 2, "#7A5238"),
                strand("S3", [103.7, -339.8], 3, "#7A5238")]),
            instance("prefabs/salon/props.json", name="Props"),
            obj("Hints", None, None, [
                obj("Crown", None, None, [
                    ring("Ring", [0, 179.7], 180)], active=False),
                obj("Ends", None, None, [
                    ring("L1", [-167.3, -376.2], -90, 0.5),
                    ring("L2", [-128.2, -311.8], -90, 0.5),
                    ring("R2", [128.2, -311.8], 90, 0.5)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/comb.json", position=[740, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level1/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level1/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/scissors.json", position=[754.4, -80], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level1/Hints/Ends", "totalTriggers": 3}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level1/Props", "op": "UpdatePlayerPref"}]}}])])], active=False),
        obj("Level2", None, [comp("TreatmentSteps", {"steps": [{"hint": "Squeeze the shampoo over every foam spot", "tool": "Level2/Tools/ShampoDrag", "goal": "ImagesShown", "images": ["Level2/Foam/P1/Soap", "Level2/Foam/P2/Soap", "Level2/Foam/P3/Soap", "Level2/Foam/P4/Soap"]}, {"hint": "Rinse the foam away with the shower", "tool": "Level2/Tools/Shawer", "goal": "TargetsConsumed", "drag": "Level2/Tools/Shawer"}, {"hint": "Comb the tangles out of her hair", "tool": "Level2/Tools/Comb", "goal": "HairParameters", "hair": "Level2/HairRig/Hair", "parameters": ["CombHair", "CombHair1", "CombHair2", "CombHair3"], "top": 0.075}, {"hint": "Snip off every split end", "tool": "Level2/Tools/Scissor", "goal": "TargetsConsumed", "drag": "Level2/Tools/Scissor"}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level2/Fx/Confetti", "op": "Play"}, {"target": "Level2/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_comb.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "Hair/Back", "component": "SpriteRenderer", "fields": {"color": "#B5562F"}}, {"path": "Hair/Front", "component": "SpriteRenderer", "fields": {"color": "#B5562F"}}, {"path": "Hair/Tangles", "component": "SpriteRenderer", "fields": {"color": "#DB8A66"}}]},
            foam([[-75, 150], [75, 150], [-135, 20], [135, 20]]),
            obj("Cuts", None, None, [
                strand("S1", [-142.8, -348.2], 1, "#B5562F"),
                strand("S2", [-103.7, -339.8], 2, "#B5562F"),
                strand("S3", [103.7, -339.8], 3, "#B5562F"),
                strand("S4", [142.8, -348.2], 4, "#B5562F"),
                strand("S5", [-123.2, -367.8], 1, "#B5562F")]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"ShawerParticle": "Level2/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    ring("S1", [-104.4, 150], -90, 0.6),
                    ring("S2", [104.4, 150], 90, 0.6),
                    ring("S3", [-164.4, 20], -90, 0.6),
                    ring("S4", [164.4, 20], 90, 0.6)], active=False),
                obj("Crown", None, None, [
                    ring("Ring", [0, 179.7], 180)], active=False),
                obj("Ends", None, None, [
                    ring("L1", [-167.3, -320.2], -90, 0.5),
                    ring("L2", [-128.2, -311.8], -90, 0.5),
                    ring("R2", [128.2, -311.8], 90, 0.5),
                    ring("R1", [167.3, -376.2], 90, 0.5),
                    ring("L3", [-147.8, -395.8], -90, 0.5)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/shampoo.json", position=[740, 246], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Spots"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/shower.json", position=[778.4, -10], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Spots", "totalTriggers": 4}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/comb.json", position=[740, -352], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/scissors.json", position=[754.4, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Ends", "totalTriggers": 5}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}])])], active=False),
        obj("Level3", None, [comp("TreatmentSteps", {"steps": [{"hint": "Squeeze the shampoo over every foam spot", "tool": "Level3/Tools/ShampoDrag", "goal": "ImagesShown", "images": ["Level3/Foam/P1/Soap", "Level3/Foam/P2/Soap", "Level3/Foam/P3/Soap", "Level3/Foam/P4/Soap", "Level3/Foam/P5/Soap", "Level3/Foam/P6/Soap", "Level3/Foam/P7/Soap", "Level3/Foam/P8/Soap", "Level3/Foam/P9/Soap"]}, {"hint": "Rinse the foam away with the shower", "tool": "Level3/Tools/Shawer", "goal": "TargetsConsumed", "drag": "Level3/Tools/Shawer"}, {"hint": "Comb the tangles out of her hair", "tool": "Level3/Tools/Comb", "goal": "HairParameters", "hair": "Level3/HairRig/Hair", "parameters": ["CombHair", "CombHair1", "CombHair2", "CombHair3"], "top": 0.075}, {"hint": "Snip off every split end", "tool": "Level3/Tools/Scissor", "goal": "TargetsConsumed", "drag": "Level3/Tools/Scissor"}, {"hint": "Blow-dry her hair", "tool": "Level3/Tools/Dryer", "goal": "ObjectShown", "shown": "Level3/HairRig/DryerHair/DriedHair"}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level3/Fx/Confetti", "op": "Play"}, {"target": "Level3/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_comb.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "Hair/Back", "component": "SpriteRenderer", "fields": {"color": "#3F2C2B"}}, {"path": "Hair/Front", "component": "SpriteRenderer", "fields": {"color": "#3F2C2B"}}, {"path": "Hair/Tangles", "component": "SpriteRenderer", "fields": {"color": "#8C6F6A"}}], "children": [{"name": "DryerHair", "position": [0, 200], "components": [{"type": "BoxCollider2D", "fields": {"size": [170, 150], "offset": [0, 130]}}, {"type": "Animator", "enabled": False, "fields": {"controller": "anim/hair_dryer.controller.json"}}], "children": [{"name": "DriedHair", "active": False, "position": [0, -200], "children": [{"name": "Back", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/salon/hair_dry_back.png", "sortingOrder": 20, "color": "#3F2C2B"}}]}, {"name": "Front", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/salon/hair_dry_front.png", "sortingOrder": 40, "color": "#3F2C2B"}}]}]}]}]},
            foam([[-70, 145], [0, 172], [70, 145], [-135, 60], [135, 60], [-135, -40], [135, -40], [-130, -140], [130, -140]]),
            obj("Cuts", None, None, [
                strand("S1", [-163.2, -332.1], 2, "#3F2C2B"),
                strand("S2", [-142.8, -348.2], 1, "#3F2C2B"),
                strand("S3", [-123.2, -367.8], 1, "#3F2C2B"),
                strand("S4", [-103.7, -339.8], 2, "#3F2C2B"),
                strand("S5", [103.7, -339.8], 3, "#3F2C2B"),
                strand("S6", [123.2, -367.8], 4, "#3F2C2B"),
                strand("S7", [142.8, -348.2], 4, "#3F2C2B"),
                strand("S8", [163.2, -332.1], 3, "#3F2C2B")]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level3/HairRig/Hair", "DryerHair": "Level3/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level3/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    ring("S1", [-99.4, 145], -90, 0.6),
                    ring("S2", [0, 201.4], 180, 0.6),
                    ring("S3", [99.4, 145], 90, 0.6),
                    ring("S4", [-164.4, 60], -90, 0.6),
                    ring("S5", [164.4, 60], 90, 0.6),
                    ring("S6", [-164.4, -40], -90, 0.6),
                    ring("S7", [164.4, -40], 90, 0.6),
                    ring("S8", [-159.4, -140], -90, 0.6),
                    ring("S9", [159.4, -140], 90, 0.6)], active=False),
                obj("Crown", None, None, [
                    ring("Ring", [0, 179.7], 180)], active=False),
                obj("Ends", None, None, [
                    ring("L0", [-187.7, -360.1], -90, 0.5),
                    ring("L1", [-167.3, -320.2], -90, 0.5),
                    ring("L3", [-147.8, -395.8], -90, 0.5),
                    ring("L2", [-128.2, -311.8], -90, 0.5),
                    ring("R2", [128.2, -311.8], 90, 0.5),
                    ring("R3", [147.8, -395.8], 90, 0.5),
                    ring("R1", [167.3, -320.2], 90, 0.5),
                    ring("R0", [187.7, -360.1], 90, 0.5)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/shampoo.json", position=[740, 246], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Spots"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/shower.json", position=[778.4, -10], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Spots", "totalTriggers": 9}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/comb.json", position=[740, -352], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/scissors.json", position=[754.4, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Ends", "totalTriggers": 8}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/dryer.json", position=[845.6, -27.2], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}])])], active=False),
        {"prefab": "prefabs/salon/character1.json", "name": "Mia", "scale": [0.85, 0.85]},
        {"prefab": "prefabs/salon/character2.json", "name": "Zara", "scale": [0.85, 0.85]},
        {"prefab": "prefabs/salon/character1.json", "name": "Lily", "scale": [0.85, 0.85], "overrides": [{"path": ".", "component": "SkinnedMeshRenderer", "fields": {"sharedMaterials": [{"name": "Lily_Body", "textures": [{"property": "_MainTex", "texture": "art/salon/character1_body_tan.png"}]}]}}]},
        instance("prefabs/salon/ui/level_screen.json", overrides=[{"path": "Controller", "component": "ZEM_GameController", "fields": {"NextScene": "SalonMode2", "playerProps": [{"player": "Mia", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character1_body_light.png", "art/salon/character1_body_light.png", "art/salon/character1_body_tan.png"]}, {"player": "Zara", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character2_body_medium.png", "art/salon/character2_body_medium.png", "art/salon/character2_body_medium.png"]}, {"player": "Lily", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character1_body_light.png", "art/salon/character1_body_light.png", "art/salon/character1_body_tan.png"]}], "gameplay_Level_Props": level_props("SalonMode2")}}, {"path": "Canvas/TopBar/Title", "component": "Text", "fields": {"text": "Comb & Cut · Level"}}])]}


def salonmode3():
    return {"objects": [
        obj("Room", None, [comp("SpriteRenderer", {"sprite": "art/salon/salon_room.png", "sortingOrder": 0})]),
        instance("prefabs/salon/tool_tray.json", name="Tray"),
        obj("Level1", None, [comp("TreatmentSteps", {"steps": [{"hint": "Smooth her curls straight with the lotion", "tool": "Level1/Tools/StraightLotion", "goal": "HairParameters", "hair": "Level1/HairRig/Hair", "parameters": ["StraightHair", "StraightHair1", "StraightHair2", "UpperStraightHair1", "UpperStraightHair2"], "top": 0.55}, {"hint": "Spray pink over all of her hair", "tool": "Level1/Tools/PinkBottle", "goal": "ImagesTinted", "images": ["Level1/HairRig/Hair", "Level1/HairRig/Hair/Hair1", "Level1/HairRig/Hair/Hair2", "Level1/HairRig/Hair/Hair3"]}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level1/Fx/Confetti", "op": "Play"}, {"target": "Level1/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_colour.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "Hair", "component": "Image", "fields": {"color": "#D9A87700"}}, {"path": "Hair/Hair1", "component": "Image", "fields": {"color": "#D9A87700"}}, {"path": "Hair/Hair2", "component": "Image", "fields": {"color": "#D9A87700"}}, {"path": "Hair/Hair3", "component": "Image", "fields": {"color": "#D9A87700"}}, {"path": "Hair/Curly", "component": "SpriteRenderer", "fields": {"color": "#D9A877"}}]},
            instance("prefabs/salon/props.json", name="Props"),
            obj("Hints", None, None, [
                obj("Crown", None, None, [
                    ring("Ring", [0, 205.2], 180)], active=False),
                obj("AllHair", None, None, [
                    ring("Hair", [0, 195.4], 180, 0.6),
                    ring("Hair1", [0, 89.2], 180, 0.6),
                    ring("Hair2", [-161.2, -114.5], -90, 0.6),
                    ring("Hair3", [139.9, -114.5], 90, 0.6)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/lotion.json", position=[740, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level1/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level1/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/bottle.json", name="PinkBottle", position=[740, -80], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level1/Hints/AllHair"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level1/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_pink.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#FF7BD9", "#F9A8E8", "#FFFFFF"]}}])])], active=False),
        obj("Level2", None, [comp("TreatmentSteps", {"steps": [{"hint": "Smooth her curls straight with the lotion", "tool": "Level2/Tools/StraightLotion", "goal": "HairParameters", "hair": "Level2/HairRig/Hair", "parameters": ["StraightHair", "StraightHair1", "StraightHair2", "UpperStraightHair1", "UpperStraightHair2"], "top": 0.55}, {"hint": "Trim the split ends of her locks", "tool": "Level2/Tools/Scissor", "goal": "TargetsConsumed", "drag": "Level2/Tools/Scissor"}, {"hint": "Spray green over the top of her hair", "tool": "Level2/Tools/GreenBottle", "goal": "ImagesTinted", "images": ["Level2/HairRig/Hair", "Level2/HairRig/Hair/Hair1"]}, {"hint": "Orange for her two long locks", "tool": "Level2/Tools/OrangeBottle", "goal": "ImagesTinted", "images": ["Level2/HairRig/Hair/Hair2", "Level2/HairRig/Hair/Hair3"]}, {"hint": "A splash of yellow on her fringe", "tool": "Level2/Tools/yellowBottle", "goal": "ImagesTinted", "images": ["Level2/HairRig/Hair/Hair1"]}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level2/Fx/Confetti", "op": "Play"}, {"target": "Level2/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_colour.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "Hair", "component": "Image", "fields": {"color": "#6E4B3A00"}}, {"path": "Hair/Hair1", "component": "Image", "fields": {"color": "#6E4B3A00"}}, {"path": "Hair/Hair2", "component": "Image", "fields": {"color": "#6E4B3A00"}}, {"path": "Hair/Hair3", "component": "Image", "fields": {"color": "#6E4B3A00"}}, {"path": "Hair/Curly", "component": "SpriteRenderer", "fields": {"color": "#6E4B3A"}}]},
            obj("Cuts", None, None, [
                strand("S1", [-142.8, -348.2], 1, "#6E4B3A"),
                strand("S2", [-103.7, -339.8], 2, "#6E4B3A"),
                strand("S3", [142.8, -348.2], 4, "#6E4B3A")]),
            instance("prefabs/salon/props.json", name="Props"),
            obj("Hints", None, None, [
                obj("Crown", None, None, [
                    ring("Ring", [0, 205.2], 180)], active=False),
                obj("Ends", None, None, [
                    ring("L1", [-167.3, -376.2], -90, 0.5),
                    ring("L2", [-128.2, -311.8], -90, 0.5),
                    ring("R1", [167.3, -320.2], 90, 0.5)], active=False),
                obj("Top", None, None, [
                    ring("Hair", [0, 195.4], 180, 0.6),
                    ring("Hair1", [0, 89.2], 180, 0.6)], active=False),
                obj("Locks", None, None, [
                    ring("Hair2", [-161.2, -114.5], -90, 0.6),
                    ring("Hair3", [139.9, -114.5], 90, 0.6)], active=False),
                obj("Fringe", None, None, [
                    ring("Hair1", [0, 89.2], 180, 0.6)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/lotion.json", position=[740, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/scissors.json", position=[754.4, -80], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Ends", "totalTriggers": 3}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/bottle.json", name="GreenBottle", position=[740, -352], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Top"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_green.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#7BE08A", "#B6F0BE", "#FFFFFF"]}}]),
                instance("prefabs/salon/tools/bottle.json", name="OrangeBottle", position=[740, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Locks"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_orange.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#FFB15C", "#FFD3A1", "#FFFFFF"]}}]),
                instance("prefabs/salon/tools/bottle.json", name="yellowBottle", position=[740, -80], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level2/Hints/Fringe"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level2/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_yellow.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#FFE45C", "#FFF1A8", "#FFFFFF"]}}])])], active=False),
        obj("Level3", None, [comp("TreatmentSteps", {"steps": [{"hint": "Squeeze the shampoo over every foam spot", "tool": "Level3/Tools/ShampoDrag", "goal": "ImagesShown", "images": ["Level3/Foam/P1/Soap", "Level3/Foam/P2/Soap", "Level3/Foam/P3/Soap", "Level3/Foam/P4/Soap", "Level3/Foam/P5/Soap", "Level3/Foam/P6/Soap"]}, {"hint": "Rinse the foam away with the shower", "tool": "Level3/Tools/Shawer", "goal": "TargetsConsumed", "drag": "Level3/Tools/Shawer"}, {"hint": "Smooth her curls straight with the lotion", "tool": "Level3/Tools/StraightLotion", "goal": "HairParameters", "hair": "Level3/HairRig/Hair", "parameters": ["StraightHair", "StraightHair1", "StraightHair2", "UpperStraightHair1", "UpperStraightHair2"], "top": 0.55}, {"hint": "Trim the split ends of her locks", "tool": "Level3/Tools/Scissor", "goal": "TargetsConsumed", "drag": "Level3/Tools/Scissor"}, {"hint": "Spray purple over all of her hair", "tool": "Level3/Tools/PurpleBottle", "goal": "ImagesTinted", "images": ["Level3/HairRig/Hair", "Level3/HairRig/Hair/Hair1", "Level3/HairRig/Hair/Hair2", "Level3/HairRig/Hair/Hair3"]}, {"hint": "Pink for her fringe", "tool": "Level3/Tools/PinkBottle", "goal": "ImagesTinted", "images": ["Level3/HairRig/Hair/Hair1"]}, {"hint": "Yellow for her left lock", "tool": "Level3/Tools/yellowBottle", "goal": "ImagesTinted", "images": ["Level3/HairRig/Hair/Hair2"]}, {"hint": "Orange for her right lock", "tool": "Level3/Tools/OrangeBottle", "goal": "ImagesTinted", "images": ["Level3/HairRig/Hair/Hair3"]}], "onComplete": [{"target": "LevelScreen/Controller", "op": "LevelComplete"}, {"target": "LevelScreen/Canvas/Hint", "op": "ObjectOff"}, {"target": "Level3/Fx/Confetti", "op": "Play"}, {"target": "Level3/Fx/Sparkles", "op": "Play"}], "hintText": "LevelScreen/Canvas/Hint/Text", "autoBegin": True})], [
            obj("Spawn", [0, -140]),
            obj("Chair", [0, -140], [comp("SpriteRenderer", {"sprite": "art/salon/salon_chair.png", "sortingOrder": 10})], scale=[0.85, 0.85]),
            {"prefab": "prefabs/salon/hair_colour.json", "name": "HairRig", "position": [0, -140], "scale": [0.85, 0.85], "overrides": [{"path": "Hair", "component": "Image", "fields": {"color": "#E9C46A00"}}, {"path": "Hair/Hair1", "component": "Image", "fields": {"color": "#E9C46A00"}}, {"path": "Hair/Hair2", "component": "Image", "fields": {"color": "#E9C46A00"}}, {"path": "Hair/Hair3", "component": "Image", "fields": {"color": "#E9C46A00"}}, {"path": "Hair/Curly", "component": "SpriteRenderer", "fields": {"color": "#E9C46A"}}]},
            foam([[-80, 160], [80, 160], [-175, 50], [175, 50], [-180, -60], [180, -60]]),
            obj("Cuts", None, None, [
                strand("S1", [-142.8, -348.2], 1, "#E9C46A"),
                strand("S2", [-103.7, -339.8], 2, "#E9C46A"),
                strand("S3", [103.7, -339.8], 3, "#E9C46A"),
                strand("S4", [142.8, -348.2], 4, "#E9C46A")]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"ShawerParticle": "Level3/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    ring("S1", [-109.4, 160], -90, 0.6),
                    ring("S2", [109.4, 160], 90, 0.6),
                    ring("S3", [-204.4, 50], -90, 0.6),
                    ring("S4", [204.4, 50], 90, 0.6),
                    ring("S5", [-209.4, -60], -90, 0.6),
                    ring("S6", [209.4, -60], 90, 0.6)], active=False),
                obj("Crown", None, None, [
                    ring("Ring", [0, 205.2], 180)], active=False),
                obj("Ends", None, None, [
                    ring("L1", [-167.3, -376.2], -90, 0.5),
                    ring("L2", [-128.2, -311.8], -90, 0.5),
                    ring("R2", [128.2, -311.8], 90, 0.5),
                    ring("R1", [167.3, -376.2], 90, 0.5)], active=False),
                obj("AllHair", None, None, [
                    ring("Hair", [0, 195.4], 180, 0.6),
                    ring("Hair1", [0, 89.2], 180, 0.6),
                    ring("Hair2", [-161.2, -114.5], -90, 0.6),
                    ring("Hair3", [139.9, -114.5], 90, 0.6)], active=False),
                obj("Fringe", None, None, [
                    ring("Hair1", [0, 89.2], 180, 0.6)], active=False),
                obj("LeftLock", None, None, [
                    ring("Hair2", [-161.2, -114.5], -90, 0.6)], active=False),
                obj("RightLock", None, None, [
                    ring("Hair3", [139.9, -114.5], 90, 0.6)], active=False)]),
            obj("Fx", [0.0, 30.0], None, [
                instance("prefabs/fx/confetti.json", name="Confetti", position=[0, 120], overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "sortingOrder": 85}}]),
                instance("prefabs/fx/sparkles.json", name="Sparkles", overrides=[{"path": ".", "component": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 2, "sortingOrder": 86}}])]),
            obj("Tools", None, None, [
                instance("prefabs/salon/tools/shampoo.json", position=[740, 246], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Spots"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/shower.json", position=[778.4, -10], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Spots", "totalTriggers": 6}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/lotion.json", position=[740, -352], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Crown"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/scissors.json", position=[754.4, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Ends", "totalTriggers": 4}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}]),
                instance("prefabs/salon/tools/bottle.json", name="PurpleBottle", position=[740, -80], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/AllHair"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_purple.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#A77BEA", "#CDB4F5", "#FFFFFF"]}}]),
                instance("prefabs/salon/tools/bottle.json", name="PinkBottle", position=[740, -352], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/Fringe"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_pink.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#FF7BD9", "#F9A8E8", "#FFFFFF"]}}]),
                instance("prefabs/salon/tools/bottle.json", name="yellowBottle", position=[740, 192], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/LeftLock"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_yellow.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#FFE45C", "#FFF1A8", "#FFFFFF"]}}]),
                instance("prefabs/salon/tools/bottle.json", name="OrangeBottle", position=[740, -80], overrides=[{"path": ".", "component": "Drag", "fields": {"MouseDownIndicator": "Level3/Hints/RightLock"}}, {"path": ".", "component": "PointerEventTrigger", "fields": {"onPointerDownCalls": [{"target": "Level3/Props", "op": "UpdatePlayerPref"}]}}, {"path": ".", "component": "SpriteRenderer", "fields": {"sprite": "art/salon/bottle_orange.png"}}, {"path": "Mist/Spray", "component": "ParticleSystem", "fields": {"startColors": ["#FFB15C", "#FFD3A1", "#FFFFFF"]}}])])], active=False),
        {"prefab": "prefabs/salon/character1.json", "name": "Mia", "scale": [0.85, 0.85]},
        {"prefab": "prefabs/salon/character2.json", "name": "Zara", "scale": [0.85, 0.85]},
        {"prefab": "prefabs/salon/character1.json", "name": "Lily", "scale": [0.85, 0.85], "overrides": [{"path": ".", "component": "SkinnedMeshRenderer", "fields": {"sharedMaterials": [{"name": "Lily_Body", "textures": [{"property": "_MainTex", "texture": "art/salon/character1_body_tan.png"}]}]}}]},
        instance("prefabs/salon/ui/level_screen.json", overrides=[{"path": "Controller", "component": "ZEM_GameController", "fields": {"NextScene": "SalonMode3", "playerProps": [{"player": "Mia", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character1_body_light.png", "art/salon/character1_body_light.png", "art/salon/character1_body_tan.png"]}, {"player": "Zara", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character2_body_medium.png", "art/salon/character2_body_medium.png", "art/salon/character2_body_medium.png"]}, {"player": "Lily", "playerControls": None, "playerCamera": None, "playerTextures": ["art/salon/character1_body_light.png", "art/salon/character1_body_light.png", "art/salon/character1_body_tan.png"]}], "gameplay_Level_Props": level_props("SalonMode3")}}, {"path": "Canvas/TopBar/Title", "component": "Text", "fields": {"text": "Straighten & Colour · Level", "fontSize": 36}}, {"path": "Canvas/TopBar/Title", "position": [-6, 10]}, {"path": "Canvas/TopBar/Level", "position": [282, 10]}, {"path": "Canvas/TopBar/Level", "component": "Text", "fields": {"fontSize": 40}}])]}


def files():
    return {
        "scenes/SalonMode1.json": salonmode1(),
        "scenes/SalonMode2.json": salonmode2(),
        "scenes/SalonMode3.json": salonmode3(),
    }


if __name__ == "__main__":
    sys.exit(run(files, __file__))
