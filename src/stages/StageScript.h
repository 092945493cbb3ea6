#pragma once
// A stage script is data only: its class fills the stage's object table and
// event list when the stage first steps, and overrides nothing else.
#include "engine/GameStg.h"

// The argument is a class name, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKR_STAGE_SCRIPT(Name)   \
  class Name : public GameStg {  \
   protected:                    \
    void EventsSetup() override; \
  };
// NOLINTEND(bugprone-macro-parentheses)
