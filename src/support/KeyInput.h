#pragma once
#include <functional>
#include <string>

// Turns a typed key (the one-character string of a key-down event) into one
// of fifteen named events.
class KeyDispatcher {
 public:
  virtual ~KeyDispatcher() = default;
  bool TenKeyArrow = false;

  std::function<void()> ArrowUp, ArrowRight, ArrowDown, ArrowLeft, ReturnKey, EnterKey, EscapeKey, DeleteKey,
      HelpKey, DelKey, HomeKey, EndKey, PageUp, PageDown, TabKey;

  virtual std::string VersionInfo();
  virtual bool KeyDispatch(const std::string& key);

 protected:
  virtual std::string AdjustWin32(const std::string& key);
};

// Polls the asynchronous key state by key code.
class KeyScanner {
 public:
  KeyScanner();
  virtual ~KeyScanner() = default;
  virtual void Reset();
  // Only 0..127 and the modifier codes 900..903 can be held; every other code,
  // negative or beyond the key table, answers false.
  virtual bool TestKey(int code);
  virtual int ScanKey();
  virtual int ScanKeyDown();
  virtual std::string VersionInfo();

 protected:
  int ItsPreviousKey = -1;
};
