// Drawing sprite cells the way the playing field does every step: 32 x 32 cells
// with transparent white, cut from a sprite sheet, onto a 400 x 300 picture.
#include <benchmark/benchmark.h>

#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

// A 4 x 4 sheet of 32 x 32 cells: a filled disc on white in each.
PicturePtr MakeSheet() {
  PicturePtr sheet = Picture::Create(128, 128, 32);
  Graphics& g = sheet->GraphicsContext();
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      g.ForeColor = RGB(40 * col + 60, 30 * row + 80, 200);
      g.FillOval(col * 32 + 2, row * 32 + 2, 28, 28);
    }
  }
  sheet->SetTransparent(1);
  return sheet;
}

void BM_DrawOneCell(benchmark::State& state) {
  PicturePtr field = Picture::Create(400, 300, 32);
  PicturePtr sheet = MakeSheet();
  Graphics& g = field->GraphicsContext();
  int i = 0;
  for (auto _ : state) {
    const int cell = i++ & 15;
    g.DrawPicture(sheet, 184, 134, 32, 32, (cell & 3) * 32, (cell >> 2) * 32, 32, 32);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawOneCell);

void BM_FullFrame(benchmark::State& state) {
  PicturePtr field = Picture::Create(400, 300, 32);
  PicturePtr sheet = MakeSheet();
  Graphics& g = field->GraphicsContext();
  for (auto _ : state) {
    g.ForeColor = 0x000000;
    g.FillRect(0, 0, 400, 300);
    for (int k = 0; k < 170; ++k) {
      const int cell = k & 15;
      const int x = (k * 37) % 400 - 16;
      const int y = (k * 53) % 300 - 16;
      g.DrawPicture(sheet, x, y, 32, 32, (cell & 3) * 32, (cell >> 2) * 32, 32, 32);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
