#pragma once
// The sound queue's priorities, one set for the whole game: a queued sound of
// higher priority is played before one of lower priority.
namespace sound_priority {
inline constexpr int kSignal = 8;  // the field's and the fighter's signals: opening, knock, beam, alarm
inline constexpr int kSupply = 6;  // the fighter's repair and the base's tractor
inline constexpr int kEvent = 5;   // explosions, the enemies' own sounds, docking, a gift picked up
inline constexpr int kHit = 3;     // a shell hitting
}  // namespace sound_priority
