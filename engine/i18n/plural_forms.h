// PluralForms: the "Plural-Forms" rule of a message catalogue's header,
// e.g. "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);", parsed once
// and evaluated for each number shown. The rule is the C expression subset
// gettext defines (n, integers, ! * / % + - < > <= >= == != && || ?: and
// parentheses). A catalogue is outside input: a rule that does not parse
// gives nullopt, and the caller falls back to English's "n != 1".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class PluralForms {
 public:
  struct Node;

  // The header line's value, or the whole header (the line is found in it).
  static std::optional<PluralForms> parse(std::string_view header);
  // English's rule: two forms, the second for every n but 1.
  static PluralForms english();

  // Index of the form for `n`, always below count().
  unsigned formFor(uint64_t n) const;
  unsigned count() const { return count_; }

 private:
  std::shared_ptr<const Node> rule_;
  unsigned count_ = 2;
};

}  // namespace engine
