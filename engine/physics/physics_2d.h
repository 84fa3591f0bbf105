// Physics2D: trigger contacts between box colliders, and the pointer's hit
// layer for world objects. One per engine, made when the first collider wakes.
//
// Contacts, stepped once a frame in the contacts stage (before the pointer
// and before updates):
//   - Every pair of colliders on different objects, both enabled on active
//     objects, at least one a trigger, whose world boxes overlap is in
//     contact. Turned and sheared boxes are tested as they are, not by their
//     axis-aligned bounds; boxes that only touch along an edge or at a corner
//     are not in contact. Each frame:
//       first frame in contact   onTriggerEnter(other)
//       every later frame        onTriggerStay(other)
//       first frame apart        onTriggerExit(other)
//     to every active-and-enabled component of both objects, inside the
//     error boundary, `other` being the other object. Contacts are per
//     pair of colliders: an object with two colliders over another hears
//     two enters.
//   - Overlap is sampled once a frame: a box that jumps clean over another
//     between two frames never touches it.
//   - A step collects every change first, then delivers — exits before
//     enters and stays — so a callback that moves, switches off or destroys
//     things cannot upset the step. An event whose object is gone by the
//     time it is delivered is skipped.
//   - A collider going off — disabled, its object switched off, or either
//     destroyed (at the end of the frame) — ends its contacts at once: the
//     exit is delivered right then, while both objects still exist, to the
//     components of either object that are still active and enabled; in
//     practice the side still in play. If that happens during delivery
//     (a callback switches something off), the exit follows the events
//     already collected. So every enter is followed by exactly one exit.
//
// The pair test is all pairs over a flat list of colliders: plenty for the
// few dozen a salon screen has.
//
// Hit layer (priority kWorldHitPriority, below the UI): the active object
// with an enabled collider containing the point; when several do, the one
// whose world drawables have the highest sorting order (an object with none
// counts as 0), and on a tie the later one in hierarchy order (active scene,
// then the objects kept across scene loads), as the renderer draws it on top.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider2D;

class Physics2D : public Service {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // Called by BoxCollider2D: when it wakes, and when it goes off.
  void add(BoxCollider2D& collider);
  void endContactsOf(BoxCollider2D& collider);

  // The world object a press at this point goes to, or null.
  GameObject* hitTest(Vec2 world) const;
  // Pairs in contact now.
  size_t contactCount() const { return contacts_.size(); }

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    AnchorPtr a, b;  // the two objects
  };
  struct Contact {
    AnchorPtr colliderA, colliderB;
    AnchorPtr objectA, objectB;  // kept apart: a destroyed collider no longer knows its object
    bool seen = false;
  };
  struct Entry {
    AnchorPtr collider;
    uint64_t serial;  // order of joining: keys contacts, so delivery order is repeatable
  };
  using PairKey = std::pair<uint64_t, uint64_t>;

  void step();
  void deliverQueued();
  void deliver(Phase phase, GameObject& self, GameObject& other);
  static Event exitOf(const Contact& contact);

  Engine& engine_;
  int stageHandler_ = 0;
  std::vector<Entry> colliders_;
  std::map<PairKey, Contact> contacts_;
  std::vector<Event> queue_;
  bool delivering_ = false;
  uint64_t nextSerial_ = 1;
};

}  // namespace engine
