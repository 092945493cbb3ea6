#pragma once
#include <string>

#include "platform/Picture.h"

// An integer drawn in decimal into a target picture from a strip of eleven
// digit cells (0 to 9, then minus). Starts invisible.
class CounterPicture {
 public:
  CounterPicture(PicturePtr target, PicturePtr digits, int x, int y, const std::string& justify);
  virtual ~CounterPicture() = default;

  virtual void SetValue(int v, bool force);
  virtual int GetValue();
  virtual void Increase1();
  virtual void Decrease1();
  virtual void DrawPicture();
  virtual std::string VersionInfo();
  virtual void Decrease(int n);
  virtual void Increase(int n);
  virtual void SetRange(int min, int max);
  virtual bool TestHigh(int v);
  virtual bool TestLow(int v);
  virtual void SetVisible(bool visible);
  virtual bool RefVisible();

 protected:
  virtual void CheckRange();

  PicturePtr ItsDigitPict;
  int ItsValue = 0;
  std::string ItsJustify;
  bool HasRange = false;
  int RangeMin = 0;
  int RangeMax = 0;
  PicturePtr ItsPicture;
  int ItsPositionX = 0;
  int ItsPositionY = 0;
  bool IsVisible = false;
  int ItsDigitWidth = 0;
  int ItsDigitHeight = 0;
};
