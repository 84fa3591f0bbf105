// Reflection: every component and plain record lists its fields once, in
// declaration order, and one visitor walks them for the scene loader, the
// record writers and readers, and the scene dump.
//
//   struct SplashProperties {
//     Ref<Image> fillBar;
//     float waitTime = 0;
//     void fields(FieldVisitor& v) { ENGINE_FIELDS(v, fillBar, waitTime); }
//   };
//
// ENGINE_FIELDS(v, a, b, c) is v("a", a); v("b", b); v("c", c): a field's
// name in files is its name in the code. Where the two differ, write the
// pair out: v("fileName", member).
//
// Supported field types: bool, int32_t, float, std::string, Vec2, Vec3, Color,
// reflected enums (by name), Ref<T>, Asset<T>, records (anything with
// fields(FieldVisitor&)), and std::vector / std::array of any of these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/enum_info.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class FieldVisitor;

// A nested record seen through the visitor.
class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  virtual void visitFields(FieldVisitor& v) = 0;
  // The record's registered name (ENGINE_RECORD), or null; lets a loader
  // recognise records it checks further, such as OpCall.
  virtual const char* recordTypeName() const = 0;
  virtual void* address() = 0;
};

// A list or fixed array seen through the visitor. Elements are visited with
// an empty name; visitors know from their own state that they are in a list.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t size() const = 0;
  // False when the size cannot change (fixed arrays of another size).
  virtual bool resize(size_t n) = 0;
  virtual void visitElement(size_t index, FieldVisitor& v) = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void visit(const char* name, bool& value) = 0;
  virtual void visit(const char* name, int32_t& value) = 0;
  virtual void visit(const char* name, float& value) = 0;
  virtual void visit(const char* name, std::string& value) = 0;
  virtual void visit(const char* name, Vec2& value) = 0;
  virtual void visit(const char* name, Vec3& value) = 0;
  virtual void visit(const char* name, Color& value) = 0;
  virtual void visitEnum(const char* name, int32_t& value, const EnumInfo& info) = 0;
  virtual void visitRef(const char* name, RefBase& ref) = 0;
  virtual void visitAsset(const char* name, AssetBase& asset) = 0;
  virtual void visitRecord(const char* name, RecordAccess& record) = 0;
  virtual void visitList(const char* name, ListAccess& list) = 0;

  template <class T>
  void operator()(const char* name, T& value);
};

// The declarations of a visitor that handles every kind of field itself
// (the JSON reader and writer): one list, kept in step with FieldVisitor's.
#define ENGINE_VISITS_EVERY_FIELD                                                  \
  void visit(const char* name, bool& value) override;                              \
  void visit(const char* name, int32_t& value) override;                           \
  void visit(const char* name, float& value) override;                             \
  void visit(const char* name, std::string& value) override;                       \
  void visit(const char* name, Vec2& value) override;                              \
  void visit(const char* name, Vec3& value) override;                              \
  void visit(const char* name, Color& value) override;                             \
  void visitEnum(const char* name, int32_t& value, const EnumInfo& info) override; \
  void visitRef(const char* name, RefBase& ref) override;                          \
  void visitAsset(const char* name, AssetBase& asset) override;                    \
  void visitRecord(const char* name, RecordAccess& record) override;               \
  void visitList(const char* name, ListAccess& list) override;

template <class T>
concept Record = requires(T& t, FieldVisitor& v) { t.fields(v); };

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
class RecordAccessOf final : public RecordAccess {
 public:
  explicit RecordAccessOf(T& r) : r_(r) {}
  void visitFields(FieldVisitor& v) override { r_.fields(v); }
  const char* recordTypeName() const override {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return nullptr;
  }
  void* address() override { return &r_; }
 private:
  T& r_;
};

template <class C>
class ListAccessOf final : public ListAccess {
 public:
  explicit ListAccessOf(C& c) : c_(c) {}
  size_t size() const override { return c_.size(); }
  bool resize(size_t n) override {
    if constexpr (IsVector<C>::value) {
      c_.resize(n);
      return true;
    } else {
      return n == c_.size();
    }
  }
  void visitElement(size_t i, FieldVisitor& v) override {
    if constexpr (std::is_same_v<C, std::vector<bool>>) {
      bool b = c_[i];  // vector<bool> hands out proxies, not references
      v("", b);
      c_[i] = b;
    } else {
      v("", c_[i]);
    }
  }
 private:
  C& c_;
};

}  // namespace detail

template <class T>
void FieldVisitor::operator()(const char* name, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                std::is_same_v<T, Color>) {
    visit(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(ReflectedEnum<T>, "enum fields need an ENGINE_ENUM name table");
    int32_t raw = static_cast<int32_t>(value);
    visitEnum(name, raw, enumInfo<T>());
    value = static_cast<T>(raw);
  } else if constexpr (std::is_base_of_v<RefBase, T>) {
    visitRef(name, value);
  } else if constexpr (std::is_base_of_v<AssetBase, T>) {
    visitAsset(name, value);
  } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
    detail::ListAccessOf<T> list(value);
    visitList(name, list);
  } else if constexpr (Record<T>) {
    detail::RecordAccessOf<T> record(value);
    visitRecord(name, record);
  } else {
    static_assert(sizeof(T) == 0, "this field type is not reflected");
  }
}

}  // namespace engine

// ENGINE_FIELDS(v, a, b, ...): each member visited under its own name, in
// the order given. Up to 64 members per call; split longer lists.
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND3(...) ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND2(...) ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_DETAIL_FIELD_EACH(v, x, ...) \
  v(#x, x);                                 \
  __VA_OPT__(ENGINE_DETAIL_FIELD_AGAIN ENGINE_DETAIL_PARENS(v, __VA_ARGS__))
#define ENGINE_DETAIL_FIELD_AGAIN() ENGINE_DETAIL_FIELD_EACH
#define ENGINE_FIELDS(v, ...) __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FIELD_EACH(v, __VA_ARGS__)))
