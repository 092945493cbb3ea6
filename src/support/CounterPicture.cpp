/*
 * Keeps one integer and draws it in decimal into the target picture, copying each digit from a
 * vertical strip of cells. Changing the value through SetValue, Increase, Decrease, TestHigh or
 * TestLow clamps it with CheckRange when a range is set, then redraws. DrawPicture does nothing
 * while the counter is invisible, so SetVisible(true) is what first shows it.
 */
#include "CounterPicture.h"

#include <cmath>
#include <cstdlib>

#include "platform/Error.h"
#include "platform/Graphics.h"

CounterPicture::CounterPicture(PicturePtr target, PicturePtr digits, int x, int y, const std::string& justify)
    : ItsDigitPict(std::move(digits)),
      ItsJustify(justify),
      ItsPicture(std::move(target)),
      ItsPositionX(x),
      ItsPositionY(y) {
  ItsDigitWidth = ItsDigitPict ? ItsDigitPict->Width() : 0;
  // The strip stacks eleven equal cells (0 to 9, then minus at index 10), so a strip 220 high
  // gives cells 20 high.
  ItsDigitHeight = ItsDigitPict ? ItsDigitPict->Height() / 11 : 0;
}

void CounterPicture::SetValue(int v, bool force) {
  // An unchanged value is redrawn only when force is set, and no range check runs then.
  if (v != ItsValue) {
    ItsValue = v;
    CheckRange();
    DrawPicture();
  } else if (force) {
    DrawPicture();
  }
}

int CounterPicture::GetValue() { return ItsValue; }

// Sums wrap like the 32-bit arithmetic they stand for, without undefined overflow.
static int WrapAdd(int a, long long b) {
  // Unsigned addition wraps modulo 2^32, so INT_MAX plus 1 comes back as INT_MIN.
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

void CounterPicture::Increase1() { Increase(1); }
void CounterPicture::Decrease1() { Decrease(1); }

void CounterPicture::Increase(int n) {
  ItsValue = WrapAdd(ItsValue, n);
  CheckRange();
  DrawPicture();
}

void CounterPicture::Decrease(int n) {
  // The negation is done in 64 bits, so that -INT_MIN can be represented before the wrap.
  ItsValue = WrapAdd(ItsValue, -static_cast<long long>(n));
  CheckRange();
  DrawPicture();
}

void CounterPicture::CheckRange() {
  if (!HasRange) return;
  if (ItsValue < RangeMin) ItsValue = RangeMin;
  // If RangeMin exceeds RangeMax, this test runs last and the value ends at RangeMax.
  if (ItsValue > RangeMax) ItsValue = RangeMax;
}

void CounterPicture::SetRange(int min, int max) {
  RangeMin = min;
  RangeMax = max;
  HasRange = true;
  // The current value is clamped at once but not redrawn; the next drawing call shows it.
  CheckRange();
}

bool CounterPicture::TestHigh(int v) {
  // Answers true whenever v is strictly higher, even if the clamp then brings the value back down.
  if (v <= ItsValue) return false;
  ItsValue = v;
  CheckRange();
  DrawPicture();
  return true;
}

bool CounterPicture::TestLow(int v) {
  if (v >= ItsValue) return false;
  ItsValue = v;
  CheckRange();
  DrawPicture();
  return true;
}

void CounterPicture::SetVisible(bool visible) {
  IsVisible = visible;
  DrawPicture();
}

bool CounterPicture::RefVisible() { return IsVisible; }

std::string CounterPicture::VersionInfo() { return "2011-11-22,1"; }

void CounterPicture::DrawPicture() {
  if (!IsVisible) return;
  if (!ItsPicture || !ItsDigitPict) FatalError("CounterPicture: no picture to draw");
  Graphics& g = ItsPicture->GraphicsContext();
  // Digits least significant first, then the minus sign. The magnitude is taken
  // in 64 bits, so even the lowest Int32 has one.
  int cells[11];
  int count = 0;
  long long magnitude = std::llabs(static_cast<long long>(ItsValue));
  // The do-while gives zero one cell. Ten digits cover INT_MIN's magnitude 2147483648, and the
  // sign makes eleven, the size of cells.
  do {
    cells[count++] = static_cast<int>(magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0 && count < 10);
  if (ItsValue < 0) cells[count++] = 10;

  int x;
  if (ItsJustify == "R") {
    // Right justification treats x as the right edge. With cells 8 wide, "-42" has count 3 and
    // starts at x - 24.
    x = ItsPositionX - ItsDigitWidth * count;
  } else if (ItsJustify == "C") {
    // Centring floors, so with cells 8 wide and count 3 the text starts at x - 12.
    x = static_cast<int>(std::floor(ItsPositionX - ItsDigitWidth * count / 2.0));
  } else {
    x = ItsPositionX;
  }
  for (int i = count - 1; i >= 0; --i) {
    // Cells are drawn from the most significant one, and each is taken from the strip at cell
    // index times cell height.
    g.DrawPicture(ItsDigitPict, x, ItsPositionY, ItsDigitWidth, ItsDigitHeight, 0, cells[i] * ItsDigitHeight,
                  ItsDigitWidth, ItsDigitHeight);
    x += ItsDigitWidth;
  }
}
