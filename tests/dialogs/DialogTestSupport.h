#pragma once
#include <filesystem>
#include <string>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Sound.h"

namespace dialogs_test {

// Colours of the test pictures written into the resource folder.
inline constexpr Color kSheetNormal = 0x2040A0;       // KeyConfigPict, upper half
inline constexpr Color kSheetHighlighted = 0xE0C020;  // KeyConfigPict, lower half
inline constexpr Color kIconColor = 0xC02020;
inline constexpr Color kQuillmarshColor = 0x20A040;

// The recording backend every test program installs before any sound loads.
platform::RecordingSoundBackend& SoundRecord();
// How many times BeepSnd was started.
int BeepCount();

// Installs, for the whole program, a resource folder holding the test pictures
// and BeepSnd (withAssets) or nothing at all, and the recording sound backend.
void InstallEnvironment(bool withAssets);

// A 111-character preference string holding the given 18 key digits at 11..28.
std::string PrefsWithKeys(const std::string& digits18);

// A host for a canvas in tests: the pointer is wherever the test puts it.
class FakeHost : public platform::CanvasHost {
 public:
  void RequestRepaint() override { ++repaints; }
  void UpdateWindowNow() override {}
  int WindowMouseX() const override { return mouseX; }
  int WindowMouseY() const override { return mouseY; }
  void SetMouseCursorHidden(bool) override {}

  int mouseX = -100;
  int mouseY = -100;
  int repaints = 0;
};

}  // namespace dialogs_test
