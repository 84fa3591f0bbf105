#!/usr/bin/env python3
"""Writes the three salons' scenes, each one level screen holding its salon's levels.

The build runs it (see scene_json.write_files):

    scripts/scenes/salon_scenes.py        # content/scenes/SalonMode1.json, content/scenes/SalonMode2.json, content/scenes/SalonMode3.json
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402
from scene_json import button, comp, image, instance, obj, rect, text, run  # noqa: E402,F401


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
            obj("Foam", None, None, [
                obj("P1", [-90, 135], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P2", [0, 160], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P3", [90, 135], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")])]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level1/HairRig/WetHair", "DryerHair": "Level1/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level1/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S1", "active": True, "position": [-119.4, 135], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S2", "active": True, "position": [0, 189.4], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S3", "active": True, "position": [119.4, 135], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 179.7], "rotation": [0, 0, 180]}], active=False)]),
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
            obj("Foam", None, None, [
                obj("P1", [-65, 150], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P2", [65, 150], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P3", [-125, 50], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P4", [125, 50], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P5", [-120, -60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P6", [120, -60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")])]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level2/HairRig/WetHair", "DryerHair": "Level2/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level2/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S1", "active": True, "position": [-94.4, 150], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S2", "active": True, "position": [94.4, 150], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S3", "active": True, "position": [-154.4, 50], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S4", "active": True, "position": [154.4, 50], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S5", "active": True, "position": [-149.4, -60], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S6", "active": True, "position": [149.4, -60], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 179.7], "rotation": [0, 0, 180]}], active=False)]),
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
            obj("Foam", None, None, [
                obj("P1", [-70, 145], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P2", [0, 172], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P3", [70, 145], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P4", [-125, 60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P5", [125, 60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P6", [-125, -35], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P7", [125, -35], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P8", [-120, -130], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P9", [120, -130], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P10", [-118, -225], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P11", [118, -225], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")])]),
            obj("Cuts", None, None, [
                obj("S1", [-142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#4F3328"}}])], scale=[0.85, 0.85]),
                obj("S2", [-123.2, -367.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#4F3328"}}])], scale=[0.85, 0.85]),
                obj("S3", [-103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_2.png", "color": "#4F3328"}}])], scale=[0.85, 0.85]),
                obj("S4", [103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_3.png", "color": "#4F3328"}}])], scale=[0.85, 0.85]),
                obj("S5", [123.2, -367.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_4.png", "color": "#4F3328"}}])], scale=[0.85, 0.85]),
                obj("S6", [142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_4.png", "color": "#4F3328"}}])], scale=[0.85, 0.85])]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level3/HairRig/WetHair", "DryerHair": "Level3/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level3/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S1", "active": True, "position": [-99.4, 145], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S2", "active": True, "position": [0, 201.4], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S3", "active": True, "position": [99.4, 145], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S4", "active": True, "position": [-154.4, 60], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S5", "active": True, "position": [154.4, 60], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S6", "active": True, "position": [-154.4, -35], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S7", "active": True, "position": [154.4, -35], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S8", "active": True, "position": [-149.4, -130], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S9", "active": True, "position": [149.4, -130], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S10", "active": True, "position": [-147.4, -225], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S11", "active": True, "position": [147.4, -225], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 179.7], "rotation": [0, 0, 180]}], active=False),
                obj("Ends", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L1", "active": True, "position": [-167.3, -320.2], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L3", "active": True, "position": [-147.8, -395.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L2", "active": True, "position": [-128.2, -311.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R2", "active": True, "position": [128.2, -311.8], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R3", "active": True, "position": [147.8, -395.8], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R1", "active": True, "position": [167.3, -320.2], "rotation": [0, 0, 90], "scale": [0.5, 0.5]}], active=False)]),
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
                obj("S1", [-142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#7A5238"}}])], scale=[0.85, 0.85]),
                obj("S2", [-103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_2.png", "color": "#7A5238"}}])], scale=[0.85, 0.85]),
                obj("S3", [103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_3.png", "color": "#7A5238"}}])], scale=[0.85, 0.85])]),
            instance("prefabs/salon/props.json", name="Props"),
            obj("Hints", None, None, [
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 179.7], "rotation": [0, 0, 180]}], active=False),
                obj("Ends", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L1", "active": True, "position": [-167.3, -376.2], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L2", "active": True, "position": [-128.2, -311.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R2", "active": True, "position": [128.2, -311.8], "rotation": [0, 0, 90], "scale": [0.5, 0.5]}], active=False)]),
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
            obj("Foam", None, None, [
                obj("P1", [-75, 150], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P2", [75, 150], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P3", [-135, 20], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P4", [135, 20], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")])]),
            obj("Cuts", None, None, [
                obj("S1", [-142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#B5562F"}}])], scale=[0.85, 0.85]),
                obj("S2", [-103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_2.png", "color": "#B5562F"}}])], scale=[0.85, 0.85]),
                obj("S3", [103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_3.png", "color": "#B5562F"}}])], scale=[0.85, 0.85]),
                obj("S4", [142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_4.png", "color": "#B5562F"}}])], scale=[0.85, 0.85]),
                obj("S5", [-123.2, -367.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#B5562F"}}])], scale=[0.85, 0.85])]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"ShawerParticle": "Level2/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S1", "active": True, "position": [-104.4, 150], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S2", "active": True, "position": [104.4, 150], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S3", "active": True, "position": [-164.4, 20], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S4", "active": True, "position": [164.4, 20], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 179.7], "rotation": [0, 0, 180]}], active=False),
                obj("Ends", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L1", "active": True, "position": [-167.3, -320.2], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L2", "active": True, "position": [-128.2, -311.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R2", "active": True, "position": [128.2, -311.8], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R1", "active": True, "position": [167.3, -376.2], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L3", "active": True, "position": [-147.8, -395.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]}], active=False)]),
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
            obj("Foam", None, None, [
                obj("P1", [-70, 145], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P2", [0, 172], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P3", [70, 145], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P4", [-135, 60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P5", [135, 60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P6", [-135, -40], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P7", [135, -40], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P8", [-130, -140], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P9", [130, -140], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")])]),
            obj("Cuts", None, None, [
                obj("S1", [-163.2, -332.1], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_2.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85]),
                obj("S2", [-142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85]),
                obj("S3", [-123.2, -367.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85]),
                obj("S4", [-103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_2.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85]),
                obj("S5", [103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_3.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85]),
                obj("S6", [123.2, -367.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_4.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85]),
                obj("S7", [142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_4.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85]),
                obj("S8", [163.2, -332.1], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_3.png", "color": "#3F2C2B"}}])], scale=[0.85, 0.85])]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"HairParent": "Level3/HairRig/Hair", "DryerHair": "Level3/HairRig/DryerHair/DriedHair", "ShawerParticle": "Level3/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S1", "active": True, "position": [-99.4, 145], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S2", "active": True, "position": [0, 201.4], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S3", "active": True, "position": [99.4, 145], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S4", "active": True, "position": [-164.4, 60], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S5", "active": True, "position": [164.4, 60], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S6", "active": True, "position": [-164.4, -40], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S7", "active": True, "position": [164.4, -40], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S8", "active": True, "position": [-159.4, -140], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S9", "active": True, "position": [159.4, -140], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 179.7], "rotation": [0, 0, 180]}], active=False),
                obj("Ends", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L0", "active": True, "position": [-187.7, -360.1], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L1", "active": True, "position": [-167.3, -320.2], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L3", "active": True, "position": [-147.8, -395.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L2", "active": True, "position": [-128.2, -311.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R2", "active": True, "position": [128.2, -311.8], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R3", "active": True, "position": [147.8, -395.8], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R1", "active": True, "position": [167.3, -320.2], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R0", "active": True, "position": [187.7, -360.1], "rotation": [0, 0, 90], "scale": [0.5, 0.5]}], active=False)]),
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
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 205.2], "rotation": [0, 0, 180]}], active=False),
                obj("AllHair", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair", "active": True, "position": [0, 195.4], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair1", "active": True, "position": [0, 89.2], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair2", "active": True, "position": [-161.2, -114.5], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair3", "active": True, "position": [139.9, -114.5], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False)]),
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
                obj("S1", [-142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#6E4B3A"}}])], scale=[0.85, 0.85]),
                obj("S2", [-103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_2.png", "color": "#6E4B3A"}}])], scale=[0.85, 0.85]),
                obj("S3", [142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_4.png", "color": "#6E4B3A"}}])], scale=[0.85, 0.85])]),
            instance("prefabs/salon/props.json", name="Props"),
            obj("Hints", None, None, [
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 205.2], "rotation": [0, 0, 180]}], active=False),
                obj("Ends", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L1", "active": True, "position": [-167.3, -376.2], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L2", "active": True, "position": [-128.2, -311.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R1", "active": True, "position": [167.3, -320.2], "rotation": [0, 0, 90], "scale": [0.5, 0.5]}], active=False),
                obj("Top", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair", "active": True, "position": [0, 195.4], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair1", "active": True, "position": [0, 89.2], "rotation": [0, 0, 180], "scale": [0.6, 0.6]}], active=False),
                obj("Locks", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair2", "active": True, "position": [-161.2, -114.5], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair3", "active": True, "position": [139.9, -114.5], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Fringe", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair1", "active": True, "position": [0, 89.2], "rotation": [0, 0, 180], "scale": [0.6, 0.6]}], active=False)]),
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
            obj("Foam", None, None, [
                obj("P1", [-80, 160], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P2", [80, 160], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P3", [-175, 50], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P4", [175, 50], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P5", [-180, -60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")]),
                obj("P6", [180, -60], None, [
                    instance("prefabs/salon/soap_patch.json", name="Soap")])]),
            obj("Cuts", None, None, [
                obj("S1", [-142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_1.png", "color": "#E9C46A"}}])], scale=[0.85, 0.85]),
                obj("S2", [-103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_2.png", "color": "#E9C46A"}}])], scale=[0.85, 0.85]),
                obj("S3", [103.7, -339.8], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_3.png", "color": "#E9C46A"}}])], scale=[0.85, 0.85]),
                obj("S4", [142.8, -348.2], None, [
                    instance("prefabs/salon/strand.json", name="CuttingHair", overrides=[{"path": ".", "component": "Image", "fields": {"sprite": "art/salon/strand_4.png", "color": "#E9C46A"}}])], scale=[0.85, 0.85])]),
            instance("prefabs/salon/props.json", name="Props", overrides=[{"path": ".", "component": "PlayerItems", "fields": {"ShawerParticle": "Level3/Tools/Shawer/Water/Drops"}}]),
            obj("Hints", None, None, [
                obj("Spots", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S1", "active": True, "position": [-109.4, 160], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S2", "active": True, "position": [109.4, 160], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S3", "active": True, "position": [-204.4, 50], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S4", "active": True, "position": [204.4, 50], "rotation": [0, 0, 90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S5", "active": True, "position": [-209.4, -60], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "S6", "active": True, "position": [209.4, -60], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Crown", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Ring", "active": True, "position": [0, 205.2], "rotation": [0, 0, 180]}], active=False),
                obj("Ends", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L1", "active": True, "position": [-167.3, -376.2], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "L2", "active": True, "position": [-128.2, -311.8], "rotation": [0, 0, -90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R2", "active": True, "position": [128.2, -311.8], "rotation": [0, 0, 90], "scale": [0.5, 0.5]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "R1", "active": True, "position": [167.3, -376.2], "rotation": [0, 0, 90], "scale": [0.5, 0.5]}], active=False),
                obj("AllHair", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair", "active": True, "position": [0, 195.4], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair1", "active": True, "position": [0, 89.2], "rotation": [0, 0, 180], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair2", "active": True, "position": [-161.2, -114.5], "rotation": [0, 0, -90], "scale": [0.6, 0.6]},
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair3", "active": True, "position": [139.9, -114.5], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False),
                obj("Fringe", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair1", "active": True, "position": [0, 89.2], "rotation": [0, 0, 180], "scale": [0.6, 0.6]}], active=False),
                obj("LeftLock", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair2", "active": True, "position": [-161.2, -114.5], "rotation": [0, 0, -90], "scale": [0.6, 0.6]}], active=False),
                obj("RightLock", None, None, [
                    {"prefab": "prefabs/salon/hint_ring.json", "name": "Hair3", "active": True, "position": [139.9, -114.5], "rotation": [0, 0, 90], "scale": [0.6, 0.6]}], active=False)]),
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
