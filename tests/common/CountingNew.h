#pragma once
// Counts heap allocations through a replaced global operator new. Link
// tests/common/CountingNew.cpp into a program of its own: a replaced
// operator new would take the sanitizers' new/delete checks away from every
// other test in the same program.
namespace counting_new {

// Allocations made since the program started.
long long Count();

}  // namespace counting_new
