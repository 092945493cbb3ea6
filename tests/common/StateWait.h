#pragma once
// The bound on a test's wait for a state (a window shown or active, a menu
// open, a timer driven). The wait ends as soon as the state holds, so the
// bound costs nothing when the code works; it only has to be long enough that
// a busy two-core machine running the sanitizer build never reaches it.
inline constexpr int kStateWaitMs = 60'000;
