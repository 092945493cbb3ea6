#pragma once
// Every behaviour variant of the game: one row per variant with its start
// direction, one line per waypoint under a column header (type, x, y, end
// distance in pixels, time limit), the link (from -> to) and the bonus; then
// the variant's one line. All start on the placement point (0, 0). Stage
// scripts and launchers make them by class.
#include "engine/GameBhv.h"
#include "engine/Numeric.h"

namespace bhv_rows {

// clang-format off

// ---- Straight runs, chases and the area boss's paths ----

// GameBhvDown
inline constexpr GameBhvRow kDown{
    .initialSpeedD = kSouth,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,       0,  110,  10,    0},  // 0
    }}};

// GameBhvRight
inline constexpr GameBhvRow kRight{
    .initialSpeedD = kEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     110,    0,  10,    0},  // 0
    }}};

// GameBhvLeft
inline constexpr GameBhvRow kLeft{
    .initialSpeedD = kWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,    -110,    0,  10,    0},  // 0
    }}};

// GameBhvUp
inline constexpr GameBhvRow kUp{
    .initialSpeedD = kNorth,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,       0, -110,  10,    0},  // 0
    }}};

// GameBhvDownRight
inline constexpr GameBhvRow kDownRight{
    .initialSpeedD = kSouthEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      80,   80,  10,    0},  // 0
    }}};

// GameBhvDownLeft
inline constexpr GameBhvRow kDownLeft{
    .initialSpeedD = kSouthWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -80,   80,  10,    0},  // 0
    }}};

// GameBhvUpRight
inline constexpr GameBhvRow kUpRight{
    .initialSpeedD = kNorthEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      80,  -80,  10,    0},  // 0
    }}};

// GameBhvUpLeft
inline constexpr GameBhvRow kUpLeft{
    .initialSpeedD = kNorthWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -80,  -80,  10,    0},  // 0
    }}};

// GameBhvChaseS
inline constexpr GameBhvRow kChaseS{
    .initialSpeedD = kTowardFirstTarget,
    .actions = {{
        // type        x     y  end  limit
        {kApproach,    0,    0,   5,    0},  // 0
    }},
    .score = 1};

// GameBhvChaseL
inline constexpr GameBhvRow kChaseL{
    .initialSpeedD = kTowardFirstTarget,
    .actions = {{
        // type        x     y  end  limit
        {kApproach,    0,    0,  15,    0},  // 0
        {kFlee,        0,    0,  50,    0},  // 1
    }},
    .linkFrom = 1, .linkTo = 0, .score = 1};

// GameBhvChase100
inline constexpr GameBhvRow kChase100{
    .initialSpeedD = kTowardFirstTarget,
    .actions = {{
        // type        x     y  end  limit
        {kApproach,    0,    0, 100,    0},  // 0
        {kFlee,        0,    0, 150,    0},  // 1
    }},
    .linkFrom = 1, .linkTo = 0, .score = 2};

// GameBhvChase200
inline constexpr GameBhvRow kChase200{
    .initialSpeedD = kTowardFirstTarget,
    .actions = {{
        // type        x     y  end  limit
        {kApproach,    0,    0, 200,    0},  // 0
        {kFlee,        0,    0, 210,    0},  // 1
    }},
    .linkFrom = 1, .linkTo = 0, .score = 3};

// GameBhvChaseAway
inline constexpr GameBhvRow kChaseAway{
    .initialSpeedD = kTowardFirstTarget,
    .actions = {{
        // type        x     y  end  limit
        {kApproach,    0,    0, 100,    0},  // 0
        {kFlee,        0,    0, 200,    0},  // 1
    }},
    .score = 3};

// GameBhvDownRightChaseL
inline constexpr GameBhvRow kDownRightChaseL{
    .initialSpeedD = kSouthEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      60,   60,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvDownLeftChaseL
inline constexpr GameBhvRow kDownLeftChaseL{
    .initialSpeedD = kSouthWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -60,   60,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvUpRightChaseL
inline constexpr GameBhvRow kUpRightChaseL{
    .initialSpeedD = kNorthEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      60,  -60,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvUpLeftChaseL
inline constexpr GameBhvRow kUpLeftChaseL{
    .initialSpeedD = kNorthWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -60,  -60,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvBoss1
inline constexpr GameBhvRow kBoss1{
    .initialSpeedD = kSouthWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -30,   30,  10,    0},  // 0
        {kFixed,     -30,  -30,  10,    0},  // 1
        {kFixed,      30,   30,  10,    0},  // 2
        {kFixed,      30,  -30,  10,    0},  // 3
    }},
    .linkFrom = 3, .linkTo = 0};

// GameBhvBoss2
inline constexpr GameBhvRow kBoss2{
    .initialSpeedD = kSouth,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,       0,   30,  10,    0},  // 0
        {kFixed,     -30,    0,  10,    0},  // 1
        {kFixed,       0,  -30,  10,    0},  // 2
        {kFixed,      30,    0,  10,    0},  // 3
    }},
    .linkFrom = 3, .linkTo = 0};

// GameBhvBoss3
inline constexpr GameBhvRow kBoss3{
    .initialSpeedD = kEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      30,    0,  10,    0},  // 0
        {kFixed,     -30,    0,  10,    0},  // 1
    }},
    .linkFrom = 1, .linkTo = 0};

// ---- Projectile aim, chase loops, orbits, shuttles and the final boss ----

// GameBhvAim: re-aims for at most three steps (time limit 2), then ends.
inline constexpr GameBhvRow kAim{
    .initialSpeedD = kTowardFirstTarget,
    .actions = {{
        // type        x     y  end  limit
        {kApproach,    0,    0,   5,    2},  // 0
    }},
    .score = 2};

// GameBhvDownChaseL
inline constexpr GameBhvRow kDownChaseL{
    .initialSpeedD = kSouth,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,       0,   80,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvRightChaseL
inline constexpr GameBhvRow kRightChaseL{
    .initialSpeedD = kEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      80,    0,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvLeftChaseL
inline constexpr GameBhvRow kLeftChaseL{
    .initialSpeedD = kWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -80,    0,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvUpChaseL
inline constexpr GameBhvRow kUpChaseL{
    .initialSpeedD = kNorth,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,       0,  -80,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvRoundR100. Kept: the diagonals are the whole number 71.
inline constexpr GameBhvRow kRoundR100{
    .initialSpeedD = kEast,
    .actions = {{
        // type        x     y  end  limit
        {kApproach,  100,    0,  30,    0},  // 0
        {kApproach,   71,   71,  30,    0},  // 1
        {kApproach,    0,  100,  30,    0},  // 2
        {kApproach,  -71,   71,  30,    0},  // 3
        {kApproach, -100,    0,  30,    0},  // 4
        {kApproach,  -71,  -71,  30,    0},  // 5
        {kApproach,    0, -100,  30,    0},  // 6
        {kApproach,   71,  -71,  30,    0},  // 7
    }},
    .linkFrom = 7, .linkTo = 0, .score = 2};

// GameBhvRoundL100
inline constexpr GameBhvRow kRoundL100{
    .initialSpeedD = kWest,
    .actions = {{
        // type        x     y  end  limit
        {kApproach, -100,    0,  30,    0},  // 0
        {kApproach,  -71,   71,  30,    0},  // 1
        {kApproach,    0,  100,  30,    0},  // 2
        {kApproach,   71,   71,  30,    0},  // 3
        {kApproach,  100,    0,  30,    0},  // 4
        {kApproach,   71,  -71,  30,    0},  // 5
        {kApproach,    0, -100,  30,    0},  // 6
        {kApproach,  -71,  -71,  30,    0},  // 7
    }},
    .linkFrom = 7, .linkTo = 0, .score = 2};

// GameBhvDown150Stay
inline constexpr GameBhvRow kDown150Stay{
    .initialSpeedD = kSouth,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,       0,  170,  10,    0},  // 0
        {kFixed,       0,  130,  10,    0},  // 1
    }},
    .linkFrom = 1, .linkTo = 0};

// GameBhvRight100Stay
inline constexpr GameBhvRow kRight100Stay{
    .initialSpeedD = kEast,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     120,   10,  10,    0},  // 0
        {kFixed,      80,    0,  10,    0},  // 1
    }},
    .linkFrom = 1, .linkTo = 0};

// GameBhvLeft100Stay
inline constexpr GameBhvRow kLeft100Stay{
    .initialSpeedD = kWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,    -120,   10,  10,    0},  // 0
        {kFixed,     -80,    0,  10,    0},  // 1
    }},
    .linkFrom = 1, .linkTo = 0};

// GameBhvDown2RightChaseL
inline constexpr GameBhvRow kDown2RightChaseL{
    .initialSpeedD = kSouthEast + 1,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      20,   35,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvDown2LeftChaseL
inline constexpr GameBhvRow kDown2LeftChaseL{
    .initialSpeedD = kSouthWest - 1,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -20,   35,  10,    0},  // 0
        {kApproach,    0,    0,  15,    0},  // 1
        {kFlee,        0,    0,  50,    0},  // 2
    }},
    .linkFrom = 2, .linkTo = 1, .score = 1};

// GameBhvUp2Right
inline constexpr GameBhvRow kUp2Right{
    .initialSpeedD = kNorthEast - 1,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,      20,  -35,  10,    0},  // 0
    }}};

// GameBhvUp2Left
inline constexpr GameBhvRow kUp2Left{
    .initialSpeedD = kNorthWest + 1,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -20,  -35,  10,    0},  // 0
    }}};

// GameBhvBossS
inline constexpr GameBhvRow kBossS{
    .initialSpeedD = kSouthWest,
    .actions = {{
        // type        x     y  end  limit
        {kFixed,     -20,   20,  10,    0},  // 0
        {kFixed,     -20,  -20,  10,    0},  // 1
        {kFixed,      20,   20,  10,    0},  // 2
        {kFixed,      20,  -20,  10,    0},  // 3
    }},
    .linkFrom = 3, .linkTo = 0};
// clang-format on

}  // namespace bhv_rows

// clang-format off
class GameBhvDown : public GameBhvOf<bhv_rows::kDown> {};
class GameBhvRight : public GameBhvOf<bhv_rows::kRight> {};
class GameBhvLeft : public GameBhvOf<bhv_rows::kLeft> {};
class GameBhvUp : public GameBhvOf<bhv_rows::kUp> {};
class GameBhvDownRight : public GameBhvOf<bhv_rows::kDownRight> {};
class GameBhvDownLeft : public GameBhvOf<bhv_rows::kDownLeft> {};
class GameBhvUpRight : public GameBhvOf<bhv_rows::kUpRight> {};
class GameBhvUpLeft : public GameBhvOf<bhv_rows::kUpLeft> {};
class GameBhvChaseS : public GameBhvOf<bhv_rows::kChaseS> {};
class GameBhvChaseL : public GameBhvOf<bhv_rows::kChaseL> {};
class GameBhvChase100 : public GameBhvOf<bhv_rows::kChase100> {};
class GameBhvChase200 : public GameBhvOf<bhv_rows::kChase200> {};
class GameBhvChaseAway : public GameBhvOf<bhv_rows::kChaseAway> {};
class GameBhvDownRightChaseL : public GameBhvOf<bhv_rows::kDownRightChaseL> {};
class GameBhvDownLeftChaseL : public GameBhvOf<bhv_rows::kDownLeftChaseL> {};
class GameBhvUpRightChaseL : public GameBhvOf<bhv_rows::kUpRightChaseL> {};
class GameBhvUpLeftChaseL : public GameBhvOf<bhv_rows::kUpLeftChaseL> {};
class GameBhvBoss1 : public GameBhvOf<bhv_rows::kBoss1> {};
class GameBhvBoss2 : public GameBhvOf<bhv_rows::kBoss2> {};
class GameBhvBoss3 : public GameBhvOf<bhv_rows::kBoss3> {};

class GameBhvAim : public GameBhvOf<bhv_rows::kAim> {};
class GameBhvDownChaseL : public GameBhvOf<bhv_rows::kDownChaseL> {};
class GameBhvRightChaseL : public GameBhvOf<bhv_rows::kRightChaseL> {};
class GameBhvLeftChaseL : public GameBhvOf<bhv_rows::kLeftChaseL> {};
class GameBhvUpChaseL : public GameBhvOf<bhv_rows::kUpChaseL> {};
class GameBhvRoundR100 : public GameBhvOf<bhv_rows::kRoundR100> {};
class GameBhvRoundL100 : public GameBhvOf<bhv_rows::kRoundL100> {};
class GameBhvDown150Stay : public GameBhvOf<bhv_rows::kDown150Stay> {};
class GameBhvRight100Stay : public GameBhvOf<bhv_rows::kRight100Stay> {};
class GameBhvLeft100Stay : public GameBhvOf<bhv_rows::kLeft100Stay> {};
class GameBhvDown2RightChaseL : public GameBhvOf<bhv_rows::kDown2RightChaseL> {};
class GameBhvDown2LeftChaseL : public GameBhvOf<bhv_rows::kDown2LeftChaseL> {};
class GameBhvUp2Right : public GameBhvOf<bhv_rows::kUp2Right> {};
class GameBhvUp2Left : public GameBhvOf<bhv_rows::kUp2Left> {};
class GameBhvBossS : public GameBhvOf<bhv_rows::kBossS> {};
// clang-format on

// The number of behaviour variants (the registry holds one maker each).
inline constexpr int kBehaviourVariantCount = 35;
