// The controls a player can reach without a pointer, and their order.
//
// A control is in the order when a finger could press it now: an enabled,
// interactable Button, active in hierarchy, whose rectangle's centre is on
// the screen and is the point where the canvas's hit test finds that very
// button. So a locked or hidden control is left out, a carousel's panels out
// of view are too, and an open panel whose backdrop catches the pointer
// keeps everything under it out: focus stays inside the panel because the
// player's finger would. While such a panel is open, the controls that
// survive scene loads (the banner along the bottom) are left out too.
//
// The order is reading order: rows from the top of the screen down (controls
// whose centres lie within the first one's height share its row), each row
// left to right.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;
struct UiBounds;

struct FocusTarget {
  GameObject* object = nullptr;
  Vec2 min, max;  // the rectangle in world units (y up)
  Vec2 centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Whether `object` is a reachable control; its rectangle into `target`.
bool focusable(Engine& engine, GameObject& object, FocusTarget* target = nullptr);

// Every reachable control of the active scene and the survivors, in reading order.
std::vector<FocusTarget> focusOrder(Engine& engine);

// Whether `object` catches the pointer over the whole screen: a panel's backdrop.
bool coversScreen(const GameObject& object);

// Whether a panel is open over the active scene's controls: an element
// catching the pointer across the whole screen, drawn after one of them.
bool panelOpen(Engine& engine);

// Sorts `targets` into reading order (the rule above).
void sortReadingOrder(std::vector<FocusTarget>& targets);

enum class FocusDirection { Left, Right, Up, Down };

// The index of the target `direction` leads to from `from`, or -1 when none:
// Left and Right the nearest in the same row; Up and Down the nearest row
// that way, and in it the control most in line.
int nearestInDirection(const std::vector<FocusTarget>& targets, int from, FocusDirection direction);

}  // namespace engine
