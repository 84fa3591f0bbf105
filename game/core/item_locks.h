// Item-lock records: one list of flags per item category, in the order of the
// items on their screen; true = locked. Flags only ever go from locked to open.
#pragma once

#include <vector>

#include "engine/core/field_visitor.h"

// The unicorn contest's categories.
struct UniCornMode2Items {
  std::vector<bool> HairLock, DressLock, ClosedEyesLock, LipsLock, NecklaceLock, StickLock, BagLock,
      EarringsLock, HairsBannedLock, GlassesLock, MalaLock, WingLock, BlushLock, BracletsLock, ShoesLock,
      CrownLock, MangalsutarLock;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, HairLock, DressLock, ClosedEyesLock, LipsLock, NecklaceLock, StickLock, BagLock, EarringsLock,
                  HairsBannedLock, GlassesLock, MalaLock, WingLock, BlushLock, BracletsLock, ShoesLock, CrownLock,
                  MangalsutarLock);
  }
};

// The five categories of a dress-up screen, numbered 1 to 5 in this order.
struct DressUpLocks {
  std::vector<bool> Dresslock, Glasseslock, Necklacelock, EarRingslock, BackGroundlock;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, Dresslock, Glasseslock, Necklacelock, EarRingslock, BackGroundlock);
  }
};

// One record per dress-up screen; the three share their shape.
struct SalonDressUpItems : DressUpLocks {};
struct SalonDressUpMode1Items : DressUpLocks {};
struct SalonDressUpMode2Items : DressUpLocks {};

// The lock flags of mode selection's studios, by index. They once shared
// SaveData::Players with the guests of character selection; `fromPlayers`
// is set once the flags have been copied from that shared list, so a
// studio open then stays open.
struct StudioLocks {
  bool fromPlayers = false;
  std::vector<bool> Modes;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, fromPlayers, Modes); }
};
