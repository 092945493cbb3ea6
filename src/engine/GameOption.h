#pragma once
#include <string>
#include <variant>

// The free value that a stage or a launcher hands to an enemy and that the
// enemy's kind reads at its reset: none, a whole number or a text.
using GameOption = std::variant<std::monostate, int, std::string>;

inline bool IsOptionEmpty(const GameOption& option) { return option.index() == 0; }
