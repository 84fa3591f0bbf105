// Name tables for enums, so scene files and saved records write enums by name.
//
//   enum class Scenes { MySplashScreen = 0, MyMainMenu = 1 };
//   ENGINE_ENUM(Scenes, {{"MySplashScreen", 0}, {"MyMainMenu", 1}});
//
// The macro is placed at namespace scope in the enum's own namespace (found by
// argument-dependent look-up).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
  const char* typeName;
  std::vector<std::pair<std::string, int32_t>> values;

  std::optional<int32_t> valueOf(std::string_view name) const {
    for (const auto& [n, v] : values) if (n == name) return v;
    return std::nullopt;
  }
  const std::string* nameOf(int32_t value) const {
    for (const auto& [n, v] : values) if (v == value) return &n;
    return nullptr;
  }
};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
  { engineEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

template <ReflectedEnum E>
const EnumInfo& enumInfo() { return engineEnumInfo(E{}); }

template <ReflectedEnum E>
std::string enumName(E value) {
  const std::string* n = enumInfo<E>().nameOf(static_cast<int32_t>(value));
  return n ? *n : std::to_string(static_cast<int32_t>(value));
}

}  // namespace engine

#define ENGINE_ENUM(Type, ...)                                            \
  inline const ::engine::EnumInfo& engineEnumInfo(Type) {                 \
    static const ::engine::EnumInfo info{#Type, __VA_ARGS__};             \
    return info;                                                          \
  }
