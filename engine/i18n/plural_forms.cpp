/*
 * Compiles a plural rule into a tree of nodes once, then walks that tree for each number. parse
 * cuts the count and the expression out of the header with setting and gives the expression to
 * Parser, a recursive descent parser in which a null node means failure and is passed up to the
 * top. formFor runs evaluate on the finished tree and keeps the result within the count. The nodes
 * are not changed after parsing, so copies of a PluralForms share one tree.
 */
#include "engine/i18n/plural_forms.h"

#include <cctype>
#include <string>

namespace engine {

// The kind decides which fields count: value for Number, a for Not, a and b with op for Binary,
// and a, b, c as condition, yes and no for Choice.
struct PluralForms::Node {
  enum Kind { Number, N, Not, Binary, Choice } kind = Number;
  uint64_t value = 0;
  std::string op;  // Binary: "*", "/", "%", "+", "-", "<", ">", "<=", ">=", "==", "!=", "&&", "||"
  std::shared_ptr<const Node> a, b, c;
};

namespace {

using NodePtr = std::shared_ptr<const PluralForms::Node>;
using Node = PluralForms::Node;

// Deep enough for every real rule (Arabic's has six levels), shallow enough
// that a hostile catalogue cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Good for one parse, as at_ only moves forward. It never passes the end of the text, so
// substr(at_) gives an empty view there instead of throwing.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  NodePtr whole() {
    NodePtr e = choice(0);
    skip();
    // Text left over is an error: "n 1" parses its "n" and is still refused.
    if (!e || at_ != s_.size()) return nullptr;
    return e;
  }

 private:
  void skip() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  bool eat(std::string_view token) {
    skip();
    if (s_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  static NodePtr binary(std::string op, NodePtr a, NodePtr b) {
    // Passing a null operand on lets logical skip its own check: its loop simply ends with null.
    if (!a || !b) return nullptr;
    auto n = std::make_shared<Node>();
    n->kind = Node::Binary;
    n->op = std::move(op);
    n->a = std::move(a);
    n->b = std::move(b);
    return n;
  }

  NodePtr choice(int depth) {
    if (depth > kMaxDepth) return nullptr;
    NodePtr condition = logical(depth + 1, 0);
    if (!condition || !eat("?")) return condition;
    NodePtr yes = choice(depth + 1);
    if (!yes || !eat(":")) return nullptr;
    // The no branch is a full choice again, so "a ? 0 : b ? 1 : 2" groups as "a ? 0 : (b ? 1 :
    // 2)".
    NodePtr no = choice(depth + 1);
    if (!no) return nullptr;
    auto n = std::make_shared<Node>();
    n->kind = Node::Choice;
    n->a = std::move(condition);
    n->b = std::move(yes);
    n->c = std::move(no);
    return n;
  }

  // Binary operators by precedence, loosest first.
  NodePtr logical(int depth, int level) {
    static const std::string_view kLevels[][4] = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    constexpr int kCount = sizeof(kLevels) / sizeof(kLevels[0]);
    if (depth > kMaxDepth) return nullptr;
    if (level == kCount) return unary(depth + 1);
    // Operands come from the next tighter level, and the loop folds them to the left: "10 - 4 - 3"
    // is (10 - 4) - 3 = 3.
    NodePtr left = logical(depth + 1, level + 1);
    while (left) {
      std::string_view matched;
      for (std::string_view op : kLevels[level]) {
        // Rows shorter than four are padded with empty views, which would match anywhere without
        // moving on.
        if (op.empty()) continue;
        skip();
        // "<" must not take the first half of "<=", nor "!" of "!=" below.
        if (s_.substr(at_, op.size()) == op &&
            !(op.size() == 1 && at_ + 1 < s_.size() && s_[at_ + 1] == '=' && (op == "<" || op == ">"))) {
          matched = op;
          break;
        }
      }
      if (matched.empty()) break;
      at_ += matched.size();
      left = binary(std::string(matched), left, logical(depth + 1, level + 1));
    }
    return left;
  }

  NodePtr unary(int depth) {
    if (depth > kMaxDepth) return nullptr;
    skip();
    if (at_ < s_.size() && s_[at_] == '!' && !(at_ + 1 < s_.size() && s_[at_ + 1] == '=')) {
      ++at_;
      NodePtr inner = unary(depth + 1);
      if (!inner) return nullptr;
      auto n = std::make_shared<Node>();
      n->kind = Node::Not;
      n->a = std::move(inner);
      return n;
    }
    if (eat("(")) {
      // Each pair of parentheses uses nine depth steps (choice, seven calls of logical, unary), so
      // a number inside six nested pairs parses and a seventh pair exceeds kMaxDepth.
      NodePtr inner = choice(depth + 1);
      if (!inner || !eat(")")) return nullptr;
      return inner;
    }
    if (eat("n")) {
      auto n = std::make_shared<Node>();
      n->kind = Node::N;
      return n;
    }
    skip();
    if (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
      uint64_t v = 0;
      while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
        // Tested before each further digit, so v stays far below the 64-bit limit.
        if (v > 1'000'000'000) return nullptr;  // no real rule needs more
        v = v * 10 + static_cast<uint64_t>(s_[at_++] - '0');
      }
      auto n = std::make_shared<Node>();
      n->value = v;
      return n;
    }
    return nullptr;
  }

  std::string_view s_;
  size_t at_ = 0;
};

// Arithmetic is unsigned as n is: "n - 2" for n = 1 wraps to 2^64 - 1, and formFor turns such an
// index into form 0. Comparisons and logic give 0 or 1, so a rule such as "n != 1" is an index by
// itself.
uint64_t evaluate(const Node& e, uint64_t n) {
  switch (e.kind) {
    case Node::Number: return e.value;
    case Node::N: return n;
    case Node::Not: return evaluate(*e.a, n) == 0;
    case Node::Choice: return evaluate(*e.a, n) ? evaluate(*e.b, n) : evaluate(*e.c, n);
    case Node::Binary: break;
  }
  const uint64_t a = evaluate(*e.a, n);
  // The right side is evaluated only when the left one does not settle the result, as in C.
  if (e.op == "&&") return a && evaluate(*e.b, n);
  if (e.op == "||") return a || evaluate(*e.b, n);
  const uint64_t b = evaluate(*e.b, n);
  if (e.op == "*") return a * b;
  if (e.op == "/") return b ? a / b : 0;  // a rule dividing by zero picks form 0, it does not crash
  if (e.op == "%") return b ? a % b : 0;
  if (e.op == "+") return a + b;
  if (e.op == "-") return a - b;
  if (e.op == "<") return a < b;
  if (e.op == ">") return a > b;
  if (e.op == "<=") return a <= b;
  if (e.op == ">=") return a >= b;
  if (e.op == "==") return a == b;
  return a != b;
}

// The value of `key=` up to the next ';' within `text`.
std::optional<std::string_view> setting(std::string_view text, std::string_view key) {
  size_t at = 0;
  while ((at = text.find(key, at)) != std::string_view::npos) {
    // In "nplurals=2; plural=(n != 1);" the first "plural" found sits inside "nplurals"; the
    // letter before it rules it out and the search goes on to the real key.
    const bool wordStart = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
    size_t eq = at + key.size();
    while (eq < text.size() && text[eq] == ' ') ++eq;
    if (wordStart && eq < text.size() && text[eq] == '=') {
      const size_t end = text.find_first_of(";\n", eq + 1);
      return text.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1);
    }
    at += key.size();
  }
  return std::nullopt;
}

}  // namespace

std::optional<PluralForms> PluralForms::parse(std::string_view header) {
  // Narrowing to this line keeps other header lines from supplying the keys; 13 is the length of
  // "Plural-Forms:".
  if (const size_t line = header.find("Plural-Forms:"); line != std::string_view::npos) {
    header = header.substr(line + 13);
    header = header.substr(0, header.find('\n'));
  }
  const auto count = setting(header, "nplurals");
  const auto rule = setting(header, "plural");
  if (!count || !rule) return std::nullopt;
  unsigned forms = 0;
  for (char c : *count) {
    if (c == ' ') continue;
    // Checking the size before adding a digit keeps a long run of digits from overflowing.
    if (!std::isdigit(static_cast<unsigned char>(c)) || forms > 10) return std::nullopt;
    forms = forms * 10 + static_cast<unsigned>(c - '0');
  }
  if (forms < 1 || forms > 10) return std::nullopt;
  NodePtr tree = Parser(*rule).whole();
  if (!tree) return std::nullopt;
  PluralForms p;
  p.rule_ = std::move(tree);
  p.count_ = forms;
  return p;
}

// Dereferenced unchecked, so this literal must remain one that parse accepts.
PluralForms PluralForms::english() { return *parse("nplurals=2; plural=(n != 1);"); }

unsigned PluralForms::formFor(uint64_t n) const {
  if (!rule_) return n == 1 ? 0 : 1 % count_;
  // With "n%10==1 && n%100!=11 ? 0 : 1", 21 gives form 0 and 11 gives form 1. A result outside the
  // count falls back to form 0, so callers can rely on the range.
  const uint64_t form = evaluate(*rule_, n);
  return form < count_ ? static_cast<unsigned>(form) : 0;
}

}  // namespace engine
