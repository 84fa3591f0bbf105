// ENGINE_FIELDS: each member visited under its own name, in the order
// written, with a written-out pair kept where it stands. The order is the
// order of every scene and progress file, so a reshuffle is a format change.
#include "engine/core/field_visitor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// What a visitor saw: each field's name and the member it was handed.
class VisitRecorder : public FieldVisitor {
 public:
  std::vector<std::pair<std::string, const void*>> seen;

  void visit(const char* name, bool& value) override { note(name, &value); }
  void visit(const char* name, int32_t& value) override { note(name, &value); }
  void visit(const char* name, float& value) override { note(name, &value); }
  void visit(const char* name, std::string& value) override { note(name, &value); }
  void visit(const char* name, Vec2& value) override { note(name, &value); }
  void visit(const char* name, Vec3& value) override { note(name, &value); }
  void visit(const char* name, Color& value) override { note(name, &value); }
  void visitEnum(const char* name, int32_t&, const EnumInfo&) override { note(name, nullptr); }
  void visitRef(const char* name, RefBase& ref) override { note(name, &ref); }
  void visitAsset(const char* name, AssetBase& asset) override { note(name, &asset); }
  void visitRecord(const char* name, RecordAccess& record) override { note(name, record.address()); }
  void visitList(const char* name, ListAccess&) override { note(name, nullptr); }

 private:
  void note(const char* name, const void* member) { seen.emplace_back(name, member); }
};

struct Appointment {
  std::string client;
  int32_t minutes = 0;
  float tip = 0;
  bool confirmed = false;  // "booked" in files
  Color dye;
  Vec2 seat;

  void fields(FieldVisitor& v) {
    ENGINE_FIELDS(v, client, minutes, tip);
    v("booked", confirmed);
    ENGINE_FIELDS(v, dye, seat);
  }
};

TEST(EngineFields, NamesEachMemberAsWrittenAndKeepsAWrittenOutPairInPlace) {
  Appointment a;
  VisitRecorder recorder;
  a.fields(recorder);

  const std::vector<std::pair<std::string, const void*>> expected = {
      {"client", &a.client}, {"minutes", &a.minutes}, {"tip", &a.tip},
      {"booked", &a.confirmed}, {"dye", &a.dye}, {"seat", &a.seat},
  };
  EXPECT_EQ(recorder.seen, expected);
}

}  // namespace
}  // namespace engine
