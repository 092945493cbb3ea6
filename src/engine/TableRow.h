#pragma once
// A family template takes its row as a table and an index into it
// (GameEnemyOf<kPlainKinds, plain_kind::kBlock>) or as one row alone
// (GameEnemyOf<kTestBlockRow>): the table itself is the template argument,
// never one of its elements, so that every compiler accepts it.

// The index of a row given alone.
inline constexpr int kRowAlone = -1;

// Row Index of Rows when Rows is a table; Rows itself when it is one row.
template <const auto& Rows, int Index>
constexpr const auto& RowOf() {
  if constexpr (requires { Rows[0]; }) {
    static_assert(Index >= 0, "a row of a table is named by its index");
    return Rows[Index];
  } else {
    static_assert(Index == kRowAlone, "a row given alone takes no index");
    return Rows;
  }
}
