#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "dialogs/GameKeyConfig.h"
#include "support/PeriodicTimer.h"

class QPushButton;
namespace platform {
class CanvasWidget;
}

// The modal dialog in which the player reassigns the six flight and fire keys.
// Every key goes to the grid: no button is default or cancel, the buttons
// take no focus, and Escape, Return and Tab do nothing to the dialog itself.
class KeyConfigWindow : public QDialog {
 public:
  // The clock of the dialog: a PeriodicTimer of its own, run in timer mode.
  class ConfigHeltz : public PeriodicTimer {};

  // The key codes' place in the preference string: 6 fields of 3 digits.
  static constexpr int kPrefsPosition = 11;
  static constexpr int kPrefsLength = 18;

  explicit KeyConfigWindow(QWidget* parent = nullptr);
  ~KeyConfigWindow() override;

  // The open dialog, or nullptr when none is open.
  static KeyConfigWindow* Instance();

  // Called on "設定" after the codes were stored: hands them to the fighter.
  std::function<void()> GameWindowSetupKeyCode;

  // Controls.
  GameKeyConfig& TheKeyConfig() { return keyConfig_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QPushButton* DefaultButton() const { return defaultButton_; }
  ConfigHeltz& RefConfigHeltz() { return heltz_; }
  platform::CanvasWidget* KeyConfigWidget() const { return keyConfigWidget_; }

  // Handlers.
  void TheKeyConfig_Created();
  void OkButton_Action();
  void CancelButton_Action();
  void DefaultButton_Action();
  void ConfigHeltz_PeriodicAction(int load);
  void Event_Open();

  void SetupKeyCode();
  void SaveKeyCode();

  // The code of one 3-character field of the stored key string (0 when the
  // characters form no number), and the field written for a code.
  static int ParseKeyField(const std::string& field);
  static std::string FormatKeyField(int code);

  void done(int result) override;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void StopClock();

  GameKeyConfig keyConfig_;
  ConfigHeltz heltz_;
  platform::CanvasWidget* keyConfigWidget_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  bool opened_ = false;
};
